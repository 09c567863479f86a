/// The heaps of waste that appear on the maps: how often and where they do, and what searching one may turn up.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/SMinMax.h"

namespace ServerData {

/// Either a currency, or some material of one difficulty.
struct CWasteDumpRewardConfig {
    ECurrency CurrencyId{};
    EObtainingDifficultyMaterial Material{};
    SMinMax RewardRange;

    /// A new draw on every call, scaled by the region.
    int GetRewardValue(ERegion highestUnlockedRegion) const;

    bool operator==(const CWasteDumpRewardConfig&) const = default;
};

/// The share of the dumps and containers that each area may hold.
class CWasteSpawnRatio {
public:
    NESTED_ENUM(ESpawnRatio, None = 0, City = 1, OldContinent = 2, LatestContinent = 3);

    /// The older continents get what is left, or the city does while there are none.
    CWasteSpawnRatio(float city, float latestContinent);

    /// Whether the area is full. Throws for an area that the player does not have.
    bool MaxAllowedObjectsSpawned(ESpawnRatio id, int currentAmountOfSpawnedObjects, bool hasOldContinents) const;

private:
    // The number of areas.
    static constexpr int indexNoOldContinent = 2;
    static constexpr int indexWithOldContinent = 3;

    OrderedMap<int, OrderedMap<ESpawnRatio, float>> spawnRatios;
};

class CConfigStaticWasteDumpBase {
public:
    /// A reward that is to be more likely is listed several times.
    const std::vector<CWasteDumpRewardConfig>& GetRewards() const { return rewards; }

protected:
    void AddReward(ECurrency id, int min, int max);
    void AddReward(EObtainingDifficultyMaterial difficulty, int min, int max);

private:
    std::vector<CWasteDumpRewardConfig> rewards;
};

class CConfigStaticWasteDump : public CConfigStaticWasteDumpBase {
public:
    static constexpr int RequiredPlayerLevel = 3;
    static constexpr int MaxWasteDumpsPerHour = 12;
    static constexpr int MaxWasteDumpsPerDay = 36;
    static constexpr int MaxActiveWasteDumps = 8;
    static constexpr int WasteDumpsGeneratedFirstTime = 4;
    static constexpr int WasteDumpsToGenerate = 3;
    /// The pause between two generations.
    static constexpr SMinMax NewWasteDumpTimeRangeInSeconds{25, 45};

    const CWasteSpawnRatio SpawnRatio{0.3f, 0.5f};

    CConfigStaticWasteDump();
};

}  // namespace ServerData
