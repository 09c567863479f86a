/// The warehouse's widget in the status bar: how much the warehouse holds against its room, in the colour of what is
/// short once it is full; a tap opens the warehouse. Gains and spending count the number along, and a dispatch menu can
/// show one more material with its own amount in a panel beside it.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/hud/CHudCounterStep.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Button;
class RectTransform;
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiSheetParticleModule;
struct SParticleModuleData;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAudioController;
class CMainMenu;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataLeagueManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CTutorialStateBasedItemBase;
class CUiMarker;

class CParticlesManager;

class CWarehouseHUD final : public Platform::Component, public CMainMenuButtonsLayout::IHidableMenuButton {
public:
    static constexpr float TweenDuration = 0.5f;

    using CMaterialChangeData = CPlayerDataMaterialsManager::CMaterialChangeData;

    /// Without the main menu, as in a test, nothing flies and no marker shows; without the progress, nothing waits
    /// for the tutorial; without the profile, the upgrade is never due; without the audio, the flights are silent.
    /// The league's bonus adds to the room, and the population decides whether the upgrade can be had.
    void Construct(CPlayerDataMaterialsManager& materialsManager, CMainMenu* hud,
                   CPlayerDataProgressManager* progressManager, CPlayerDataProfileManager* profileManager,
                   CPlayerDataCurrencyManager* currencyManager, CAudioController* audioController,
                   CPlayerDataLeagueManager* leagueManager, CPlayerDataCityManager* cityManager) {
        materials = &materialsManager;
        mainMenu = hud;
        progress = progressManager;
        profile = profileManager;
        currencies = currencyManager;
        audio = audioController;
        league = leagueManager;
        city = cityManager;
    }
    /// The status bar calls it.
    void Init();
    void Dispose();

    void OpenWarehouse();
    /// The panel of one more material, for a dispatch menu: `isGoingForMaterial` when it is being collected.
    void ShowSpecificMaterial(ServerData::EMaterialId material, bool isGoingForMaterial);
    void UpdateShownMaterial(ServerData::EMaterialId material, bool isGoingForMaterial);
    void HideShownMaterial();

    /// Materials leaving for a contract, over `emitDuration` seconds to the change's rectangle: `onEmitCompleted` as
    /// each lands, `onComplete` after the last. Before the warehouse's step of the tutorial nothing flies and neither
    /// is called.
    void EmitParticlesFromWarehouse(const CMaterialChangeData& data,
                                    std::function<void(OrvelEngine::SParticleModuleData)> onEmitCompleted,
                                    Platform::Action onComplete, float emitDuration);
    /// Materials leaving for a factory's ticket, on the factories' own flights, `moveSpeedMod` times as fast.
    void EmitParticlesFromWarehouseToFactory(const CMaterialChangeData& data, float emitDuration, float moveSpeedMod);
    /// When the menu that they fly to closes: what still flies fades out at once.
    void BlendOutEmittingParticlesFromWarehouse();

    /// While the widget is out, the side bar shows the gains of materials.
    void OnHidden() override;
    void OnUnhidden() override;

    int CurrentWarehouseValue() const { return currentWarehouseValue; }
    /// 1 while the upgrade marker shows: once the city's building tutorial is done and a next level exists, until the
    /// upgrade dialog has been seen today, and after that while the player could upgrade.
    int UpgradeMarkerValue() const;
    bool IsCounting() const { return counting.IsRunning(); }

private:
    void OnDestroy() override { Dispose(); }
    void SetMainValue(int value);
    void OnWarehouseUpgrade();
    void RefreshUpgradeMarker();
    void UpdateWarehouseValue(const CPlayerDataMaterialsManager::CMaterialChangeData& data);
    void UpdateAdditionalValue();
    Platform::Routine CountToTotal(ServerData::EMaterialId changed, bool waitForParticles);
    Platform::Routine DOParticleEmit(int count, Platform::Ref<Platform::RectTransform> source, EParticleModule type,
                                     ServerData::EMaterialId material);
    void PulseOnParticle();
    /// The material's picture, and for a special item its stars, on a module that is about to fly it.
    static void Dress(OrvelEngine::CUiSheetParticleModule& module, ServerData::EMaterialId material);
    /// The module of flights of a material, special items apart.
    static EParticleModule ModuleOf(ServerData::EMaterialId material);
    /// The outgoing flight ended: the pooled module goes back to `particles`.
    void EndOutgoing(CParticlesManager& particles, OrvelEngine::CUiSheetParticleModule& module, EParticleModule type);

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
    CMainMenu* mainMenu = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataProfileManager* profile = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CAudioController* audio = nullptr;
    CPlayerDataLeagueManager* league = nullptr;
    CPlayerDataCityManager* city = nullptr;
    CUiMarker* upgradeMarker = nullptr;
    /// Its step of the tutorial gates the flights out of the warehouse.
    CTutorialStateBasedItemBase* warehouseTutorialStateBasedItem = nullptr;
    std::vector<OrvelEngine::CUiSheetParticleModule*> activeModulesEmittingFromWarehouse;
    bool particlesInThisFrame = false;
    OrvelEngine::CUiSheetParticleModule* firstActiveParticleModuleEmittingToWarehouse = nullptr;
    bool firstParticleArrived = false;
    Platform::Tween pulseTween;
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
