/// Taps and holds on the world map's places, world buildings and vehicles, held back while the world's menus move.
#pragma once

#include "game/core/ui/CCollisionDetectionBase.h"

namespace Brinmoor {

class CMenuManagerWorld;

class CWorldCollisionDetection final : public CCollisionDetectionBase {
public:
    /// The base's collaborators come through its own `Construct`. Without the world's menus, as when the world scene
    /// is shown alone, nothing holds taps back.
    void Construct(CMenuManagerWorld* menus);

private:
    COMPONENT(CWorldCollisionDetection, CCollisionDetectionBase)
};

}  // namespace Brinmoor
