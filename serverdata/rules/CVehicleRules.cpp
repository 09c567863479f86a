/*
 * Computes vehicle and workshop figures by passing level, stars and region to the configuration.
 * The methods keep no state and return each result for the caller to store. The two trip rules
 * share one unlock level, so wear and use counts start together.
 */
#include "serverdata/rules/CVehicleRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleEvolution.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"

namespace ServerData {

int CVehicleRules::EvolutionCapacityBonus(int stars) {
    // The range starts at star 1, so a vehicle without stars has no range to sum and gets 0.
    return stars <= 0 ? 0 : CConfigStatic::VehicleEvolution().GetCapacityBonusRange(1, stars);
}

int CVehicleRules::MaxVehiclesInAction(ETransportType type, int buildingLevel) {
    const ECityBuildingId buildingId = CConfigStaticCityBuildingsBase::GetBuildingId(type);
    const CConfigStaticCityBuildingItem* building = CConfigStatic::CityBuildings().GetBuilding(buildingId);
    // A missing building and a level without an upgrade entry both end in 0 vehicles.
    const CConfigStaticCityBuildingUpgradeItem* upgrade =
        building ? building->GetUpgradeConfigForLevel(buildingLevel) : nullptr;
    return upgrade ? upgrade->GetReward(EBuildingReward::MaxVehiclesInAction).TotalValueOnLevel : 0;
}

int64_t CVehicleRules::MergingDuration(int stars, int workshopLevel) {
    const double multiplier = CConfigStaticMergingBase::GetMergingSpeedMultiplier(workshopLevel);
    // Divided as doubles and then cut: 100 seconds at a multiplier of 1.5 give 66.
    return int64_t(double(CConfigStatic::Merging().GetMergingDuration(stars)) / multiplier);
}

double CVehicleRules::ReliabilityAfterTrip(double reliability, int stars, ERegion vehicleRegion,
                                           bool isGoingForMaterial, EContractType contractType, int playerLevel) {
    if (playerLevel < CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel())
        return reliability;
    // This loss does not know the stars yet; they enter in the call that lowers the reliability.
    const double loss = CConfigStaticVehicleReliability::GetReliabilityDecreaseAmountPerTrip(
        vehicleRegion, isGoingForMaterial, contractType);
    return CConfigStatic::VehicleEvolution().GetDecreasedReliability(reliability, stars, loss);
}

int CVehicleRules::UsesAfterTrip(int uses, int playerLevel) {
    return playerLevel >= CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel() ? uses + 1 : uses;
}

}  // namespace ServerData
