/// Which buildings pollute the city, and by how much.
#pragma once

#include "serverdata/config/ids/City.h"

namespace ServerData {

class CConfigStaticCityPollutionBase {
public:
    /// All do but the vehicle buildings and those that clean up. Throws for an id without a building.
    bool IsGeneratingPollution(ECityBuildingId buildingId) const;
};

class CConfigStaticCityPollution : public CConfigStaticCityPollutionBase {};

}  // namespace ServerData
