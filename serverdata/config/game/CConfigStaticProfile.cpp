/*
 * Builds two tables once, at construction, and answers from them afterwards: a reward for each
 * player level from 2 to 399, with one shared endgame reward beyond, and the 55 levels of the
 * warehouse. Both are written as single entries and as runs that the protected Add methods expand.
 * A warehouse level gets its number from its place in the table, so the order of those calls is
 * part of the data. Experience amounts are not stored but computed from the level on each call.
 */
#include "serverdata/config/game/CConfigStaticProfile.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <algorithm>

namespace ServerData {

namespace {

constexpr int evolutionUnlockLevel = 68;
constexpr int capacityPerWarehouseLevel = 100;

// Rounds to the nearest multiple: 6666 with a step of 100 becomes 66.66, then 67, then 6700. An
// exact half goes the way CMath::Round sends it.
int RoundToMultiple(int value, int step) {
    return CMath::FloorToInt(CMath::Round(static_cast<double>(value) / step, 0) * step);
}

/// `perLevel` for each level, times a factor that grows with the square of the level.
int GetXpOnCurve(int level, double flatness, double perLevel) {
    // At level 100, with a flatness of 2000 and 10 per level, this is (0.05 times 100, plus 1)
    // times 1000, so 6000. A larger flatness makes the factor grow more slowly.
    return CMath::FloorToInt((CMath::Round(level / flatness, 5) * level + 1) * (perLevel * level));
}

}  // namespace

CConfigStaticWarehouseLevelInfo& CConfigStaticWarehouseLevelInfo::SetNeededPopulation(int population) {
    PopulationNeeded = population;
    return *this;
}

CConfigStaticWarehouseLevelInfo& CConfigStaticWarehouseLevelInfo::SetPrice(int price) {
    Price = price;
    return *this;
}

CConfigStaticWarehouseLevelInfo& CConfigStaticWarehouseLevelInfo::AddNeededMaterial(EMaterialId id, int amount) {
    const auto listed = std::ranges::find(MaterialsNeeded, id, &SMaterial::Id);
    if (listed != MaterialsNeeded.end())
        listed->Value += amount;
    else
        MaterialsNeeded.push_back({id, amount});
    return *this;
}

// Relies on the last entry being the highest level. AddLevelRewards works upwards and ends at 399,
// so this gives 400. The table must not be empty, since there would be no entry before the end.
int CConfigStaticProfileBase::GetLastUniqueLevelReward() const {
    return std::prev(levelRewards.end())->first + 1;
}

const CConfigStaticLevelReward& CConfigStaticProfileBase::GetLevelReward(int level) const {
    return level < GetLastUniqueLevelReward() ? levelRewards.At(level) : levelRewardsEnd;
}

const CConfigStaticWarehouseLevelInfo* CConfigStaticProfileBase::GetWarehouseLevelInfo(int level) const {
    // Level 1 sits at index 0, and with 55 rows level 54 is the last that gives a pointer. A level
    // of 0 wraps round to a huge index, which at() rejects with an exception.
    return level < WarehouseLevels() ? &warehouseLevels.at(static_cast<size_t>(level) - 1) : nullptr;
}

void CConfigStaticProfileBase::WarehouseGameDesignLog() const {
    // Not reset between levels, so each line shows the sum of all materials up to and including
    // that level.
    int total = 0;
    for (const CConfigStaticWarehouseLevelInfo& info : warehouseLevels) {
        std::string materials;
        for (const SMaterial& material : info.MaterialsNeeded) {
            materials += fmt::format("{}-{}, ", material.Id, material.Value);
            total += material.Value;
        }
        CDebug::LogConsole(fmt::format(
            "Level {0} Cap {1} - Pop needed: {2}, Price: {3}, Materials: {4}, complete materials count: {5}",
            info.Level, info.Capacity, info.PopulationNeeded, info.Price, materials, total));
    }
}

int CConfigStaticProfileBase::GetLevelInRegion(ERegion region, int currentPlayerLevel) const {
    return currentPlayerLevel - CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel;
}

// Normal keys come before golden ones here, the reverse of the struct's fields. All of these are
// plain ints, so a swap at a call would still compile.
void CConfigStaticProfileBase::AddLevelReward(int level, int softCurrency, int hardCurrency, int normalKeys,
                                              int goldenKeys, std::vector<CMaterialLevelReward> materials,
                                              std::vector<SCurrency> screws) {
    if (level == CConfigStaticGame::SpecialItemsUnlockLevel)
        std::ranges::copy(CConfigStaticProfile::SpecialItemsRewards, std::back_inserter(materials));
    // Added here rather than in the table so that it also reaches a level that comes from a run:
    // level 68 lies in the run from 51 to 99.
    if (level == evolutionUnlockLevel)
        std::ranges::copy(CConfigStaticProfile::EvolutionRewards, std::back_inserter(materials));
    levelRewards.Add(level, {.SoftCurrency = softCurrency,
                             .HardCurrency = hardCurrency,
                             .GoldenKeys = goldenKeys,
                             .NormalKeys = normalKeys,
                             .Materials = std::move(materials),
                             .Screws = std::move(screws)});
}

void CConfigStaticProfileBase::AddLevelRewardBaseDynamic(int initLevel, int count, int softCurrency, int normalKeys) {
    for (int i = 0; i < count; ++i)
        AddLevelReward(initLevel + i, softCurrency, 0, normalKeys, 0);
}

void CConfigStaticProfileBase::AddEndgameLevelReward(CConfigStaticLevelReward reward) {
    levelRewardsEnd = std::move(reward);
}

// The reference points into the vector, and the next call may move the rows, so a caller has to
// finish with one level before it adds another.
CConfigStaticWarehouseLevelInfo& CConfigStaticProfileBase::AddWarehouseLevel(int capacity) {
    // The size is read before the row is added, so the row at index i holds level i + 1, as
    // GetWarehouseLevelInfo expects.
    warehouseLevels.push_back({.Level = WarehouseLevels() + 1, .Capacity = capacity});
    return warehouseLevels.back();
}

void CConfigStaticProfileBase::AddWarehouseLevelDynamic(const SWarehouseRun& run) {
    // Keeps a run of a single level from dividing by zero; that level takes the start values.
    const int steps = std::max(1, run.count - 1);
    const int populationStep = (run.endPopulation - run.startPopulation) / steps;
    // Whole-number division drops the remainder, and the rounding below makes up for it. Prices
    // from 5000 to 10000 over 4 levels step by 1666, giving 5000, 6666, 8332 and 9998, which are
    // stored as 5000, 6700, 8300 and 10000.
    const int priceStep = (run.endPrice - run.startPrice) / steps;
    for (int i = 0; i < run.count; ++i) {
        CConfigStaticWarehouseLevelInfo& level = AddWarehouseLevel(run.initCapacity + i * capacityPerWarehouseLevel);
        level.SetNeededPopulation(RoundToMultiple(run.startPopulation + i * populationStep, 50));
        level.SetPrice(RoundToMultiple(run.startPrice + i * priceStep, 100));
        // Without this the first run would list three materials with an amount of 0 instead of
        // none.
        if (run.materialsDifficulty <= 0)
            continue;
        // With a base of 4 and a growth of 0.7, the fourth level of a run has i = 3: 2.1 rounds to
        // 2, so it takes 6 of each item.
        const int extra = CMath::RoundToInt(static_cast<float>(i) * run.materialsMultiplicator);
        for (const EMaterialId item : {EMaterialId::Camera, EMaterialId::Lock, EMaterialId::Rack})
            level.AddNeededMaterial(item, run.materialsDifficulty + extra);
    }
}

CConfigStaticProfile::CConfigStaticProfile() {
    AddLevelRewards();
    AddWarehouseLevels();
}

int CConfigStaticProfile::GetXpNeededForNextLevel(int currentLevel) const {
    return GetXpOnCurve(currentLevel, 2000, 10);
}

int CConfigStaticProfile::GetXpNeedPerContract(int currentLevel) const {
    const int xp = GetXpOnCurve(currentLevel, 8000, 2);
    if (currentLevel < 160)
        return xp;
    // Whole-number division, so the angle changes only at every fourth level. Level 200 gives 50
    // degrees and a factor of about 0.643, which turns its 2400 into 1542.
    const int degrees = currentLevel / 4;
    // From level 244 up to MAX_LEVEL the lower limit decides and the factor stays at 0.5. Without
    // it the cosine would be negative from level 364 on.
    const float damping = std::clamp(CMath::Cos(static_cast<float>(degrees) * 0.01745329f), 0.5f, 1.f);
    return CMath::FloorToInt(static_cast<float>(xp) * damping);
}

// The entries have to cover the levels without a gap, because GetLevelReward looks each one up
// directly. A run therefore ends right before the next entry: four levels from 8 reach 11, and 12
// follows.
void CConfigStaticProfile::AddLevelRewards() {
    using enum EMaterialId;
    // clang-format off
    // One level: soft and hard currency, normal and golden keys, materials and basic screws. A run: first level, count,
    // soft currency, normal keys. Level 4 opens the vehicle upgrades: its screws pay the first three steps of the
    // card that the vehicles menu shows first to a player who owns the starting fleet and the first crate's ship: the
    // first region's rare train.
    AddLevelReward(2,   75,  0,  50,  0, {{Coal, 12}});
    AddLevelReward(3,   75,  0,  50,  0);
    AddLevelReward(4,   75,  20, 50,  0, {{Steel, 40}},
                   {{ECurrency::CommonScrew, 26}, {ECurrency::RareScrew, 9}});
    AddLevelReward(5,   75,  10, 50,  0, {{Steel, 40}});
    AddLevelReward(6,   75,  0,  50,  0);
    AddLevelReward(7,   75,  10, 50,  0);
    AddLevelRewardBaseDynamic(8, 4, 75, 50);
    AddLevelReward(12,  75,  0,  50,  0, {{Mail, 10}});
    AddLevelReward(13,  75,  0,  50,  0, {{Mail, 5}});
    AddLevelReward(14,  75,  0,  50,  0, {{Mail, 5}});
    AddLevelReward(15,  75,  0,  300, 0, {{Mail, 5}});
    AddLevelReward(16,  75,  0,  100, 0, {{Mail, 5}});
    AddLevelReward(17,  75,  0,  50,  0, {{Mail, 5}});
    AddLevelReward(18,  75,  0,  0, 300, {{Mail, 5}});
    AddLevelRewardBaseDynamic(19, 31, 75, 50);
    AddLevelReward(50,  100, 0,  300, 0);
    AddLevelRewardBaseDynamic(51, 49, 200, 40);
    AddLevelReward(100, 100, 0,  100, 0);
    AddLevelRewardBaseDynamic(101, 99, 0, 40);
    AddLevelReward(200, 100, 0,  100, 0);
    AddLevelRewardBaseDynamic(201, 99, 0, 40);
    AddLevelReward(300, 100, 0,  100, 0);
    AddLevelRewardBaseDynamic(301, 99, 0, 40);
    // clang-format on
    AddEndgameLevelReward({.NormalKeys = 40});
}

// Capacity also rises by 100 from one run to the next: the first run ends at 800 and the second
// starts at 900. A change to a run's count shifts the numbers of all later levels and leaves a
// jump or an overlap in capacity unless the following runs are adjusted too.
void CConfigStaticProfile::AddWarehouseLevels() {
    // clang-format off
    static constexpr SWarehouseRun runs[] = {
        // capacity, count, population from and to, price from and to, items and their growth
        {600,  3, 400,   500,    50,      100,     0,  0},
        {900,  5, 600,   2500,   400,     800,     1,  0.5f},
        {1400, 7, 2700,  4500,   1000,    2500,    4,  0.7f},
        {2100, 5, 4700,  9000,   2500,    5000,    9,  0.8f},
        {2600, 4, 10000, 14500,  5000,    10000,   13, 1.0f},
        {3000, 6, 16000, 25000,  40000,   100000,  15, 1.1f},
        {3600, 4, 27000, 35000,  125000,  200000,  21, 1.3f},
        {4000, 5, 36000, 46000,  250000,  550000,  26, 1.3f},
        {4500, 5, 48000, 58000,  600000,  800000,  32, 1.4f},
        {5000, 5, 60000, 80000,  900000,  1300000, 40, 1.3f},
        {5500, 5, 85000, 105000, 1400000, 2200000, 48, 1.4f},
    };
    // clang-format on
    AddWarehouseLevel(500).SetNeededPopulation(300).SetPrice(0);
    for (const SWarehouseRun& run : runs)
        AddWarehouseLevelDynamic(run);
}

}  // namespace ServerData
