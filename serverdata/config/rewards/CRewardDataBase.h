/// What a reward holds: either fixed content, or the odds of a crate whose content the server draws.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/shop/CSpecialItem.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SMinMax.h"

#include <span>
#include <vector>

namespace ServerData {

/// A drawn amount is only a prediction, which the server's figure replaces.
struct SCurrencyReward {
    ECurrency currency{};
    SMinMax value;

    constexpr SCurrencyReward() = default;
    constexpr SCurrencyReward(ECurrency currency, SMinMax value) : currency(currency), value(value) {}
    constexpr SCurrencyReward(ECurrency currency, int amount) : currency(currency), value(amount) {}
    constexpr explicit SCurrencyReward(SCurrency amount) : SCurrencyReward(amount.Id, amount.Value) {}

    /// The range as the region scales it.
    SMinMax GetCurrency(ERegion region, bool useTopScrewsModificator) const;
    /// One draw from the range of `GetCurrency`.
    SCurrency GetModifiedCurrency(ERegion region, bool useTopScrewsModificator) const;
    /// One draw from the range as it stands.
    SCurrency GetBaseCurrency() const;
};

struct CDispatcherReward {
    static constexpr int permanent = -1;

    EDispatcher dispatcherId{};
    int durationInMinutes = 0;
};

struct CRewardVehicle {
    EVehicleId vehicleId{};
};

struct CRewardBuilding {
    ECityBuildingId buildingId{};
};

struct CRewardFrame {
    ECompanyIconFrame frameId{};
};

/// Tell the kinds apart with `dynamic_cast`, or ask the section's `Get` for one.
struct CRewardDataBase {
    ERewardVisualId rewardVisual;
    ERewardId rewardId;
    bool isAutoClaim;

    CRewardDataBase(const CRewardDataBase&) = delete;
    CRewardDataBase& operator=(const CRewardDataBase&) = delete;
    virtual ~CRewardDataBase() = default;

protected:
    CRewardDataBase(ERewardId id, ERewardVisualId visual, bool isAutoClaim)
        : rewardVisual(visual), rewardId(id), isAutoClaim(isAutoClaim) {}
};

struct SRewardContent {
    std::vector<SCurrencyReward> reward;
    std::vector<CDispatcherReward> dispatchers;
    std::vector<CRewardBuilding> buildings;
    std::vector<CRewardVehicle> vehicles;
    std::vector<CSpecialItem> specialItems;
    std::vector<CRewardFrame> frames;
};

struct CRewardConstant final : CRewardDataBase, SRewardContent {
    CRewardConstant(ERewardId id, ERewardVisualId visual, SRewardContent content, bool isAutoClaim);
};

/// The weight of one rarity in a crate.
struct CRarityBasedReward {
    ERarity rarity{};
    int priority = 0;
};

struct SGeneratedRarity;

/// By rising rarity number. Never answers 0.
struct CGeneratedRarityComparer {
    int operator()(const SGeneratedRarity& x, const SGeneratedRarity& y) const;
};

struct SGeneratedRarity {
    static constexpr CGeneratedRarityComparer Comparer{};

    ERarity rarity{};
    /// From 0 to 1, give or take a rounding error in single precision.
    double dropChance = 0;
};

struct CRewardGenerated : CRewardDataBase {
    std::vector<SGeneratedRarity> sortedRarities;

protected:
    CRewardGenerated(ERewardId id, std::span<const CRarityBasedReward> weights);
};

struct CRewardGeneratedVehicle final : CRewardGenerated {
    /// `None` for a crate that is there all year.
    ELiveEvent EventId;

    CRewardGeneratedVehicle(ERewardId id, std::span<const CRarityBasedReward> weights, ELiveEvent eventId)
        : CRewardGenerated(id, weights), EventId(eventId) {}
};

struct CRewardGeneratedScrew final : CRewardGenerated {
    CRewardGeneratedScrew(ERewardId id, std::span<const CRarityBasedReward> weights) : CRewardGenerated(id, weights) {}
};

struct CRewardGeneratedSpecialItem final : CRewardGenerated {
    CRewardGeneratedSpecialItem(ERewardId id, std::span<const CRarityBasedReward> weights)
        : CRewardGenerated(id, weights) {}
};

}  // namespace ServerData
