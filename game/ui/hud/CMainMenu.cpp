#include "game/ui/hud/CMainMenu.h"

#include "engine/core/CExtension.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CHudProgressScreens.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMainMenu)

namespace {

template <class T>
T* RegisteredManager(const CMenuManagerGlobal& global) {
    for (const Ref<CMenuManagerQuenta>& manager : global.MenuManagers())
        if (T* const found = manager.As<T>())
            return found;
    return nullptr;
}

}  // namespace

void CMainMenu::Construct(CGameModeManager& modes, ISceneLoader& scenes, CPlayerDataProgressManager& progressManager,
                          CMenuManagerGlobal& globalMenus, CMenuUnderlay& underlay,
                          CHudProgressScreens& progressScreens) {
    gameModeManager = &modes;
    sceneLoader = &scenes;
    playerDataProgressManager = &progressManager;
    menuManagerGlobal = &globalMenus;
    menuUnderlay = &underlay;
    progress = &progressScreens;
}

CMenuManagerCity* CMainMenu::MenuManagerCity() const {
    return RegisteredManager<CMenuManagerCity>(*menuManagerGlobal);
}

CMenuManagerWorld* CMainMenu::MenuManagerWorld() const {
    return RegisteredManager<CMenuManagerWorld>(*menuManagerGlobal);
}

void CMainMenu::Init() {
    canvas = Owner().Get<Canvas>();
    inputBlocker->Init();
    // TODO(ui): the tooltip with its go-to button. The global menus and the underlay are the base scene's and start
    // with it.
    markerManager->Init();
    if (popupIconsManager)
        popupIconsManager->Init();
    particles->Init();
    factoryParticles->Init();
    statusBar->Init();
    progress->Attach(*this);
    currenciesSidebar->Init(*particles);
    // TODO(dispatch): the buttons of the features, each started here: dispatchers, announcements, the transport
    // pass, buildings, the league, the live event, the weekend mini event and the story progression.
    buttonsLayout->Init();
    settingsButton->Clicked.Add(this, [this] { menuManagerGlobal->OpenSettingsMenu(); });
    // TODO(world): the world button, which opens the continents or loads the world map.
    // TODO(vehicles): the vehicles' button. TODO(contracts): the contracts' button.
    ShowMainMenu(false);
    gameModeManager->OnGameModeChange.AddListener(this, &CMainMenu::AnimateMainMenuButtonsOnGameModeLoaded);
    sceneLoader->OnLoadingStart().AddListener(this, &CMainMenu::OnLoadingStart);
    sceneLoader->OnLoadingDone().AddListener(this, &CMainMenu::OnLoadingEnd);
    // TODO(tutorial): the HUD items that follow the tutorial's state.
}

void CMainMenu::Dispose() {
    if (std::exchange(disposed, true))
        return;
    if (settingsButton)
        settingsButton->Clicked.RemoveAllOf(*this);
    if (CBaseGame::Instance()) {
        sceneLoader->OnLoadingStart().RemoveListenersOf(*this);
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
        gameModeManager->OnGameModeChange.RemoveListenersOf(*this);
    }
}

void CMainMenu::ShowMainMenu(bool state) {
    OrvelEngine::CExtension::SetEnableCanvas(*mainMenuCg, state);
    if (canvas)
        OrvelEngine::CExtension::SetActiveBehaviour(*canvas, state);
}

void CMainMenu::HideButtonsAnim(bool state, Action onComplete, EMainMenuButtons buttonsToHide) {
    buttonsLayout->HideButtonsAnim(state, std::move(onComplete), buttonsToHide);
}

void CMainMenu::OnLoadingStart([[maybe_unused]] EGameMode gameMode) {
    ShowMainMenu(false);
}

void CMainMenu::OnLoadingEnd(EGameMode gameMode, [[maybe_unused]] ServerData::EContinent continent) {
    HandleMainMenuActivityInScene(gameMode);
}

void CMainMenu::HandleMainMenuActivityInScene(EGameMode gameMode) {
    ShowMainMenu(std::ranges::find(gameModesWithDisabledRaycaster, gameMode) == gameModesWithDisabledRaycaster.end());
}

void CMainMenu::AnimateMainMenuButtonsOnGameModeLoaded(EGameMode mode) {
    if (gameModeManager->GameModeData())
        return;
    const EGameMode last = gameModeManager->LastGameMode();
    const bool firstMode = last == EGameMode::None;
    const bool show = (firstMode && mode != EGameMode::World) ||
                      (mode == EGameMode::City && last == EGameMode::World) ||
                      (mode == EGameMode::World && last == EGameMode::City) ||
                      (!firstMode && mode != EGameMode::City && mode != EGameMode::World);
    if (show)
        HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
}

void CMainMenu::LoadNewRegion() {
    Start(LoadConnectionScreenNextFrame());
}

Routine CMainMenu::LoadConnectionScreenNextFrame() {
    co_await NextFrame{};
    CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
}

}  // namespace Brinmoor
