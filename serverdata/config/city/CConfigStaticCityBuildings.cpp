/*
 * Holds the table of vehicle buildings, looks buildings up, and works out what a support building
 * adds to its neighbours. The constructor first adds the buildings with their levels and then
 * turns the per-level changes into running totals. The bonus methods read those totals, so they
 * give proper results only after that second step.
 */
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include "engine/base/CMath.h"
#include "serverdata/config/game/CConfigStaticGame.h"

#include <algorithm>

namespace ServerData {

namespace {

// Ties a vehicle building to its transport type and its fixed place. Each id and each type occurs
// in one row, so the table can be searched by either.
struct SVehicleBuilding {
    ECityBuildingId id{};
    ETransportType serves{};
    SInt2 position;
};

// clang-format off
constexpr SVehicleBuilding vehicleBuildingPositions[] = {
    {ECityBuildingId::AirPort,         ETransportType::Air,  {-12, -47}},
    {ECityBuildingId::Seaport,         ETransportType::Sea,  {11, -50}},
    {ECityBuildingId::TrainStation,    ETransportType::Rail, {-20, -33}},
    {ECityBuildingId::TransferStation, ETransportType::Road, {7, -37}},
};
// clang-format on

/// All zero when no row matches.
template <class Key>
SVehicleBuilding FindVehicleBuilding(Key key, Key SVehicleBuilding::* column) {
    const SVehicleBuilding* row = std::ranges::find(vehicleBuildingPositions, key, column);
    return row != std::end(vehicleBuildingPositions) ? *row : SVehicleBuilding();
}

void RequireLevelForEach(std::span<const ECityBuildingId> buildings, std::span<const int> levels) {
    // The bonus methods read both spans with one index, so a shorter list of levels would be read
    // past its end.
    if (buildings.size() != levels.size())
        throw std::invalid_argument(fmt::format("{} levels for {} buildings", levels.size(), buildings.size()));
}

}  // namespace

const CConfigStaticCityBuildingItem* CConfigStaticCityBuildingsBase::GetBuilding(ECityBuildingId buildingId) const {
    return cityBuildings.Find(buildingId);
}

const CConfigStaticCityBuildingItem& CConfigStaticCityBuildingsBase::RequireBuilding(ECityBuildingId buildingId) const {
    return cityBuildings.At(buildingId);
}

SInt2 CConfigStaticCityBuildingsBase::GetVehicleBuildingPosition(ECityBuildingId buildingId) {
    return FindVehicleBuilding(buildingId, &SVehicleBuilding::id).position;
}

ETransportType CConfigStaticCityBuildingsBase::GetTransportType(ECityBuildingId buildingId) {
    return FindVehicleBuilding(buildingId, &SVehicleBuilding::id).serves;
}

ECityBuildingId CConfigStaticCityBuildingsBase::GetBuildingId(ETransportType vehicleType) {
    return FindVehicleBuilding(vehicleType, &SVehicleBuilding::serves).id;
}

EBuildingReward CConfigStaticCityBuildingsBase::GetBoostBaseEffect(EBuildingReward boost) {
    using enum EBuildingReward;
    // Each pair is listed in both directions, so a new boost needs two cases. Kinds without a
    // partner give `None`.
    switch (boost) {
    case BoostPopulation: return Population;
    case Population: return BoostPopulation;
    case BoostPostalPackages: return PostalPackage;
    case PostalPackage: return BoostPostalPackages;
    case BoostPackageCapacity: return PostalPackageCapacity;
    case PostalPackageCapacity: return BoostPackageCapacity;
    default: return None;
    }
}

int CConfigStaticCityBuildingsBase::SpeedupPrice(int seconds) {
    return CConfigStaticGame::SpeedupPriceSegmentGlobal(seconds);
}

int CConfigStaticCityBuildingsBase::GetSupportBuildingBonusPackages(ECityBuildingId buildingId, int buildingLevel,
                                                                    std::span<const ECityBuildingId> affectedBuildings,
                                                                    std::span<const int> affectedLevels) const {
    RequireLevelForEach(affectedBuildings, affectedLevels);
    int packages = 0;
    for (size_t i = 0; i < affectedBuildings.size(); ++i) {
        const CConfigStaticCityBuildingItem& affected = RequireBuilding(affectedBuildings[i]);
        // Buildings of other types add nothing here, whereas the population bonus looks at every
        // affected building. A level that the building lacks counts as 0.
        if (affected.Type == ECityBuildingType::Economy)
            packages += affected.GetTotalOnLevel(EBuildingReward::PostalPackage, affectedLevels[i]);
    }
    const int percent =
        RequireBuilding(buildingId).GetTotalOnLevel(EBuildingReward::BoostPostalPackages, buildingLevel);
    // The percentage is taken once, of the sum, and the fraction is dropped: three buildings with
    // 10 packages each at 15 percent give 450 / 100 = 4, where rounding down one by one would give
    // 3.
    return packages * percent / 100;
}

int CConfigStaticCityBuildingsBase::GetSupportBuildingBonusPopulation(
    ECityBuildingId buildingId, int buildingLevel, std::span<const ECityBuildingId> affectedBuildings,
    std::span<const int> affectedLevels) const {
    RequireLevelForEach(affectedBuildings, affectedLevels);
    const int percent = RequireBuilding(buildingId).GetTotalOnLevel(EBuildingReward::BoostPopulation, buildingLevel);
    // Adding 1 and taking it off again loses bits that the floor below can see, and the server loses the same.
    const double share = CMath::Round(1 + percent / 100.0, 2) - 1;
    int bonus = 0;
    for (size_t i = 0; i < affectedBuildings.size(); ++i) {
        const CConfigStaticCityBuildingItem& affected = RequireBuilding(affectedBuildings[i]);
        // Here each building is rounded down by itself, unlike the packages: at 15 percent, two
        // buildings with 10 people each add 1 + 1 = 2, not 3. The lost bits show with 20 people,
        // where the product falls just short of 3 and adds 2.
        bonus += CMath::FloorToInt(share * affected.GetTotalOnLevel(EBuildingReward::Population, affectedLevels[i]));
    }
    return bonus;
}

CConfigStaticCityBuildingItem& CConfigStaticCityBuildingsBase::AddBuilding(CConfigStaticCityBuildingItem building) {
    // Copied out first, because the arguments of the call below are evaluated in no fixed order
    // and the move may come before the id is read.
    const ECityBuildingId id = building.Id;
    return cityBuildings.Add(id, std::move(building));
}

void CConfigStaticCityBuildingsBase::CalculateTotalRewardsValueForAllBuildings() {
    for (auto& [id, building] : cityBuildings) {
        std::vector<CConfigStaticCityBuildingUpgradeItem>& levels = building.BuildingUpgradeItems;
        // Starts at the second level, since the first has nothing below it, and must go upwards,
        // because each level builds on the finished total of the one before. Changes of 50, 50 and
        // 100 become 50, 100 and 200.
        for (size_t level = 1; level < levels.size(); ++level) {
            // Rewards are matched by place, not by kind. A different order would mix up the kinds,
            // and a level with more rewards than the one below makes `at` throw.
            for (size_t place = 0; place < levels[level].Rewards.size(); ++place)
                levels[level].Rewards[place].CalculateTotalPopulation(levels[level - 1].Rewards.at(place));
        }
    }
}

CConfigStaticCityBuildings::CConfigStaticCityBuildings() {
    // Must come first: levels added after the summing would keep their bare changes as totals.
    AddBuildings();
    CalculateTotalRewardsValueForAllBuildings();
}

}  // namespace ServerData
