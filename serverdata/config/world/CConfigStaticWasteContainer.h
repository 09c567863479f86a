/// The reward boxes that turn up among the waste on the maps. Each follows a preset of three rewards, and pays one.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Waste.h"
#include "serverdata/config/values/Amounts.h"

namespace ServerData {

/// Either a currency or a material.
struct CConfigStaticWasteContainerReward {
    CConfigStaticWasteContainerReward(ECurrency currency, int amount, int weight)
        : WeightedProbability(weight), Currency{currency, amount} {}
    CConfigStaticWasteContainerReward(EMaterialId material, int amount, int weight)
        : WeightedProbability(weight), Material{material, amount} {}

    int WeightedProbability = 0;
    /// Its place in the preset, from 1.
    int Id = 0;
    SCurrency Currency;
    SMaterial Material;

    /// The amount that the player gets. Special items are not scaled by the region.
    int GetRewardValue(ERegion highestUnlockedRegion) const;
};

/// A preset.
struct CConfigStaticWasteContainerRewardConfig {
    EWasteContainerReward Id{};
    int RequiredLevel = 0;
    std::vector<CConfigStaticWasteContainerReward> Rewards;

    /// Drawn by weight.
    const CConfigStaticWasteContainerReward& GetRandomReward() const;
    /// Logs an error for an unknown id.
    const CConfigStaticWasteContainerReward* GetReward(int rewardId) const;
    std::vector<const CConfigStaticWasteContainerReward*> GetAllOtherRewards(int exceptRewardId) const;

    void LogDesignInfo() const;
};

class CConfigStaticWasteContainerBase {
public:
    using Preset = CConfigStaticWasteContainerRewardConfig;

    const Preset* GetReward(EWasteContainerReward id) const { return rewards.Find(id); }
    bool CanGetContainerReward(int playerLevel) const;
    std::vector<const Preset*> GetAllRewardsByLevel(int playerLevel) const;
    /// Every preset that the level allows is as likely. Throws when it allows none.
    const Preset& GetRandomReward(int playerLevel) const;

    /// Prints the worth of every preset, if design logging is on.
    void GameDesignLog() const;

protected:
    void AddReward(EWasteContainerReward id, int requiredLevel,
                   std::vector<CConfigStaticWasteContainerReward> containerRewards);

private:
    OrderedMap<EWasteContainerReward, Preset> rewards;
};

class CConfigStaticWasteContainer : public CConfigStaticWasteContainerBase {
public:
    static constexpr int RequiredPlayerLevel = 7;
    static constexpr int MaxWasteContainersPerDay = 10;
    static constexpr int MaxActiveWasteContainers = 5;
    static constexpr int ContainerInsteadOfEveryNthWasteDump = 2;
    static constexpr float ChanceToGetAdFreeReward = 0.1f;

    CConfigStaticWasteContainer();

    /// Draws whether a container opens without an advert. Every miss in the process makes the next hit more likely.
    static bool TryGetFreeReward();
};

}  // namespace ServerData
