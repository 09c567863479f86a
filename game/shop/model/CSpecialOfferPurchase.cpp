/*
 * Reads a special offer's price, reward and currency credit from the player's offers and the
 * static config, starts its purchase, and books the result. The player's offer is asked first, and
 * its override, where it has one, replaces the product's own values. No state is kept here between
 * calls, so the caller holds the credit list itself: it is worked out while the offer still
 * carries the paid override, because settling may replace the whole offer list. Crediting takes
 * that finished list and never looks at the offer again.
 */
#include "game/shop/model/CSpecialOfferPurchase.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/model/CRegionPacks.h"
#include "game/shop/model/CSpecialOfferLayouts.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::CConfigStatic;
using ServerData::CProductStore;
using ServerData::EInAppPrice;
using ServerData::EProductId;
using ServerData::ERegion;
using ServerData::ERewardId;
using ServerData::ESpecialOfferType;
using ServerData::SCurrency;

namespace {

// Gives null for a product that the sortiment does not hold as a `CProductStore`; the callers
// below turn that into no price, no reward or a refused purchase.
const CProductStore* StoreProduct(EProductId productId) {
    return CConfigStatic::StoreSortiment().GetProduct<CProductStore>(productId);
}

}  // namespace

std::pair<std::optional<CPurchasedProductKey>, EInAppPrice> SpecialOfferPrice(const CPlayerDataStoreManager& store,
                                                                              EProductId productId) {
    const CDataSpecialOffer* offer = store.GetSpecialOffer(productId);
    // An override decides alone: its key and price go out together, even where the price is
    // `None`, and the product is not looked up.
    if (offer && offer->OverrideProduct)
        return {offer->OverrideProduct->Key, offer->OverrideProduct->ProductId};
    const CProductStore* product = StoreProduct(productId);
    return {std::nullopt, product ? product->priceId : EInAppPrice::None};
}

ERewardId SpecialOfferRewardId(const CPlayerDataStoreManager& store, EProductId productId) {
    const CDataSpecialOffer* offer = store.GetSpecialOffer(productId);
    // An override with an empty reward list gives `None` and does not fall back to the product's
    // rewards, unlike `OfferLayouts::RewardsOf`, which does fall back.
    if (offer && offer->OverrideProduct)
        return offer->OverrideProduct->Rewards.empty() ? ERewardId::None : offer->OverrideProduct->Rewards.front();
    const CProductStore* product = StoreProduct(productId);
    return product && !product->rewards.empty() ? product->rewards.front() : ERewardId::None;
}

bool BuySpecialOffer(CPurchasingBq& purchasing, const ServerData::CInAppPricer& pricer,
                     const CPlayerDataStoreManager& store, SSpecialOfferPurchase purchase) {
    const CProductStore* product = StoreProduct(purchase.productId);
    // This check goes by the product's own price id, with or without an override; the price that
    // is charged is chosen further down. A missing product, an id without a price and a price
    // without store metadata all end in false before any callback is taken over.
    const std::optional<std::string> storeId = product ? pricer.GetPrice(product->priceId) : std::nullopt;
    if (!storeId || !purchasing.GetProductMetadata(*storeId))
        return false;
    // Key and price come from one call, so both belong to the same override. Without an override
    // the key is empty and `price` is the product's own, so `overridePriceId` is filled in either
    // case.
    auto [key, price] = SpecialOfferPrice(store, purchase.productId);
    purchasing.BuyProduct(SProductPurchase{.productId = purchase.productId,
                                           .inAppPricer = &pricer,
                                           .purchasedProductKey = std::move(key),
                                           .validatePurchaseResponseCallback = std::move(purchase.validated),
                                           .onFailCallback = std::move(purchase.failed),
                                           .overridePriceId = price});
    // True means only that the payment was requested; how it ended comes later through `validated`
    // or `failed`.
    return true;
}

std::vector<SCurrency> SpecialOfferCredit(const CPlayerDataStoreManager& store, EProductId productId, ERegion highest) {
    const CDataSpecialOffer* offer = store.GetSpecialOffer(productId);
    // Points into the offer held by the store manager, so it must not outlive this call or a
    // change of the offers. The result is a list of values and holds no such pointer.
    const COverrideProduct* productOverride = offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
    const ServerData::CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(productId);
    std::vector<SCurrency> credit;
    // A product without an offer config counts as type `None` and, like other types not listed,
    // credits nothing.
    switch (set ? set->Type : ESpecialOfferType::None) {
    case ESpecialOfferType::Vehicle:
        if (productOverride)
            for (const ServerData::SCurrencyReward& extra : productOverride->ExtraCurrencyRewards)
                credit.push_back({extra.currency, productOverride->GetOverrideCurrency(extra.currency, highest, true)});
        break;
    case ESpecialOfferType::Monthly:
        // The limits are the card's own numbers of pictures and lines, so the credit follows the
        // same layout as the display. Other numbers here could credit something else than the card
        // showed.
        credit = OfferLayouts::MonthlyPack(productId, productOverride, highest, SpecialOfferCratePictures,
                                           SpecialOfferPackCurrencyLines)
                     .currencies;
        break;
    case ESpecialOfferType::RegionPack:
        credit = RegionPacks::Layout(productId, productOverride, highest, SpecialOfferPackCurrencyLines).currencies;
        break;
    case ESpecialOfferType::LiveEventPack:
        credit = OfferLayouts::LiveEventPack(productId, productOverride, highest).currencies;
        break;
    case ESpecialOfferType::Smart: {
        // A crate part; the small screw parts' currencies come through the queue with their screws.
        const std::vector<ERewardId> rewards = OfferLayouts::RewardsOf(productId, productOverride);
        const auto& table = CConfigStatic::Rewards();
        // One generated reward is enough to make this a crate part, which then credits its single
        // currency line; with none the list stays empty. `IsRewardDefined` is asked first, so that
        // the table is indexed only with rewards it holds.
        const bool crates = std::ranges::any_of(rewards, [&table](ERewardId reward) {
            return table.IsRewardDefined(reward) && dynamic_cast<const ServerData::CRewardGenerated*>(&table[reward]);
        });
        if (crates)
            credit.push_back(
                OfferLayouts::CratePart(productId, productOverride, highest, SpecialOfferCratePictures).currency);
        break;
    }
    default: break;
    }
    // Layout lines that hold nothing are dropped here, so the caller gets only real amounts: lines
    // of 500, 0 and one without a currency leave just the 500.
    std::erase_if(credit, [](const SCurrency& currency) {
        return currency.Id == ServerData::ECurrency::None || currency.Value == 0;
    });
    return credit;
}

void CreditSpecialOffer(CPlayerDataCurrencyManager& currencies, const std::vector<SCurrency>& credit,
                        const std::function<Platform::Ref<Platform::Tracked>(ServerData::ECurrency)>& source) {
    // `source` is empty by default, and calling an empty `std::function` throws, hence the test
    // before each call.
    for (const SCurrency& currency : credit)
        currencies.AddCurrencyAmount(currency, source ? source(currency.Id) : CParticleSource());
}

void SettleSpecialOfferPurchase(CPlayerDataStoreManager& store, EProductId productId,
                                const ServerData::CValidatePurchaseResponse& response) {
    // The mark comes before the replacement, so it falls on the old offers. The other way round it
    // would be applied to the server's new list, which already follows from this purchase. Without
    // a new list the mark alone remains.
    store.SetSpecialOfferBought(productId);
    if (response.ModifiedSpecialOffers)
        store.ReplaceSpecialOffers(*response.ModifiedSpecialOffers, EPlayerDataType::All);
}

}  // namespace Brinmoor
