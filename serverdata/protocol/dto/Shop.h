/// The shop as the server keeps it for a player: special offers and their price overrides, bought offers, daily deals,
/// the offerwall's pending rewards, promo-code rewards and the pity counters of crates.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/Rewards.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ServerData {

/// Which variant of which tier the player was offered; a purchase sends it back.
struct CProductOverrideKeyDto {
    std::string ToString() const;

    int Tier = 0;
    std::string Variant;
    FIELDS(Tier, Variant)
};

struct CProductOverrideInfoDto {
    /// In place of the product's own.
    EInAppPrice PriceId{};
    /// Shown crossed out; `None` for none.
    EInAppPrice FakePriceId{};
    /// The multiplier on the offer's sticker.
    float RelativeValue = 0;
    std::shared_ptr<CProductOverrideKeyDto> Key;
    FIELDS(PriceId, FakePriceId, RelativeValue, Key)
};

/// Given in place of the product's own content.
struct CProductOverrideRewardDto {
    std::vector<SCurrency> Currencies;
    std::vector<ERewardId> RewardIds;
    FIELDS(Currencies, RewardIds)
};

struct CProductOverrideDto {
    std::shared_ptr<CProductOverrideInfoDto> ProductInfo;
    std::shared_ptr<CProductOverrideRewardDto> Reward;
    FIELDS(ProductInfo, Reward)
};

struct CSpecialOfferDto {
    EProductId Id{};
    int RemainingCount = 0;
    int SortingOrder = 0;
    std::shared_ptr<CProductOverrideDto> ProductOverride;
    FIELDS(Id, RemainingCount, SortingOrder, ProductOverride)
};

struct CSpecialOffersDto {
    std::vector<EProductId> SeenOffers;
    /// A set.
    std::vector<EVehicleId> FollowedVehicles;
    std::vector<CSpecialOfferDto> SpecialOffers;
    /// When the current offers expire.
    int64_t RefreshDay = 0;
    FIELDS(SeenOffers, FollowedVehicles, SpecialOffers, RefreshDay)
};

struct CPlayerDataShopSortimentDto {
    std::shared_ptr<CStoreScrewBoxDto> ScrewBox;
    std::shared_ptr<CSpecialOffersDto> SpecialOffers;
    std::vector<CSpecialRewardPackDto> SpecialRewardPacks;
    FIELDS(ScrewBox, SpecialOffers, SpecialRewardPacks)
};

/// The one-time offers bought.
struct CPurchasesDto {
    std::vector<EProductId> PurchasedOffers;
    FIELDS(PurchasedOffers)
};

struct CDailyDealScrewRewardDto {
    SCurrency Reward;
    FIELDS(Reward)
};

struct CDailyDealDto {
    /// Sent back when claimed.
    std::string Guid;
    std::string AnalyticsId;
    EDailyDealType DealType{};
    ERegion DealRegion{};
    int RemainingCount = 0;
    /// Entries of amount 0 cost nothing.
    std::vector<SCurrency> Price;
    /// Null when the deal grants only queued rewards.
    std::shared_ptr<CDailyDealScrewRewardDto> CurrencyReward;
    FIELDS(Guid, AnalyticsId, DealType, DealRegion, RemainingCount, Price, CurrencyReward)
};

struct CDailyDealsDto {
    std::vector<CDailyDealDto> DailyDeals;
    FIELDS(DailyDeals)
};

struct COfferWallRewardDto {
    int64_t Reward = 0;
    float RewardMultiplicator = 0;
    /// Sent back when claimed.
    std::string EventId;
    FIELDS(Reward, RewardMultiplicator, EventId)
};

/// Earned and not claimed, to be claimed in order.
struct COfferWallDto {
    std::vector<COfferWallRewardDto> Rewards;
    FIELDS(Rewards)
};

struct CPromoCodeRewardDto {
    std::vector<SCurrency> Currencies;
    std::vector<ERewardId> RewardIds;
    FIELDS(Currencies, RewardIds)
};

struct CPityGachaRecordDto {
    /// A crate.
    ERewardId Reward{};
    /// Openings of the crate before a legendary item is certain.
    int RemainingSpinsToGuaranteedLegendary = 0;
    FIELDS(Reward, RemainingSpinsToGuaranteedLegendary)
};

/// Lists only the crates that changed.
struct CPityGachaDto {
    std::vector<CPityGachaRecordDto> Records;
    FIELDS(Records)
};

ENUM(EPromoCodeState, None = 0, Expired = 1, AlreadyUsed = 2, Invalid = 3, Valid = 4, LowLevel = 5);

struct CHitSpecialOfferSeenRecord {
    EProductId ProductId{};
    FIELDS(ProductId)
};

}  // namespace ServerData
