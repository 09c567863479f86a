/// The third phase's way to a guided contract's missing material: from the contract's dispatch menu through the
/// get-more-materials button and the need-more-resources menu's go-to to the dispatch menu of the world building that
/// yields the material, with arrows over the vehicles to send at each end.
#include "engine/ui/CMenuBase.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/dispatch/ui/CDispatchMenuBase.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/ui/CNeedMoreResourcesMenu.h"
#include "game/tutorial/world/CTutorialPhaseWorld3.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/tutorial/ITutorialSmartArrow.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"

namespace Brinmoor {

using ServerData::EStoryContract;
using ServerData::ETutorialState;
using ServerData::EVehicleId;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

// Once a contract is being guided, each opening of its dispatch menu starts the guidance anew, and
// the callbacks of menus carry it on from there. The stock plus what is already on the way decides
// between two routes: arrows over free vehicles in the contract's own menu, or the detour through
// the need-more-resources menu to the material's dispatch menu. The phase keeps the ids of its
// pending listeners in members, and a new visit forgets the old ids before it listens again. A UI
// lock and a smart arrow lock span the gaps between menus, so the callbacks that release them
// matter as much as those that set them.
constexpr int materialsMenu = int(EWorldMenuId::Materials);
constexpr int materialMenu = int(EWorldMenuId::DispatchForMaterial);
constexpr int contractMenu = int(EWorldMenuId::DispatchForContract);
constexpr int needMoreResourcesMenu = int(EGlobalMenuId::NeedMoreResources);
// The commentator's dialogue in TryShowVuzir plays for this contract only; other contracts go
// straight to the arrows.
constexpr EStoryContract ironOreMine = EStoryContract::Region1_IronOreMineFix;
constexpr float hideSeconds = 0.1f;

const Tooltip getMoreMaterials{"", false, {0, 0}, {-50, 100}, 0, ETutorialVoice::None};
const Tooltip goToFactory{"", false, {-45, 0}, {100, 35}, -45, ETutorialVoice::None};
const Tooltip exitMaterialMenu{"", false, {0, 0}, {-75, 30}, 45, ETutorialVoice::None};

}  // namespace

// Keeps the arrows over the contract menu's vehicles up to date while material is still to be
// sent. The arrow controller, both managers and the pool are held by address, so they must outlive
// this object. Nothing is listened to until TryStart.
CTutorialPhaseWorld3::HighlightVehiclesInContract::HighlightVehiclesInContract(
    EStoryContract contract, CDispatchMenuBaseBase& menu, CArrowOverVehicleInVehiclesMenu& arrows,
    CPlayerDataVehiclesManager& vehicles, CPlayerDataContractsManager& contracts, std::function<bool()> shouldBeVisible,
    CTutorialTextTooltipsPoolBase& pool)
    : contractId(contract),
      dispatchMenu(menu),
      arrowOverVehicleInVehiclesMenuController(&arrows),
      playerDataVehiclesManager(&vehicles),
      contractsManager(&contracts),
      shouldBeArrowVisible(std::move(shouldBeVisible)),
      tooltipsPool(&pool) {}

void CTutorialPhaseWorld3::HighlightVehiclesInContract::TryStart() {
    if (!dispatchMenu)
        return;
    // One hold carries both listeners, so Unbind ends them together by resetting it. A second
    // TryStart replaces the hold and with it the earlier listeners.
    listening = std::make_unique<CHold>();
    dispatchMenu->OnMenuCloseStart.AddListener(listening.get(), [this] { MenuCloseStart(); });
    playerDataVehiclesManager->OnVehicleChanged.AddListener(
        listening.get(), [this](CPlayerDataVehicleDecorator*) { OnVehicleChanged(); });
    TryShowArrows();
}

// The arrows stay only while the contract exists, is unfinished and has an amount remaining above
// zero. Otherwise Unbind also drops the listeners, so later vehicle changes bring nothing back
// until TryStart is called again.
void CTutorialPhaseWorld3::HighlightVehiclesInContract::TryShowArrows() {
    const CContractDecoratorPtr contract = contractsManager->GetStoryContract(contractId);
    if (dispatchMenu && contract && !contractsManager->IsStoryContractFinished(contractId) &&
        contract->Contract->RemainingMaterialAmount.LocalValue > 0)
        RepaintArrows();
    else
        Unbind();
}

void CTutorialPhaseWorld3::HighlightVehiclesInContract::RepaintArrows() {
    // The old tooltips go first, since the new binding may cover fewer vehicles than the last one
    // did.
    tooltipsPool->ClearAllTooltips();
    arrowOverVehicleInVehiclesMenuController->Bind(FreeVehiclesWithCards(*dispatchMenu), *dispatchMenu, *tooltipsPool,
                                                   shouldBeArrowVisible);
}

void CTutorialPhaseWorld3::HighlightVehiclesInContract::Unbind() {
    arrowOverVehicleInVehiclesMenuController->UnBind();
    // The event runs a copy of the listener that calls this, so that letting go here is safe.
    listening.reset();
}

// What vehicles are already bringing counts as if it were in store. With 50 remaining and 30 on
// the way, the store is asked for 20. When more is on the way than remains, the amount asked for
// is negative.
bool CTutorialPhaseWorld3::HasEnoughMaterial(const CPlayerDataContractDecorator& contract) const {
    const ServerData::EMaterialId material = contract.Contract->MaterialToTransport;
    const int remaining = contract.Contract->RemainingMaterialAmount.LocalValue;
    return controller.PlayerDataMaterialsManager().HaveMaterial(
        material, remaining - controller.DispatchersManager().GetMaterialOnTheWay(material));
}

// Walks the cells from last to first, so the ids come out in reverse order of the cells: cells A,
// B, C with B busy give C, A. A free vehicle whose cell has no card is left out, as there is
// nothing for an arrow to point at. The result may be empty.
std::vector<EVehicleId> CTutorialPhaseWorld3::FreeVehiclesWithCards(const CDispatchMenuBaseBase& menu) {
    std::vector<EVehicleId> ids;
    const auto& cells = menu.GetAllVehicleCells();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        if (cell->Entry().VehicleState() == EVehicleState::Free && cell->Card())
            ids.push_back(cell->Entry().VehicleId());
    return ids;
}

// Several listeners may call this for one closing of the materials menu. The flag lets the first
// of them unlock and turns the rest into no-ops, so that one LockUi is matched by one UnlockUi.
void CTutorialPhaseWorld3::ReleaseMaterialsLock() {
    if (!holdsMaterialsLock)
        return;
    // Cleared before the unlock, so that a call arriving from within UnlockUi finds nothing left
    // to release.
    holdsMaterialsLock = false;
    controller.UnlockUi();
}

// Sets up the guidance once per contract. The contract is recorded only when its dispatch menu
// could be listened to, so a call made without that menu can be repeated later. For this reason
// the listeners registered before that point have to bear being registered again.
void CTutorialPhaseWorld3::ShowMissingMaterialOnContract(EStoryContract contractId) {
    const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(contractId);
    if (!contract || contract->Contract->RemainingMaterialAmount.LocalValue <= 0 ||
        subscribedShowMissingMaterialOnContractActions.Contains(contractId))
        return;
    CMenuManagerWorld& menus = controller.MenuManagerWorld();
    // Between the materials menu's close and the material's dispatch menu no touch may reach the HUD. The lock also
    // goes when the materials menu comes back, when any menu has opened instead, and when a load starts, so that a
    // close that leads nowhere near a dispatch menu leaves no HUD blocked.
    if (auto* materials = menus.GetMenu<OrvelEngine::CMenuBase>(materialsMenu)) {
        // Contracts share this one listener. Were an earlier one left in place, a single close
        // would call LockUi twice, while the flag allows only one UnlockUi.
        Forget(materialsCloseStart);
        materialsCloseStart = ListenOnce(materials->OnMenuCloseStart, [this] {
            materialsCloseStart = nullptr;
            controller.LockUi();
            holdsMaterialsLock = true;
        });
        // These listeners stay for later closes too, so they are registered on the first call
        // only. They may fire at any time, as releasing without a held lock does nothing.
        if (materialsLockReleases.empty()) {
            materialsLockReleases.push_back(Listen(materials->OnMenuOpenStart, [this] { ReleaseMaterialsLock(); }));
            materialsLockReleases.push_back(
                Listen(controller.SceneLoader().OnLoadingStart(), [this] { ReleaseMaterialsLock(); }));
            for (OrvelEngine::CMenuManagerBase* manager :
                 {static_cast<OrvelEngine::CMenuManagerBase*>(&menus),
                  static_cast<OrvelEngine::CMenuManagerBase*>(&controller.MenuManagerGlobal())})
                materialsLockReleases.push_back(
                    Listen(manager->OnMenuOpenEndCallback, [this] { ReleaseMaterialsLock(); }));
        }
    }
    if (auto* material = menus.GetMenu<OrvelEngine::CMenuBase>(materialMenu)) {
        Forget(materialDispatchOpenEnd);
        materialDispatchOpenEnd = ListenOnce(material->OnMenuOpenEnd, [this] {
            materialDispatchOpenEnd = nullptr;
            ReleaseMaterialsLock();
        });
    }
    // Unlike the listeners above, this one is not spent by its first call: the guidance is worked
    // out again at each opening, from the amounts at that moment.
    if (auto* menu = menus.GetMenu<OrvelEngine::CMenuBase>(contractMenu))
        subscribedShowMissingMaterialOnContractActions.Add(
            contractId, Listen(menu->OnMenuOpenEnd, [this, contractId] { OnDispatchMenuOpened(contractId); }));
}

// The player is at the contract's menu, so the wait for the material's menu is over and its
// listener and the UI lock are dropped before anything else, even if no guidance follows.
void CTutorialPhaseWorld3::OnDispatchMenuOpened(EStoryContract contractId) {
    Forget(materialDispatchOpenEnd);
    materialDispatchOpenEnd = nullptr;
    ReleaseMaterialsLock();
    const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(contractId);
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
    if (!contract || !menu)
        return;
    const auto* position =
        ServerData::CConfigStatic::ContractsPositions().GetContractPosition(contract->Contract->ContractPosition);
    // Without a free vehicle in the contract's region of a transport type its position accepts,
    // nothing could be sent, so neither dialogue nor arrows begin.
    if (!position ||
        !controller.PlayerDataVehiclesManager().IsAnyVehicleInState(
            EVehicleState::Free, contract->Contract->Region, position->AcceptedTransport, ServerData::ERarity::None))
        return;
    TryShowVuzir(contractId, [this, contractId] { StartArrowNavigation(contractId); });
    ListenOnce(menu->OnMenuCloseStart, [this] { ClearAllTooltips(); });
}

// Runs the continuation at once when the dialogue doesn't apply, or after its third text when it
// does. The dialogue needs the iron ore contract, a tutorial state no later than TrainClaimed, and
// too little material. The steps are built back to front, because each text's callback captures
// the step after it: the first text leads to the warehouse button, the second to the
// get-more-materials button.
void CTutorialPhaseWorld3::TryShowVuzir(EStoryContract contractId, std::function<void()> continuation) {
    const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(contractId);
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
    if (controller.PlayerDataProgressManager().TutorialState() > ETutorialState::TrainClaimed ||
        contractId != ironOreMine || !contract || !menu || HasEnoughMaterial(*contract)) {
        continuation();
        return;
    }
    // The third text comes two player steps later, when the menu may be gone, so the lambda keeps
    // a handle it can test and not the bare pointer.
    const Platform::Ref<CDispatchForContractMenu> shown = *menu;
    AddDispatcherMenuEscapeBlock(escapeMenuLock);
    ShowTutorialHighlight(menu->MaterialForContractRect(), {250, 250}, 0);
    const auto third = [this, shown, continuation] {
        ShowTutorialHighlight(shown ? shown->GetMoreMaterialsButton() : nullptr, {250, 250}, 0);
        SetCommentatorText("Tutorial.NeedCoalForIronOre3", true, ETutorialBubblePosition::Top,
                           {this,
                            [this, continuation] {
                                CloseCommentator(true);
                                continuation();
                                // The continuation has already run, so the arrow navigation may
                                // have its own listeners on this menu. The two added here bring
                                // the highlight and the tutorial state to the same opening and
                                // click.
                                auto* resources = controller.MenuManagerGlobal().GetMenu<CNeedMoreResourcesMenu>(
                                    needMoreResourcesMenu);
                                if (!resources)
                                    return;
                                const Platform::Ref<CNeedMoreResourcesMenu> need = *resources;
                                ListenOnce(resources->OnMenuOpenStart, [this, need] {
                                    if (need)
                                        ShowTutorialHighlight(need->GoToFactoryButton(), {900, 550}, 0.2f, {0, 100});
                                });
                                ListenOnce(resources->OnJumpToFactoryClicked, [this] {
                                    // The escape block set before the first text is lifted at this
                                    // click and not when the commentator closes, so it also covers
                                    // the way through the need-more-resources menu.
                                    RemoveDispatcherMenuEscapeBlock(escapeMenuLock);
                                    CPlayerDataProgressManager& progress = controller.PlayerDataProgressManager();
                                    // The state only moves forward: a player already past this
                                    // point keeps the later state.
                                    if (progress.TutorialState() < ETutorialState::MaterialToIronOrePassed)
                                        progress.SetTutorialState(ETutorialState::MaterialToIronOrePassed);
                                });
                            }},
                           ETutorialVoice::Tutorial_NeedCoalForIronOre3);
    };
    OpenCommentator("Tutorial.NeedCoalForIronOre1", true, ETutorialBubblePosition::Top,
                    {this,
                     [this, third] {
                         CStatusBar* bar = controller.MainMenu() ? &controller.MainMenu()->StatusBar() : nullptr;
                         ShowTutorialHighlight(bar ? &bar->WarehouseButton() : nullptr, {80, 40}, 0, {30, -25});
                         SetCommentatorText("Tutorial.NeedCoalForIronOre2", true, ETutorialBubblePosition::Top,
                                            {this, third}, ETutorialVoice::Tutorial_NeedCoalForIronOre2);
                     }},
                    ETutorialVoice::Tutorial_NeedCoalForIronOre1);
}

// Chooses the route for the contract's open menu. With enough material it hands over to the
// vehicle arrows; otherwise it points at the get-more-materials button and waits for the
// need-more-resources menu. It is entered again from that menu's close, so it must be able to
// start over at any time.
void CTutorialPhaseWorld3::StartArrowNavigation(EStoryContract contractId) {
    const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(contractId);
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForContractMenu>(contractMenu);
    CTutorialTextTooltipsPool* pool = controller.TooltipsPool();
    if (!contract || !menu || !pool)
        return;
    if (HasEnoughMaterial(*contract)) {
        // Assigning here destroys the highlighter of an earlier visit, and its hold with it.
        highlightVehiclesInContract = std::make_unique<HighlightVehiclesInContract>(
            contractId, *menu, arrowOverVehicleInVehiclesMenuController, controller.PlayerDataVehiclesManager(),
            controller.PlayerDataContractsManager(), shouldBeArrowVisible(), *pool);
        highlightVehiclesInContract->TryStart();
        return;
    }
    // The listeners below run after this call has returned, so the flag they share lives on the
    // heap. A go-to click sets it, and the close's end then leaves the next step to
    // OnGoToFactoryClicked. A close without the click finds it false and starts the navigation
    // again, with a fresh flag.
    auto goToFactoryClicked = std::make_shared<bool>(false);
    if (Platform::RectTransform* button = menu->GetMoreMaterialsButton())
        pool->AddTextTooltip(getMoreMaterials, *button, 0, shouldBeArrowVisible());
    auto* resources = controller.MenuManagerGlobal().GetMenu<CNeedMoreResourcesMenu>(needMoreResourcesMenu);
    if (!resources)
        return;
    const Platform::Ref<CNeedMoreResourcesMenu> need = *resources;
    // One visit's listeners at a time: a dispatch menu left without the need-more-resources menu leaves its own.
    for (HoldId* hold : {&needOpenStart, &needCloseStart, &needCloseEnd, &needJump}) {
        Forget(*hold);
        *hold = nullptr;
    }
    needOpenStart = ListenOnce(resources->OnMenuOpenStart, [this, need, contractId, goToFactoryClicked] {
        needOpenStart = nullptr;
        // Removes the arrow on the get-more-materials button, which has done its work once this
        // menu opens.
        ClearAllTooltips();
        if (!need)
            return;
        if (Platform::RectTransform* button = need->GoToFactoryButton(); button && controller.TooltipsPool())
            controller.TooltipsPool()->AddTextTooltip(goToFactory, *button, 0);
        // Listened to only while the menu is open, since the start of the close forgets it. The
        // click must therefore be raised before the close begins, or the flag would stay false.
        needJump = ListenOnce(need->OnJumpToFactoryClicked, [this, contractId, goToFactoryClicked] {
            needJump = nullptr;
            *goToFactoryClicked = true;
            OnGoToFactoryClicked(contractId);
        });
    });
    needCloseStart = ListenOnce(resources->OnMenuCloseStart, [this] {
        needCloseStart = nullptr;
        Forget(needJump);
        needJump = nullptr;
        ClearAllTooltips();
    });
    // Waits for the end of the close, by which time a click has set the flag.
    needCloseEnd = ListenOnce(resources->OnMenuCloseEnd, [this, contractId, goToFactoryClicked] {
        needCloseEnd = nullptr;
        if (!*goToFactoryClicked)
            StartArrowNavigation(contractId);
    });
}

// Bridges the gap until the material's dispatch menu is open: the smart arrow is locked here and
// unlocked by the listener below, just before the vehicle arrows are first drawn.
void CTutorialPhaseWorld3::OnGoToFactoryClicked(EStoryContract contractId) {
    if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
        arrow->AddLock(smartArrowLock);
    HideTutorialHighlight(hideSeconds);
    auto* material = controller.MenuManagerWorld().GetMenu<OrvelEngine::CMenuBase>(materialMenu);
    if (!material)
        return;
    // An earlier click whose menu never finished opening may have left its listener, which would
    // set up the arrows a second time.
    Forget(factoryOpenEnd);
    factoryOpenEnd = ListenOnce(material->OnMenuOpenEnd, [this, contractId] {
        factoryOpenEnd = nullptr;
        auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForMaterialMenu>(materialMenu);
        if (!menu)
            return;
        Forget(factoryVehiclesChange);
        // Sending a vehicle changes both which vehicles are free and how much is on the way, so
        // each change is answered with a full redraw until the menu starts to close.
        factoryVehiclesChange = Listen(controller.PlayerDataVehiclesManager().OnVehicleChanged,
                                       [this, contractId] { RefreshArrows(contractId); });
        ListenOnce(menu->OnMenuCloseStart, [this] {
            Forget(factoryVehiclesChange);
            factoryVehiclesChange = nullptr;
            ClearAllTooltips();
        });
        if (ITutorialSmartArrow* arrow = controller.TutorialSmartArrow())
            arrow->RemoveLock(smartArrowLock);
        RefreshArrows(contractId);
    });
}

// Redraws from nothing, and clears even when it then returns early, so no arrow from an earlier
// state remains. With 50 remaining, 30 on the way and 10 in store, 20 are needed and the vehicle
// arrows show. Once 10 more are on the way, 10 are needed, the store covers them, and the arrow
// moves to the exit button.
void CTutorialPhaseWorld3::RefreshArrows(EStoryContract contractId) {
    ClearAllTooltips();
    const CContractDecoratorPtr contract = controller.PlayerDataContractsManager().GetStoryContract(contractId);
    auto* menu = controller.MenuManagerWorld().GetExistingMenu<CDispatchForMaterialMenu>(materialMenu);
    CTutorialTextTooltipsPool* pool = controller.TooltipsPool();
    if (!contract || !menu || !pool)
        return;
    if (HasEnoughMaterial(*contract)) {
        // Enough is in store or on the way: back out to the contract.
        if (Platform::RectTransform* exit = menu->ExitButtonRect())
            pool->AddTextTooltip(exitMaterialMenu, *exit, 0, shouldBeArrowVisible());
        return;
    }
    arrowOverVehicleInVehiclesMenuController.Bind(FreeVehiclesWithCards(*menu), *menu, *pool, shouldBeArrowVisible());
}

}  // namespace Brinmoor
