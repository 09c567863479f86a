/*
 * Adds the game's concerns to the generic menu manager: escape handling, the underlay, preloading
 * by player level, and the freezing of the renderer and hiding of name tags behind menus.
 * Construct supplies the services, Initialize registers and subscribes, Init starts the preload,
 * and Dispose undoes Initialize. While enabled, a manager also listens to the managers named by
 * GetOtherMenuManagers. When a menu starts to open or close, or the mode changes, UpdateView asks
 * the active menus of all these managers together what the view should be.
 */
#include "game/core/ui/CMenuManagerQuenta.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CPostProcessControllerQuenta.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeControllerBase.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CInjectingMenuInstantiator.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/core/ui/IGameScenes.h"
#include "game/core/ui/IMenuScreens.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CMenuBase;

// Services passed by reference are required. Those passed as pointers may be null, and the code
// that uses them tests for that. All are borrowed, none is owned here.
void CMenuManagerQuenta::Construct(CCameraController* cameraController, CGameModeManager& modes, Container& container,
                                   std::vector<IMenuManagerRegistry*> registries, INameTagsVisibility* nameTags,
                                   CMenuManagerGlobal& globalManager, CPlayerDataProgressManager& progress,
                                   CPlayerDataLiveEventsManager& liveEvents, ISceneLoader& scenes,
                                   CMenuUnderlay* underlay, IEscapeHandlers* escapeHandlers,
                                   CMenuStartupQueue* startupQueue) {
    postProcessController = cameraController;
    gameModeManager = modes;
    diContainer = &container;
    menuManagerRegistries = std::move(registries);
    nameTagManagerGlobal = nameTags;
    menuManagerGlobal = globalManager;
    progressManager = &progress;
    liveEventsManager = &liveEvents;
    sceneLoader = &scenes;
    menuUnderlay = underlay;
    escapeController = escapeHandlers;
    // The member is assigned from an object, not a pointer, so a null queue must not be
    // dereferenced and leaves the member empty.
    if (startupQueue)
        menuStartupQueue = *startupQueue;
}

void CMenuManagerQuenta::Init() {
    CMenuManagerBase::Init();
    // Preloading begins from the level the player has last seen; later levels arrive through
    // OnLevelChanged.
    InstantiateMenusForLevels(progressManager->LastSeenLevel());
    // Tags are asked to hide at the start; UpdateNameTags later sends the answer worked out from
    // the active menus.
    if (nameTagManagerGlobal)
        nameTagManagerGlobal->HideNameTags(true);
}

void CMenuManagerQuenta::Initialize() {
    for (IMenuManagerRegistry* registry : menuManagerRegistries)
        registry->RegisterMenuManager(*this);
    if (menuStartupQueue)
        menuStartupQueue->AddMenuManager(*this);
    // The start of loading and the mode change share one handler, so the view is worked out at
    // both moments. Every listener added here needs its removal in Dispose.
    sceneLoader->OnLoadingStart().AddListener(this, &CMenuManagerQuenta::OnGameModeChanged);
    gameModeManager->OnGameModeChange.AddListener(this, &CMenuManagerQuenta::OnGameModeChanged);
    progressManager->OnSeenLevelChanged.AddListener(this, &CMenuManagerQuenta::OnLevelChanged);
}

void CMenuManagerQuenta::Dispose() {
    // A second call returns here, so nothing is unregistered twice.
    if (std::exchange(disposed, true))
        return;
    // The scene loader and the progress manager are used without a test, so both must still exist
    // when this runs. The mode manager is tested because its reference can be empty.
    sceneLoader->OnLoadingStart().RemoveListener(this, &CMenuManagerQuenta::OnGameModeChanged);
    progressManager->OnSeenLevelChanged.RemoveListener(this, &CMenuManagerQuenta::OnLevelChanged);
    if (gameModeManager)
        gameModeManager->OnGameModeChange.RemoveListener(this, &CMenuManagerQuenta::OnGameModeChanged);
    for (IMenuManagerRegistry* registry : menuManagerRegistries)
        registry->UnregisterMenuManager(*this);
    if (menuStartupQueue)
        menuStartupQueue->RemoveMenuManager(*this);
}

void CMenuManagerQuenta::OnEnable() {
    OnMenuCloseStartCallback.AddListener(this, &CMenuManagerQuenta::OnAnyMenuCloseStart);
    OnMenuOpenStartCallback.AddListener(this, &CMenuManagerQuenta::OnAnMenuOpenStart);
    // The others are remembered as they are now, so OnDisable detaches from exactly these, even if
    // GetOtherMenuManagers would answer differently by then. Its pointers are dereferenced at once
    // and must not be null.
    otherManagers.clear();
    for (CMenuManagerQuenta* other : GetOtherMenuManagers()) {
        otherManagers.emplace_back(*other);
        // Closed menus are followed only on the other managers, since the handler exists to tell
        // this manager's menus about closings elsewhere.
        other->OnMenuClosedCallback.AddListener(this, &CMenuManagerQuenta::OnOnMenuClosedCallback);
        other->OnMenuCloseStartCallback.AddListener(this, &CMenuManagerQuenta::OnAnyMenuCloseStart);
        other->OnMenuOpenStartCallback.AddListener(this, &CMenuManagerQuenta::OnAnMenuOpenStart);
    }
}

void CMenuManagerQuenta::OnDisable() {
    OnMenuCloseStartCallback.RemoveListener(this, &CMenuManagerQuenta::OnAnyMenuCloseStart);
    OnMenuOpenStartCallback.RemoveListener(this, &CMenuManagerQuenta::OnAnMenuOpenStart);
    for (const Ref<CMenuManagerQuenta>& other : otherManagers) {
        // Another manager may have been destroyed since OnEnable; its callbacks went with it.
        if (!other)
            continue;
        other->OnMenuClosedCallback.RemoveListener(this, &CMenuManagerQuenta::OnOnMenuClosedCallback);
        other->OnMenuCloseStartCallback.RemoveListener(this, &CMenuManagerQuenta::OnAnyMenuCloseStart);
        other->OnMenuOpenStartCallback.RemoveListener(this, &CMenuManagerQuenta::OnAnMenuOpenStart);
    }
}

void CMenuManagerQuenta::OpenAnyMenu(int id, Callback<CMenuBase&> onSuccess, Action onFail, bool closeCurrent,
                                     std::optional<int> strategy) {
    // The wrapper fixes an order for each successful opening: first this manager takes over the
    // escape key, then the caller's callback sets up the menu, and last the underlay is told about
    // it.
    Callback<CMenuBase&> wrapped(this, [this, onSuccess](CMenuBase& menu) {
        if (IEscapeHandler* const handler = EscapeHandler(); handler && escapeController)
            escapeController->SetActiveEscapeHandler(*handler);
        onSuccess(menu);
        if (menuUnderlay)
            menuUnderlay->OnMenuOpen(menu);
    });
    CMenuManagerBase::OpenAnyMenu(id, std::move(wrapped), std::move(onFail), closeCurrent, strategy);
}

void CMenuManagerQuenta::OnMenuCloseStart(CMenuBase& menu) {
    CMenuManagerBase::OnMenuCloseStart(menu);
    // Counterpart of the underlay call in OpenAnyMenu; it comes at the start of the closing, not
    // at its end.
    if (menuUnderlay)
        menuUnderlay->OnMenuClose(menu);
}

std::unique_ptr<OrvelEngine::IMenuInstantiator> CMenuManagerQuenta::GetInstantiator() {
    // The container is dereferenced, so Construct has to run before anything asks for an
    // instantiator.
    return std::make_unique<CInjectingMenuInstantiator>(*diContainer);
}

// Gathers menus from up to three sources: queued actions, the action in progress and, for opening,
// the menus already open. With A open and an open action queued for B, the result is B, then A.
// Sources are not compared, so a menu found in two of them is listed twice.
void CMenuManagerQuenta::CollectMenus(CMenuManagerQuenta& manager, bool opening, std::vector<CMenuQuentaBase*>& into) {
    const auto wanted = [opening](const OrvelEngine::CMenuActionBase* action) {
        return opening ? dynamic_cast<const OrvelEngine::CMenuOpenAction*>(action) != nullptr
                       : dynamic_cast<const OrvelEngine::CMenuCloseAction*>(action) != nullptr;
    };
    for (const auto& action : manager.QueuedActions)
        if (wanted(action.get()))
            if (auto* const menu = manager.GetMenu<CMenuQuentaBase>(action->MenuId()))
                into.push_back(menu);
    // No action may be in progress; the cast of a null pointer then fails, so `wanted` answers
    // false and `current` is not read.
    if (const OrvelEngine::CMenuActionBase* const current = manager.CurrentProcessingMenu.get(); wanted(current))
        if (auto* const menu = manager.GetMenu<CMenuQuentaBase>(current->MenuId()))
            into.push_back(menu);
    // Closing menus are known from their close actions alone.
    if (!opening)
        return;
    for (const Ref<CMenuBase>& open : manager.OpenedMenus) {
        auto* const menu = dynamic_cast<CMenuQuentaBase*>(open.Get());
        // The state is checked because the list may also hold menus that are neither opening nor
        // opened.
        if (menu && (menu->MenuState() == OrvelEngine::EMenuState::Opened ||
                     menu->MenuState() == OrvelEngine::EMenuState::Opening))
            into.push_back(menu);
    }
}

const std::vector<CMenuQuentaBase*>& CMenuManagerQuenta::GetActiveMenus() {
    return CollectAll(true, activeMenus);
}

const std::vector<CMenuQuentaBase*>& CMenuManagerQuenta::GetClosingMenus() {
    return CollectAll(false, closingMenus);
}

// Refills the given buffer, so a returned list is valid only until the same getter runs again.
// Active and closing menus have separate buffers and can be held side by side.
const std::vector<CMenuQuentaBase*>& CMenuManagerQuenta::CollectAll(bool opening, std::vector<CMenuQuentaBase*>& into) {
    into.clear();
    CollectMenus(*this, opening, into);
    for (const Ref<CMenuManagerQuenta>& other : otherManagers)
        if (other)
            CollectMenus(*other, opening, into);
    return into;
}

bool CMenuManagerQuenta::IsAnyMenuOpened() {
    const std::vector<CMenuQuentaBase*>& active = GetActiveMenus();
    // The material menu alone does not count as an open menu. Together with any other entry it
    // does, as the list then has two.
    if (active.size() == 1 && IsMaterialMenu(*active.front()))
        return false;
    return !active.empty();
}

bool CMenuManagerQuenta::IsPointerInteractionBlocked() {
    // Closing menus are tested first, so a menu on its way out blocks the pointer even when a
    // material or follow-vehicle menu is open.
    if (!GetClosingMenus().empty())
        return true;
    const std::vector<CMenuQuentaBase*>& active = GetActiveMenus();
    // One fully opened material or follow-vehicle menu frees the pointer, whatever else is active.
    // While it is still opening, it blocks like the rest.
    for (const CMenuQuentaBase* menu : active)
        if (menu->MenuState() == OrvelEngine::EMenuState::Opened &&
            (IsMaterialMenu(*menu) || IsFollowVehicleMenu(*menu)))
            return false;
    return !active.empty();
}

bool CMenuManagerQuenta::IsParentGameModeActive() const {
    // An exact comparison, unlike the overlap test in ShouldUpdateRenderer. Without a mode manager
    // the parent mode counts as active.
    return !gameModeManager || gameModeManager->ActiveGameMode() == GetParentGameMode();
}

void CMenuManagerQuenta::InstantiateMenusForLevels(int playerLevel) {
    if (Owner().IsActive())
        Start(PreloadMenus(playerLevel));
}

bool CMenuManagerQuenta::IsMaterialMenu(const CMenuQuentaBase& menu) {
    // Ids of different managers come from different enums and are compared as plain numbers, so
    // the manager's type has to confirm which menu this is.
    return menu.GetMenuId() == int(EWorldMenuId::Materials) && dynamic_cast<CMenuManagerWorld*>(menu.Manager());
}

bool CMenuManagerQuenta::IsFollowVehicleMenu(const CMenuQuentaBase& menu) {
    return menu.GetMenuId() == int(EGlobalMenuId::FollowVehicle) && dynamic_cast<CMenuManagerGlobal*>(menu.Manager());
}

bool CMenuManagerQuenta::IsDue(const CMenuQuentaBase& menu, int playerLevel) const {
    // The live event's menu follows the event, not the level, so its preload level is not read.
    if (menu.GetMenuId() == int(EGlobalMenuId::LiveEvent))
        return liveEventsManager->HasEvent();
    const int level = menu.GetPreloadLevel();
    if (level == CMenuQuentaBase::NeverPreloadMenu)
        return false;
    // The level is inclusive: a menu set to 5 is not due at level 4 and is due at 5. The two
    // special values are settled by equality, not by this comparison.
    return level == CMenuQuentaBase::AlwaysPreloadMenu || playerLevel >= level;
}

Routine CMenuManagerQuenta::PreloadMenus(int playerLevel) {
    // One menu a frame, so that making menus never costs more than one in a frame.
    for (size_t i = 0; i < MenuTemplates().size(); ++i) {
        const Ref<CMenuBase>& original = MenuTemplates()[i].Menu;
        if (!original)
            continue;
        // A cast to a reference throws on a mismatch, so every template must derive from
        // CMenuQuentaBase.
        const auto& menu = dynamic_cast<const CMenuQuentaBase&>(*original);
        if (!IsDue(menu, playerLevel))
            continue;
        // The result is dropped because the call is made for its effect. Templates skipped above
        // do not cost a frame.
        GetMenu<CMenuBase>(menu.GetMenuId());
        co_await NextFrame();
    }
}

bool CMenuManagerQuenta::ShouldUpdateRenderer() const {
    // Modes are bit flags, so a manager for several modes qualifies when any of them is active.
    // The global manager is left out.
    return this != menuManagerGlobal.Get() && gameModeManager &&
           (gameModeManager->ActiveGameMode() & GetParentGameMode()) != EGameMode::None;
}

void CMenuManagerQuenta::OnAnMenuOpenStart([[maybe_unused]] CMenuBase& menu) {
    if (ShouldUpdateRenderer())
        UpdateView();
}

void CMenuManagerQuenta::OnAnyMenuCloseStart([[maybe_unused]] CMenuBase& menu) {
    if (ShouldUpdateRenderer())
        UpdateView();
}

void CMenuManagerQuenta::OnOnMenuClosedCallback(CMenuBase& menu) {
    SendCallbackToOpenedMenusThatOtherMenuClosed(menu);
}

void CMenuManagerQuenta::OnGameModeChanged(EGameMode mode) {
    // VehicleLive updates the view in every manager that hears of it, even one whose own modes do
    // not include it.
    if (mode == EGameMode::VehicleLive || ShouldUpdateRenderer())
        UpdateView();
}

void CMenuManagerQuenta::UpdateView() {
    UpdateFreezeRenderer();
    UpdateNameTags();
}

void CMenuManagerQuenta::OnLevelChanged(int level) {
    InstantiateMenusForLevels(level);
}

void CMenuManagerQuenta::UpdateFreezeRenderer() {
    CPostProcessControllerQuenta* const freezer =
        postProcessController ? postProcessController->PostProcessController() : nullptr;
    if (!freezer)
        return;
    const CGameModeControllerBase* const active = gameModeManager->ActiveGameModeController();
    // A mode outside the allowed set switches the freeze off whatever the menus ask. With no
    // active controller the menus decide.
    if (active && !gameModesWithAllowedFreezeRenderer.contains(active->GameMode())) {
        freezer->SetFreezeRenderer(false, false);
        return;
    }
    freezer->SetFreezeRenderer(ShouldFreezeRenderer(), true);
}

void CMenuManagerQuenta::UpdateNameTags() {
    if (nameTagManagerGlobal)
        nameTagManagerGlobal->HideNameTags(ShouldHideNameTags());
}

bool CMenuManagerQuenta::ShouldFreezeRenderer() {
    // One active menu that asks for it is enough. With none active the answer is false, which
    // lifts the freeze; the name tags below follow the same rule.
    return std::ranges::any_of(GetActiveMenus(), &CMenuQuentaBase::ShouldFreezeRenderer);
}

bool CMenuManagerQuenta::ShouldHideNameTags() {
    return std::ranges::any_of(GetActiveMenus(), &CMenuQuentaBase::ShouldHideNameTags);
}

}  // namespace Brinmoor
