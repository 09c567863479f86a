/// The catalogue of everything that the shop sells, and the small reward for uncovering a special offer.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/shop/CProductBase.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace ServerData {

struct CSpecialOfferViewReward {
    SCurrency RewardValue;
    /// Its weight in the draw.
    float Priority = 0;
    int MinLevel = 0;
};

/// By rising priority. Never answers 0.
struct CSpecialOfferViewRewardComparer {
    int operator()(const CSpecialOfferViewReward& x, const CSpecialOfferViewReward& y) const {
        return x.Priority < y.Priority ? -1 : 1;
    }
};

class CConfigStaticStoreSortimentBase {
public:
    /// In the order of the table.
    OrderedMap<EProductId, std::unique_ptr<const CProductBase>> Products;
    /// The products that are of this kind, which at present none is.
    std::vector<const CProductSpecialOffer*> SpecialOffers;

    /// Logs an error and gives null for an id without a row.
    const CProductBase* GetProduct(EProductId productId) const;
    /// Null too, but without an error, when the product is of another kind.
    template <class Kind>
    const Kind* GetProduct(EProductId productId) const {
        return dynamic_cast<const Kind*>(GetProduct(productId));
    }

    /// 0 for a product that is paid in any other way.
    int GetProductHardCurrencyPrice(EProductId productId) const;
    /// What the reward is worth in the shop: no hard currency when nothing sells it for an in-game price.
    SCurrency GetPriceOfProductWithReward(ERewardId rewardId) const;
    /// The count seeds the draw, so that the client foretells what the server will grant.
    SCurrency GetSpecialOfferViewReward(int claimedOffersCount, int playerSeenLevel) const;

    // The tiers that the products use, in the order of first use.
    const OrderedSet<EInAppPrice>& GetAllMainInAppPrices() const { return allMainInAppPrices; }
    const OrderedSet<EInAppPrice>& GetAllFakeInAppPrices() const { return allFakeInAppPrices; }

    static bool IsLiveEventReward(ERewardId rewardId);

protected:
    struct SInternalRow {
        EProductId id;
        SCurrency price;
        std::vector<ERewardId> rewards;
        ESpendCurrencySource source;
        EProductCategory category{};
        EAdType advert{};
        ERegion region{};
    };

    struct SStoreRow {
        EProductId id;
        EInAppPrice price;
        EInAppPrice fakePrice;
        float relativeValue;
        std::vector<ERewardId> rewards;
        EProductCategory category{};
        ERegion region{};
    };

    CConfigStaticStoreSortimentBase();

    void AddInternalProduct(const SInternalRow& row);
    void AddStoreProduct(const SStoreRow& row);

private:
    template <class Product, class Row>
    Product& AddProduct(const Row& row);

    std::vector<CSpecialOfferViewReward> specialOfferViewRewards;
    OrderedSet<EInAppPrice> allMainInAppPrices;
    OrderedSet<EInAppPrice> allFakeInAppPrices;
};

class CConfigStaticStoreSortiment : public CConfigStaticStoreSortimentBase {
public:
    static constexpr int SCREWS_UNLOCK_LEVEL = 5;
    /// The levels at which the shop's tabs of the daily deals and of the best offers open.
    static constexpr int DAILY_DEALS_UNLOCK_LEVEL = 5;
    static constexpr int SPECIAL_OFFERS_UNLOCK_LEVEL = 6;
    static constexpr int ADVANCED_VEHICLE_BOX_UNLOCK_LEVEL = 8;
    static constexpr int PREMIUM_VEHICLE_BOX_UNLOCK_LEVEL = 8;
    static constexpr int SPECIAL_ITEM_BOX_UNLOCK_LEVEL = 18;
    static constexpr int AdvancedScrewBoxPriceHc = 50;

    /// The currency packs, in the order that the shop shows them.
    static constexpr std::array currencyProducts{
        EProductId::MicroGoldPack,   EProductId::TinyGoldPack,     EProductId::SmallGoldPack,
        EProductId::NormalGoldPack,  EProductId::BigGoldPack,      EProductId::MonsterGoldPack,
        EProductId::SmallSilverPack, EProductId::NormalSilverPack, EProductId::BigSilverPack};

    CConfigStaticStoreSortiment();

    /// Seconds until the player is reminded of the vehicle box, or -1 for never.
    static int GetVehicleBoxNotificationDelay(int ownedVehicles, int playerLevel);

private:
    void InitSilverAndDispatchers();
    void InitRealMoneyProducts();
    void InitCrates();
};

}  // namespace ServerData
