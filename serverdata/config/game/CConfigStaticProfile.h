/// The player's progression: the experience that levels take, their rewards, and the levels of the warehouse.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/Amounts.h"

#include <array>
#include <vector>

namespace ServerData {

struct CConfigStaticLevelReward {
    int SoftCurrency = 0;
    int HardCurrency = 0;
    /// Paid as `ECurrency::HardKey`.
    int GoldenKeys = 0;
    /// Paid as `ECurrency::SoftKey`.
    int NormalKeys = 0;
    std::vector<CMaterialLevelReward> Materials;
    /// Screws, each of its own rarity.
    std::vector<SCurrency> Screws;

    bool operator==(const CConfigStaticLevelReward&) const = default;
};

/// What the warehouse holds at one level, and what the upgrade to that level takes.
struct CConfigStaticWarehouseLevelInfo {
    int Level = 0;
    int Capacity = 0;
    /// In soft currency.
    int Price = 0;
    int PopulationNeeded = 0;
    std::vector<SMaterial> MaterialsNeeded;

    CConfigStaticWarehouseLevelInfo& SetNeededPopulation(int population);
    CConfigStaticWarehouseLevelInfo& SetPrice(int price);
    /// Adds to the material's entry if it has one.
    CConfigStaticWarehouseLevelInfo& AddNeededMaterial(EMaterialId id, int amount);
};

class CConfigStaticProfileBase {
public:
    /// The first level that gets the endgame reward.
    int GetLastUniqueLevelReward() const;
    /// The reward for reaching a level. Throws below level 2.
    const CConfigStaticLevelReward& GetLevelReward(int level) const;

    int WarehouseLevels() const { return static_cast<int>(warehouseLevels.size()); }
    /// Null when there is no such upgrade, which here and on the server includes the table's last row. Throws below 1.
    const CConfigStaticWarehouseLevelInfo* GetWarehouseLevelInfo(int level) const;
    void WarehouseGameDesignLog() const;

    /// How many levels the player has gained since the region opened.
    int GetLevelInRegion(ERegion region, int currentPlayerLevel) const;

protected:
    /// A run of warehouse levels whose needs rise evenly from the first to the last.
    struct SWarehouseRun {
        int initCapacity;
        int count;
        int startPopulation;
        int endPopulation;
        int startPrice;
        int endPrice;
        /// How many of each warehouse item the first level takes, and how many more each further one.
        int materialsDifficulty;
        float materialsMultiplicator;
    };

    void AddLevelReward(int level, int softCurrency, int hardCurrency, int normalKeys, int goldenKeys,
                        std::vector<CMaterialLevelReward> materials = {}, std::vector<SCurrency> screws = {});
    void AddLevelRewardBaseDynamic(int initLevel, int count, int softCurrency, int normalKeys);
    void AddEndgameLevelReward(CConfigStaticLevelReward reward);
    CConfigStaticWarehouseLevelInfo& AddWarehouseLevel(int capacity);
    void AddWarehouseLevelDynamic(const SWarehouseRun& run);

private:
    OrderedMap<int, CConfigStaticLevelReward> levelRewards;
    CConfigStaticLevelReward levelRewardsEnd;
    std::vector<CConfigStaticWarehouseLevelInfo> warehouseLevels;
};

class CConfigStaticProfile : public CConfigStaticProfileBase {
public:
    static constexpr int MAX_LEVEL = 399;
    /// The levels at which the warehouse's tabs of special items and of evolution items open.
    static constexpr int WAREHOUSE_SPECIAL_ITEMS_UNLOCK_LEVEL = 18;
    static constexpr int WAREHOUSE_EVOLUTION_ITEMS_UNLOCK_LEVEL = 68;

    // clang-format off
    /// Handed out on top of the reward of the level that unlocks evolution.
    static constexpr std::array<CMaterialLevelReward, 8> EvolutionRewards{{
        {EMaterialId::PlaneEngine1, 5}, {EMaterialId::ShipPropeller1, 5},
        {EMaterialId::TruckWheel1, 5},  {EMaterialId::TrainAxle1, 5},
        {EMaterialId::PlaneEngine2, 1}, {EMaterialId::ShipPropeller2, 1},
        {EMaterialId::TruckWheel2, 1},  {EMaterialId::TrainAxle2, 1},
    }};
    /// The same for the level that unlocks special items.
    static constexpr std::array<CMaterialLevelReward, 12> SpecialItemsRewards{{
        {EMaterialId::Wrench, 3},          {EMaterialId::MotorOil, 3},     {EMaterialId::BenchVise, 3},
        {EMaterialId::AirConditioning, 3}, {EMaterialId::Boiler, 3},       {EMaterialId::FireHydrant, 3},
        {EMaterialId::Camera, 1},          {EMaterialId::Lock, 1},         {EMaterialId::Rack, 1},
        {EMaterialId::BuildingPlans, 1},   {EMaterialId::TotalStation, 1}, {EMaterialId::RoadBarricade, 1},
    }};
    // clang-format on

    CConfigStaticProfile();

    int GetXpNeededForNextLevel(int currentLevel) const;
    int GetXpNeedPerContract(int currentLevel) const;

private:
    void AddLevelRewards();
    void AddWarehouseLevels();
};

}  // namespace ServerData
