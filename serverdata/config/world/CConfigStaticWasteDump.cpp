/*
 * Works out what searching a waste dump pays, and when an area of the map has its fill of objects.
 * The possible rewards form a list in which repeats serve as weights; an entry draws its amount
 * and scales it by region only when asked. Spawning is limited separately, by shares of a total
 * that counts dumps and containers together.
 */
#include "serverdata/config/world/CConfigStaticWasteDump.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"

namespace ServerData {

int CWasteDumpRewardConfig::GetRewardValue(ERegion highestUnlockedRegion) const {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    const int drawn = RewardRange.Value();
    if (CurrencyId != ECurrency::None)
        return regions.GetModifiedCurrency({CurrencyId, drawn}, highestUnlockedRegion, false).Value;
    // Rounded up, unlike currency: in Region2 a draw of 7 gives 7 * 1.2 = 8.4, so 9 of a material,
    // but 7 * 1.5 = 10.5, so 10 of soft currency.
    return CMath::CeilToInt(float(drawn) * regions.GetRegionMaterialIncomeMod(highestUnlockedRegion));
}

CWasteSpawnRatio::CWasteSpawnRatio(float city, float latestContinent) {
    using enum ESpawnRatio;
    // With 0.3 and 0.5 the city gets 0.5 while there are no older continents; once there are, the
    // shares are 0.3, 0.5 and 0.2.
    spawnRatios.Add(indexNoOldContinent, {{City, 1 - latestContinent}, {LatestContinent, latestContinent}});
    spawnRatios.Add(indexWithOldContinent,
                    {{City, CMath::Clamp01(city)},
                     {LatestContinent, city + latestContinent < 1 ? CMath::Clamp01(latestContinent) : 0},
                     {OldContinent, CMath::Clamp01(1 - city - latestContinent)}});
}

bool CWasteSpawnRatio::MaxAllowedObjectsSpawned(ESpawnRatio id, int currentAmountOfSpawnedObjects,
                                                bool hasOldContinents) const {
    constexpr float allObjects =
        CConfigStaticWasteDump::MaxActiveWasteDumps + CConfigStaticWasteContainer::MaxActiveWasteContainers;
    const float share = spawnRatios.At(hasOldContinents ? indexWithOldContinent : indexNoOldContinent).At(id);
    // Of 8 + 5 = 13 objects, 3 in the city make 0.23, which is within its share of 0.3; 4 make
    // 0.31, and the city is full.
    return share < float(currentAmountOfSpawnedObjects) / allObjects;
}

void CConfigStaticWasteDumpBase::AddReward(ECurrency id, int min, int max) {
    rewards.push_back({.CurrencyId = id, .RewardRange = {min, max}});
}

// CurrencyId keeps its default here; GetRewardValue tells the two kinds of reward apart by that
// field alone.
void CConfigStaticWasteDumpBase::AddReward(EObtainingDifficultyMaterial difficulty, int min, int max) {
    rewards.push_back({.Material = difficulty, .RewardRange = {min, max}});
}

CConfigStaticWasteDump::CConfigStaticWasteDump() {
    using enum ECurrency;
    using Goods = EObtainingDifficultyMaterial;

    const auto add = [this](int times, auto what, int min, int max) {
        for (int i = 0; i < times; ++i)
            AddReward(what, min, max);
    };
    add(7, SoftCurrency, 5, 10);
    add(2, SoftCurrency, 5, 20);
    add(1, SoftCurrency, 5, 30);
    add(2, SoftKey, 1, 5);
    add(1, CommonScrew, 1, 5);
    add(1, UncommonScrew, 1, 4);
    add(1, RareScrew, 1, 3);
    add(1, EpicScrew, 1, 2);
    add(1, LegendaryScrew, 1, 1);
    // Each block adds 10 entries, so 30 for materials stand beside the 17 for currencies above.
    // Raw alone has 15 of the 47.
    for (int block = 0; block < 3; ++block) {
        add(2, Goods::Easy, 5, 10);
        add(3, Goods::Raw, 5, 15);
        add(2, Goods::Raw, 5, 20);
        add(2, Goods::Medium, 2, 6);
        add(1, Goods::Hard, 1, 5);
    }
}

}  // namespace ServerData
