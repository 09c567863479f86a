/// The base of the world's menus that slide a panel in from the screen's edge: the materials strip and the dispatch
/// menus. It remembers where the panel rests when the menu is made, so that a menu can slide it away and back.
#pragma once

#include "game/core/ui/CMenuQuentaBase.h"

namespace Brinmoor {

class CWorldMenuBase : public CMenuQuentaBase {
public:
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    Platform::RectTransform& MovableHolder() const { return *movableHolder; }
    /// The panel's vertical anchored position at rest.
    float MenuHeight() const { return menuHeight; }

protected:
    Platform::Ref<Platform::RectTransform> movableHolder;
    DERIVED_FIELDS(CWorldMenuBase, CMenuQuentaBase, movableHolder)

private:
    float menuHeight = 0;
};

}  // namespace Brinmoor
