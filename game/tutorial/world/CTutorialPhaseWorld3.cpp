/*
 * Runs the guided steps as a chain of callbacks: a step listens for one event, and its handler
 * opens the next dialogue or sets the next tutorial state and asks the controller to process it.
 * Steps can run again, so the listeners are kept as hold ids, and the old hold is forgotten before
 * a new one is stored. From the contract step on, nothing is remembered but the contract last
 * pointed at: where an arrow belongs is worked out again from the contracts, dispatchers, vehicles
 * and materials on each change. The vehicles' arrows share a tooltip pool with the shop's hints,
 * while the dispatchers' button has a pool of its own.
 */
#include "game/tutorial/world/CTutorialPhaseWorld3.h"

#include "engine/ui/CMenuBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/shop/ui/CShopMenuVehicleBox.h"
#include "game/shop/ui/CShopMenuVehiclesContent.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/tutorial/ITutorialSmartArrow.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/world/scene/places/CContractPosition.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerWorld, CTutorialPhaseWorld3);
TUTORIAL_STEP(CTutorialPhaseWorld3, ProcessLevelUp);
TUTORIAL_STEP(CTutorialPhaseWorld3, HighlightKeys);
TUTORIAL_STEP(CTutorialPhaseWorld3, WaitForLevelUp);

using ServerData::EStoryContract;
using ServerData::ETutorialState;
using ServerData::EVehicleId;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr EStoryContract waterPurifier = EStoryContract::Region1_CoalForWaterPurifier;
constexpr int contractMenu = int(EWorldMenuId::DispatchForContract);
constexpr int shopMenu = int(EGlobalMenuId::Shop);
constexpr Platform::Vec2 arrowAboveContract{0, 150};
constexpr float hideSeconds = 0.1f;

const Tooltip openShop{"Tutorial.Arrow.OpenShop", true, {-600, -240}, {54, -35}, 180, ETutorialVoice::TooltipOpenShop};
const Tooltip keysButton{"", false, {0, 0}, {-48, 15}, 0, ETutorialVoice::None};
const Tooltip dispatchersButton{"", false, {0, 0}, {50, 40}, -110, ETutorialVoice::None};

void Report(EFirstTimeGameProgress step) {
    CAnalytics::FirstTimeGameProgress(step);
}

}  // namespace

const std::vector<CTutorialPhaseWorld3::SContractToHighlight>& CTutorialPhaseWorld3::OrderedContractsToHighlight() {
    // The order matters: `TryMoveSmartArrow` takes the first row that is unfinished and whose
    // contract is open. One contract may have several rows, one per task. The second row's zero
    // delay counts when the phase starts with task 1 already done; otherwise the arrow has been
    // placed at that contract by the first row.
    static const std::vector<SContractToHighlight> rows = {
        {EStoryContract::Region1_CoalForWaterPurifier, 1, 2.0f, false},
        {EStoryContract::Region1_CoalForWaterPurifier, 2, 0.0f, false},
        {EStoryContract::Region1_IronOreMineFix, 1, 2.0f, true},
        {EStoryContract::Region1_IronOreForAChemicalPlant, 1, 2.0f, true},
    };
    return rows;
}

// --- the vehicles' arrows

// A card's pivot stands at its left edge: the arrow counts from its middle.
const Tooltip CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::tooltipData{
    "", false, {0, 0}, {0, 100}, 0, ETutorialVoice::None, true};

// Registers the vehicles and puts an arrow on those whose card is there now; the others get theirs
// from `OnVehicleBecameVisible`. Arrows that an earlier binding placed are not taken away here, so
// a caller that binds again clears the tooltips first, as `UpdateArrows` does.
void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::Bind(const std::vector<EVehicleId>& vehicleIds,
                                                                 CDispatchMenuBaseBase& menu,
                                                                 CTutorialTextTooltipsPoolBase& pool,
                                                                 std::function<bool()> shouldBeVisible) {
    // Drops the earlier binding's listeners and vehicles before the new ones come in. It also
    // empties the members set below, so it has to stand first.
    Dispoze();
    tooltipsPool = &pool;
    arrowsShouldBeVisible = std::move(shouldBeVisible);
    dispatchMenu = menu;
    listening = std::make_unique<CHold>();
    menu.OnVehicleBecameVisible.AddListener(
        listening.get(), [this](const CDispatchMenuVehicleItem::SEntry& entry) { OnVehicleBecameVisible(entry); });
    menu.OnVehicleReturnedToPool.AddListener(
        listening.get(), [this](const CDispatchMenuVehicleItem::SEntry& entry) { OnVehicleReturnedToPool(entry); });
    for (const EVehicleId id : vehicleIds) {
        // The null entry marks the vehicle as wanted even without a card: the two handlers ignore
        // any vehicle that is not in the map.
        vehicles[id] = nullptr;
        if (CDispatchMenuVehicleItem* card = menu.GetVehicle(id))
            AddArrow(id, *card);
    }
}

void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::AddArrow(EVehicleId vehicle,
                                                                     CDispatchMenuVehicleItem& card) {
    vehicles[vehicle] = tooltipsPool->AddTextTooltip(tooltipData, card.Owner().Require<Platform::RectTransform>(), 0,
                                                     arrowsShouldBeVisible);
}

// The card is asked from the menu again by the vehicle's id. If the menu has none, the entry stays
// null and waits for the next event.
void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::OnVehicleBecameVisible(
    const CDispatchMenuVehicleItem::SEntry& entry) {
    const auto found = vehicles.find(entry.VehicleId());
    if (found == vehicles.end() || !tooltipsPool || !dispatchMenu)
        return;
    // An arrow may still be there when the same vehicle is reported twice; it goes first, so that
    // a vehicle never has two.
    if (found->second)
        tooltipsPool->ClearTooltip(*found->second, false);
    found->second = nullptr;
    if (CDispatchMenuVehicleItem* card = dispatchMenu->GetVehicle(found->first))
        AddArrow(found->first, *card);
}

// Takes the arrow off a card that goes back to the menu's pool, since that card may next show
// another vehicle. The id stays in the map with a null arrow, so that scrolling back brings the
// arrow again.
void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::OnVehicleReturnedToPool(
    const CDispatchMenuVehicleItem::SEntry& entry) {
    const auto found = vehicles.find(entry.VehicleId());
    if (found == vehicles.end() || !found->second || !tooltipsPool)
        return;
    tooltipsPool->ClearTooltip(*found->second, false);
    found->second = nullptr;
}

// Leaves `tooltipsPool` set and the placed arrows where they are: `UnBind` still needs the pool
// after this call.
void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::Dispoze() {
    vehicles.clear();
    listening.reset();
    dispatchMenu = nullptr;
    arrowsShouldBeVisible = nullptr;
}

// Stops listening before it clears, so that no menu event can add an arrow in between. The whole
// pool is emptied, including tooltips that this class did not place. Before the first `Bind` there
// is no pool and nothing to clear.
void CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::UnBind() {
    Dispoze();
    if (tooltipsPool)
        tooltipsPool->ClearAllTooltips();
}

// Counts arrows rather than bound vehicles: with two vehicles bound and one card scrolled away,
// the result is 1.
size_t CTutorialPhaseWorld3::CArrowOverVehicleInVehiclesMenu::ArrowCount() const {
    return size_t(std::ranges::count_if(vehicles, [](const auto& vehicle) { return bool(vehicle.second); }));
}

// --- the missing material's handlers

bool CTutorialPhaseWorld3::CSubscribedShowMissingMaterialOnContractActions::Contains(EStoryContract id) const {
    return std::any_of(actions.rbegin(), actions.rend(),
                       [id](const CSubscribedMissingMaterialAction& action) { return action.ContractId == id; });
}

// The list holds only the ids of the handlers; the phase is needed to forget them. Emptying the
// list lets `Contains` answer false again, so that a contract's handler can be installed anew.
void CTutorialPhaseWorld3::CSubscribedShowMissingMaterialOnContractActions::Clear(CTutorialPhaseWorld3& phase) {
    for (auto action = actions.rbegin(); action != actions.rend(); ++action)
        phase.Forget(action->Action);
    actions.clear();
}

// --- the phase

CTutorialPhaseWorld3::CTutorialPhaseWorld3(CTutorialControllerWorld& owner)
    : CTutorialPhaseWorld(owner), orderedContractsToHighlight(OrderedContractsToHighlight()) {
    loadingDone = Listen(controller.LoadingScreen().LoadingDone(), [this] { OnLoadingDone(); });
    dispatchersChange = Listen(controller.DispatchersManager().OnChange, [this] { OnDispatchersChange(); });
    // A vehicle back with material tells its own arrival, not its dispatcher's.
    vehiclesChange = Listen(controller.PlayerDataVehiclesManager().OnVehicleChanged, [this] { OnDispatchersChange(); });
    // Two menu managers with three events each give six listeners, since any menu that opens or
    // closes may cover or uncover the dispatchers' button. The casts give both managers the one
    // type that the braced list needs.
    for (OrvelEngine::CMenuManagerBase* menus :
         {static_cast<OrvelEngine::CMenuManagerBase*>(&controller.MenuManagerWorld()),
          static_cast<OrvelEngine::CMenuManagerBase*>(&controller.MenuManagerGlobal())})
        for (OrvelEngine::CEvent<OrvelEngine::CMenuBase&>* event :
             {&menus->OnMenuOpenStartCallback, &menus->OnMenuOpenEndCallback, &menus->OnMenuClosedCallback})
            menuUpdates.push_back(Listen(*event, [this] { OnAnyMenuUpdated(); }));
}

void CTutorialPhaseWorld3::Dispose() {
    arrowOverVehicleInVehiclesMenuController.Dispoze();
    UnregisterMenuUpdate();
    Forget(dispatchersChange);
    Forget(vehiclesChange);
    Forget(loadingDone);
    dispatchersChange = vehiclesChange = loadingDone = nullptr;
    ReleaseMaterialsLock();
    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow()) {
        arrow->RemoveLock(smartArrowLock);
        arrow->SetActive(false);
    }
    // The action is needed to unbind itself, so it is cleared only afterwards.
    if (levelUpClosed)
        controller.UnBindFromLevelUpClosed(levelUpClosed);
    levelUpClosed = nullptr;
}

void CTutorialPhaseWorld3::UnregisterMenuUpdate() {
    for (const HoldId hold : menuUpdates)
        Forget(hold);
    menuUpdates.clear();
}

// The world and the crate opening keep the phase's listeners, because the crate's way leads back
// to the map. A load into another mode drops them along with the missing material's handlers, and
// as `loadingDone` goes too, this part runs once at most.
void CTutorialPhaseWorld3::OnLoadingDone() {
    const EGameMode mode = controller.GameModeManager().ActiveGameMode();
    if (mode == EGameMode::World || mode == EGameMode::CrateOpening)
        return;
    subscribedShowMissingMaterialOnContractActions.Clear(*this);
    Forget(dispatchersChange);
    Forget(vehiclesChange);
    Forget(loadingDone);
    dispatchersChange = vehiclesChange = loadingDone = nullptr;
    UnregisterMenuUpdate();
}

// --- step A: the level-up

void CTutorialPhaseWorld3::ProcessLevelUp() {
    SubscribeWaterPurifierArrows();
    CPlayerDataProgressManager& progress = controller.PlayerDataProgressManager();
    if (progress.Level() <= 1) {
        // The step may run again while it waits; without this, two listeners would each make the
        // claim.
        Forget(seenLevel);
        seenLevel = ListenOnce(progress.OnSeenLevelChanged, [this] {
            seenLevel = nullptr;
            SetLevelClaimed();
        });
    } else if (progress.Level() != progress.LastSeenLevel()) {
        if (levelUpClosed)
            return;  // already waiting for that menu
        levelUpHold = std::make_unique<CHold>();
        levelUpClosed = Platform::Action(levelUpHold.get(), [this] {
            // Unbinding comes before the claim, so that a later level-up menu cannot claim this
            // state a second time.
            controller.UnBindFromLevelUpClosed(levelUpClosed);
            levelUpClosed = nullptr;
            // The action runs inside its hold: the hold goes with the phase, not here.
            SetLevelClaimed();
        });
        controller.BindToLevelUpClosed(levelUpClosed);
    } else {
        SetLevelClaimed();
    }
}

// The state is set first, as the controller then processes the state it finds; `LevelClaimed` is
// the one that `HighlightKeys` serves.
void CTutorialPhaseWorld3::SetLevelClaimed() {
    SetTutorialState(ETutorialState::LevelClaimed);
    controller.ProcessTutorialState(false);
}

// --- step B: the keys and the shop

void CTutorialPhaseWorld3::HighlightKeys() {
    // With the shop already open, the keys' dialogue and the shop button's hint are skipped.
    // Waiting for all menus to close would hold the player up until they left the very menu the
    // step leads to.
    if (controller.MenuManagerGlobal().IsMenuActive(shopMenu)) {
        After(0, [this] { OpenVehiclesTab_temp(); });
        return;
    }
    WhenAllMenusClosed([this] {
        // The main menu can be absent, in which case the highlight gets a null target and the
        // commentator still opens.
        CStatusBar* bar = controller.MainMenu() ? &controller.MainMenu()->StatusBar() : nullptr;
        ShowTutorialHighlight(bar ? &bar->SilverKeysButtonTransform() : nullptr, {200, 200}, 1);
        Report(EFirstTimeGameProgress::ShowVuzirKeysInfo);
        OpenCommentator("Tutorial.OpenShop", true, ETutorialBubblePosition::Top,
                        {this, &CTutorialPhaseWorld3::ShowShopButton}, ETutorialVoice::Tutorial_OpenShop, nullptr,
                        0.8f);
    });
}

// Continues the commentator's dialogue. The arrow needs both the button and the pool, but the
// shop's opening is listened for even without them, so the step goes on when the hint cannot be
// shown.
void CTutorialPhaseWorld3::ShowShopButton() {
    CloseCommentator(true);
    CStatusBar* bar = controller.MainMenu() ? &controller.MainMenu()->StatusBar() : nullptr;
    Platform::RectTransform* button = bar ? bar->ShopButtonTransform() : nullptr;
    ShowTutorialHighlight(button, {150, 150}, 0.3f);
    if (button && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(openShop, *button, 0.8f);
    if (auto* shop = controller.MenuManagerGlobal().GetMenu<OrvelEngine::CMenuBase>(shopMenu))
        ListenOnce(shop->OnMenuOpenStart, [this] {
            Report(EFirstTimeGameProgress::ClickOpenTheShop);
            CloseCommentator(true);
            After(0, [this] { OpenVehiclesTab_temp(); });
        });
}

// Reached both from the shop's opening and from a shop that was open already. The arrow at the
// shop button goes first, since the target is now inside the shop.
void CTutorialPhaseWorld3::OpenVehiclesTab_temp() {
    ClearAllTooltips();
    auto* shop = controller.MenuManagerGlobal().GetExistingMenu<CShopMenu>(shopMenu);
    if (!shop)
        return;
    shop->SwitchTab(int(EShopMenuTab::Vehicles));
    CShopMenuVehiclesContent* content = shop->VehiclesContent();
    if (!content)
        return;
    // Buying only reports and takes the hints away; the tutorial state is not moved on from here.
    ListenOnce(content->VehicleBox().OnBuy, [this] {
        Report(EFirstTimeGameProgress::ClickKeyButton);
        HideTutorialHighlight(hideSeconds);
        ClearAllTooltips();
    });
    Platform::RectTransform& keys = content->TutorialKeysButtonTransform();
    ShowTutorialHighlight(&keys, {250, 250}, 0);
    if (controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(keysButton, keys, 0.6f);
}

// --- step C: waiting for the next level

void CTutorialPhaseWorld3::WaitForLevelUp() {
    // This step serves two states and so can run twice in one phase; forgetting the earlier
    // listener keeps a single one.
    Forget(seenLevel);
    seenLevel = ListenOnce(controller.PlayerDataProgressManager().OnSeenLevelChanged, [this] {
        seenLevel = nullptr;
        // A dialogue still waiting for the menus to close would come after the last phase's.
        Forget(moreCoalDialogue);
        moreCoalDialogue = nullptr;
        SetTutorialState(ETutorialState::GoToCity);
        controller.ProcessTutorialState(false);
    });
    // The flag lives in this object only: a second run goes straight to the arrows, while a newly
    // made phase may show the dialogue again.
    if (waitForLevelUpVuzirSeen) {
        ProcessSmartArrowOverAdditionalContracts();
        return;
    }
    // Has to come before the wait below, which an open shop would hold up.
    CloseShopBackToTheMap();
    Forget(moreCoalDialogue);
    moreCoalDialogue = WhenAllMenusClosed([this] {
        moreCoalDialogue = nullptr;
        // Asked when the menus have closed, not when the step begins, because the contract may
        // have been finished in the meantime. Then the request for more coal is left out.
        if (controller.PlayerDataContractsManager().IsStoryContractFinished(waterPurifier)) {
            ProcessSmartArrowOverAdditionalContracts();
            return;
        }
        // Set before the dialogue opens, so that a run of this step during the dialogue does not
        // start it over.
        waitForLevelUpVuzirSeen = true;
        Report(EFirstTimeGameProgress::ShowVuzirWastewaterNeedsMoreCole1);
        OpenCommentator("Tutorial.SendCoal4", true, ETutorialBubblePosition::Top,
                        {this,
                         [this] {
                             Report(EFirstTimeGameProgress::ShowVuzirWastewaterNeedsMoreCole2);
                             SetCommentatorText("Tutorial.SendCoal5", true, ETutorialBubblePosition::Top,
                                                {this,
                                                 [this] {
                                                     ProcessSmartArrowOverAdditionalContracts();
                                                     CloseCommentator(true);
                                                 }},
                                                ETutorialVoice::Tutorial_SendCoal5);
                         }},
                        ETutorialVoice::Tutorial_SendCoal4);
    });
}

void CTutorialPhaseWorld3::CloseShopBackToTheMap() {
    CMenuManagerGlobal& global = controller.MenuManagerGlobal();
    auto* shop = global.IsMenuActive(shopMenu) ? global.GetExistingMenu<OrvelEngine::CMenuBase>(shopMenu) : nullptr;
    if (!shop)
        return;
    // The crate's way back reopens the shop over a map that has no menu yet, and the shop's close, asked as the
    // map's load ends, brings no materials strip back: without it the map counts as covered, and the dialogue that
    // waits for the menus to close would never come.
    ListenOnce(shop->OnMenuCloseEnd, [this] { controller.MenuManagerWorld().OpenMaterialMenu(); });
    // The close is asked for only after the listener above is in place, so its end cannot be
    // missed.
    global.CloseMenu(shopMenu);
}

// --- step D: the map's arrow over the guided contracts

void CTutorialPhaseWorld3::ProcessSmartArrowOverAdditionalContracts() {
    // A restart at a later state never passes through `ProcessLevelUp`, so the purifier's arrows
    // are subscribed here too.
    SubscribeWaterPurifierArrows();
    // A guided contract that the last claim opens comes with the server's answer, after the claim's own change: until
    // every guided task is done, the arrow waits for it rather than stopping.
    if (!TryMoveSmartArrow() && AreAllContractsComplete())
        return;
    // Both listeners are replaced together, as the step can be entered again from
    // `WaitForLevelUp`.
    Forget(arrowOnContracts);
    Forget(arrowOnDispatchers);
    arrowOnDispatchers = Listen(controller.DispatchersManager().OnChange, [this] { TryMoveSmartArrow(); });
    arrowOnContracts = Listen(controller.PlayerDataContractsManager().OnContractChanged, [this] {
        // False from `TryMoveSmartArrow` is not enough to stop: it also means that the next guided
        // contract is not open yet. Only when every row is done as well do both listeners go.
        if (TryMoveSmartArrow() || !AreAllContractsComplete())
            return;
        Forget(arrowOnContracts);
        Forget(arrowOnDispatchers);
        arrowOnContracts = arrowOnDispatchers = nullptr;
    });
}

// A row is done when the contract's last finished task has reached it. With task 1 of the water
// purifier finished, its first row passes (1 >= 1) but its second does not (1 < 2), so the result
// is false.
bool CTutorialPhaseWorld3::AreAllContractsComplete() const {
    const CPlayerDataContractsManager& contracts = controller.PlayerDataContractsManager();
    return std::ranges::all_of(orderedContractsToHighlight, [&](const SContractToHighlight& row) {
        return contracts.GetLastFinishedTask(row.ContractId) >= row.Task;
    });
}

// Returns true while an open guided contract remains, even if the arrow is hidden because enough
// material is on its way. False means that no row is left or that none of the remaining ones is
// open.
bool CTutorialPhaseWorld3::TryMoveSmartArrow() {
    ITutorialSmartArrow* arrow = controller.TutorialSmartArrow();
    const auto hide = [arrow] {
        if (arrow)
            arrow->SetActive(false);
        return false;
    };
    if (AreAllContractsComplete())
        return hide();
    const CPlayerDataContractsManager& contracts = controller.PlayerDataContractsManager();
    const auto row = std::ranges::find_if(orderedContractsToHighlight, [&](const SContractToHighlight& candidate) {
        return contracts.GetLastFinishedTask(candidate.ContractId) < candidate.Task &&
               contracts.GetStoryContract(candidate.ContractId) != nullptr;
    });
    if (row == orderedContractsToHighlight.end())
        return hide();
    // Cannot be null here: the search above only accepts rows whose contract exists.
    const CContractDecoratorPtr contract = contracts.GetStoryContract(row->ContractId);
    const bool fullyTransported = contracts.IsContractFullyTransported(row->ContractId);
    const int remaining = contract->Contract->RemainingMaterialAmount.LocalValue;
    const int onTheWay = controller.DispatchersManager().GetMaterialOnTheWay(contract->Contract->MaterialToTransport);
    // The player is needed to claim a fully transported contract or to send more. With 40
    // remaining and 30 on the way the arrow shows; with 40 on the way it hides until something
    // changes.
    const bool needsPlayer = fullyTransported || (onTheWay < remaining && remaining > 0);
    // Only a change of contract places the arrow, with its delay; further events for the same
    // contract just switch it on or off below, so the delay does not start over each time. A new
    // contract that needs nothing yet is not recorded, so it still gets its full placement later.
    if (needsPlayer && row->ContractId != actualHighlightedStoryContract) {
        actualHighlightedStoryContract = row->ContractId;
        ShowArrowAtContract(row->ContractId, row->Delay);
        if (row->ShowMissingMaterialOnContract)
            ShowMissingMaterialOnContract(row->ContractId);
        return true;
    }
    if (arrow)
        arrow->SetActive(needsPlayer);
    return true;
}

// The place comes from the static config's position for the story, looked up among the map's name
// tags. If the config, the place or the arrow is missing, nothing is moved.
void CTutorialPhaseWorld3::ShowArrowAtContract(EStoryContract contractId, float delay) {
    const auto* story = ServerData::CConfigStatic::StoryContracts().GetStoryContract(contractId);
    if (!story)
        return;
    const Platform::Node* place = controller.ContractsPositionsManager().GetContractNameTagPosition(story->Position);
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow(); arrow && place)
        arrow->ShowAt(place->Position(), arrowAboveContract, delay);
}

// --- step E: the vehicles for the water purifier

void CTutorialPhaseWorld3::SubscribeWaterPurifierArrows() {
    // Called from two steps, so the earlier listener goes first; otherwise each opening of the
    // menu would be handled twice.
    Forget(waterPurifierArrows);
    waterPurifierArrows = nullptr;
    if (auto* menu = controller.MenuManagerWorld().GetMenu<OrvelEngine::CMenuBase>(contractMenu))
        waterPurifierArrows =
            Listen(menu->OnMenuOpenEnd, [this] { OnDispatchMenuOpenedWhileCoalForWaterPurifierRunning(); });
}

// Runs each time the contract menu opens. Once the purifier's contract is finished, it removes its
// own listener.
void CTutorialPhaseWorld3::OnDispatchMenuOpenedWhileCoalForWaterPurifierRunning() {
    if (controller.PlayerDataContractsManager().IsStoryContractFinished(waterPurifier)) {
        Forget(waterPurifierArrows);
        waterPurifierArrows = nullptr;
        return;
    }
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
    // The same menu serves other contracts as well, and those get no arrows from here.
    if (!menu || menu->ActualStoryContractId() != waterPurifier)
        return;
    UpdateArrows();
    Forget(waterPurifierVehicles);
    Forget(waterPurifierClose);
    waterPurifierVehicles = Listen(controller.PlayerDataVehiclesManager().OnVehicleChanged, [this] { UpdateArrows(); });
    // Closing ends only this visit: the vehicles' listener and the arrows go, while
    // `waterPurifierArrows` stays to catch the next opening.
    waterPurifierClose = ListenOnce(menu->OnMenuCloseStart, [this] {
        waterPurifierClose = nullptr;
        Forget(waterPurifierVehicles);
        waterPurifierVehicles = nullptr;
        ClearAllTooltips();
    });
}

void CTutorialPhaseWorld3::UpdateArrows() {
    After(0, [this] {
        // Looked up again instead of captured, because the menu may have gone by the time the
        // delayed call runs.
        auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
        if (!menu || !controller.TooltipsPool())
            return;
        const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(waterPurifier);
        // Takes away the arrows of the last update and unbinds their controller; `Bind` below
        // would leave them standing.
        ClearAllTooltips();
        std::vector<EVehicleId> ids;
        // Looks at the first two cells only, and takes a vehicle that is not in progress while the
        // contract still wants material. With 20 remaining, a busy first vehicle and a free second
        // one, only the second gets an arrow; with 0 remaining, neither does.
        for (size_t index = 0; index < 2; ++index)
            if (CDispatchMenuVehicleItem* card = menu->GetVehicleCellAtIndex(index))
                if (const CDispatchMenuVehicleItem::SEntry* entry = card->Entry();
                    entry && entry->VehicleState() != EVehicleState::InProgress && contract &&
                    contract->Contract->RemainingMaterialAmount.LocalValue > 0)
                    ids.push_back(entry->VehicleId());
        arrowOverVehicleInVehiclesMenuController.Bind(ids, *menu, *controller.TooltipsPool(), shouldBeArrowVisible());
    });
}

// --- step F: the dispatchers' button

bool CTutorialPhaseWorld3::IsActiveContractWithArrow() const {
    const CPlayerDataContractsManager& contracts = controller.PlayerDataContractsManager();
    CPlayerDataMaterialsManager& materials = controller.PlayerDataMaterialsManager();
    return std::any_of(orderedContractsToHighlight.rbegin(), orderedContractsToHighlight.rend(),
                       [&](const SContractToHighlight& row) {
                           const CContractDecoratorPtr contract = contracts.GetStoryContract(row.ContractId);
                           return contract && contract->IsStoryUnlocked &&
                                  materials.GetMaterial(contract->Contract->MaterialToTransport).Amount.LocalValue <
                                      contract->Contract->RemainingMaterialAmount.LocalValue;
                       });
}

void CTutorialPhaseWorld3::UpdateArrowAtCompletedDispatchersButton() {
    // Relies on the order of the enum's values: states before `MaterialSentToContract` belong to
    // earlier steps, and this arrow stays out of them.
    if (controller.PlayerDataProgressManager().TutorialState() < ETutorialState::MaterialSentToContract)
        return;
    CTutorialTextTooltipsPoolBase* pool = controller.TooltipsPoolForDispatchers();
    if (!pool)
        return;
    // Without a contract short of material the arrow has no purpose, and a fullscreen menu in
    // either manager would lie over the button. The menu listeners call this again when the menu
    // closes.
    if (!IsActiveContractWithArrow() || controller.MenuManagerWorld().IsAnyFullscreenMenuOpened() ||
        controller.MenuManagerGlobal().IsAnyFullscreenMenuOpened()) {
        pool->ClearAllTooltips();
        return;
    }
    // An active pool is left alone, so that the many events leading here do not restart an arrow
    // that is already showing.
    if (!controller.DispatchersManager().IsAnyVehicleReadyForCollect(ServerData::ERegion::None) || pool->IsActive())
        return;
    pool->ClearAllTooltips();
    CMainMenu* hud = controller.MainMenu();
    Platform::Node* button = hud ? hud->DispatcherButtonRect() : nullptr;
    if (auto* rect = button ? button->Get<Platform::RectTransform>() : nullptr)
        pool->AddTextTooltip(dispatchersButton, *rect, 0, shouldBeArrowVisible());
}

// Unbinding belongs to the clearing: with its listeners still in place, the controller would put
// an arrow back as soon as a card scrolled into view.
void CTutorialPhaseWorld3::ClearAllTooltips() {
    if (controller.TooltipsPool())
        controller.TooltipsPool()->ClearAllTooltips();
    arrowOverVehicleInVehiclesMenuController.UnBind();
}

}  // namespace Brinmoor
