/// The catalogue of everything that the game can grant. Products, passes, events and story goals name their rewards
/// by an id of this section and by nothing else.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/rewards/CRewardDataBase.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace ServerData {

/// One step of a pack.
struct CConfigSpecialRewardPackReward {
    std::vector<ERewardId> RewardIds;
    EProductId ProductId{};
};

/// A gift that is claimed in steps, one a day.
struct CConfigSpecialRewardPack {
    std::vector<CConfigSpecialRewardPackReward> RewardIds;
};

/// How the server steers the first vehicle crates of a region, so that a player soon has every kind of transport.
struct CPredefinedTypesToDropFromFirstCratesInRegion {
    struct STypeToDrop {
        ETransportType TransportType{};
        bool OnlyUniqueVehicles = false;
    };

    std::vector<EVehicleId> BannedVehicles;
    /// One for each crate, in the order of opening.
    std::vector<STypeToDrop> TransportTypes;
};

class CConfigStaticRewardsBase {
public:
    /// Every reward that is a `CRewardGeneratedVehicle`.
    OrderedSet<ERewardId> VehicleBoxes;
    OrderedMap<ERegion, CPredefinedTypesToDropFromFirstCratesInRegion> PredefinedTypesToDropFromFirstCratesInRegion;

    /// Throws `std::out_of_range` for an id without a definition.
    const CRewardDataBase& operator[](ERewardId rewardId) const;
    /// Like the indexer, but null when the definition is of another kind.
    template <class Kind>
    const Kind* Get(ERewardId rewardId) const {
        return dynamic_cast<const Kind*>(&(*this)[rewardId]);
    }
    bool IsRewardDefined(ERewardId rewardId) const;

    /// Whether a vehicle from this crate comes as a shard rather than whole.
    bool IsRewardUsingShardSystem(ERewardId rewardId) const;
    /// Whether this is a vehicle crate that leaves the region open.
    bool IsRewardWithVariableRegion(ERewardId rewardId) const;
    const CConfigSpecialRewardPack* GetSpecialRewardPack(ESpecialRewardPack id) const;
    /// The vehicles of the event's crate; none when it has no crate.
    std::span<const EVehicleId> GetLiveEventVehicles(ELiveEvent type) const;

    /// 0 when the reward holds no soft currency.
    int GetSoftCurrencyReward(ERewardId rewardId, ERegion region) const;
    /// The screws that stand in for a vehicle which the player already owns.
    std::vector<SCurrency> GetVehicleCurrencyCompensation(EVehicleId vehicleId, ERegion region) const;

    /// Throws `std::out_of_range` for anything but a single rarity.
    static ECurrency GetScrewByRarity(ERarity rarity);
    /// Throws `std::out_of_range` for anything but a screw.
    static ERarity GetRarityFromScrew(ECurrency currency);

protected:
    CConfigStaticRewardsBase();

    void AddReward(std::unique_ptr<const CRewardDataBase> reward);
    void AddReward(ERewardId rewardId, ERewardVisualId visual, SRewardContent content, bool isAutoClaim);
    void AddReward(ERewardId rewardId, ECurrency currency, int currencyValue);
    void AddShardSystemReward(ERewardId rewardId);
    void AddSpecialRewardsPack(ESpecialRewardPack packId, CConfigSpecialRewardPack config);
    void AddPredefinedTypesToDropFromFirstCratesInRegion(ERegion region,
                                                         CPredefinedTypesToDropFromFirstCratesInRegion dropConfig);

private:
    OrderedMap<ERewardId, std::unique_ptr<const CRewardDataBase>> allRewards;
    OrderedMap<ESpecialRewardPack, CConfigSpecialRewardPack> specialRewardPacks;
    OrderedMap<ELiveEvent, std::vector<EVehicleId>> liveOpsVehicles;
    OrderedSet<ERewardId> rewardsUsingShardSystem;
    OrderedSet<ERewardId> cratesWithVariableRegion;
};

class CConfigStaticRewards : public CConfigStaticRewardsBase {
public:
    /// The crates that count for a goal of opening a vehicle box.
    const OrderedSet<ERewardId> BasicVehicleBoxes{ERewardId::VehicleBox, ERewardId::AdvancedVehicleBox};
    /// The crates that count for a goal of opening a box of screws.
    const OrderedSet<ERewardId> ScrewBoxes{ERewardId::ScrewBox, ERewardId::AdvancedScrewBox};
    /// Seconds from taking the screw box paid by an advert until the box is free again.
    static constexpr int32_t DelayBetweenScrewBoxesInSecs = 10800;
    /// Seconds from one claimed step of a special reward pack until the next may be claimed.
    static constexpr int32_t SpecialPackDayInterval = 64800;

    CConfigStaticRewards();

    /// The hard currency that stands in for so much soft currency, at the rate of the largest pack in the shop that
    /// does not exceed it. At least 1.
    int GetExchangeHardCurrencyPrice(int requiredSoftCurrency, ERegion region) const;

    /// Prints, for designers, how many basic crates it takes to collect every vehicle of the region.
    void CheckVehicleDropChancesForRegion(ERegion region) const;

private:
    void InitSpecialRewardPacks();
    void InitFirstCrates();

    void InitRewards();
    void InitSingleCurrencies();
    void InitCurrencyBundles();
    void InitDispatchers();
    void InitCrates();
    void InitVehicles();
    void InitBuildingsAndFrames();
};

}  // namespace ServerData
