/*
 * Walks a new player through the road contract: the camera goes over the blocked road, a vehicle
 * is sent, and the finished contract is claimed. Control passes from callback to callback: a
 * commentator's text leads to a highlight, the highlight to a menu event, and the event to the
 * next highlight. The chain of GoRepairRoad ends in OnVehicleSent and that of ClaimFirstDispatcher
 * in OnClaimMenuCloseStart, and both write the new tutorial state before the controller processes
 * it. The back-key lock and the name tags' lock live across callbacks, so Dispose has to give them
 * back when a chain is cut short.
 */
#include "game/tutorial/world/CTutorialPhaseWorld1.h"

#include "engine/base/CDebug.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "game/services/model/CAnalytics.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/nametags/CUiNameTagContract.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerWorld, CTutorialPhaseWorld1);
TUTORIAL_STEP(CTutorialPhaseWorld1, GoRepairRoad);
TUTORIAL_STEP(CTutorialPhaseWorld1, ClaimFirstDispatcher);

using ServerData::EStoryContract;
using ServerData::ETutorialState;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr EStoryContract roadContract = EStoryContract::Region1_RoadClosed;
constexpr int contractMenu = int(EWorldMenuId::DispatchForContract);
constexpr float commentatorDelaySeconds = 0.45f;
constexpr float tooltipDelaySeconds = 0.5f;
constexpr float hideSeconds = 0.1f;
/// How close the camera comes to the ground over the blocked road: near enough to see the rocks.
constexpr float roadZoomHeight = 60;
constexpr float initialZoomRotation = 0.6f;
/// How many frames the first vehicle's card may take to come after the dispatch menu has opened.
constexpr int vehicleCardAttempts = 30;

const Tooltip removeRocks{"Tutorial.Arrow.RemoveRocks",      true, {180, -170}, {-21, 130}, -35,
                          ETutorialVoice::TooltipRemoveRocks};
const Tooltip sendVehicle{"Tutorial.Arrow.SendVehicle",      true, {300, -50}, {-50, 80}, 0,
                          ETutorialVoice::TooltipSendVehicle};
const Tooltip contractDone{"", false, {0, 0}, {22, -40}, -45, ETutorialVoice::None};
const Tooltip claimReward{"Tutorial.Arrow.ClaimReward",      true, {80, 30}, {-70, 18}, 30,
                          ETutorialVoice::TooltipClaimReward};

void Report(EFirstTimeGameProgress step) {
    CAnalytics::FirstTimeGameProgress(step);
}

}  // namespace

CTutorialPhaseWorld1::CTutorialPhaseWorld1(CTutorialControllerWorld& owner) : CTutorialPhaseWorld(owner) {
    // Started here and not by a step, so that the listener for the game mode is in place before
    // either step runs.
    TryMoveCameraToInitialPosition();
}

// Gives back what a step cut off midway may still hold. The flag is true between
// ClaimFirstDispatcher and PointAtFinishedContract, so the name tags' lock is taken off here when
// the contract was still on its way.
void CTutorialPhaseWorld1::Dispose() {
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    if (holdsNameTags)
        controller.NameTagManager().RemoveInputLock(&controller.GetInputLock());
    holdsNameTags = false;
}

// Looked up afresh on each call, so that callbacks which run much later see the contract as it is
// then. The result may be null, and the callers test for that before they read it.
std::shared_ptr<CPlayerDataContractDecorator> CTutorialPhaseWorld1::RoadContract() const {
    return controller.PlayerDataContractsManager().GetStoryContract(roadContract);
}

Platform::RectTransform* CTutorialPhaseWorld1::RoadContractTagRect() const {
    const auto contract = RoadContract();
    if (!contract)
        return nullptr;
    // A negative id means that no tag was found. The cast also gives null for a tag of another
    // kind, so the caller gets either the tutorial rect or null.
    const int tagId = controller.WorldContractNameTagManager().FindNameTag(contract->Id());
    auto* tag = tagId < 0 ? nullptr : dynamic_cast<CUiNameTagContract*>(controller.NameTagManager().GetNameTag(tagId));
    return tag ? &tag->TutorialRectTransform() : nullptr;
}

CDispatchForContractMenu* CTutorialPhaseWorld1::ContractMenu() const {
    return controller.MenuManagerWorld().GetMenu<CDispatchForContractMenu>(contractMenu);
}

void CTutorialPhaseWorld1::TryMoveCameraToInitialPosition() {
    // The comparison depends on the order of ETutorialState: up to and including
    // FirstDispatcherOnTheWay the map opens over the road, and past it the camera is left alone.
    if (controller.PlayerDataProgressManager().TutorialState() > ETutorialState::FirstDispatcherOnTheWay)
        return;
    // The callback needs its own hold to end itself, but the id exists only once Listen has
    // returned. The lambda therefore copies a pointer to a shared cell and reads the id when the
    // mode changes; capturing the id itself would copy it before it was set.
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.GameModeManager().OnGameModeChange,
                   [this, hold](EGameMode mode) { OnGameModeChangedForCamera(*hold, mode); });
}

void CTutorialPhaseWorld1::OnGameModeChangedForCamera(HoldId hold, EGameMode mode) {
    if (mode != EGameMode::World)
        return;
    const auto contract = RoadContract();
    // The hold is not forgotten on this path, so the next change to the world mode looks for the
    // contract again.
    if (!contract) {
        OrvelEngine::CDebug::LogError("The world tutorial cannot find the road-repair contract");
        return;
    }
    const Platform::Node* place =
        controller.ContractsPositionsManager().GetContractNameTagPosition(contract->Contract->ContractPosition);
    if (CMovement* movement = controller.Movement(); movement && place) {
        movement->SetCameraWorldPosition(place->Position());
        movement->SetTargetZoomRotation(initialZoomRotation);
    }
    // Also reached when the movement or the place is missing. Once the hold is gone, a later
    // return to the map no longer moves the camera away from where the player left it.
    Forget(hold);
}

// The UI lock taken here is lifted by the second callback handed to OpenCommentator and not by
// ShowSecondText, so the lock and that callback must be changed together.
void CTutorialPhaseWorld1::GoRepairRoad() {
    controller.LockCamera();
    controller.LockUi();
    Report(EFirstTimeGameProgress::ShowVuzirRoadBlocked1);
    OpenCommentator("Tutorial.SendFirstDispatcher1", true, ETutorialBubblePosition::Bottom,
                    {this, &CTutorialPhaseWorld1::ShowSecondText}, ETutorialVoice::Tutorial_SendFirstDispatcher1,
                    {this, [this] { controller.UnlockUi(); }}, commentatorDelaySeconds);
}

void CTutorialPhaseWorld1::ShowSecondText() {
    Report(EFirstTimeGameProgress::ShowVuzirRoadBlocked2);
    SetCommentatorText("Tutorial.SendFirstDispatcher2", true, ETutorialBubblePosition::Bottom,
                       {this, &CTutorialPhaseWorld1::PointAtRoadContract},
                       ETutorialVoice::Tutorial_SendFirstDispatcher2);
}

// The tag may be missing. The highlight then gets null and no tooltip is added, but the menu's
// listeners are still set, so opening the contract's menu carries the step on.
void CTutorialPhaseWorld1::PointAtRoadContract() {
    CloseCommentator(true);
    if (CMovement* movement = controller.Movement())
        movement->SetZoomTargetOverrideFromGround(roadZoomHeight);
    Platform::RectTransform* tag = RoadContractTagRect();
    ShowTutorialHighlight(tag, {310, 310}, 0, {0, -50});
    if (tag && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(removeRocks, *tag, tooltipDelaySeconds);
    if (CDispatchForContractMenu* menu = ContractMenu()) {
        contractMenuOpenStart = Listen(menu->OnMenuOpenStart, [this] { OnContractMenuOpenStart(); });
        ListenOnce(menu->OnMenuOpenEnd, [this] { OnContractMenuOpenEnd(); });
    }
}

// The back key is blocked from the first moment of the opening, before there is a card to point
// at, and stays blocked until OnVehicleSent or Dispose.
void CTutorialPhaseWorld1::OnContractMenuOpenStart() {
    AddDispatcherMenuEscapeBlock(escapeMenuLock);
    Report(EFirstTimeGameProgress::ClickToRoadContract);
    Forget(contractMenuOpenStart);
    contractMenuOpenStart = nullptr;
    HideTutorialHighlight(0);
}

void CTutorialPhaseWorld1::OnContractMenuOpenEnd() {
    PointAtFirstVehicle(0);
}

// Looks for the first card and calls itself again while there is none. Attempts run from 0 to 30,
// which makes at most 31 looks with 30 waits of 0.02 seconds between them, about 0.6 seconds in
// all.
void CTutorialPhaseWorld1::PointAtFirstVehicle(int attempt) {
    CDispatchForContractMenu* menu = ContractMenu();
    CDispatchMenuVehicleItem* card = menu ? menu->GetVehicleCellAtIndex(0) : nullptr;
    if (!card) {
        // The strip fills its cards over the first frames after the menu has opened.
        if (attempt < vehicleCardAttempts)
            After(0.02f, [this, attempt] { PointAtFirstVehicle(attempt + 1); });
        return;
    }
    auto& rect = card->Owner().Require<Platform::RectTransform>();
    ShowTutorialHighlight(&rect, {500, 500}, 0);
    if (controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(sendVehicle, rect, tooltipDelaySeconds);
    ListenOnce(controller.DispatchersManager().OnChange, [this] { OnVehicleSent(); });
}

void CTutorialPhaseWorld1::OnVehicleSent() {
    controller.MenuManagerWorld().CloseMenu(contractMenu);
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    HideTutorialHighlight(hideSeconds);
    // ProcessTutorialState is not told which state to process, so the new one must be written
    // first.
    SetTutorialState(ETutorialState::FirstDispatcherOnTheWay);
    controller.ProcessTutorialState(false);
}

void CTutorialPhaseWorld1::ClaimFirstDispatcher() {
    const auto contract = RoadContract();
    // The tags and the UI stay locked while the vehicle is on its way, and PointAtFinishedContract
    // lifts both. A missing contract is treated like a transported one, here and in the listener
    // below, so that the locks do not outlast it.
    controller.NameTagManager().AddInputLock(&controller.GetInputLock());
    holdsNameTags = true;
    controller.LockUi();
    if (!contract || controller.PlayerDataContractsManager().IsContractFullyTransported(*contract)) {
        PointAtFinishedContract();
        return;
    }
    // Each dispatcher's change is looked at until the road's contract is transported: another's, or a second one of
    // the travelling dispatcher (the answer to its departure), does not finish it.
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.DispatchersManager().OnChange, [this, hold] {
        const auto road = RoadContract();
        if (road && !controller.PlayerDataContractsManager().IsContractFullyTransported(*road))
            return;
        Forget(*hold);
        PointAtFinishedContract();
    });
}

// Reached from ClaimFirstDispatcher, from its listener, and from OnClaimMenuCloseStart when the
// menu closed without a claim. For that last case it sets the highlight and the menu's listener
// anew on each call.
void CTutorialPhaseWorld1::PointAtFinishedContract() {
    controller.NameTagManager().RemoveInputLock(&controller.GetInputLock());
    holdsNameTags = false;
    Platform::RectTransform* tag = RoadContractTagRect();
    ShowTutorialHighlight(tag, {150, 150}, 0.5f);
    if (tag && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(contractDone, *tag, tooltipDelaySeconds);
    controller.UnlockUi();
    if (CDispatchForContractMenu* menu = ContractMenu())
        ListenOnce(menu->OnMenuOpenStart, [this, menu = Platform::Ref<CDispatchForContractMenu>(*menu)] {
            // The listener may run long after it was set, so it holds a Ref and tests it before it
            // touches the menu.
            if (menu)
                OnClaimMenuOpenStart(*menu);
        });
}

void CTutorialPhaseWorld1::OnClaimMenuOpenStart(CDispatchForContractMenu& menu) {
    Report(EFirstTimeGameProgress::ClickCollectRoadContractWorld);
    Platform::RectTransform* claim = menu.ClaimContractButtonRect();
    ShowTutorialHighlight(claim, {300, 300}, 0.3f);
    if (claim && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(claimReward, *claim, tooltipDelaySeconds);
    // Keeps the back key from closing the menu before the reward is claimed. The block is taken
    // off as soon as the menu starts to close, for whatever reason it does.
    AddDispatcherMenuEscapeBlock(escapeMenuLock);
    ListenOnce(menu.OnMenuCloseStart, [this] { OnClaimMenuCloseStart(); });
}

void CTutorialPhaseWorld1::OnClaimMenuCloseStart() {
    HideTutorialHighlight(hideSeconds);
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    // This is how a claim is told from any other closing, so the contract must already count as
    // finished when the menu starts to close.
    if (!controller.PlayerDataContractsManager().IsStoryContractFinished(
            ServerData::EStoryContract::Region1_RoadClosed)) {
        // Closed by something else than its claim, such as a load starting: the finished contract waits again.
        PointAtFinishedContract();
        return;
    }
    Report(EFirstTimeGameProgress::ClickCollectRoadContractMenu);
    SetTutorialState(ETutorialState::FirstContractClaimed);
    controller.ProcessTutorialState(false);
}

}  // namespace Brinmoor
