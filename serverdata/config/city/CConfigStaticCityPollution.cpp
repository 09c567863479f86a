/*
 * Tells polluting buildings from the rest by the rewards of their first upgrade level alone, so
 * every building that is not a vehicle one needs a config for level 1.
 */
#include "serverdata/config/city/CConfigStaticCityPollution.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

namespace ServerData {

bool CConfigStaticCityPollutionBase::IsGeneratingPollution(ECityBuildingId buildingId) const {
    const CConfigStaticCityBuildingItem& building = CConfigStatic::CityBuildings().RequireBuilding(buildingId);
    // The type is tested first, so the upgrade config of a vehicle building is never read.
    return building.Type != ECityBuildingType::Vehicle &&
           building.GetUpgradeConfigForLevel(1)->GetReward(EBuildingReward::PollutionDecrease).id ==
               EBuildingReward::None;
}

}  // namespace ServerData
