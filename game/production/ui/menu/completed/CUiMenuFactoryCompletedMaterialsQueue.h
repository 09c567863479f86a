/// The factory menu's row of finished materials, waiting in the cut-away's finished places for the player to
/// collect them into the warehouse.
#pragma once

#include "game/production/ui/menu/IFactoryMenuItem.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

class CHintArrowController;
class CPlayerDataFactoriesManager;
class CUiMenuFactory;

class CUiMenuFactoryCompletedMaterialsQueue final : public Platform::Component, public IFactoryMenuItem {
public:
    void Init(CUiMenuFactory& factoryMenu, CPlayerDataFactoriesManager& factoriesManager,
              CHintArrowController& hintArrowController);

    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before,
                          bool isInitialSet, bool repaintVisuals) override;

    /// Moves the row into the shown cut-away.
    void UpdatePosition(Platform::RectTransform& wrapper, Platform::RectTransform& animationStartPoint);
    bool IsMaterialInCompletedState(ServerData::EMaterialId material) const;
    bool IsAnyMaterialInCompletedState() const;
    void HighlightMaterial(ServerData::EMaterialId material);
    void HighlightAllMaterials();
    /// The icon of the first shown material; null when none is shown.
    Platform::RectTransform* GetTutorialHighlightRect() const;
    void SetStaticScaleOfActiveTexts(bool state);

private:
    COMPONENT(CUiMenuFactoryCompletedMaterialsQueue, Platform::Component)
};

}  // namespace Brinmoor
