/*
 * Connects the HUD to the game's services and drives it from their events. Construct stores
 * borrowed pointers, and Init, which dereferences them, has to come after it. From then on loading
 * events switch the whole HUD through ShowMainMenu, while mode changes slide the button groups
 * through the layout. Visibility, button holds and group positions are three separate states:
 * `shown`, `buttonHolds` and the layout's own counts. Dispose takes this object's listeners off
 * again.
 */
#include "game/ui/hud/CMainMenu.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/hud/CTrayIconBar.h"
#include "game/ui/hud/CXPBar.h"
#include "game/ui/tutorial/CTutorialStateBasedItem.h"
#include "game/ui/tutorial/CUiTooltipWithGoto.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CMainMenu)

SCENE_OBJECT(Base, CMainMenu, IMainMenuButtons, IHudButtonsHold, IHudParticles, ISmartArrowCovers);

namespace {

// Returns the first registered manager that is a T, or null when none is registered.
template <class T>
T* RegisteredManager(const CMenuManagerGlobal& global) {
    for (const Ref<CMenuManagerQuenta>& manager : global.MenuManagers())
        if (T* const found = manager.As<T>())
            return found;
    return nullptr;
}

// The references are typed by button class or interface, so the node is reached by casting to
// Component. An absent button yields null, which callers have to expect.
template <class T>
Node* ButtonNode(const OptionalRef<T>& button) {
    auto* const component = button.template As<Component>();
    return component ? &component->Owner() : nullptr;
}

}  // namespace

Node* CMainMenu::DispatcherButtonRect() const {
    return ButtonNode(dispatchersMenuButton);
}

Node* CMainMenu::ContractsButtonRect() const {
    return ButtonNode(contractsMenuButton);
}

Node* CMainMenu::VehiclesButtonRect() const {
    return ButtonNode(vehiclesMenuButton);
}

Node* CMainMenu::BuildingButtonRect() const {
    return ButtonNode(buildingsMenuButton);
}

Node* CMainMenu::TransportPassButtonRect() const {
    return ButtonNode(transportPassButton);
}

// Only stores the pointers, and nothing here is owned. `contractsManager` may be null and is
// handed on as such to the tutorial items in Init.
void CMainMenu::Construct(CGameModeManager& modes, ISceneLoader& scenes, CPlayerDataProgressManager& progressManager,
                          CMenuManagerGlobal& globalMenus, CMenuUnderlay& underlay, CProgressScreens& progressScreens,
                          CPlayerDataContractsManager* contractsManager) {
    gameModeManager = &modes;
    contracts = contractsManager;
    sceneLoader = &scenes;
    playerDataProgressManager = &progressManager;
    menuManagerGlobal = &globalMenus;
    menuUnderlay = &underlay;
    progress = &progressScreens;
}

// Looked up on each call instead of being kept, so a manager registered after Init is still found.
// Callers must handle null.
CMenuManagerCity* CMainMenu::MenuManagerCity() const {
    return RegisteredManager<CMenuManagerCity>(*menuManagerGlobal);
}

CMenuManagerWorld* CMainMenu::MenuManagerWorld() const {
    return RegisteredManager<CMenuManagerWorld>(*menuManagerGlobal);
}

// The order matters: the particles start before the status bar and the sidebar, which are handed
// them. The status bar's counters also receive a reference to the sidebar here, before the
// sidebar's own Init has run.
void CMainMenu::Init() {
    canvas = Owner().Get<Canvas>();
    inputBlocker->Init();
    tooltipWithGoTo->Init();
    markerManager->Init();
    if (popupIconsManager)
        popupIconsManager->Init();
    // The global menus and the underlay are the base scene's and start with it.
    particles->Init();
    factoryParticles->Init();
    statusBar->Init();
    progress->Attach(*this);
    currenciesSidebar->Init(*particles);
    for (IMainMenuButton* const button : FeatureButtons())
        button->Init();
    // Comes after the parts above because it calls OnUnhidden on the elements below the groups at
    // once; those started above have then been through their Init.
    buttonsLayout->Init();
    CButtonDebugger::OnClickAddListener(*settingsButton, {this, [this] { menuManagerGlobal->OpenSettingsMenu(); }});
    if (worldModeButton)
        CButtonDebugger::OnClickAddListener(*worldModeButton, {this, &CMainMenu::OnWorldButtonClicked});
    if (vehiclesMenuButton)
        CButtonDebugger::OnClickAddListener(*vehiclesMenuButton, {this, &CMainMenu::OpenVehiclesMenu});
    if (contractsMenuButton)
        CButtonDebugger::OnClickAddListener(*contractsMenuButton, {this, &CMainMenu::OnContractsButtonClicked});
    // The HUD starts hidden and waits for OnLoadingEnd to decide whether the loaded mode shows it.
    ShowMainMenu(false);
    gameModeManager->OnGameModeChange.AddListener(this, &CMainMenu::AnimateMainMenuButtonsOnGameModeLoaded);
    sceneLoader->OnLoadingStart().AddListener(this, &CMainMenu::OnLoadingStart);
    sceneLoader->OnLoadingDone().AddListener(this, &CMainMenu::OnLoadingEnd);
    for (const Ref<CTutorialStateBasedItemBase>& item : tutorialStateBasedItems)
        item->Init(*playerDataProgressManager, contracts);
}

// Absent buttons are left out, so callers need no null checks. The settings, world, vehicles and
// contracts buttons are plain Buttons without an Init of this kind; they are wired directly in
// Init.
std::vector<IMainMenuButton*> CMainMenu::FeatureButtons() const {
    std::vector<IMainMenuButton*> buttons;
    for (const OptionalRef<IMainMenuButton>* button :
         {&dispatchersMenuButton, &messagesButton, &transportPassButton, &buildingsMenuButton, &leagueButton,
          &liveEventMenuButton, &weekendMiniEventButton, &storyProgressionButton})
        if (IMainMenuButton* const present = button->Get())
            buttons.push_back(present);
    return buttons;
}

void CMainMenu::Dispose() {
    // A second call returns here, so the teardown below runs once.
    if (std::exchange(disposed, true))
        return;
    const std::array<const Ref<Button>*, 4> buttons{&settingsButton, &worldModeButton, &vehiclesMenuButton,
                                                    &contractsMenuButton};
    for (const Ref<Button>* button : buttons)
        if (*button)
            (*button)->Clicked.RemoveAllOf(*this);
    if (dispatchersMenuButton)
        dispatchersMenuButton->Dispose();
    // Null if Construct never ran.
    if (progress)
        progress->Detach(*this);
    // The loader and the mode manager are borrowed, so they are touched only while the game
    // instance still exists.
    if (CBaseGame::Instance()) {
        sceneLoader->OnLoadingStart().RemoveListenersOf(*this);
        sceneLoader->OnLoadingDone().RemoveListenersOf(*this);
        gameModeManager->OnGameModeChange.RemoveListenersOf(*this);
    }
}

// With Region3 as the highest unlocked region the comparison is false and the menu checks below
// decide; with the next region up, the continents menu opens even over another menu.
void CMainMenu::OnWorldButtonClicked() {
    // From the fourth region on there is more than one continent to choose from, whatever is open.
    if (playerDataProgressManager->HighestUnlockedRegion() > ServerData::ERegion::Region3) {
        menuManagerGlobal->OpenContinentsMenu();
        return;
    }
    // Null before the city has registered its manager; then only the global menus can block the
    // switch.
    CMenuManagerCity* const city = MenuManagerCity();
    if (menuManagerGlobal->IsAnyMenuOpened() || (city && city->IsAnyMenuOpened()))
        return;
    gameModeManager->LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
}

void CMainMenu::OpenVehiclesMenu() {
    menuManagerGlobal->Open<SOpenVehiclesMenu>(ServerData::ERegion::None);
}

// A click while the contracts menu is active does nothing, so the menu is not opened a second time
// over itself.
void CMainMenu::OnContractsButtonClicked() {
    // The contracts menu's own opening lies above the HUD; opened on the tab it chooses, it is the same.
    const OrvelEngine::CMenuBase* const open =
        menuManagerGlobal->GetExistingMenu<OrvelEngine::CMenuBase>(int(EGlobalMenuId::Contracts));
    if (!open || !open->IsActive())
        menuManagerGlobal->OpenMenu(int(EGlobalMenuId::Contracts));
}

// Records the wish in `shown` first, because ReleaseButtons relies on it to decide whether taps
// may return.
void CMainMenu::ShowMainMenu(bool state) {
    shown = state;
    OrvelEngine::CExtension::SetEnableCanvas(*mainMenuCg, state);
    // Has to follow SetEnableCanvas, so that showing the HUD during a hold does not give the
    // buttons back early.
    if (state && !buttonHolds.empty())
        mainMenuCg->SetInteractable(false);
    // The canvas is fetched in Init; before that only the canvas group is switched.
    if (canvas)
        OrvelEngine::CExtension::SetActiveBehaviour(*canvas, state);
}

// Locks are kept by address in a set, so holding twice with the same lock counts once and one
// release ends it.
void CMainMenu::HoldButtons(const CInputLock& lock) {
    buttonHolds.insert(&lock);
    mainMenuCg->SetInteractable(false);
}

void CMainMenu::ReleaseButtons(const CInputLock& lock) {
    // A lock that holds nothing changes nothing, and the last holder decides: with A and B
    // holding, releasing A leaves the buttons off and releasing B goes on.
    if (!buttonHolds.erase(&lock) || !buttonHolds.empty())
        return;
    // A hidden HUD becomes interactable when it is shown again.
    if (shown)
        mainMenuCg->SetInteractable(true);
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

// Shows the HUD unless the mode is in the list; with an empty list every mode shows it.
void CMainMenu::HandleMainMenuActivityInScene(EGameMode gameMode) {
    ShowMainMenu(std::ranges::find(gameModesWithDisabledRaycaster, gameMode) == gameModesWithDisabledRaycaster.end());
}

// Slides the groups in on these changes: a first mode other than World, City to World, World to
// City, and any later change to a mode that is neither. So None to City shows, while None to
// World, or a third mode to City, leaves the groups as they are.
void CMainMenu::AnimateMainMenuButtonsOnGameModeLoaded(EGameMode mode) {
    if (gameModeManager->GameModeData())
        return;
    const EGameMode last = gameModeManager->LastGameMode();
    const bool firstMode = last == EGameMode::None;
    const bool show = (firstMode && mode != EGameMode::World) ||
                      (mode == EGameMode::City && last == EGameMode::World) ||
                      (mode == EGameMode::World && last == EGameMode::City) ||
                      (!firstMode && mode != EGameMode::City && mode != EGameMode::World);
    // This counts as one show request per group: a group with two hides outstanding stays out. It
    // also replaces a completion callback that is still waiting, with none.
    if (show)
        HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
}

void CMainMenu::AddExp(int gain, CParticleSource source) {
    statusBar->XPBar().AddExp(gain, std::move(source));
}

void CMainMenu::LoadNewRegion() {
    Start(LoadConnectionScreenNextFrame());
}

// Waiting a frame lets the caller of LoadNewRegion finish before the connection screen is loaded.
Routine CMainMenu::LoadConnectionScreenNextFrame() {
    co_await NextFrame{};
    CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
}

// Appends to `rects` without clearing it, so covers gathered by others are kept. The pointers
// refer to live HUD nodes and are not owned by the list.
void CMainMenu::AddShownCovers(std::vector<const Platform::RectTransform*>& rects) const {
    if (buttonsLayout)
        if (const CTrayIconBar* tray = buttonsLayout->TrayIconBar())
            tray->AddShownIcons(rects);
    // The pass's button reaches above the bottom row's band, the league's stands over it, and each has its countdown
    // higher still.
    for (Node* const button : {TransportPassButtonRect(), ButtonNode(leagueButton)}) {
        if (!button || !button->IsActive())
            continue;
        // An active button can still be invisible through its canvas group, so zero alpha counts
        // as not shown. A button without a group is judged by its active state alone.
        if (const CanvasGroup* const group = button->Get<CanvasGroup>(); group && group->Alpha() <= 0)
            continue;
        rects.push_back(&RectTransform::Of(*button));
        // The countdown is found by node name; if that node is renamed, its rectangle silently
        // drops out of the covers.
        if (Node* const countdown = button->Find("Countdown"); countdown && countdown->IsActive())
            rects.push_back(&RectTransform::Of(*countdown));
    }
}

}  // namespace Brinmoor
