/// The root of the HUD, on its canvas in the base scene. It starts the HUD's parts in one fixed order, hides the whole
/// HUD while a scene loads and in the modes listed for it, slides the button groups in when a mode change calls for it,
/// and answers the HUD's own buttons. Features reach the HUD's services through its accessors.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "game/core/ui/IHudButtonsHold.h"
#include "game/core/ui/IMainMenuButtons.h"
#include "game/core/ui/ports/CProgressScreens.h"
#include "game/ui/effects/IHudParticles.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "game/ui/tutorial/ISmartArrowCovers.h"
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
class CMenuManagerCity;
class CMenuManagerGlobal;
class CMenuManagerWorld;
class CCurrenciesSidebar;
class CMenuUnderlay;
class CUiTooltipWithGoto;
class CParticlesManager;
class CUiMarkerManager;
class CPlayerDataContractsManager;
class CPlayerDataProgressManager;
class CStatusBar;
class CTutorialStateBasedItemBase;
class CUiInputBlocker;
class ISceneLoader;

/// The pop-up icons, as the main menu starts them; they are a feature above the HUD's own.
class IPopUpIconsManager {
public:
    virtual ~IPopUpIconsManager() = default;
    virtual void Init() = 0;
};

/// A feature's button on the HUD: the dispatchers', the announcements', the pass's and the others'. The main menu
/// starts each in the HUD's fixed order, and ends it; each comes with its feature, and is absent until then.
class IMainMenuButton {
public:
    virtual ~IMainMenuButton() = default;
    virtual void Init() = 0;
    virtual void Dispose() {}
};

class CMainMenu final : public Platform::Component,
                        public Platform::IInitializable,
                        public Platform::IDisposable,
                        public IMainMenuButtons,
                        public IHudButtonsHold,
                        public IHudParticles,
                        public IProgressHud,
                        public ISmartArrowCovers {
public:
    /// Without the contracts, the items that wait for a story contract never open.
    void Construct(CGameModeManager& modes, ISceneLoader& scenes, CPlayerDataProgressManager& progressManager,
                   CMenuManagerGlobal& globalMenus, CMenuUnderlay& underlay, CProgressScreens& progressScreens,
                   CPlayerDataContractsManager* contractsManager);
    void Initialize() override { Init(); }
    void Dispose() override;

    /// Shows the HUD and lets it take taps, or hides it. A shown HUD whose buttons are held swallows taps.
    void ShowMainMenu(bool state);
    void HoldButtons(const CInputLock& lock) override;
    void ReleaseButtons(const CInputLock& lock) override;
    /// True hides the groups, false shows them; `onComplete` runs when the last moving group has arrived.
    void HideButtonsAnim(bool state, Platform::Action onComplete, EMainMenuButtons buttonsToHide);
    void HideAllButtonsAnim(bool state, Platform::Action onComplete) override {
        HideButtonsAnim(state, std::move(onComplete), EMainMenuButtons::All);
    }
    /// A frame later, the connection screen: the game starts again with the new region.
    void LoadNewRegion() override;
    void AddExp(int gain, CParticleSource source) override;

    /// From the fourth region on, the continents; otherwise the world map, unless a menu is open.
    void OnWorldButtonClicked();
    void OpenVehiclesMenu();
    void OnContractsButtonClicked();

    CUiInputBlocker& InputBlocker() const { return *inputBlocker; }
    CMenuManagerGlobal& MenuManagerGlobal() const { return *menuManagerGlobal; }
    /// Null until the city's, respectively the world's, scene has loaded once.
    CMenuManagerCity* MenuManagerCity() const;
    CMenuManagerWorld* MenuManagerWorld() const;
    CMenuUnderlay& MenuUnderlay() const { return *menuUnderlay; }
    /// The flights of rewards to the HUD's counters, and those of the factories' menus.
    CParticlesManager& ParticlesManager() const override { return *particles; }
    CParticlesManager& FactoryParticlesManager() const { return *factoryParticles; }
    CUiMarkerManager& MarkerManager() const { return *markerManager; }
    CStatusBar& StatusBar() const { return *statusBar; }
    CCurrenciesSidebar& CurrenciesSidebar() const { return *currenciesSidebar; }
    IPopUpIconsManager* PopUpIconsManager() const { return popupIconsManager.Get(); }
    CMainMenuButtonsLayout& ButtonsLayout() const { return *buttonsLayout; }
    /// The tray's icons that show, and the pass's and the league's buttons with their countdowns while they show.
    void AddShownCovers(std::vector<const Platform::RectTransform*>& rects) const override;
    CUiTooltipWithGoto& TooltipWithGoTo() const { return *tooltipWithGoTo; }

    /// Where the tutorials point and items fly: the buttons' rectangles, null while a button is absent.
    Platform::Node* DispatcherButtonRect() const;
    Platform::Node* ContractsButtonRect() const;
    Platform::Node* VehiclesButtonRect() const;
    Platform::Node* BuildingButtonRect() const;
    Platform::Node* TransportPassButtonRect() const;

private:
    void Init();
    void OnLoadingStart(EGameMode gameMode);
    void OnLoadingEnd(EGameMode gameMode, ServerData::EContinent continent);
    void HandleMainMenuActivityInScene(EGameMode gameMode);
    void AnimateMainMenuButtonsOnGameModeLoaded(EGameMode mode);
    Platform::Routine LoadConnectionScreenNextFrame();
    /// The feature buttons, in the order in which they start.
    std::vector<IMainMenuButton*> FeatureButtons() const;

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
    // The buttons of the world map, the vehicles and the contracts, and those of the other features, come with them.
    Platform::OptionalRef<Platform::Button> worldModeButton;
    Platform::OptionalRef<Platform::Button> vehiclesMenuButton;
    Platform::OptionalRef<Platform::Button> contractsMenuButton;
    Platform::OptionalRef<IMainMenuButton> leagueButton;
    Platform::OptionalRef<IMainMenuButton> liveEventMenuButton;
    Platform::OptionalRef<IMainMenuButton> weekendMiniEventButton;
    Platform::OptionalRef<IMainMenuButton> buildingsMenuButton;
    Platform::OptionalRef<IMainMenuButton> dispatchersMenuButton;
    Platform::OptionalRef<IMainMenuButton> messagesButton;
    Platform::OptionalRef<IMainMenuButton> transportPassButton;
    Platform::OptionalRef<IMainMenuButton> storyProgressionButton;
    Platform::Ref<Platform::CanvasGroup> mainMenuCg;
    Platform::Ref<CUiTooltipWithGoto> tooltipWithGoTo;
    /// The HUD's items that open with the tutorial's steps.
    std::vector<Platform::Ref<CTutorialStateBasedItemBase>> tutorialStateBasedItems;
    COMPONENT(CMainMenu, Component, gameModesWithDisabledRaycaster, inputBlocker, markerManager, particles,
              factoryParticles, statusBar, currenciesSidebar, popupIconsManager, buttonsLayout, settingsButton,
              worldModeButton, vehiclesMenuButton, contractsMenuButton, leagueButton, liveEventMenuButton,
              weekendMiniEventButton, buildingsMenuButton, dispatchersMenuButton, messagesButton, transportPassButton,
              storyProgressionButton, mainMenuCg, tooltipWithGoTo, tutorialStateBasedItems)

    CGameModeManager* gameModeManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CMenuUnderlay* menuUnderlay = nullptr;
    CProgressScreens* progress = nullptr;
    Platform::Ref<Platform::Canvas> canvas;
    bool disposed = false;
    bool shown = false;
    /// Who holds the buttons now; while any does, a shown HUD takes taps but opens nothing.
    CInputLockSet buttonHolds;
};

}  // namespace Brinmoor
