/*
 * Stores the vehicle models and the tables from which their capacities and trip times are worked
 * out. A model's own row gives its type and rarity, and these are the keys into the capacity and
 * multiplier tables. Most list queries pass a test to one shared walk over the models, which keeps
 * the table's order; the query that can draw on an event's crate builds its list separately and
 * reverses it. The constructor fills the tables by rarity and type before it adds the models.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <algorithm>

namespace ServerData {

namespace {

using Item = CConfigStaticVehicleItem;

// The region must match exactly here, while the premium and traffic lists also take models of
// lower regions.
bool IsOfRegion(const Item& vehicle, ERegion region, bool premiumVehicles) {
    return vehicle.Region == region && (premiumVehicles || !vehicle.IsPremium);
}

/// A beginner's trips are shorter.
float BeginnerTravelFactor(int playerProfileLevel, ETutorialState tutorialState) {
    // The tutorial is checked first, so it outweighs the level, and the states must stay in the
    // order in which they are reached. A trip of 100 seconds takes 60 before the material is
    // claimed, then 67 at level 0, and the full 100 from level 1.
    if (tutorialState < ETutorialState::MaterialClaimed)
        return 0.6f;
    return playerProfileLevel < 1 ? 0.67f : 1;
}

}  // namespace

float CConfigStaticVehicleBase::GetTravelTimeMultiplier(EVehicleId id) const {
    // A type without a multiplier would give 0 and so a trip of no time, which is why the
    // constructor sets one for each of the four types.
    return transportTypesTravelMultipliers.ValueOr(GetTransportType(id));
}

int CConfigStaticVehicleBase::GetTravelTime(int64_t travelTime, EVehicleId vehicle) const {
    // Rounds to the nearest second. A float holds whole seconds exactly up to 16,777,216, which is
    // about 194 days.
    return CMath::RoundToInt(GetTravelTimeMultiplier(vehicle) * float(travelTime));
}

int CConfigStaticVehicleBase::GetTravelTime(EMaterialId material, EVehicleId vehicle, int playerProfileLevel,
                                            ETutorialState tutorialState) const {
    const CConfigStaticWorldBuildingItem* source = CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
    if (!source)
        throw std::out_of_range(fmt::format("No world building yields {}", material));
    // The vehicle's multiplier is applied and rounded first, and the beginner's factor is then
    // rounded down. With a multiplier of 1, a source 95 seconds away takes 63 at level 0 after the
    // tutorial step, since 0.67 * 95 is 63.65.
    const int seconds = GetTravelTime(source->TravelTime, vehicle);
    return CMath::FloorToInt(BeginnerTravelFactor(playerProfileLevel, tutorialState) * float(seconds));
}

int CConfigStaticVehicleBase::GetMaxCapacity(ETransportType transportType, ERarity rarity, bool isBoosted) const {
    // A boosted rare model gets 40 + 15 = 55. A rarity without a boost row adds 0.
    const int boost = isBoosted ? boostedCapacityBoostValue.ValueOr(rarity) : 0;
    // Type and rarity are keys here and not sets, so each must be a single value; a missing one
    // throws.
    return maxVehicleCapacities.At(transportType).At(rarity) + boost;
}

int CConfigStaticVehicleBase::GetMaxCapacity(const Item& vehicle) const {
    return GetMaxCapacity(vehicle.Type, vehicle.Rarity, vehicle.IsBoosted);
}

int CConfigStaticVehicleBase::GetMaxCapacity(EVehicleId id) const {
    if (const Item* vehicle = GetVehicle(id))
        return GetMaxCapacity(*vehicle);
    CDebug::LogError(fmt::format("Vehicle with Id {0} doesn't exist", id));
    return 0;
}

// Gives the ids of the models that pass the test, in table order, which seeded draws depend on.
// The template's body is in this source file, which is enough because it is private and called
// only from here.
template <class Test>
std::vector<EVehicleId> CConfigStaticVehicleBase::Select(Test test) const {
    std::vector<EVehicleId> ids;
    for (const auto& [id, vehicle] : allVehicles)
        if (test(vehicle))
            ids.push_back(id);
    return ids;
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(bool premiumVehicles) const {
    return Select([&](const Item& vehicle) { return premiumVehicles || !vehicle.IsPremium; });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(ERegion region, bool premiumVehicles) const {
    return Select([&](const Item& vehicle) { return IsOfRegion(vehicle, region, premiumVehicles); });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(ERegion region, ETransportType transportType,
                                                              bool premiumVehicles) const {
    return Select([&](const Item& vehicle) {
        // The vehicle has one type and the argument may combine several: road and rail together
        // accept a model of either.
        return IsOfRegion(vehicle, region, premiumVehicles) && HasAnyFlag(transportType, vehicle.Type);
    });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(ERegion region, ERarity rarity,
                                                              bool premiumVehicles) const {
    return Select([&](const Item& vehicle) {
        return IsOfRegion(vehicle, region, premiumVehicles) && HasAnyFlag(rarity, vehicle.Rarity);
    });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(ELiveEvent liveEvent) const {
    // Models that belong to no event carry `None` themselves, so without the first check a query
    // for `None` would return all of them instead of nothing.
    return Select([&](const Item& vehicle) { return liveEvent != ELiveEvent::None && vehicle.LiveEvent == liveEvent; });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehicles(ERarity rarity, ERegion region,
                                                              ETransportType transportType, bool allowPremiumVehicles,
                                                              ELiveEvent liveEvent) const {
    std::vector<EVehicleId> ids;
    if (liveEvent == ELiveEvent::None) {
        ids = GetVehicles(region, allowPremiumVehicles);
    } else {
        // The crate alone decides which models are candidates, so region and premium flag play no
        // part on this path. Its ids are copied because the list is filtered and reversed below.
        const auto& inCrate = CConfigStatic::Rewards().GetLiveEventVehicles(liveEvent);
        ids.assign(inCrate.begin(), inCrate.end());
    }
    std::erase_if(ids, [&](EVehicleId id) {
        // Each id in a crate must have a row in the table, otherwise this throws.
        const Item& vehicle = allVehicles.At(id);
        return !HasAnyFlag(rarity, vehicle.Rarity) || !HasAnyFlag(transportType, vehicle.Type);
    });
    // Candidates A, B, C leave as C, B, A. A draw by index would pick another model if this step
    // were dropped.
    std::ranges::reverse(ids);
    return ids;
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehiclesPremium(ERegion maxRegion,
                                                                     const OrderedSet<ELiveEvent>* eventSet) const {
    return Select([&](const Item& vehicle) {
        // Models up to and including `maxRegion` pass. Without a set the event is not looked at,
        // so event models and others pass alike.
        return vehicle.IsPremium && CConfigStatic::Regions().IsRegionBiggerOrEqual(maxRegion, vehicle.Region) &&
               (!eventSet || eventSet->Contains(vehicle.LiveEvent));
    });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehiclesTraffic(ERegion currentRegion,
                                                                     ETransportType transportType,
                                                                     const OrderedSet<EVehicleId>& requiredSet) const {
    return Select([&](const Item& vehicle) {
        const bool isOrdinary = vehicle.LiveEvent == ELiveEvent::None && vehicle.OverrideBundle == EBundleId::None;
        // A required model passes whatever its region, type, event or bundle; the other conditions
        // apply only to the rest. Regions are compared by their enum values, so these must rise in
        // the order of the regions.
        return requiredSet.Contains(vehicle.VehicleId) ||
               (isOrdinary && vehicle.Region <= currentRegion && HasAnyFlag(transportType, vehicle.Type));
    });
}

std::vector<EVehicleId> CConfigStaticVehicleBase::GetVehiclesSpecialBundle() const {
    return Select([](const Item& vehicle) { return vehicle.OverrideBundle != EBundleId::None; });
}

void CConfigStaticVehicleBase::AddBoostedVehicleBoostValue(ERarity rarity, int boostValue) {
    boostedCapacityBoostValue.Add(rarity, boostValue);
}

void CConfigStaticVehicleBase::AddInitialCapacity(ERarity rarity, int value) {
    initialVehiclesCapacities.Add(rarity, value);
}

void CConfigStaticVehicleBase::AddTravelMultiplierForTransportType(ETransportType transportType, float multiplier) {
    transportTypesTravelMultipliers.Add(transportType, multiplier);
}

void CConfigStaticVehicleBase::AddMaxCapacity(ETransportType transportType, ERarity rarity, int maxCapacity) {
    // The lookup creates an empty table at the first row of a transport type, so types can be
    // added in any order.
    if (OrderedMap<ERarity, int>& capacities = maxVehicleCapacities[transportType]; !capacities.Contains(rarity))
        capacities.Add(rarity, maxCapacity);
}

void CConfigStaticVehicleBase::AddVehicle(const Item& vehicle) {
    // A second row with the same id is dropped without a message, and the model keeps its first
    // values.
    if (!allVehicles.Contains(vehicle.VehicleId))
        allVehicles.Add(vehicle.VehicleId, vehicle);
}

CConfigStaticVehicle::CConfigStaticVehicle() {
    struct Capacities {
        ERarity rarity;
        int initial, max, boost;
    };
    // clang-format off
    static constexpr Capacities capacities[] = {
        // rarity            initial max boost
        {ERarity::Common,    4,      20, 10},
        {ERarity::Uncommon,  6,      30, 10},
        {ERarity::Rare,      8,      40, 15},
        {ERarity::Epic,      10,     50, 20},
        {ERarity::Legendary, 14,     60, 20},
    };
    // clang-format on
    for (const Capacities& row : capacities) {
        // The boost is stored as an addition to the maximum, not as a new maximum.
        AddBoostedVehicleBoostValue(row.rarity, row.boost);
        AddInitialCapacity(row.rarity, row.initial);
    }

    using enum ETransportType;
    for (const ETransportType type : {Road, Rail, Air, Sea}) {
        // The maximum depends on rarity alone at present, so the same five values are stored under
        // each type, 20 entries in all.
        for (const Capacities& row : capacities)
            AddMaxCapacity(type, row.rarity, row.max);
        // A multiplier of 1 leaves the travel time as it is.
        AddTravelMultiplierForTransportType(type, 1);
    }

    AddModels();
}

}  // namespace ServerData
