/*
 * Fills and queries the shop catalogue, and draws the reward for uncovering a special offer. Both
 * kinds of row go through AddProduct, which creates the product and puts it in Products, and the
 * price lookups read that map. The draw is separate and uses only the weighted list that the
 * constructor sorts.
 */
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/base/CRandom.h"
#include "serverdata/config/SharedSort.h"

namespace ServerData {

CConfigStaticStoreSortimentBase::CConfigStaticStoreSortimentBase() {
    using enum ECurrency;

    // clang-format off
    specialOfferViewRewards = {
        // reward              priority  from level
        {{TransportToken, 25}, 0.5f,     8},
        {{SoftCurrency, 20},   0.2f,     0},
        {{SoftKey, 10},        0.2f,     0},
        {{HardCurrency, 2},    0.1f,     0},
    };
    // clang-format on
    SharedSort::List(specialOfferViewRewards, CSpecialOfferViewRewardComparer{});
}

const CProductBase* CConfigStaticStoreSortimentBase::GetProduct(EProductId productId) const {
    if (const auto* product = Products.Find(productId))
        return product->get();
    CDebug::LogError(fmt::format("The store has no product {}", productId));
    return nullptr;
}

int CConfigStaticStoreSortimentBase::GetProductHardCurrencyPrice(EProductId productId) const {
    const auto* product = GetProduct<CProductInternalStore>(productId);
    return product && product->price.Id == ECurrency::HardCurrency ? product->price.Value : 0;
}

SCurrency CConfigStaticStoreSortimentBase::GetPriceOfProductWithReward(ERewardId rewardId) const {
    // The shop has no price for these three crates, so they are valued by their nearest relatives.
    if (rewardId == ERewardId::ScrewBox) {
        // AdvancedScrewBox must be in the catalogue as an internal product, because its price is
        // read without a null check. The halving drops a remainder: 50 gives 25, and so does 51.
        const SCurrency advanced = GetProduct<CProductInternalStore>(EProductId::AdvancedScrewBox)->price;
        return {advanced.Id, advanced.Value / 2};
    }
    if (rewardId == ERewardId::EpicVehicleBox || rewardId == ERewardId::LegendaryVehicleBox)
        rewardId = ERewardId::PremiumVehicleBox;

    // The first match in table order wins, and its whole price is returned even if the product
    // holds other rewards too. Products priced below 1 are passed over, so a free one does not set
    // the value.
    for (const auto& [id, product] : Products) {
        const auto* internal = dynamic_cast<const CProductInternalStore*>(product.get());
        if (internal && internal->price.Value >= 1 && internal->ContainsReward(rewardId))
            return internal->price;
    }
    return {ECurrency::HardCurrency, 0};
}

SCurrency CConfigStaticStoreSortimentBase::GetSpecialOfferViewReward(int claimedOffersCount,
                                                                     int playerSeenLevel) const {
    float sum = 0;
    for (const CSpecialOfferViewReward& reward : specialOfferViewRewards)
        if (reward.MinLevel <= playerSeenLevel)
            sum += reward.Priority;

    // The weights are scaled to hundredths for a whole-number draw. Below level 8 they add up to
    // 0.5 and the range is 50; from level 8 the transport tokens join in and it is 100.
    const int draw = CRandom(claimedOffersCount).Next(CMath::FloorToInt(sum * 100));
    float running = 0;
    for (const CSpecialOfferViewReward& reward : specialOfferViewRewards) {
        if (reward.MinLevel > playerSeenLevel)
            continue;
        // The running sums cut the range into slices. From level 8 they are 0.1, 0.3, 0.5 and 1.0,
        // so a draw of 10 gives the hard currency and a draw of 60 the transport tokens.
        running += reward.Priority;
        if (static_cast<float>(draw) / 100 <= running)
            return reward.RewardValue;
    }
    CDebug::LogError("Special Offer search failed");
    return specialOfferViewRewards.front().RewardValue;
}

bool CConfigStaticStoreSortimentBase::IsLiveEventReward(ERewardId rewardId) {
    // Both ends are included: 1000 and 9999 pass, 999 and 10000 do not.
    return rewardId >= ERewardId{1000} && rewardId <= ERewardId{9999};
}

template <class Product, class Row>
Product& CConfigStaticStoreSortimentBase::AddProduct(const Row& row) {
    auto owner = std::make_unique<Product>();
    // Products holds the object as const, so the caller sets the remaining fields through this
    // reference. It outlasts the move below, which hands over the pointer and leaves the object in
    // place.
    Product& product = *owner;
    product.StoreOfferType = EStoreOfferType::Repeatable;
    product.rewards = row.rewards;
    product.id = row.id;
    product.productCategory = row.category;
    product.overrideRegion = row.region;
    Products.Add(row.id, std::move(owner));
    return product;
}

void CConfigStaticStoreSortimentBase::AddInternalProduct(const SInternalRow& row) {
    auto& product = AddProduct<CProductInternalStore>(row);
    product.price = row.price;
    product.adPrice = row.advert;
    product.spendCurrencySource = row.source;
}

void CConfigStaticStoreSortimentBase::AddStoreProduct(const SStoreRow& row) {
    auto& product = AddProduct<CProductStore>(row);
    product.priceId = row.price;
    product.relativeValue = row.relativeValue;
    product.fakePricePriceId = row.fakePrice;
    allMainInAppPrices.Add(row.price);
    allFakeInAppPrices.Add(row.fakePrice);
}

int CConfigStaticStoreSortiment::GetVehicleBoxNotificationDelay(int ownedVehicles, int playerLevel) {
    // The wait grows with the vehicles owned: up to 6 give four minutes, 7 and 8 four hours, 9 and
    // 10 a day. From 11 on, or below level 4, there is no reminder.
    if (playerLevel < 4 || ownedVehicles >= 11)
        return -1;
    if (ownedVehicles < 7)
        return 240;
    return ownedVehicles < 9 ? 14400 : 86400;
}

}  // namespace ServerData
