/// The records of what the shop sells, for the game's own currencies, for an advert or for real money.
#pragma once

#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/SpendSources.h"
#include "serverdata/config/values/Amounts.h"

#include <algorithm>
#include <vector>

namespace ServerData {

/// Tell the kinds apart with `dynamic_cast`, or ask the section's `GetProduct` for one.
struct CProductBase {
    EStoreOfferType StoreOfferType{};
    std::vector<ERewardId> rewards;
    EProductId id{};
    EProductCategory productCategory{};
    /// The region that the rewards are made for; `None` leaves it to the player's.
    ERegion overrideRegion{};

    CProductBase(const CProductBase&) = delete;
    CProductBase& operator=(const CProductBase&) = delete;
    virtual ~CProductBase() = default;

    bool ContainsReward(ERewardId rewardId) const { return std::ranges::find(rewards, rewardId) != rewards.end(); }

protected:
    CProductBase() = default;
};

struct CProductInternalStore final : CProductBase {
    /// Of the currency `None` when an advert pays.
    SCurrency price;
    EAdType adPrice{};
    ESpendCurrencySource spendCurrencySource{};
};

/// Sold for real money.
struct CProductStore : CProductBase {
    EInAppPrice priceId{};
    /// How many times its price the product is worth, for the sticker.
    float relativeValue = 1;
    /// The former price that is shown crossed out.
    EInAppPrice fakePricePriceId{};
};

struct CProductSpecialOffer final : CProductStore {
    std::vector<EProductId> requieredBoughtProducts;
    int64_t limitToPurchaseInSecs = 0;
};

}  // namespace ServerData
