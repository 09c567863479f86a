// Upgrading, repairing and evolving vehicles, and the workshop's merges: each request is checked whole against the
// stored player before anything changes, and reaches the numbers that the client predicted.

#include "server/CHitHandlers.h"
#include "server/contracts/CStoryProgressionCount.h"
#include "server/events/CServerChallenges.h"
#include "server/player/CPlayerSession.h"
#include "server/player/CTutorialMoves.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "serverdata/protocol/messages/Vehicles.h"
#include "serverdata/rules/CVehicleRules.h"

#include <algorithm>

namespace LocalServer {
namespace {

// Gives a pointer into the stored list itself, so a change through it changes the player's
// vehicle. Null means either that the player has no vehicle list or that the id is not in it, and
// the callers check for it before use.
CVehicleItemDto* FindVehicle(CTransportUserInfoDto& state, EVehicleId id) {
    if (!state.Vehicles)
        return nullptr;
    auto& vehicles = state.Vehicles->Vehicles;
    const auto found = std::ranges::find(vehicles, id, &CVehicleItemDto::Id);
    return found != vehicles.end() ? &*found : nullptr;
}

/// The region of the vehicle's trips and upgrades: a premium vehicle serves the region it was obtained for.
ERegion VehicleRegion(const CVehicleItemDto& vehicle, const CConfigStaticVehicleItem& item) {
    // For a vehicle that is not premium this ignores OverrideRegion even when it is set, unlike
    // RepairRegion below, which takes the override whenever there is one. The two can therefore
    // name different regions for the same vehicle.
    return item.IsPremium ? vehicle.OverrideRegion : item.Region;
}

/// The region whose repair count prices the vehicle's repair.
ERegion RepairRegion(const CVehicleItemDto& vehicle, const CConfigStaticVehicleItem& item) {
    return vehicle.OverrideRegion != ERegion::None ? vehicle.OverrideRegion : item.Region;
}

// Finds the player's entry for the region, or appends a fresh one on first use, so a caller never
// has to handle a missing region. Progress must be there already. Appending may move the entries,
// so a reference from an earlier call must not be kept across a call for another region.
CPlayerRegionDataDto& RegionData(CTransportUserInfoDto& state, ERegion region) {
    auto& regions = state.Progress->RegionData;
    const auto found = std::ranges::find(regions, region, &CPlayerRegionDataDto::Region);
    if (found != regions.end())
        return *found;
    return regions.emplace_back(CPlayerRegionDataDto{.Region = region});
}

/// The costs of the vehicle's next capacity step; none at its greatest capacity.
std::optional<std::vector<SCurrency>> NextUpgradeCosts(const CVehicleItemDto& vehicle,
                                                       const CConfigStaticVehicleItem& item) {
    // The price is looked up for the capacity one above the current one, and at the greatest
    // capacity there is no such step to look up.
    if (vehicle.CurrentCapacity >= CConfigStatic::Vehicles().GetMaxCapacity(item))
        return std::nullopt;
    const CConfigStaticVehicleUpgradeItem price = CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
        item.Rarity, vehicle.CurrentCapacity + 1, VehicleRegion(vehicle, item));
    std::vector<SCurrency> costs{{ECurrency::SoftCurrency, price.SoftCurrency}, price.BasicScrews};
    // Some steps ask for a second kind of screw. An id of None marks a step that has no such cost,
    // so it is left out of the list.
    if (price.SecondaryScrew.Id != ECurrency::None)
        costs.push_back(price.SecondaryScrew);
    return costs;
}

/// Whether the balance pays for one more step of the vehicle.
bool CanPayNextUpgrade(CPlayerSession& session, EVehicleId id) {
    // The answer is also false for a vehicle at its greatest capacity and for one the player does
    // not own. Upgrade relies on the first of these to end its tutorial when the vehicle is full.
    const CVehicleItemDto* vehicle = FindVehicle(session.State(), id);
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(id);
    if (!vehicle || !item)
        return false;
    const auto costs = NextUpgradeCosts(*vehicle, *item);
    return costs && std::ranges::all_of(*costs, [&](const SCurrency& cost) {
               return cost.Id == ECurrency::None || session.Balance(cost.Id) >= cost.Value;
           });
}

/// The level and the story contract from which the vehicle-upgrade tutorial leads the player.
bool CanStartUpgradeTutorial(const CTransportUserInfoDto& state) {
    constexpr int tutorialLevel = 4;
    // Both conditions must hold: the level alone is not enough without the completed bridge
    // contract, and a player without any story contracts does not qualify.
    return state.Progress->Level >= tutorialLevel && state.StoryContracts &&
           std::ranges::count(state.StoryContracts->CompletedContracts, EStoryContract::Region1_BuildBridgeRight) > 0;
}

// Applies the records in order, charging and raising the capacity step by step, then adds up the
// total, settles the tutorial and answers with the same records. An empty request is refused.
CHitVehicleUpgradeResponse Upgrade(CRequestContext& context, const CHitVehicleUpgradeRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (request.Records.empty() || !state.Progress)
        return session.Refuse(EErrorState::InternalHitError);
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    int upgrades = 0;
    // Records are applied one at a time, in the client's order, each step at the price of the capacity it reaches.
    for (const CHitVehicleUpgradeRecord& record : request.Records) {
        CVehicleItemDto* vehicle = FindVehicle(state, record.VehicleId);
        const CConfigStaticVehicleItem* item = vehicles.GetVehicle(record.VehicleId);
        // The count is compared with the room left, so the sum of capacity and count is never
        // formed and a huge count cannot overflow it. With a greatest capacity of 10 and a current
        // one of 7, a count of 3 passes and 4 is refused. A second record for the same vehicle is
        // measured against the capacity that the first one already raised.
        if (!vehicle || !item || record.UpgradeCounts <= 0 ||
            record.UpgradeCounts > vehicles.GetMaxCapacity(*item) - vehicle->CurrentCapacity)
            return session.Refuse(EErrorState::InternalHitError);
        for (int step = 0; step < record.UpgradeCounts; ++step) {
            // Looked up anew in every pass, because the increment below changes the capacity it
            // depends on. Three steps from capacity 5 pay the prices of 6, 7 and 8.
            const CConfigStaticVehicleUpgradeItem price = CConfigStatic::VehicleUpgrades().GetVehicleUpgrade(
                item->Rarity, vehicle->CurrentCapacity + 1, VehicleRegion(*vehicle, *item));
            std::vector<SCurrency> costs{{ECurrency::SoftCurrency, price.SoftCurrency}, price.BasicScrews};
            if (price.SecondaryScrew.Id != ECurrency::None)
                costs.push_back(price.SecondaryScrew);
            if (!session.Spend(costs, ESpendCurrencySource::None))
                return session.Refuse(EErrorState::InternalHitError);
            // Raised only after the step is paid, and before the counts below, which compare the
            // new capacity with the greatest one.
            ++vehicle->CurrentCapacity;
            // Each step counts, as the client counts each tap.
            Challenges::Count(session, EChallengeId::UpgradeAnyVehicle, 1);
            CStoryProgressionCount story(session);
            story.Add(EStoryProgressionRequirement::UpgradeAnyVehicle, 1);
            // Only the step that arrives at the greatest capacity counts here. The check on the
            // record keeps a full vehicle from taking another step, so it cannot count twice.
            if (vehicle->CurrentCapacity == vehicles.GetMaxCapacity(*item))
                story.Add(EStoryProgressionRequirement::UpgradeVehicleToMaxLevel, 1);
        }
        // Adds steps and not records: two records of 2 and 3 steps raise the player's total by 5.
        upgrades += record.UpgradeCounts;
        session.ChangedVehicle(vehicle->Id);
    }
    state.Progress->AllVehicleUpgradesCount += upgrades;
    // The vehicle-upgrade tutorial ends once its vehicle has nothing more that the player can pay for. The client may
    // send the upgrades of several vehicles together, the tutorial's among them anywhere: each is judged.
    const bool anyLeftUnpayable = std::ranges::any_of(request.Records, [&](const CHitVehicleUpgradeRecord& record) {
        // Runs after all records are paid, so it judges by the balance that is left. A vehicle
        // that has reached its greatest capacity counts as unpayable too.
        return !CanPayNextUpgrade(session, record.VehicleId);
    });
    // Both None and Started are tried as the state to leave, so the tutorial can also end for a
    // player whose state was never set to Started.
    if (CanStartUpgradeTutorial(state) && anyLeftUnpayable)
        for (const ETutorialStateVehicleUpgrade from :
             {ETutorialStateVehicleUpgrade::None, ETutorialStateVehicleUpgrade::Started})
            TutorialMoves::Move(state, from, ETutorialStateVehicleUpgrade::Done);
    CHitVehicleUpgradeResponse response;
    response.Records = request.Records;
    response.AllVehicleUpgradesCount = state.Progress->AllVehicleUpgradesCount;
    response.Currencies = session.Finish();
    return response;
}

// Prices the repair by the repairs counted so far, takes the currency and the materials, restores
// the vehicle and only then counts this repair.
CHitRepairVehicleResponse Repair(CRequestContext& context, const CHitRepairVehicleRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CVehicleItemDto* vehicle = FindVehicle(state, request.Id);
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(request.Id);
    // The profile is required because its GlobalSeed goes into the price, and Progress because it
    // holds the repair counts. A vehicle that does not need repair is refused, so nothing is paid
    // for it.
    if (!vehicle || !item || !state.Progress || !state.Profile || !CVehicleRules::NeedsRepair(vehicle->Reliability))
        return session.Refuse(EErrorState::InternalHitError);
    // This region sets the price, while the repair is counted further down in the one from
    // VehicleRegion. For a vehicle that is not premium but has an override, these differ, so one
    // lookup cannot stand in for the other.
    const ERegion priceRegion = RepairRegion(*vehicle, *item);
    // The count is read before this repair is added. When both regions are the same and it stands
    // at 3, the price is that for 3 and the count is 4 afterwards.
    const SVehicleRepairPrice price = CConfigStatic::VehicleReliability().GetRepairPrice(
        RegionData(state, priceRegion).VehicleRepairsCount, vehicle->Id, priceRegion, state.Profile->GlobalSeed);
    // A price may consist of materials alone, in which case the currency id is None and nothing is
    // spent here.
    if (price.StaticCurrencyPrice.Id != ECurrency::None &&
        !session.Spend(price.StaticCurrencyPrice, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    for (const SMaterialToRepair& material : price.Materials)
        if (!session.TakeMaterial({material.Material, material.Count}, ESpendMaterialSource::RepairVehicle))
            return session.Refuse(EErrorState::InternalHitError);
    // A repair is always complete: the reliability becomes 1 however low it was.
    vehicle->Reliability = 1;
    // May append an entry for a region that had none. The reference stays good to the end of the
    // method, as RegionData is not called again.
    CPlayerRegionDataDto& counted = RegionData(state, VehicleRegion(*vehicle, *item));
    ++counted.VehicleRepairsCount;
    session.ChangedVehicle(vehicle->Id);
    CHitRepairVehicleResponse response;
    // The response gets its own copies of the vehicle and the region, so they must be made after
    // the reliability and the count have changed.
    response.VehicleData = std::make_shared<CVehicleItemDto>(*vehicle);
    response.ModifiedRegionData = std::make_shared<CPlayerRegionDataDto>(counted);
    response.ModifiedDataDto = session.Finish();
    return response;
}

// Adds one star to a vehicle for coins and evolution parts.
CHitEvolveVehicleResponse Evolve(CRequestContext& context, const CHitEvolveVehicleRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CVehicleItemDto* vehicle = FindVehicle(state, request.VehicleId);
    const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(request.VehicleId);
    // Only a vehicle at its greatest capacity can evolve, and only while it is below the greatest
    // number of stars, so the star looked up below never exceeds MaxStarsCount.
    if (!vehicle || !item || !state.Progress ||
        state.Progress->Level < CConfigStaticVehicleEvolution::MinEvolutionLevel ||
        vehicle->CurrentCapacity != CConfigStatic::Vehicles().GetMaxCapacity(*item) ||
        vehicle->StarsCount >= CConfigStaticMerging::MaxStarsCount)
        return session.Refuse(EErrorState::InternalHitError);
    // The star being reached, not the one held, selects both the part and the price: a vehicle
    // with 2 stars pays for star 3.
    const int star = vehicle->StarsCount + 1;
    const SMaterial part{CConfigStaticVehicleEvolutionBase::GetRequiredMaterial(item->Type, star),
                         CConfigStaticVehicleEvolution::RequiredEvolveMaterialCount};
    // The coins are asked for first, and if they cannot be spent the parts are not touched.
    if (!session.Spend({ECurrency::SoftCurrency, CConfigStatic::VehicleEvolution().GetRequiredSoftCurrency(star)},
                       ESpendCurrencySource::None) ||
        !session.TakeMaterial(part, ESpendMaterialSource::EvolveVehicle))
        return session.Refuse(EErrorState::InternalHitError);
    // The capacity is left as it is, so the vehicle still meets the capacity condition for its
    // next star.
    vehicle->StarsCount = star;
    session.ChangedVehicle(vehicle->Id);
    Challenges::Count(session, EChallengeId::EvolveVehicle, 1);
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::EvolveVehicle, 1);
    CHitEvolveVehicleResponse response;
    response.ModifiedData = session.Finish();
    return response;
}

/// The player's workshop with that uid, placed in the city.
const CPlayerDataBuildingDto* FindWorkshop(const CTransportUserInfoDto& state, int uid) {
    // The uid comes from the request and could belong to any building, so the kind is checked as
    // well. A workshop in the stash does not count.
    for (const CPlayerDataBuildingDto& building : state.City->Buildings)
        if (building.BuildingId == uid && building.CityBuildingId == ECityBuildingId::Workshop && !building.IsInStash)
            return &building;
    return nullptr;
}

// Creates the empty record on first use. After this call state.EvolutionMerge is set, which is why
// the merge handlers can dereference it for their responses without a check.
std::vector<CPlayerDataEvolutionItemMergeDto>& RunningMerges(CTransportUserInfoDto& state) {
    if (!state.EvolutionMerge)
        state.EvolutionMerge = std::make_shared<CPlayerDataEvolutionMergeDto>();
    return state.EvolutionMerge->RunningMerges;
}

// Takes the items and the coins at once and leaves a running merge in the workshop, which
// ClaimMerge later turns into the made item.
CHitStartEvolutionItemMergeResponse StartMerge(CRequestContext& context,
                                               const CHitStartEvolutionItemMergeRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    const CPlayerDataBuildingDto* workshop = FindWorkshop(state, request.BuildingId);
    auto& merges = RunningMerges(state);
    // What the merge makes is named, so the items that go in are those one tier below.
    const int made = merging.GetStarsCount(request.MaterialToMerge);
    // A tier below 2 has nothing beneath it to be made from. A workshop runs one merge at a time,
    // and ClaimMerge depends on that, since it finds the merge by the workshop alone.
    if (!workshop || made < 2 ||
        std::ranges::count(merges, request.BuildingId, &CPlayerDataEvolutionItemMergeDto::WorkshopGuid) > 0)
        return session.Refuse(EErrorState::InternalHitError);
    // Price and duration go by the tier that goes in: making an item of 3 stars uses the figures
    // for 2.
    const int stars = made - 1;
    const EMaterialId source = CConfigStaticMergingBase::GetEvolutionItemOneTierLower(request.MaterialToMerge);
    if (!session.Spend({ECurrency::SoftCurrency, merging.GetRequiredSoftCurrency(stars)}, ESpendCurrencySource::None) ||
        !session.TakeMaterial({source, CConfigStaticMerging::ItemsRequiredToMerge}, ESpendMaterialSource::None))
        return session.Refuse(EErrorState::InternalHitError);
    // The finish is fixed here from the server's clock and the workshop's level at the start, so a
    // later change of level does not alter a running merge.
    merges.push_back({.CompletionTime = session.Now() + CVehicleRules::MergingDuration(stars, workshop->Level),
                      .WorkshopGuid = request.BuildingId,
                      .MaterialId = request.MaterialToMerge});
    CHitStartEvolutionItemMergeResponse response;
    response.RunningMerges = std::make_shared<CPlayerDataEvolutionMergeDto>(*state.EvolutionMerge);
    response.ModifiedData = session.Finish();
    return response;
}

// Ends a workshop's merge, either when its time is up or earlier for hard currency, and hands over
// the item.
CHitClaimEvolutionItemMergeResponse ClaimMerge(CRequestContext& context,
                                               const CHitClaimEvolutionItemMergeRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    auto& merges = RunningMerges(state);
    const auto merge = std::ranges::find(merges, request.BuildingId, &CPlayerDataEvolutionItemMergeDto::WorkshopGuid);
    if (merge == merges.end())
        return session.Refuse(EErrorState::InternalHitError);
    // Time left by the server's clock, negative once the merge is done. Only a claim without a
    // speed-up is judged by it.
    const int64_t secondsLeft = merge->CompletionTime - session.Now();
    // The client's clock may run a little ahead of ours when its timer tells the player that the item is ready.
    if (!request.IsSpeedup && secondsLeft > ClientTimeToleranceSeconds)
        return session.Refuse(EErrorState::InternalHitError);
    // The speed-up costs what the client showed at the tap: the time left by its clock, which may be off by the
    // tolerance. By ours the price could fall in another segment, and the two wallets would differ.
    if (request.IsSpeedup && !session.IsPlausibleClientTime(request))
        return session.Refuse(EErrorState::InternalHitError);
    // With completion at 1000 and a client time of 940, 60 seconds are priced. At zero or below,
    // the speed-up is free, as the merge was already done by the client's clock.
    const int64_t secondsLeftForClient = merge->CompletionTime - request.ClientTime;
    if (request.IsSpeedup && secondsLeftForClient > 0 &&
        !session.Spend({ECurrency::HardCurrency, CConfigStaticMerging::GetSpeedupPrice(secondsLeftForClient)},
                       ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    // The item goes into the warehouse, which the client does not let overflow either.
    if (!CWarehouse::HasRoomFor(state, CConfigStaticMerging::FinalAmountOfItemsAfterMerge))
        return session.Refuse(EErrorState::InternalHitError);
    // Copied first, because erasing the entry makes the iterator invalid. The erasure also frees
    // the workshop for its next merge.
    const EMaterialId made = merge->MaterialId;
    merges.erase(merge);
    if (!session.AddMaterial({made, CConfigStaticMerging::FinalAmountOfItemsAfterMerge}, ESpendMaterialSource::None))
        return session.Refuse(EErrorState::InternalHitError);
    CStoryProgressionCount(session).Add(EStoryProgressionRequirement::MergeEvolutionItem, 1);
    Challenges::Count(session, EChallengeId::MergeEvolutionItem, 1);
    CHitClaimEvolutionItemMergeResponse response;
    response.RunningMerges = std::make_shared<CPlayerDataEvolutionMergeDto>(*state.EvolutionMerge);
    response.ModifiedData = session.Finish();
    return response;
}

// Ties each request type to its function. The functions are local to this file, so a new one is
// reached only once it is added here.
void AddVehicleHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitVehicleUpgradeRequest>(Upgrade);
    handlers.Add<CHitRepairVehicleRequest>(Repair);
    handlers.Add<CHitEvolveVehicleRequest>(Evolve);
    handlers.Add<CHitStartEvolutionItemMergeRequest>(StartMerge);
    handlers.Add<CHitClaimEvolutionItemMergeRequest>(ClaimMerge);
}
REGISTER_HANDLERS(AddVehicleHandlers);

}  // namespace
}  // namespace LocalServer
