// The building handler's ways to a kind of target: each picks its target from the player's data, or explains why
// there is none, and ends the request once.
#include "engine/base/CDebug.h"
#include "game/city/goto/CGoToHandlerBuilding.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/packages/CCityBuildingPackageManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/world/ui/hyperloop/CHyperloopMenu.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include <algorithm>
#include <array>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticCityBuildings;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;
using Result = EGoToActionSpecialResult;

namespace {

// Serves both as the filter for the player's buildings and as the list of types that pulse in the
// inventory.
constexpr std::array economyOrSupport{ECityBuildingType::Economy, ECityBuildingType::Support};
// The order counts: ChooseRecyclingCentre keeps the last match, so a premium centre wins over a
// plain one that fits equally well.
constexpr std::array recyclingKinds{ECityBuildingId::RecyclingCenter, ECityBuildingId::RecyclingCenterPremium};
/// Higher than any building's level.
constexpr int NoLevel = 999;

// The id of one building, as opposed to CityBuildingId, which names its kind and may be shared by
// several.
int Uid(const CPlayerDataBuildingDecorator& building) {
    return building.Building->BuildingId;
}

/// The evolution item that merging `item` makes; `None` for none and for the highest tier.
EMaterialId OneTierHigher(EMaterialId item) {
    // The highest tiers are sorted out first, so that the configuration is never asked for a tier
    // above them.
    if (item == EMaterialId::None ||
        std::ranges::count(ServerData::CConfigStaticMergingBase::HighestTierOfEvolutionItems, item) > 0)
        return EMaterialId::None;
    return ServerData::CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(item);
}

}  // namespace

// --- the choices

CPlayerDataBuildingDecorator* CGoToHandlerBuilding::LowestVehicleBuilding(const CPlayerDataCityManager& city) {
    // The strict comparison keeps the earlier kind on a tie: levels 3, 2 and 2 choose the second.
    // Kinds that the player does not own give null and are skipped.
    CPlayerDataBuildingDecorator* lowest = nullptr;
    int lowestLevel = NoLevel;
    for (const ECityBuildingId kind : CConfigStaticCityBuildings::VehicleBuildings)
        if (CPlayerDataBuildingDecorator* building = city.GetBuilding(kind);
            building && building->Building->Level.LocalValue < lowestLevel) {
            lowest = building;
            lowestLevel = building->Building->Level.LocalValue;
        }
    return lowest;
}

EFactoryBuildingId CGoToHandlerBuilding::FactoryWithFewestSlots(CPlayerDataFactoriesManager& factories,
                                                                int lastSeenLevel) {
    // `None` doubles as the mark that nothing was found yet, so the starting 0 in `fewestSlots` is
    // never compared. With 4, 3 and 3 slots the second factory is chosen.
    EFactoryBuildingId fewest = EFactoryBuildingId::None;
    int fewestSlots = 0;
    for (const EFactoryBuildingId id : CConfigStatic::Factories().GetAllFactories()) {
        const ServerData::CConfigStaticFactoryItem* config = CConfigStatic::Factories().GetFactory(id);
        // Factories that are still locked are skipped before their slots are read, as they could
        // otherwise win with the smallest count.
        if (!config || config->UnlockLevel > lastSeenLevel)
            continue;
        const int slots = factories.GetFactory(id).QueueSlots();
        if (fewest == EFactoryBuildingId::None || slots < fewestSlots) {
            fewest = id;
            fewestSlots = slots;
        }
    }
    return fewest;
}

CPlayerDataBuildingDecorator* CGoToHandlerBuilding::ChooseWorkshop(const CPlayerDataCityManager& city,
                                                                   const CPlayerDataEvolutionManager& evolution,
                                                                   EMaterialId firstItem) {
    // Merging `firstItem` makes this item, so a running merge is compared with it and not with
    // `firstItem` itself.
    const EMaterialId higher = OneTierHigher(firstItem);
    const std::vector<CPlayerDataBuildingDecorator*> workshops = city.GetBuildingsById(ECityBuildingId::Workshop);
    CPlayerDataBuildingDecorator* chosen = nullptr;
    for (CPlayerDataBuildingDecorator* workshop : workshops) {
        // Stashed, upgrading and ready-to-claim workshops are passed over here, but can still come
        // back through the fallback below.
        if (workshop->IsInStash() || workshop->IsUpgradeRunning() || workshop->IsReadyForLevelUp())
            continue;
        // No break follows a match, so the last one stays. With the first workshop idle, the
        // second merging the wanted item and the third upgrading, the second is chosen.
        const auto merge = evolution.GetRunningMerge(Uid(*workshop));
        // An idle one takes any merge; one that merges already helps only when it makes what is wanted.
        if (!merge || (higher != EMaterialId::None && merge->ItemToEvolve() == higher))
            chosen = workshop;
    }
    // The fallback takes the first workshop whatever its state, even stashed or upgrading.
    // ProcessWorkshop relies on this to tell a busy workshop from none at all.
    if (!chosen && !workshops.empty())
        chosen = workshops.front();
    return chosen;
}

CPlayerDataBuildingDecorator* CGoToHandlerBuilding::ChooseRecyclingCentre(const CPlayerDataCityManager& city) {
    // The two candidates are kept apart until the end, so that an upgradable centre wins over a
    // stashed one wherever each comes in the list.
    CPlayerDataBuildingDecorator* upgradable = nullptr;
    CPlayerDataBuildingDecorator* stashed = nullptr;
    for (const ECityBuildingId kind : recyclingKinds)
        for (CPlayerDataBuildingDecorator* centre : city.GetBuildingsById(kind)) {
            if (centre->CanBeUpgraded())
                upgradable = centre;
            if (centre->IsInStash())
                stashed = centre;
        }
    // Null when the player has neither kind of candidate, for example when no centre is owned.
    return upgradable ? upgradable : stashed;
}

ECityBuildingId CGoToHandlerBuilding::NextEconomyOrSupportToBuild(const CPlayerDataCityManager& city, int level) {
    // The order of the configuration decides, and the comparison is strict: with 2 allowed at
    // `level`, 1 built makes the kind a candidate and 2 built do not.
    for (const ServerData::CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        if (std::ranges::count(economyOrSupport, kind->Type) > 0 &&
            city.GetBuildingBuiltCount(kind->Id) <
                CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(kind->Id, level))
            return kind->Id;
    return ECityBuildingId::None;
}

// --- the ways

void CGoToHandlerBuilding::ProcessBuildingWithMail(const std::shared_ptr<const IGoToData>& data) {
    const CCityBuildingManager* buildings = RequireCity().BuildingManager();
    const CCityBuildingPackageManager* packages = buildings ? buildings->PackageManager() : nullptr;
    // 0 stands for no package. A missing building or package manager gives 0 as well, and so leads
    // to the explanation.
    const int withMail = packages ? packages->GetBuildingWithAvailablePackage() : 0;
    if (withMail == 0) {
        // No package waits: the help page tells where mail comes from, over whatever is shown.
        goToController->MenuManagerGlobal().OpenDescriptionMenu(CMenuDescriptionKeys::EMenuDescriptionId::CityBuilding,
                                                                false);
        Finish(Result::None);
        return;
    }
    // The switch of mode is asked for only now that there is a building to show. The request comes
    // back through ProcessAction and looks for the package again.
    if (!IsGameModeActive(EGameMode::City, data)) {
        reported = true;
        return;
    }
    // With `false` no window opens; an arrow points at the building's name tag instead.
    Run(OnGoToBuildingOrBuildingsMenu(withMail, false, {}));
}

// Tries four outcomes in a fixed order: claim a finished upgrade, explain that the builders are
// busy, start an upgrade, build something new. If none applies, a tooltip says so.
void CGoToHandlerBuilding::ProcessEconomyOrSupportBuildingUpgrade() {
    const CPlayerDataCityManager& city = CityManager();
    // Comes before the check of the builders, so a finished upgrade is shown even while all of
    // them are busy.
    if (const CPlayerDataBuildingDecorator* ready = city.GetAnyBuildingReadyToClaimLevelUp(economyOrSupport)) {
        Run(OnGoToBuildingOrBuildingsMenu(Uid(*ready), true, {}));
        return;
    }
    if (city.IsMaxBuilderLimitReached()) {
        Refuse(buildersBusyKey);
        return;
    }
    if (const CPlayerDataBuildingDecorator* building = city.GetBuildingForUpgrade(economyOrSupport, true)) {
        // The types matter only if the building is in the stash: the inventory then pulses cards
        // of both types and not just this building's.
        Run(OnGoToBuildingOrBuildingsMenu(Uid(*building), true, {economyOrSupport.begin(), economyOrSupport.end()}));
        return;
    }
    // Reached only when there is nothing to upgrade. It goes by the player's level, which limits
    // how many of each kind may be built.
    const ECityBuildingId toBuild = NextEconomyOrSupportToBuild(city, Progress().Level());
    if (toBuild == ECityBuildingId::None) {
        Refuse(nothingToUpgradeKey);
        return;
    }
    // NextEconomyOrSupportToBuild returns only these two types, so whatever is not Economy belongs
    // on the Support tab.
    const ServerData::CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(toBuild);
    const EBuildingsMenuTab tab =
        kind->Type == ECityBuildingType::Economy ? EBuildingsMenuTab::Economy : EBuildingsMenuTab::Support;
    Run(OnGoToBuildingMenu(tab, toBuild, {}));
}

void CGoToHandlerBuilding::ProcessVehicleBuilding() {
    // Only the lowest building is considered. If it is stashed, the shared routine turns to the
    // inventory tab.
    if (const CPlayerDataBuildingDecorator* lowest = LowestVehicleBuilding(CityManager())) {
        Run(OnGoToBuildingOrBuildingsMenu(Uid(*lowest), true, {}));
        return;
    }
    OrvelEngine::CDebug::LogError("Unable to go to vehicle building, nothing found");
    Finish(Result::None);
}

void CGoToHandlerBuilding::ProcessFactoryWithLowestLevel() {
    const EFactoryBuildingId factory =
        FactoryWithFewestSlots(RequireCity().FactoriesManager(), Progress().LastSeenLevel());
    if (factory != EFactoryBuildingId::None) {
        // The slot is asked to pulse, but OnGoToFactory drops the pulse when even this factory has
        // all 5 slots.
        Run(OnGoToFactory(factory, true, EMaterialId::None, false, EPointAtButtons::None));
        return;
    }
    OrvelEngine::CDebug::LogError("Unable to go to factory building, nothing found");
    Finish(Result::None);
}

void CGoToHandlerBuilding::ProcessHyperloop() {
    // Level 18 itself is enough: at 17 the tooltip names 18, and at 18 the routine starts.
    if (Progress().Level() < HyperloopFromLevel) {
        Refuse(unlockAtKey, std::array{FormatArgument(HyperloopFromLevel)});
        return;
    }
    Run(DOProcessHyperloop());
}

Routine CGoToHandlerBuilding::DOProcessHyperloop() {
    CloseAllMenus();
    co_await WaitSeconds(WaitBeforeCamera);
    // The menu is fetched before it is opened, because its controller knows where the building
    // stands and the camera must go there first.
    auto* menu = CityMenus().GetMenu<CHyperloopMenu>(int(ECityMenuId::Hyperloop));
    if (!menu) {
        Finish(Result::None);
        co_return;
    }
    MoveCityCamera(menu->HyperloopController().BuildingPosition());
    co_await WaitSeconds(WaitAfterCamera);
    CityMenus().OpenMenu<CHyperloopMenu>(int(ECityMenuId::Hyperloop), nullptr, nullptr, true);
    menu->HighlightDispatchButton();
    Finish(Result::None);
}

// Tries the workshop's own way first. When that declines, the request is handled like one for any
// other building.
void CGoToHandlerBuilding::ProcessBasicBuilding(const CGoToBuilding& buildingData) {
    if (const auto* workshop =
            dynamic_cast<const CGoToBuilding::CGoToWorkshop*>(buildingData.GoToSpecialBuilding.get()))
        if (ProcessWorkshop(*workshop))
            return;
    // Closed only after ProcessWorkshop has declined, because that way may use a workshop window
    // that is already open.
    CloseAllMenus();
    // A building that the player owns gets the camera and its window; one that is not owned is
    // shown as a card in the buildings menu.
    if (const CPlayerDataBuildingDecorator* building = CityManager().GetBuilding(buildingData.Building)) {
        Run(OnGoToBuildingOrBuildingsMenu(Uid(*building), true, {}));
        return;
    }
    OpenBuildingsMenuWhenGlobalMenusClosed(buildingData.TabIndex, buildingData.Building);
}

void CGoToHandlerBuilding::OpenBuildingsMenuWhenGlobalMenusClosed(EBuildingsMenuTab tab, ECityBuildingId pulse) {
    CMenuManagerGlobal& global = goToController->MenuManagerGlobal();
    // Captured for the delayed case: if another request starts before the global menus have
    // closed, `open` does nothing.
    const int64_t request = requestNumber;
    const auto open = [this, tab, pulse, request] {
        if (request != requestNumber)
            return;
        std::vector<ECityBuildingId> kinds;
        if (pulse != ECityBuildingId::None)
            kinds.push_back(pulse);
        OpenBuildingsMenu(tab, std::move(kinds), {});
        Finish(Result::None);
    };
    // With no global menu active there may be no closing to wait for, so the menu is opened
    // directly.
    if (!global.IsActive()) {
        open();
        return;
    }
    global.OnLastMenuCloseEnd.AddListener(this, [this, &global, open] {
        // A listener for one closing only; left in place, it would open the buildings menu after
        // later closings too.
        global.OnLastMenuCloseEnd.RemoveListenersOf(*this);
        open();
    });
}

// False means that nothing was reported and the caller must go on. True means that the request has
// ended here or will be ended by the routine that was started.
bool CGoToHandlerBuilding::ProcessWorkshop(const CGoToBuilding::CGoToWorkshop& workshop) {
    const std::vector<EMaterialId>& items = workshop.EvolutionPanelItemsToPulse;
    // An empty list is allowed: the first item is then `None`, and among running merges none
    // counts as helpful.
    const EMaterialId firstItem = items.empty() ? EMaterialId::None : items.front();
    CMenuManagerCity& menus = CityMenus();
    constexpr int detailId = int(ECityMenuId::BuildingDetail);
    // A workshop's window that is open already only turns to its tab.
    if (menus.IsMenuActive(detailId))
        if (CMenuBuildingDetail* detail = menus.GetMenu<CMenuBuildingDetail>(detailId);
            detail && detail->DataConfig() &&
            detail->DataConfig()->Building->CityBuildingId == ECityBuildingId::Workshop) {
            // The tab is changed only if another one is showing. The window stays open and the
            // camera does not move.
            if (detail->ActiveTab() != EBuildingDetailTabId::Workshop)
                detail->ActivateTab(EBuildingDetailTabId::Workshop);
            detail->DoHighlightItemsToMergeInWorkshop(items, false, true);
            Finish(Result::None);
            return true;
        }
    const CCityBuildingManager& buildings = Buildings();
    if (!buildings.HasEvolutionManager())
        return false;
    const CPlayerDataBuildingDecorator* chosen = ChooseWorkshop(CityManager(), buildings.EvolutionManager(), firstItem);
    // A stashed workshop can only come from the fallback in ChooseWorkshop. It is left to the
    // plain way, which leads to the inventory.
    if (!chosen || chosen->IsInStash())
        return false;
    // This too is true only of the fallback, since the search skips workshops in these states. The
    // player is told why, and the request ends.
    if (chosen->IsUpgradeRunning() || chosen->IsReadyForLevelUp()) {
        Refuse(workshopBusyKey);
        return true;
    }
    CloseAllMenus();
    // The id is kept instead of the pointer, because the building may be gone when the camera has
    // arrived.
    const int uid = Uid(*chosen);
    // The action holds its own copy of `items`, as it runs after this call has returned.
    // GoToBuilding reports nothing, so the report is left to OpenWorkshopWindow.
    Run(GoToBuilding(chosen->CenteredPos(), {this, [this, uid, items] { OpenWorkshopWindow(uid, items); }}));
    return true;
}

void CGoToHandlerBuilding::OpenWorkshopWindow(int buildingId, std::vector<EMaterialId> items) {
    // Looked up again by its id, as the waits of the camera lie between the choice and this call.
    const CPlayerDataBuildingDecorator* building = CityManager().GetBuilding(buildingId);
    if (!building || !building->IsConnectedToHighway()) {
        Refuse(noHighwayKey);
        return;
    }
    CMenuManagerCity& menus = CityMenus();
    constexpr int detailId = int(ECityMenuId::BuildingDetail);
    CMenuBuildingDetail* detail = menus.GetMenu<CMenuBuildingDetail>(detailId);
    if (!detail) {
        Finish(Result::None);
        return;
    }
    // The request ends as the window stands open on the workshop's tab with the items pointed at, or when the window
    // will not open.
    const int64_t request = requestNumber;
    // Added before the menu is asked to open, so that the end of the opening cannot be missed.
    detail->OnMenuOpenEnd.AddListener(this, [this, detail, request, items](OrvelEngine::CMenuBase&) {
        detail->OnMenuOpenEnd.RemoveListenersOf(*this);
        if (request != requestNumber)
            return;
        // The tab is checked once more at the end of the opening, since the items can be pointed
        // at only on the workshop's tab.
        if (detail->ActiveTab() != EBuildingDetailTabId::Workshop)
            detail->ActivateTab(EBuildingDetailTabId::Workshop);
        detail->DoHighlightItemsToMergeInWorkshop(items, true, false);
        Finish(Result::None);
    });
    // The choice is handed over before the opening, with `None` for an empty list.
    detail->SetSelectedItemInWorkshop(items.empty() ? EMaterialId::None : items.front());
    const auto onWorkshop = [buildingId](CMenuBuildingDetail* menu) {
        if (!menu)
            return;
        menu->Init(buildingId, true);
        if (menu->ActiveTab() != EBuildingDetailTabId::Workshop)
            menu->ActivateTab(EBuildingDetailTabId::Workshop);
    };
    // Without the removal, the listener would stay behind after a refusal and fire at the next
    // opening of this window. The report follows only if no newer request has begun.
    const auto refused = [this, detail, request] {
        detail->OnMenuOpenEnd.RemoveListenersOf(*this);
        if (request == requestNumber)
            Finish(Result::None);
    };
    menus.OpenMenu<CMenuBuildingDetail>(detailId, {this, onWorkshop}, {this, refused});
}

void CGoToHandlerBuilding::ProcessSpeedupBuilding() {
    // A running upgrade is shown through the building's own window, which the shared routine opens
    // because the building is not yet ready for its level-up.
    if (const CPlayerDataBuildingDecorator* running = CityManager().GetAnyBuildingInProgress()) {
        Run(OnGoToBuildingOrBuildingsMenu(Uid(*running), true, {}));
        return;
    }
    Finish(Result::None);
}

void CGoToHandlerBuilding::ProcessBuildingWithMissingMaterial() {
    const CPlayerDataBuildingDecorator* lacking = CityManager().GetBuildingWithMissingMaterial(true);
    if (!lacking) {
        Finish(Result::None);
        return;
    }
    // No highway check here: the window opens on the building wherever it stands.
    const int uid = Uid(*lacking);
    // The request is reported as soon as the window is asked for. The pointing comes later, at the
    // end of the opening, and is dropped if a new request has started by then.
    Run(GoToBuilding(lacking->CenteredPos(), {this, [this, uid] {
                                                  OpenDetailThen(
                                                      uid, &CMenuBuildingDetail::DoPointAtAdButtonOfMissingMaterial);
                                                  Finish(Result::None);
                                              }}));
}

void CGoToHandlerBuilding::ProcessRecyclationCenter() {
    const CPlayerDataBuildingDecorator* centre = ChooseRecyclingCentre(CityManager());
    if (!centre || centre->IsInStash()) {
        // An owned but stashed centre is looked for in the inventory, and a player without a
        // candidate is sent to the Basic tab. Both kinds are passed on to pulse.
        OpenBuildingsMenu(centre ? EBuildingsMenuTab::Inventory : EBuildingsMenuTab::Basic,
                          {recyclingKinds.begin(), recyclingKinds.end()}, {});
        Finish(Result::None);
        return;
    }
    // Only the city's menus are closed on this way; GoToBuilding closes none itself.
    CityMenus().CloseAllMenus();
    Run(GoToRecyclingCentre(Uid(*centre)));
}

Routine CGoToHandlerBuilding::GoToRecyclingCentre(int buildingId) {
    // The lookup by id is repeated inside the routine, which holds no pointer from its caller.
    const CPlayerDataBuildingDecorator* centre = CityManager().GetBuilding(buildingId);
    if (!centre) {
        Finish(Result::None);
        co_return;
    }
    // No action is passed, because the window is opened below, where its result can go into the
    // report.
    co_await GoToBuilding(centre->CenteredPos(), nullptr);
    // Fetched anew after 0.7 seconds of waiting, as the earlier pointer may no longer be valid.
    centre = CityManager().GetBuilding(buildingId);
    Finish(centre && OpenBuildingUpgradeMenu(*centre) ? Result::None : Result::SimpleTooltipShow);
}

}  // namespace Brinmoor
