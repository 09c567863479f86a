/*
 * Leads the main tutorial on the map by turning the stored state into a named step of one of its
 * phases. Construct has to run before Initialize, which already uses the context it was given.
 * Initialize makes the phases, subscribes to the loading screen and locks the HUD; OnLoadingDone
 * lifts the lock and starts the step. The controller keeps no position of its own but reads the
 * state from the player data each time, so a new load resumes where the progress stands. The same
 * object also answers the context's questions from the menus, the highlight and the contracts.
 */
#include "game/tutorial/world/CTutorialControllerWorld.h"

#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IGameScenes.h"
#include "game/core/ui/ports/CTutorialContext.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialControllerWorld)

SCENE_OBJECT(World, CTutorialControllerWorld);

using ServerData::ETutorialState;

// The part before the dot is a name from phaseOrder and the part after it is the step: None gives
// GoRepairRoad of CTutorialPhaseWorld1. Two neighbouring states share WaitForLevelUp, so moving
// from one to the other names the same step again. A new state needs a case here, or the default
// makes ProcessTutorialState do nothing for it.
std::optional<CTutorialControllerWorld::SStep> CTutorialControllerWorld::StepOf(ETutorialState state) {
    switch (state) {
    case ETutorialState::None: return SStep{"CTutorialPhaseWorld1.GoRepairRoad"};
    case ETutorialState::FirstDispatcherOnTheWay: return SStep{"CTutorialPhaseWorld1.ClaimFirstDispatcher"};
    case ETutorialState::FirstContractClaimed: return SStep{"CTutorialPhaseWorld2.GoForCoal", true};
    case ETutorialState::DispatcherIsGoingForMaterial: return SStep{"CTutorialPhaseWorld2.WaitForCoal"};
    case ETutorialState::MaterialClaimed: return SStep{"CTutorialPhaseWorld2.SendCoalToContract"};
    case ETutorialState::MaterialSentToContract: return SStep{"CTutorialPhaseWorld2.ProcessWaterPurifierClaim"};
    case ETutorialState::SecondContractClaimed: return SStep{"CTutorialPhaseWorld3.ProcessLevelUp"};
    case ETutorialState::LevelClaimed: return SStep{"CTutorialPhaseWorld3.HighlightKeys"};
    case ETutorialState::TrainClaimed:
    case ETutorialState::MaterialToIronOrePassed: return SStep{"CTutorialPhaseWorld3.WaitForLevelUp"};
    case ETutorialState::GoToCity: return SStep{"CTutorialPhaseWorld4.GoToCity"};
    default: return std::nullopt;
    }
}

void CTutorialControllerWorld::Construct(CMenuManagerWorld& menusWorld, CWorldContractNameTagManager& contractNameTags,
                                         CRegionManager& regions, CUiNameTagManagerWorld& nameTags,
                                         CContractsPositionsManager& contractPositions, ITutorialSmartArrow* smartArrow,
                                         CTrafficManager& traffic, CBuildingManagerWorld& buildings,
                                         CTutorialTextTooltipsPoolForDispatchersButton* dispatcherPool,
                                         CMovement* cameraMovement, CTutorialContext* context) {
    // All of these are kept as plain pointers that this class does not own, so the scene's objects
    // have to outlive their use here. The getters that return references dereference them
    // unchecked and may be called only after Construct.
    menuManagerWorld = &menusWorld;
    worldContractNameTagManager = &contractNameTags;
    regionManager = &regions;
    nameTagManager = &nameTags;
    contractsPositionsManager = &contractPositions;
    tutorialSmartArrow = smartArrow;
    trafficManager = &traffic;
    buildingsManagerWorld = &buildings;
    dispatcherTooltips = dispatcherPool;
    tutorialContext = context;
    SetMovement(cameraMovement);
}

void CTutorialControllerWorld::Initialize() {
    CTutorialControllerBase::Initialize();
    // Also past the map's phases: from the coal's collection until the tutorial is done, the coal mine's menu opens
    // only once the water purifier's contract is finished, which the player data asks here.
    if (tutorialContext)
        tutorialContext->Attach(*this);
    // Compared by the order of the enum: GoToCity itself still gets its phases and its step, while
    // every later state returns here, attached to the context but with no phase, subscription or
    // lock.
    if (PlayerDataProgressManager().TutorialState() > lastWorldState)
        return;
    // The first phase may hook the camera's first placement, so the phases come in their order.
    CreatePhases(phaseOrder);
    LoadingScreen().LoadingDone().AddListener(this, &CTutorialControllerWorld::OnLoadingDone);
    listensToLoadingDone = true;
    // In this class OnLoadingDone is what lifts the lock, so it is taken only on the path that has
    // subscribed. Locking before the early return would leave the HUD blocked with nothing here to
    // free it.
    LockUi();
}

void CTutorialControllerWorld::OnLoadingDone() {
    // It stays subscribed: every later load into the map starts the stored state's step again.
    if (GameModeManager().ActiveGameMode() != EGameMode::World)
        return;
    // The lock of the load goes before the step starts, so that this call cannot undo a lock taken
    // by the step itself.
    UnlockUi();
    ProcessTutorialState(true);
}

bool CTutorialControllerWorld::IsCommentatorShown() const {
    return MenuManagerGlobal().IsMenuActive(int(EGlobalMenuId::TutorialCommentatorRight)) ||
           MenuManagerGlobal().IsMenuActive(int(EGlobalMenuId::TutorialCommentatorLeft));
}

bool CTutorialControllerWorld::IsHighlightActive() const {
    return TutorialHighlight() && TutorialHighlight()->IsActive();
}

ITutorialContext::EStoryContractState
CTutorialControllerWorld::StoryContractState(ServerData::EStoryContract contract) const {
    const CPlayerDataContractsManager& contracts = PlayerDataContractsManager();
    // Asked first, because a finished contract need not be among the held ones any more and would
    // then come out as Absent.
    if (contracts.IsStoryContractFinished(contract))
        return EStoryContractState::Finished;
    const CContractDecoratorPtr held = contracts.GetStoryContract(contract);
    if (!held)
        return EStoryContractState::Absent;
    return held->Contract->SeenContract.LocalValue ? EStoryContractState::Seen : EStoryContractState::Unseen;
}

void CTutorialControllerWorld::ProcessTutorialState(bool isInitialSet) {
    if (const std::optional<SStep> step = StepOf(PlayerDataProgressManager().TutorialState()))
        StartStep(step->step, step->passesInitialSet && isInitialSet);
}

void CTutorialControllerWorld::Dispose() {
    CTutorialControllerBase::Dispose();
    // The flag is false when Initialize returned early, and it is cleared below, so a second
    // Dispose does not unsubscribe again.
    if (listensToLoadingDone && !CBaseGame::IsNull())
        LoadingScreen().LoadingDone().RemoveListener(this, &CTutorialControllerWorld::OnLoadingDone);
    listensToLoadingDone = false;
}

}  // namespace Brinmoor
