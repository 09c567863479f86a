#include "game/shop/model/CSpecialOfferPurchase.h"

#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"

namespace Brinmoor {

using ServerData::CConfigStatic;
using ServerData::CProductStore;
using ServerData::EInAppPrice;
using ServerData::EProductId;
using ServerData::ERewardId;

namespace {

const CProductStore* StoreProduct(EProductId productId) {
    return CConfigStatic::StoreSortiment().GetProduct<CProductStore>(productId);
}

}  // namespace

std::pair<std::optional<CPurchasedProductKey>, EInAppPrice> SpecialOfferPrice(const CPlayerDataStoreManager& store,
                                                                              EProductId productId) {
    const CDataSpecialOffer* offer = store.GetSpecialOffer(productId);
    if (offer && offer->OverrideProduct)
        return {offer->OverrideProduct->Key, offer->OverrideProduct->ProductId};
    const CProductStore* product = StoreProduct(productId);
    return {std::nullopt, product ? product->priceId : EInAppPrice::None};
}

ERewardId SpecialOfferRewardId(const CPlayerDataStoreManager& store, EProductId productId) {
    const CDataSpecialOffer* offer = store.GetSpecialOffer(productId);
    if (offer && offer->OverrideProduct)
        return offer->OverrideProduct->Rewards.empty() ? ERewardId::None : offer->OverrideProduct->Rewards.front();
    const CProductStore* product = StoreProduct(productId);
    return product && !product->rewards.empty() ? product->rewards.front() : ERewardId::None;
}

bool BuySpecialOffer(CPurchasingBq& purchasing, const ServerData::CInAppPricer& pricer,
                     const CPlayerDataStoreManager& store, SSpecialOfferPurchase purchase) {
    const CProductStore* product = StoreProduct(purchase.productId);
    const std::optional<std::string> storeId = product ? pricer.GetPrice(product->priceId) : std::nullopt;
    if (!storeId || !purchasing.GetProductMetadata(*storeId))
        return false;
    auto [key, price] = SpecialOfferPrice(store, purchase.productId);
    purchasing.BuyProduct(SProductPurchase{.productId = purchase.productId,
                                           .inAppPricer = &pricer,
                                           .purchasedProductKey = std::move(key),
                                           .validatePurchaseResponseCallback = std::move(purchase.validated),
                                           .onFailCallback = std::move(purchase.failed),
                                           .overridePriceId = price});
    return true;
}

void SettleSpecialOfferPurchase(CPlayerDataStoreManager& store, EProductId productId,
                                const ServerData::CValidatePurchaseResponse& response) {
    store.SetSpecialOfferBought(productId);
    if (response.ModifiedSpecialOffers)
        store.ReplaceSpecialOffers(*response.ModifiedSpecialOffers, EPlayerDataType::All);
}

}  // namespace Brinmoor
