/*
 * Gives tutorial phases their shared services: locks on the UI and the camera, callbacks for
 * closed menus, and the start of steps by name. Construct must come before Initialize, which
 * subscribes to the scene loader. CreatePhases then fills phases and phaseNames side by side, and
 * StartStep uses a position in one as the index into the other. Dispose ends the phases before it
 * drops the locks and the subscription.
 */
#include "game/tutorial/base/CTutorialControllerBase.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CMenuBase.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/tutorial/base/CTutorialPhaseBase.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

namespace {

// The close of either menu counts as the end of a level-up. Binding and unbinding walk this same
// list, so a menu added here is covered by both.
constexpr EGlobalMenuId levelUpMenus[] = {EGlobalMenuId::NewLevel, EGlobalMenuId::NewLevelWithoutUnlocks};

}  // namespace

// Only addresses are kept, so the services must outlive their use here. The blocker, the highlight
// and the tooltips may be null, and the methods below check for that.
void CTutorialControllerBase::Construct(CPlayerDataProgressManager& progress, CMenuManagerGlobal& menusGlobal,
                                        CMainMenu* hud, CUiInputBlocker* blocker,
                                        CPlayerDataContractsManager& contracts,
                                        CPlayerDataDispatchersManager& dispatchers, CTutorialHighlight* highlight,
                                        CTutorialTextTooltipsPool* tooltips, CPlayerDataMaterialsManager& materials,
                                        CPlayerDataVehiclesManager& vehicles, CGameModeManager& modes,
                                        CMenuStartupQueue& queue, ISceneLoader& scenes, ILoadingScreen& loading) {
    progressManager = &progress;
    menuManagerGlobal = &menusGlobal;
    mainMenu = hud;
    inputBlocker = blocker;
    contractsManager = &contracts;
    dispatchersManager = &dispatchers;
    tutorialHighlight = highlight;
    tooltipsPool = tooltips;
    materialsManager = &materials;
    vehiclesManager = &vehicles;
    gameModeManager = &modes;
    startupQueue = &queue;
    sceneLoader = &scenes;
    loadingScreen = &loading;
}

void CTutorialControllerBase::Initialize() {
    sceneLoader->OnLoadingStart().AddListener(this, &CTutorialControllerBase::OnGameModeLoadingStart);
}

void CTutorialControllerBase::Dispose() {
    // The phases go first, while the services and locks are still there for them; whatever lock
    // they leave behind is dropped next.
    DisposePhases();
    RemoveLockFromHolders();
    // Without the base game the scene loader may be gone as well, so it is not touched then.
    if (!CBaseGame::IsNull())
        sceneLoader->OnLoadingStart().RemoveListener(this, &CTutorialControllerBase::OnGameModeLoadingStart);
}

// Clears what would point at the scene being left and frees the camera. The UI lock is not dropped
// here; that takes UnlockUi or Dispose.
void CTutorialControllerBase::OnGameModeLoadingStart(EGameMode) {
    if (tooltipsPool)
        tooltipsPool->ClearAllTooltips();
    if (tutorialHighlight)
        tutorialHighlight->Disable(0);
    UnlockCamera();
}

void CTutorialControllerBase::RemoveLockFromHolders() {
    // The blocker is the base scene's: a lock left in it would block the HUD for good once this scene has gone.
    UnlockUi();
    UnlockCamera();
}

void CTutorialControllerBase::LockUi() {
    if (inputBlocker)
        inputBlocker->AddLock(GetInputLock());
}

void CTutorialControllerBase::UnlockUi() {
    if (inputBlocker)
        inputBlocker->RemoveLock(GetInputLock());
}

// Construct does not set movement. While it is null the call takes no lock and gives no sign of
// it.
void CTutorialControllerBase::LockCamera() {
    if (movement)
        movement->AddInputLock(GetInputLock());
}

void CTutorialControllerBase::UnlockCamera() {
    if (movement)
        movement->RemoveInputLock(GetInputLock());
}

// The predicate is always true, so it adds no condition of its own, and the moment the action runs
// is up to the startup queue.
void CTutorialControllerBase::BindToOnAllMenusClosed(Platform::Action action) {
    startupQueue->AddImmediateAction(
        std::make_shared<CStartupAction>(EStartupActionType::None, std::move(action), [] { return true; }, 1));
}

// The menus call one method of this controller, which runs the whole list. An action stays bound
// after it has run and runs again at the next close until it is unbound.
void CTutorialControllerBase::BindToLevelUpClosed(Platform::Action action) {
    for (const EGlobalMenuId id : levelUpMenus)
        if (auto* menu = menuManagerGlobal->GetMenu<OrvelEngine::CMenuBase>(int(id)))
            menu->OnMenuCloseEnd.AddListener(this, &CTutorialControllerBase::OnLevelUpClosed);
    levelUpActions.push_back(std::move(action));
}

void CTutorialControllerBase::UnBindFromLevelUpClosed(const Platform::Action& action) {
    std::erase(levelUpActions, action);
    // The listener serves all the actions, so it comes off with the last one: with A and B bound,
    // unbinding A leaves it in place and unbinding B removes it.
    if (!levelUpActions.empty())
        return;
    for (const EGlobalMenuId id : levelUpMenus)
        if (auto* menu = menuManagerGlobal->GetExistingMenu<OrvelEngine::CMenuBase>(int(id)))
            menu->OnMenuCloseEnd.RemoveListener(this, &CTutorialControllerBase::OnLevelUpClosed);
}

void CTutorialControllerBase::OnLevelUpClosed() {
    // A copy, since an action may unbind itself or bind another, which would invalidate the loop's
    // iterators. An action bound during the loop first runs at the next close, and one unbound
    // during it still runs this time.
    const std::vector<Platform::Action> bound = levelUpActions;
    for (const Platform::Action& action : bound)
        action();
}

// Looks at fullscreen menus only, so it can be true while a smaller one is open.
bool CTutorialControllerBase::AreAllMenusClosed() const {
    return !startupQueue->IsAnyFullscreenMenuOpened();
}

// The order decides which phases are made. A phase registered for this controller but not in the
// order is logged and not made; a name in the order without a maker is passed over silently.
void CTutorialControllerBase::CreatePhases(std::span<const std::string_view> order) {
    const std::string_view controller = Type().name;
    for (const std::string_view joined : CTutorialPhaseRegistry::PhasesOf(controller))
        if (std::ranges::find(order, joined) == order.end())
            OrvelEngine::CDebug::LogError(
                fmt::format("{0}: the phase {1} has no place in the controller's order", controller, joined));
    for (const std::string_view name : order)
        if (const CTutorialPhaseRegistry::Maker maker = CTutorialPhaseRegistry::FindPhase(controller, name)) {
            // Name and phase are added together to keep the indices equal: for an order of A, B, C
            // without a maker for B, C stands at 1 in both lists.
            phaseNames.emplace_back(name);
            phases.push_back(maker(*this));
        }
}

void CTutorialControllerBase::DisposePhases() {
    // Last made, first disposed, so a phase may still rely on the ones made before it.
    for (auto phase = phases.rbegin(); phase != phases.rend(); ++phase)
        (*phase)->Dispose();
    phases.clear();
    phaseNames.clear();
}

// The part before the first dot names the phase, while the starter is looked up by the full name.
// For "Intro.Open", with "Intro" at index 2 of phaseNames, the starter gets phases[2]. A name
// without a dot is taken whole as the phase. On failure lastStartedStep keeps its value.
bool CTutorialControllerBase::StartStep(std::string_view step, bool isInitialSet) {
    const std::string_view phaseName = step.substr(0, step.find('.'));
    const auto at = std::ranges::find(phaseNames, phaseName);
    const CTutorialPhaseRegistry::Starter starter = CTutorialPhaseRegistry::FindStep(step);
    if (at == phaseNames.end() || !starter) {
        Platform::Log::Warning("{0}: no phase starts {1}", Type().name, step);
        return false;
    }
    // Set before the starter runs: if that starts a further step, the further one remains as the
    // last.
    lastStartedStep = std::string(step);
    starter(*phases[size_t(at - phaseNames.begin())], isInitialSet);
    return true;
}

}  // namespace Brinmoor
