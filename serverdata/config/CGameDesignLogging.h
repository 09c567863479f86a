/// Figures for whoever tunes the tables, printed to the log. The game itself calls none of the reports.
#pragma once

#include "serverdata/config/ids/Regions.h"

namespace ServerData {

class CGameDesignLogging {
public:
    /// The reports on the city's population and on the waste containers print nothing unless this is set.
    static inline bool Enable = false;
    static bool IsEnable() { return Enable; }

    static void Check();
    static void CheckCityPerRegion(ERegion upToRegion);
    static void CheckLuckyWheel();
    static void CheckGlobalSpeedUp();
    static void LogScrewsHcPrice();
    static void CheckWasteContainers();
    static void CheckWarehouseLevelInfo();
    static void GetTotalAmountsOfBoxesNeededToDropAllVehiclesUpToRegion(ERegion region);
    static void GetTotalRewardsFromStoryContractsUpToRegion(ERegion region);
    static void GetTotalSpaceOccupiedByCityBuildingsUpToRegion(ERegion region, bool showListOfBuildings);
    static void CheckSupportBuildingsByKpi();
    static void CheckLandPrice();
};

}  // namespace ServerData
