/// The warehouse's widget in the status bar: how much the warehouse holds against its room, in the colour of what is
/// short once it is full; a tap opens the warehouse. Gains and spending count the number along, and a dispatch menu can
/// show one more material with its own amount in a panel beside it.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CHudCounterStep.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CWarehouseHUD final : public Platform::Component, public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    static constexpr float TweenDuration = 0.5f;

    void Construct(CPlayerDataMaterialsManager& materialsManager) { materials = &materialsManager; }
    /// The status bar calls it.
    void Init();
    void Dispose();

    void OpenWarehouse();
    /// The panel of one more material, for a dispatch menu: `isGoingForMaterial` when it is being collected.
    void ShowSpecificMaterial(ServerData::EMaterialId material, bool isGoingForMaterial);
    void UpdateShownMaterial(ServerData::EMaterialId material, bool isGoingForMaterial);
    void HideShownMaterial();

    // TODO(ui): while the widget is out, the currencies' sidebar shows the material gains.
    void OnHidden() override { isHidden = true; }
    void OnUnhidden() override { isHidden = false; }

    int CurrentWarehouseValue() const { return currentWarehouseValue; }
    bool IsCounting() const { return counting.IsRunning(); }

private:
    void OnDestroy() override { Dispose(); }
    void SetMainValue(int value);
    void OnWarehouseUpgrade();
    void UpdateWarehouseValue(const CPlayerDataMaterialsManager::CMaterialChangeData& data);
    void UpdateAdditionalValue();
    Platform::Routine CountToTotal(ServerData::EMaterialId changed);

    Platform::Ref<Platform::Button> warehouseButton;
    Platform::Ref<Platform::Text> currentSlashTotalCapacity;
    float updateDuration = 2;
    int updateDurationUpperCap = 50;
    Platform::Ref<Platform::Node> warehouseIcon;
    Platform::OptionalRef<Platform::Node> upgradeMarkerHolder;
    Platform::Ref<Platform::Node> holder;
    OrvelEngine::CUiText materialAmount;
    Platform::Ref<Platform::Image> materialImage;
    Platform::Ref<Platform::CanvasGroup> holderCg;
    Platform::Ref<Platform::CanvasGroup> materialImageCg;
    COMPONENT(CWarehouseHUD, Component, warehouseButton, currentSlashTotalCapacity, updateDuration,
              updateDurationUpperCap, warehouseIcon, upgradeMarkerHolder, holder, materialAmount, materialImage,
              holderCg, materialImageCg)

    CPlayerDataMaterialsManager* materials = nullptr;
    int currentWarehouseValue = 0;
    int currentMaterialValue = 0;
    double targetAnimationTime = 0;
    CHudCounterStep increasePartialStep;
    Platform::RoutineHandle counting;
    bool isHidden = true;
    bool isSpecificMaterialShown = true;
    bool isGoingForMaterial = false;
    ServerData::EMaterialId materialShownInAddition = ServerData::EMaterialId::None;
    Platform::Tween showSpecificMaterialSequence;
    Platform::Tween hideSpecificMaterialSequence;
    bool disposed = false;
};

}  // namespace Brinmoor
