/*
 * Reckons trip ends, loads and the story that guards a building, from the arguments and the static
 * configuration alone, so equal inputs and tables give equal results.
 */
#include "serverdata/rules/CDispatchTrips.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <algorithm>

namespace ServerData {

int64_t CDispatchTrips::ContractTripCompletion(int64_t start, int64_t contractTravelTime, EVehicleId vehicle) {
    return start + CConfigStatic::Vehicles().GetTravelTime(contractTravelTime, vehicle);
}

int64_t CDispatchTrips::MaterialTripCompletion(int64_t start, EMaterialId material, EVehicleId vehicle, int playerLevel,
                                               ETutorialState tutorialState) {
    return start + CConfigStatic::Vehicles().GetTravelTime(material, vehicle, playerLevel, tutorialState);
}

EStoryContract CDispatchTrips::StoryOpening(EWorldBuildingId site) {
    const CConfigStaticStoryContractItem* story =
        CConfigStatic::StoryContracts().GetStoryContractWithFinalRewardAsWorldBuilding(site);
    // No story found means that nothing guards the site.
    return story ? story->StoryContract : EStoryContract::None;
}

int CDispatchTrips::ContractTripLoad(int missing, int inWarehouse, int vehicleCapacity) {
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // does not allow. Missing 50, with 30 in the warehouse and room for 40, loads 30.
    const int available = std::clamp(inWarehouse, 0, std::max(vehicleCapacity, 0));
    return std::clamp(missing, 0, available);
}

}  // namespace ServerData
