/// The root of the HUD, on its canvas in the base scene. It starts the HUD's parts in one fixed order, hides the whole
/// HUD while a scene loads and in the modes listed for it, slides the button groups in when a mode change calls for it,
/// and answers the HUD's own buttons. Features reach the HUD's services through its accessors.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/ui/IMainMenuButtons.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Regions.h"

#include <vector>

namespace Platform {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CHudProgressScreens;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CMenuManagerWorld;
class CCurrenciesSidebar;
class CMenuUnderlay;
class CParticlesManager;
class CUiMarkerManager;
class CPlayerDataProgressManager;
class CStatusBar;
class CUiInputBlocker;
class ISceneLoader;

/// The pop-up icons, as the main menu starts them; they are a feature above the HUD's own.
class IPopUpIconsManager {
public:
    virtual ~IPopUpIconsManager() = default;
    virtual void Init() = 0;
};

class CMainMenu final : public Platform::Component,
                        public Platform::IInitializable,
                        public Platform::IDisposable,
                        public IMainMenuButtons {
public:
    void Construct(CGameModeManager& modes, ISceneLoader& scenes, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& globalMenus, CMenuUnderlay& underlay, CHudProgressScreens& progressScreens);
    void Initialize() override { Init(); }
    void Dispose() override;

    /// Shows the HUD and lets it take taps, or hides it.
    void ShowMainMenu(bool state);
    /// True hides the groups, false shows them; `onComplete` runs when the last moving group has arrived.
    void HideButtonsAnim(bool state, Platform::Action onComplete, EMainMenuButtons buttonsToHide);
    void HideAllButtonsAnim(bool state, Platform::Action onComplete) override {
        HideButtonsAnim(state, std::move(onComplete), EMainMenuButtons::All);
    }
    /// A frame later, the connection screen: the game starts again with the new region.
    void LoadNewRegion();

    CUiInputBlocker& InputBlocker() const { return *inputBlocker; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    /// Null until the city's, respectively the world's, scene has loaded once.
    CMenuManagerCity* MenuManagerCity() const;
    CMenuManagerWorld* MenuManagerWorld() const;
    CMenuUnderlay& MenuUnderlay() const { return *menuUnderlay; }
    /// The flights of rewards to the HUD's counters, and those of the factories' menus.
    CParticlesManager& ParticlesManager() const { return *particles; }
    CParticlesManager& FactoryParticlesManager() const { return *factoryParticles; }
    CUiMarkerManager& MarkerManager() const { return *markerManager; }
    CStatusBar& StatusBar() const { return *statusBar; }
    CCurrenciesSidebar& CurrenciesSidebar() const { return *currenciesSidebar; }
    IPopUpIconsManager* PopUpIconsManager() const { return popupIconsManager.Get(); }
    CMainMenuButtonsLayout& ButtonsLayout() const { return *buttonsLayout; }

private:
    void Init();
    void OnLoadingStart(EGameMode gameMode);
    void OnLoadingEnd(EGameMode gameMode, ServerData::EContinent continent);
    void HandleMainMenuActivityInScene(EGameMode gameMode);
    void AnimateMainMenuButtonsOnGameModeLoaded(EGameMode mode);
    Platform::Routine LoadConnectionScreenNextFrame();

    std::vector<EGameMode> gameModesWithDisabledRaycaster;
    Platform::Ref<CUiInputBlocker> inputBlocker;
    Platform::Ref<CUiMarkerManager> markerManager;
    Platform::Ref<CParticlesManager> particles;
    Platform::Ref<CParticlesManager> factoryParticles;
    Platform::Ref<CStatusBar> statusBar;
    Platform::Ref<CCurrenciesSidebar> currenciesSidebar;
    Platform::OptionalRef<IPopUpIconsManager> popupIconsManager;
    Platform::Ref<CMainMenuButtonsLayout> buttonsLayout;
    Platform::Ref<Platform::Button> settingsButton;
    Platform::Ref<Platform::CanvasGroup> mainMenuCg;
    COMPONENT(CMainMenu, Component, gameModesWithDisabledRaycaster, inputBlocker, markerManager, particles,
              factoryParticles, statusBar, currenciesSidebar, popupIconsManager, buttonsLayout, settingsButton,
              mainMenuCg)

    CGameModeManager* gameModeManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMenuUnderlay* menuUnderlay = nullptr;
    CHudProgressScreens* progress = nullptr;
    Platform::Ref<Platform::Canvas> canvas;
    bool disposed = false;
};

}  // namespace Brinmoor
