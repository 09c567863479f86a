/*
 * Leads the player through the coal errand: a vehicle goes to the mine, the coal is collected,
 * sent on to the water purifier, and that contract is claimed. Each stage sets listeners and a
 * highlight or an arrow, waits for the matching change in the player's data, then writes the next
 * tutorial state and has the controller process it. The listeners' ids are kept in members, or in
 * a shared cell where a callback ends itself, and are forgotten before the next stage so that a
 * late event cannot run a stage twice. One lock, escapeMenuLock, serves both the menus' back key
 * and the hidden name tags.
 */
#include "game/tutorial/world/CTutorialPhaseWorld2.h"

#include "engine/ui/CMenuBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/dispatch/ui/CDispatchMenuVehicleItem.h"
#include "game/dispatch/ui/CDispatchersMenu.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CMainMenuButtonsLayout.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/tutorial/ITutorialSmartArrow.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/places/CContractPosition.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerWorld, CTutorialPhaseWorld2);
TUTORIAL_STEP(CTutorialPhaseWorld2, GoForCoal);
TUTORIAL_STEP(CTutorialPhaseWorld2, WaitForCoal);
TUTORIAL_STEP(CTutorialPhaseWorld2, SendCoalToContract);
TUTORIAL_STEP(CTutorialPhaseWorld2, ProcessWaterPurifierClaim);

using ServerData::EContractPosition;
using ServerData::EDispatcherStatus;
using ServerData::EStoryContract;
using ServerData::ETutorialState;
using ServerData::EWorldBuildingId;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr EWorldBuildingId coalMine = EWorldBuildingId::CoalMine;
constexpr EStoryContract waterPurifier = EStoryContract::Region1_CoalForWaterPurifier;
constexpr EContractPosition waterPurifierPosition = EContractPosition::Region1_WaterPurifier;
// The ids are plain ints for the menu managers, so the compiler cannot tell them apart. This one
// and the next two belong to the world's manager, while dispatchersMenu belongs to the global one.
constexpr int materialMenu = int(EWorldMenuId::DispatchForMaterial);
constexpr int contractMenu = int(EWorldMenuId::DispatchForContract);
constexpr int materialsMenu = int(EWorldMenuId::Materials);
constexpr int dispatchersMenu = int(EGlobalMenuId::Dispatchers);
/// Straight after the map's load the commentator comes at once; after the first claim the player first sees the
/// road open.
constexpr float delayAfterLoadSeconds = 0.5f;
constexpr float delayAfterClaimSeconds = 6.5f;
constexpr float hideSeconds = 0.1f;
/// How close the camera follows the vehicle that went for coal.
constexpr float followZoomHeight = 50;
/// How much of the map the camera shows while the player collects the coal, looking at the water purifier that
/// wants it: the first region's towns and roads around it.
constexpr float regionZoomShare = 0.7f;
/// How many frames a vehicle's card may take to come after its menu has opened.
constexpr int vehicleCardAttempts = 30;

const Tooltip goForCoal{"Tutorial.Arrow.GoForCoal", true, {180, -190}, {-45, 0}, 30, ETutorialVoice::TooltipGoForCoal};
const Tooltip coalCell{"", false, {0, 0}, {-38, 100}, 0, ETutorialVoice::None};
const Tooltip claimCoal{"Tutorial.ClaimCoal", true, {200, -240}, {17, 35}, -100, ETutorialVoice::TooltipClaimCoal};
const Tooltip waterPurifierCell{"", false, {0, 0}, {-38, 100}, 0, ETutorialVoice::None};

void Report(EFirstTimeGameProgress step) {
    CAnalytics::FirstTimeGameProgress(step);
}

}  // namespace

void CTutorialPhaseWorld2::Dispose() {
    // The dispatch menus and the map's tags outlive a step that is cut off by the scene's end.
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    // Does nothing unless the scene ends while the HUD is hidden for the trip to the mine.
    ShowHud();
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
        arrow->SetActive(false);
}

// Undoes the hiding done in OnDispatcherSentForCoal. Several paths call it without knowing whether
// another was there before, so the flag lets the first call through and turns the rest into
// no-ops. After a load in the middle of the wait the flag is false, as nothing was hidden by this
// object. The tags must be shown with the same lock that hid them.
void CTutorialPhaseWorld2::ShowHud() {
    if (!hidesHud)
        return;
    hidesHud = false;
    static_cast<CUiNameTagManagerBase&>(controller.NameTagManager()).HideNameTags(false, escapeMenuLock);
    if (CMainMenu* hud = controller.MainMenu())
        hud->HideButtonsAnim(false, nullptr, EMainMenuButtons::All);
}

// --- going for coal

void CTutorialPhaseWorld2::GoForCoal(bool isInitialSet) {
    // A second call would take the locks again and open the commentator twice.
    if (phaseStarted)
        return;
    phaseStarted = true;
    controller.LockCamera();
    controller.LockUi();
    // The camera and the UI stay locked for the whole delay, 0.5 seconds after a load or 6.5 after
    // the first claim, and both are released together when it ends.
    After(isInitialSet ? delayAfterLoadSeconds : delayAfterClaimSeconds, [this] {
        controller.UnlockUi();
        controller.UnlockCamera();
        if (CMovement* movement = controller.Movement()) {
            // The first phase's close view of the road would leave the tag, high over the mine, above the screen:
            // the map's usual height shows both.
            movement->SetZoomTargetOverrideFromGround(std::nullopt);
            movement->UpdateZoomInBoundingBox(regionZoomShare);
            // Without the mine's building the camera stays where it is, and the commentator still
            // comes.
            if (const CBuildingControllerWorld* mine = controller.BuildingsManagerWorld().GetBuilding(coalMine))
                movement->MoveToWorldPosition(mine->GetNameTagPosition());
        }
        Report(EFirstTimeGameProgress::ShowVuzirExcelent1);
        OpenCommentator("Tutorial.GoForCoal1", true, ETutorialBubblePosition::Bottom,
                        {this, &CTutorialPhaseWorld2::ShowSecondCoalText}, ETutorialVoice::Tutorial_GoForCoal1);
    });
}

void CTutorialPhaseWorld2::ShowSecondCoalText() {
    Report(EFirstTimeGameProgress::ShowVuzirExcelent2);
    SetCommentatorText("Tutorial.GoForCoal2", true, ETutorialBubblePosition::Bottom,
                       {this, &CTutorialPhaseWorld2::PointAtCoalMine}, ETutorialVoice::Tutorial_GoForCoal2);
}

// Everything that reacts to the player is set before the commentator closes and the tag is
// highlighted. The dispatcher listener is a lasting one, because the first change may come from a
// dispatcher who has nothing to do with the coal.
void CTutorialPhaseWorld2::PointAtCoalMine() {
    sentForCoal =
        Listen(controller.DispatchersManager().OnChange, [this](CPlayerDataDispatcherDecorator& dispatcher,
                                                                const auto&) { OnDispatcherSentForCoal(dispatcher); });
    // Here the back key is blocked before the menu opens, and OnCoalMenuCloseEnd lifts the block
    // once it has closed.
    AddDispatcherMenuEscapeBlock(escapeMenuLock);
    if (auto* menu = controller.MenuManagerWorld().GetMenu<OrvelEngine::CMenuBase>(materialMenu)) {
        coalMenuOpenStart = ListenOnce(menu->OnMenuOpenStart, [this] { OnCoalMenuOpenStart(); });
        coalMenuOpenEnd = ListenOnce(menu->OnMenuOpenEnd, [this] { PointAtFirstCell(0, materialMenu, {300, 450}); });
        coalMenuCloseEnd = Listen(menu->OnMenuCloseEnd, [this] { OnCoalMenuCloseEnd(); });
    }
    CloseCommentator(true);
    Platform::RectTransform* tag = controller.BuildingsManagerWorld().GetNameTagTutorialRectTransform(coalMine);
    ShowTutorialHighlight(tag, {300, 300}, 0.3f);
    if (tag && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(goForCoal, *tag, 0.3f);
}

void CTutorialPhaseWorld2::OnCoalMenuOpenStart() {
    // A hold from ListenOnce is spent when it fires. Clearing the member keeps the later clean-up
    // from forgetting an id that is no longer its own.
    coalMenuOpenStart = nullptr;
    Report(EFirstTimeGameProgress::ClickGetSomeCoal);
    HideTutorialHighlight(0);
}

// Puts the highlight on the first vehicle's card, looking again while the strip has none. Attempts
// 0 to 30 give at most 31 looks, 0.02 seconds apart, so about 0.6 seconds in all. A menu that is
// no longer active ends the retries early, so no highlight comes up for a menu the player has
// left.
void CTutorialPhaseWorld2::PointAtFirstCell(int attempt, int menuId, Platform::Vec2 sizeOffset) {
    if (menuId == materialMenu)
        coalMenuOpenEnd = nullptr;
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchMenuBaseBase>(menuId);
    CDispatchMenuVehicleItem* card = menu ? menu->GetVehicleCellAtIndex(0) : nullptr;
    if (!card) {
        // The strip fills its cards over the first frames after the menu has opened.
        if (menu && menu->IsActive() && attempt < vehicleCardAttempts)
            After(0.02f, [this, attempt, menuId, sizeOffset] { PointAtFirstCell(attempt + 1, menuId, sizeOffset); });
        return;
    }
    auto& rect = card->Owner().Require<Platform::RectTransform>();
    ShowTutorialHighlight(&rect, sizeOffset, 0.2f);
    if (controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(menuId == materialMenu ? coalCell : waterPurifierCell, rect, 0.5f);
}

// Ends all that PointAtCoalMine tied to the menu, whether or not the opening's listeners have
// fired. It also runs when OnDispatcherSentForCoal closes the menus, and so releases the back key
// after a dispatch too.
void CTutorialPhaseWorld2::OnCoalMenuCloseEnd() {
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    // The loop goes over the members' addresses, so that the members themselves become null and
    // not copies of them.
    for (HoldId* hold : {&coalMenuOpenStart, &coalMenuOpenEnd, &coalMenuCloseEnd}) {
        Forget(*hold);
        *hold = nullptr;
    }
}

void CTutorialPhaseWorld2::OnDispatcherSentForCoal(CPlayerDataDispatcherDecorator& dispatcher) {
    // Only the trip for material leads on. Any other dispatcher's change (a temporary one's end, another's finish)
    // leaves the map as it is: hiding the HUD and the tags for it would leave no way to the mine.
    if (dispatcher.CurrentStatus() != EDispatcherStatus::GoForMaterial)
        return;
    Report(EFirstTimeGameProgress::ClickSendAnyVehicle);
    if (controller.TooltipsPool())
        controller.TooltipsPool()->ClearAllTooltips();
    HideTutorialHighlight(hideSeconds);
    // The camera goes after the vehicle and is then locked, so that the player cannot drag it
    // away. HighlightDispatchersButton undoes the follow, the zoom height and the lock.
    controller.TrafficManager().FollowVehicle(dispatcher.AssignedVehicle(), false);
    if (CMovement* movement = controller.Movement())
        movement->SetZoomTargetOverrideFromGround(followZoomHeight);
    controller.LockCamera();
    controller.MenuManagerWorld().CloseAllMenus();
    controller.MenuManagerGlobal().CloseAllMenus();
    if (CMainMenu* hud = controller.MainMenu())
        hud->HideButtonsAnim(true, nullptr, EMainMenuButtons::All);
    static_cast<CUiNameTagManagerBase&>(controller.NameTagManager()).HideNameTags(true, escapeMenuLock);
    // Tells ShowHud that there is something to undo. It must be set wherever the buttons and tags
    // are hidden, or they stay hidden.
    hidesHud = true;
    // Without this, a second vehicle sent for material would run the whole step again and write
    // the state back.
    Forget(sentForCoal);
    sentForCoal = nullptr;
    SetTutorialState(ETutorialState::DispatcherIsGoingForMaterial);
    controller.ProcessTutorialState(false);
}

// --- waiting for the coal

void CTutorialPhaseWorld2::WaitForCoal() {
    // Until the coal is back the HUD takes no touch; arriving from the dispatch the camera follows the vehicle.
    controller.LockUi();
    // Set before the early return below, so that the collection is noticed on both paths. It takes
    // the first change of any material as the coal.
    ListenOnce(controller.PlayerDataMaterialsManager().OnMaterialChanged, [this] { OnCoalCollected(); });
    // After a load the vehicle may have come back already. No further change need come then, so
    // the button is highlighted at once.
    if (IsAnyDispatcherDone()) {
        HighlightDispatchersButton();
        return;
    }
    if (auto* materials = controller.MenuManagerWorld().GetMenu<OrvelEngine::CMenuBase>(materialsMenu))
        materialsOpenEnd = Listen(materials->OnMenuOpenEnd, [this] {
            // The player opened this menu himself, so the button is highlighted directly, without
            // the opening that OnDispatcherBack does.
            if (IsAnyDispatcherDone())
                HighlightDispatchersButton();
        });
    dispatcherBack = Listen(controller.DispatchersManager().OnChange,
                            [this](CPlayerDataDispatcherDecorator& dispatcher, const auto&) {
                                OnDispatcherChangedWhileWaiting(dispatcher);
                            });
    // A vehicle that comes back with material tells its own arrival, not its dispatcher's.
    vehicleBack = Listen(controller.PlayerDataVehiclesManager().OnVehicleChanged, [this] {
        if (IsAnyDispatcherDone())
            OnDispatcherBack();
    });
}

// The common end of the dispatcher's and the vehicle's listeners. The HUD is shown first, because
// the button to be highlighted is part of it.
void CTutorialPhaseWorld2::OnDispatcherBack() {
    ShowHud();
    controller.MenuManagerWorld().OpenMaterialMenu();
    HighlightDispatchersButton();
}

void CTutorialPhaseWorld2::OnDispatcherChangedWhileWaiting(CPlayerDataDispatcherDecorator& dispatcher) {
    // Counts a dispatcher as back when he is still marked as going for material but his time is
    // up. With a completion time of 100, a change at 99 is passed over and one at 100 counts.
    if (dispatcher.CurrentStatus() != EDispatcherStatus::GoForMaterial ||
        controller.DispatchersManager().Now() < dispatcher.Data().CompletionTime.LocalValue)
        return;
    OnDispatcherBack();
}

// The three listeners are different signs of the same return. Once one has been acted on the
// others must go, or the highlight and the camera move would be started again.
void CTutorialPhaseWorld2::StopWaitingForDispatcher() {
    Forget(materialsOpenEnd);
    Forget(dispatcherBack);
    Forget(vehicleBack);
    materialsOpenEnd = dispatcherBack = vehicleBack = nullptr;
}

void CTutorialPhaseWorld2::HighlightDispatchersButton() {
    StopWaitingForDispatcher();
    // A dispatcher who was back before the one that went for coal leaves the HUD hidden otherwise.
    ShowHud();
    if (CMovement* movement = controller.Movement()) {
        // Takes the camera back from the vehicle: the close height goes, the lock is lifted and
        // the follow ends, and then the view moves to the water purifier. A follow left running
        // would compete with that move.
        movement->SetZoomTargetOverride(std::nullopt);
        controller.UnlockCamera();
        movement->FollowTransform(nullptr);
        if (const Platform::Node* place =
                controller.ContractsPositionsManager().GetContractNameTagPosition(waterPurifierPosition))
            movement->MoveToWorldPosition(place->Position());
        movement->UpdateZoomInBoundingBox(regionZoomShare);
        movement->SetTargetZoomRotation(1);
    }
    // Lifts the lock that WaitForCoal took, since the player must now touch the dispatchers'
    // button.
    controller.UnlockUi();
    CMainMenu* hud = controller.MainMenu();
    Platform::Node* button = hud ? hud->DispatcherButtonRect() : nullptr;
    auto* rect = button ? button->Get<Platform::RectTransform>() : nullptr;
    // Without a HUD or a button the highlight gets null and the tooltip is left out, but the
    // menu's listeners below are still set.
    ShowTutorialHighlight(rect, {140, 140}, 0.4f);
    if (rect && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(claimCoal, *rect, 0.5f);
    if (auto* menu = controller.MenuManagerGlobal().GetMenu<OrvelEngine::CMenuBase>(dispatchersMenu)) {
        // Listeners left from an earlier call are dropped first, so that one opening of the menu
        // is not handled twice.
        Forget(dispatchersOpenStart);
        Forget(dispatchersOpenEnd);
        dispatchersOpenStart = ListenOnce(menu->OnMenuOpenStart, [this] {
            dispatchersOpenStart = nullptr;
            // The UI is locked only while the menu opens, and OnDispatchersMenuOpenEnd unlocks it.
            // The two listeners must therefore be set as a pair.
            controller.LockUi();
            HideTutorialHighlight(0.02f);
        });
        dispatchersOpenEnd = ListenOnce(menu->OnMenuOpenEnd, [this] { OnDispatchersMenuOpenEnd(); });
    }
}

void CTutorialPhaseWorld2::OnDispatchersMenuOpenEnd() {
    dispatchersOpenEnd = nullptr;
    // Comes before the tests for the menu and its row, so that an empty list does not leave the UI
    // locked.
    controller.UnlockUi();
    auto* menu = controller.MenuManagerGlobal().GetExistingMenu<CDispatchersMenu>(dispatchersMenu);
    CDispatchersMenuItem* first = menu ? menu->GetFirstDispatcherRow() : nullptr;
    if (!first)
        return;
    ShowTutorialHighlight(&first->Owner().Require<Platform::RectTransform>(), {500, 700}, 0);
    // Every row stays touchable, so that the player may collect whichever is back.
    if (CTutorialHighlight* highlight = controller.TutorialHighlight())
        for (CDispatchersMenuItem* row : menu->GetAllActiveDispatcherRows())
            highlight->AddAdditionalTargetRect(row->Owner().Require<Platform::RectTransform>());
}

void CTutorialPhaseWorld2::OnCoalCollected() {
    // The coal may be collected while the wait for the dispatcher is still on, so its listeners
    // and those of the dispatchers' menu are all dropped here.
    StopWaitingForDispatcher();
    for (HoldId* hold : {&dispatchersOpenStart, &dispatchersOpenEnd}) {
        Forget(*hold);
        *hold = nullptr;
    }
    // A collection that came before the dispatchers' menu had opened leaves nothing to lift the lock later.
    controller.UnlockUi();
    ShowHud();
    // The state is written at once, while its processing below may have to wait for a menu. If the
    // scene ends in between, the collection is already recorded.
    SetTutorialState(ETutorialState::MaterialClaimed);
    HideTutorialHighlight(hideSeconds);
    const auto next = [this] { controller.ProcessTutorialState(false); };
    CMenuManagerGlobal& global = controller.MenuManagerGlobal();
    CMenuManagerWorld& world = controller.MenuManagerWorld();
    // The next step starts at one of three moments: after the dispatchers' menu has closed if it
    // is up, at once if the materials menu is already open, or else when the materials menu has
    // opened. The dispatchers' menu is tested first, so its closing is waited for even with the
    // materials menu open as well.
    if (global.IsMenuActive(dispatchersMenu)) {
        if (auto* menu = global.GetExistingMenu<OrvelEngine::CMenuBase>(dispatchersMenu))
            ListenOnce(menu->OnMenuCloseEnd, next);
    } else if (world.IsOpenedMenu(materialsMenu)) {
        // The materials menu that the wait would be for is already there.
        next();
    } else if (auto* menu = world.GetMenu<OrvelEngine::CMenuBase>(materialsMenu)) {
        ListenOnce(menu->OnMenuOpenEnd, next);
    }
}

// --- sending the coal to the water purifier

void CTutorialPhaseWorld2::SendCoalToContract() {
    // The highlighted warehouse button is on the status bar, so the dialogue waits until no menu
    // is open. ProcessWaterPurifierClaim also comes here when nobody carries the coal, which means
    // that all of this may run a second time.
    WhenAllMenusClosed([this] {
        CStatusBar* bar = controller.MainMenu() ? &controller.MainMenu()->StatusBar() : nullptr;
        ShowTutorialHighlight(bar ? &bar->WarehouseButton() : nullptr, {170, 170}, 1);
        Report(EFirstTimeGameProgress::ShowVuzirWarehouse1);
        OpenCommentator("Tutorial.SendCoal1", true, ETutorialBubblePosition::Top,
                        {this, &CTutorialPhaseWorld2::ShowSecondWarehouseText}, ETutorialVoice::Tutorial_SendCoal1);
    });
}

void CTutorialPhaseWorld2::ShowSecondWarehouseText() {
    Report(EFirstTimeGameProgress::ShowVuzirWarehouse2);
    SetCommentatorText("Tutorial.SendCoal2", true, ETutorialBubblePosition::Top,
                       {this, &CTutorialPhaseWorld2::ShowThirdWarehouseText}, ETutorialVoice::Tutorial_SendCoal2);
}

void CTutorialPhaseWorld2::ShowThirdWarehouseText() {
    // The button's highlight has lasted through the first two texts and goes with the third, ahead
    // of the arrow on the map.
    HideTutorialHighlight(hideSeconds);
    Report(EFirstTimeGameProgress::ShowVuzirWarehouse3);
    SetCommentatorText("Tutorial.SendCoal3", true, ETutorialBubblePosition::Top,
                       {this, &CTutorialPhaseWorld2::PointAtWaterPurifier}, ETutorialVoice::Tutorial_SendCoal3);
}

void CTutorialPhaseWorld2::PointAtWaterPurifier() {
    auto* menu = controller.MenuManagerWorld().GetMenu<OrvelEngine::CMenuBase>(contractMenu);
    if (menu) {
        // The dialogue can be played again, so the listener of an earlier round is forgotten
        // before a new one is set. It is a lasting listener, because an opening that brings no
        // card leaves the work to the next opening.
        Forget(waterPurifierOpenEnd);
        waterPurifierOpenEnd = Listen(menu->OnMenuOpenEnd, [this] { OnWaterPurifierMenuOpenEnd(0); });
    }
    CloseCommentator(true);
    if (const Platform::Node* place =
            controller.ContractsPositionsManager().GetContractNameTagPosition(waterPurifierPosition))
        WaterPurifierFirstArrow(*place);
    // Forgotten first for the same reason: two listeners would report the sending and write the
    // state twice.
    Forget(contractsChange);
    contractsChange =
        Listen(controller.PlayerDataContractsManager().OnContractChanged,
               [this](const CContractDecoratorPtr& contract, const auto&) { OnContractChangedWhileSending(contract); });
    if (menu)
        ListenOnce(menu->OnMenuOpenStart, [] { Report(EFirstTimeGameProgress::ClickCoalForWaterPurifierAContract); });
}

// Waits for the first card as PointAtFirstCell does, at most 31 looks over about 0.6 seconds, and
// then points at it. The hold doubles as a flag: while it is set, no opening has been served yet.
void CTutorialPhaseWorld2::OnWaterPurifierMenuOpenEnd(int attempt) {
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
    CDispatchMenuVehicleItem* card = menu ? menu->GetVehicleCellAtIndex(0) : nullptr;
    if (!card) {
        // The strip fills over the first frames; without a card the handler waits for the next opening.
        if (menu && menu->IsActive() && attempt < vehicleCardAttempts)
            After(0.02f, [this, attempt] { OnWaterPurifierMenuOpenEnd(attempt + 1); });
        return;
    }
    // Closing and reopening the menu quickly can leave two chains of retries running. The first to
    // find a card clears the hold, and the other stops here. OnContractChangedWhileSending clears
    // it too, so a retry that comes after the sending also ends here.
    if (!waterPurifierOpenEnd)
        return;  // a retry of an opening that another retry has served
    Forget(waterPurifierOpenEnd);
    waterPurifierOpenEnd = nullptr;
    auto& rect = card->Owner().Require<Platform::RectTransform>();
    ShowTutorialHighlight(&rect, {300, 450}, 0.2f);
    AddDispatcherMenuEscapeBlock(escapeMenuLock);
    if (controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(waterPurifierCell, rect, 0.5f);
    // The id is copied into the listener, which then compares texts and needs no contract object
    // later. Changes of dispatchers with another contract or none are passed over, so the
    // highlight and the back-key block last until one is assigned to this contract.
    const auto contract = controller.PlayerDataContractsManager().GetStoryContract(waterPurifier);
    const std::string contractId = contract ? contract->Id() : std::string();
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.DispatchersManager().OnChange,
                   [this, hold, contractId](CPlayerDataDispatcherDecorator& dispatcher, const auto&) {
                       const std::optional<std::string>& assigned = dispatcher.AssignedContract();
                       if (!assigned || assigned->empty() || *assigned != contractId)
                           return;
                       Forget(*hold);
                       HideTutorialHighlight(hideSeconds);
                       RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
                   });
}

// Goes on once less than 1 of the contract's material remains. If the first vehicle leaves 10 of
// it, the method returns and keeps listening; when a later one brings it to 0, the step is
// finished. The type is tested before the story, as other contracts' changes arrive here too.
void CTutorialPhaseWorld2::OnContractChangedWhileSending(const CContractDecoratorPtr& contract) {
    if (!contract || contract->Contract->Type != ServerData::EContractType::Story ||
        contract->Contract->ContractStoryContext.Story != waterPurifier ||
        contract->Contract->RemainingMaterialAmount.LocalValue >= 1)
        return;
    Report(EFirstTimeGameProgress::ClickSendVehicleCoalForWaterPurifierAContractConfirm);
    // What waits for the sending itself goes; the card's hold on the menu lets go once the dispatcher has left.
    Forget(waterPurifierOpenEnd);
    // Null also stops a retry of OnWaterPurifierMenuOpenEnd that is still waiting for its turn.
    waterPurifierOpenEnd = nullptr;
    Forget(contractsChange);
    contractsChange = nullptr;
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
        arrow->SetActive(false);
    SetTutorialState(ETutorialState::MaterialSentToContract);
    controller.ProcessTutorialState(false);
}

// --- the claim

void CTutorialPhaseWorld2::ProcessWaterPurifierClaim() {
    CPlayerDataContractsManager& contracts = controller.PlayerDataContractsManager();
    // Finds out how far the delivery has come, which after a load can be any point. The order
    // matters: a transported contract needs no dispatcher, so that is asked first, and a missing
    // dispatcher then means that the coal was not sent. Only after that is there a completion time
    // to compare.
    if (contracts.IsContractFullyTransported(waterPurifier)) {
        WaitForWaterPurifierClaim();
        return;
    }
    CPlayerDataDispatchersManager& dispatchers = controller.DispatchersManager();
    CPlayerDataDispatcherDecorator* serving = dispatchers.GetDispatcherAssignedTo(waterPurifier);
    if (!serving) {
        // Nobody carries the coal: the warehouse's dialogue again.
        SendCoalToContract();
        return;
    }
    // A dispatcher whose time is exactly up counts as arrived, here and in the listener below, so
    // no moment falls between the two tests.
    if (dispatchers.Now() >= serving->Data().CompletionTime.LocalValue) {
        WaitForWaterPurifierClaim();
        return;
    }
    // The listener keeps the id and not the pointer, so it does not depend on how long this
    // decorator lives.
    const ServerData::EDispatcher id = serving->Data().Id;
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(dispatchers.OnChange, [this, hold, id](CPlayerDataDispatcherDecorator& dispatcher, const auto&) {
        if (dispatcher.Data().Id != id ||
            controller.DispatchersManager().Now() < dispatcher.Data().CompletionTime.LocalValue)
            return;
        // Forgotten before the claim's wait begins, because a further change of the same
        // dispatcher would start a second wait and the claim would be reported twice.
        Forget(*hold);
        WaitForWaterPurifierClaim();
    });
}

// The last wait of the phase, entered directly or from the listener for the dispatcher's return.
// The arrow was switched off when the coal was sent, so it is put over the water purifier again,
// and it goes once the claim is seen.
void CTutorialPhaseWorld2::WaitForWaterPurifierClaim() {
    if (const Platform::Node* place =
            controller.ContractsPositionsManager().GetContractNameTagPosition(waterPurifierPosition))
        WaterPurifierFirstArrow(*place);
    auto hold = std::make_shared<HoldId>();
    *hold = Listen(controller.PlayerDataContractsManager().OnContractChanged,
                   [this, hold](const CContractDecoratorPtr& contract, const CContractDataPrototype& prototype) {
                       // Only the claim: the arrival of the last load changes the contract too, and comes at the
                       // same moment as the dispatcher's return that this wait may have started on.
                       if (prototype.Type != ServerData::EContractType::Story ||
                           prototype.ContractStoryContext.Story != waterPurifier || !contract ||
                           !contract->SuccessfullyFinished)
                           return;
                       Report(EFirstTimeGameProgress::ClickCollectVehicleCoalForWaterPurifierAContract);
                       // The listener ends itself before it writes the state, so a later change of
                       // the finished contract cannot set SecondContractClaimed again.
                       Forget(*hold);
                       if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
                           arrow->SetActive(false);
                       SetTutorialState(ETutorialState::SecondContractClaimed);
                       controller.ProcessTutorialState(false);
                   });
}

}  // namespace Brinmoor
