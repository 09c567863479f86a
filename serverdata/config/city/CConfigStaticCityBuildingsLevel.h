/// How many buildings of each kind a player may own at each player level.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/ids/City.h"

#include <vector>

namespace ServerData {

struct CCityBuildingsTotalUpToLevel;

class CConfigStaticCityBuildingsLevelBase {
public:
    /// The level of an entry that holds for every player.
    static constexpr int fromTheStart = -1;

    /// From this player level on, so many more may be owned.
    struct CConfigStaticCityBuildingsLevelItem {
        int BuildingCount = 0;
        int Level = 0;
    };

    struct CConfigStaticCityBuildingLevels {
        std::vector<CConfigStaticCityBuildingsLevelItem> Levels;
        int UnlockLevel = CConfigStaticProfile::MAX_LEVEL;

        void Add(CConfigStaticCityBuildingsLevelItem item);
    };

    int GetBuildingCountOnLevel(ECityBuildingId building, int playerLevel) const;
    /// For a daily building, the level from which it is offered.
    int GetBuildingUnlockLevel(ECityBuildingId id) const;
    /// The next player level that allows more of the building, or the largest `int` when none does.
    int GetNextLevelForBuilding(ECityBuildingId building, int level) const;
    /// What becomes allowed on reaching just this level, in the order of the city-buildings section.
    OrderedMap<ECityBuildingId, int> GetAllBuildingsOnLevel(int level, bool includePremium) const;

protected:
    void AddBuildingForLevel(int level, ECityBuildingId building, int buildingCount);

    OrderedMap<ECityBuildingId, CConfigStaticCityBuildingLevels> buildingsLevelDb;

private:
    const CConfigStaticCityBuildingLevels* FindOrComplain(ECityBuildingId building) const;
};

class CConfigStaticCityBuildingsLevel : public CConfigStaticCityBuildingsLevelBase {
public:
    CConfigStaticCityBuildingsLevel();

    // The design checks, defined in CityDesignChecks.cpp.

    /// Everything that a player of this level may own, but for the vehicle buildings.
    std::vector<CCityBuildingsTotalUpToLevel> GetAllBuildingsUpToLevel(int maxRegionLevel) const;
    void CheckSpaceRequiredByCityBuildingsUpToRegion(ERegion region, bool showListOfBuildings) const;
    /// Prints what each region's buildings can add, if design logging is enabled.
    void CheckTotalPopulationAndPostalPackagesGivenToPlayer(ERegion upToRegion, bool includeDailyBuildings) const;

private:
    struct SStep {
        SStep(int level, int count = 1) : level(level), count(count) {}

        int level;
        int count;
    };

    void AddSteps(ECityBuildingId building, std::initializer_list<SStep> steps);
};

}  // namespace ServerData
