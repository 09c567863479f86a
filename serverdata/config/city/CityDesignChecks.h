/// The report on how much ground the city's buildings need, for whoever tunes the tables.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/SInt2.h"

#include <vector>

namespace ServerData {

struct CConfigStaticCityBuildingItem;
struct CConfigStaticDailyBuilding;

/// How many of one building a player may own by some level.
struct CCityBuildingsTotalUpToLevel {
    ECityBuildingId Building{};
    /// `DailyDeal` when the count is that of the building's daily offer.
    EPremiumBuildingType PremiumBuildingType{};
    int BuildingCount = 0;
    /// Zero until the space has been calculated.
    SInt2 BuildingSize;

    const CConfigStaticCityBuildingItem& StaticCfgCityBuilding() const;
    const CConfigStaticDailyBuilding* StaticCfgDailyBuilding() const;
    int Space() const { return BuildingCount * BuildingSize.x * BuildingSize.y; }
    std::string ToString() const;
};

struct CCityBuildingsUpToRegionTotal {
    ERegion UpToRegion{};
    std::vector<CCityBuildingsTotalUpToLevel> ValidBuildings;
};

class CCityBuildingsSpace {
public:
    CCityBuildingsSpace(ERegion upToRegion, std::vector<CCityBuildingsTotalUpToLevel> totalBuildings)
        : validBuildings{upToRegion, std::move(totalBuildings)} {}

    void StartOutput() const;
    void DoOutput(bool includePremium, int maxRegionLevel);
    void DoOutputListOfBuildings() const;
    void EndOutput() const;

private:
    struct STotalSpace {
        int cells = 0;
        bool hasAnyPremiumBuildings = false;
    };

    STotalSpace CalculateTotalSpace(bool includePremium, int maxRegionLevel);

    CCityBuildingsUpToRegionTotal validBuildings;
};

}  // namespace ServerData
