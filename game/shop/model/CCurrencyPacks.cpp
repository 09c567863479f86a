/*
 * Turns configured products into packs with a reward and a price, and carries out their purchase
 * in one of two ways. The price decides the way: a pack whose price has no currency belongs to the
 * store, any other is paid from the player's balance. A balance purchase changes the local amounts
 * first and sends the request afterwards, while a store purchase adds the reward only when the
 * validation response arrives.
 */
#include "game/shop/model/CCurrencyPacks.h"

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CProductBase.h"
#include "serverdata/protocol/messages/Purchases.h"

namespace Brinmoor {

using namespace ServerData;

std::vector<EProductId> CCurrencyPacks::TabProducts(int noMicroPackAB) {
    std::vector<EProductId> products;
    for (const EProductId product : CConfigStaticStoreSortiment::currencyProducts) {
        // The configured order is kept: with 1 the pack is skipped and the rest move up, with 2
        // the replacement is pushed into the same slot.
        if (product == EProductId::MicroGoldPack && noMicroPackAB == 1)
            continue;
        products.push_back(product == EProductId::MicroGoldPack && noMicroPackAB == 2 ? EProductId::MicroGoldPack2
                                                                                      : product);
    }
    return products;
}

std::optional<SCurrencyPack> CCurrencyPacks::Describe(EProductId productId, ERegion highestRegion) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(productId);
    // Just the first reward of the product, and the first currency in it, describe the pack. An
    // unknown product or an empty list at either level gives no pack.
    if (!product || product->rewards.empty())
        return std::nullopt;
    const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(product->rewards.front());
    if (!reward || reward->reward.empty())
        return std::nullopt;
    const SCurrencyReward& currency = reward->reward.front();
    // The amount is worked out for this region now and stored in the pack; a region unlocked later
    // needs a new `Describe`.
    SCurrencyPack pack{.product = productId,
                       .reward = {currency.currency, currency.GetCurrency(highestRegion, false).Value()}};
    // Other product types keep the default price, whose currency is `None`, and that is what makes
    // `IsStoreProduct` true for them.
    if (const auto* internal = dynamic_cast<const CProductInternalStore*>(product))
        pack.price = internal->price;
    return pack;
}

bool CCurrencyPacks::BuyForHardCurrency(const SCurrencyPack& pack, CServerHits& hits,
                                        CPlayerDataCurrencyManager& currencies,
                                        CPlayerDataQueuedRewardsManager* queuedRewards, CParticleSource priceSource,
                                        CParticleSource rewardSource) {
    // The store check comes first, since such a pack has no in-game price to compare with the
    // balance.
    if (pack.IsStoreProduct() || !currencies.HaveCurrency(pack.price))
        return false;
    currencies.SpendCurrency(pack.price.Id, pack.price.Value, std::move(priceSource));
    currencies.AddCurrencyAmount(pack.reward, std::move(rewardSource));

    CValidatePurchaseRequest request;
    request.OverrideRegion = ERegion::None;
    request.DoCheckDataConsistencyBeforeResponseArrived = true;
    request.RewardGenerationSeed = -1;
    // The pack's product goes into both id fields, unlike a dynamic offer, which is named by its
    // guid.
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.ProductId = pack.product, .InternalProductId = pack.product});
    auto hit = hits.Hit(std::move(request), false);
    // Without a reward queue the request is still sent, but its answer is not handled here.
    if (queuedRewards)
        hit.SuccessCallback({queuedRewards, [queuedRewards](const CValidatePurchaseResponse& response) {
                                 queuedRewards->HandlePurchase(response, true);
                             }});
    hit.Go();
    // True means that the balance was changed and the request started, not that the server has
    // agreed.
    return true;
}

bool CCurrencyPacks::CanBuyForRealMoney(const SCurrencyPack& pack, const CInAppPricer& pricer,
                                        const CPurchasingBq& purchasing) {
    // A product that is not a `CProductStore` has no store id here, so the answer for it is false.
    const CProductStore* store = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(pack.product);
    const std::optional<std::string> storeId = store ? pricer.GetPrice(store->priceId) : std::nullopt;
    // The order matters: `storeId` is dereferenced only after it is known to hold a value.
    return purchasing.IsInitialized() && storeId && purchasing.GetProductMetadata(*storeId);
}

void CCurrencyPacks::BuyForRealMoney(const SCurrencyPack& pack, const CInAppPricer& pricer, CPurchasingBq& purchasing,
                                     CPlayerDataCurrencyManager& currencies, CParticleSource rewardSource,
                                     Platform::Callback<const CValidatePurchaseResponse&> bought) {
    // The gold joins the player's with the receipt, whether or not the card that sold it is still there.
    const SCurrency reward = pack.reward;
    // The pricer is passed by pointer and the currency manager captured by reference, so both must
    // outlive the purchase. The reward and its particle source are copied into the callback and do
    // not depend on the caller.
    purchasing.BuyProduct(
        SProductPurchase{.productId = pack.product,
                         .inAppPricer = &pricer,
                         .validatePurchaseResponseCallback = {
                             &currencies, [&currencies, reward, rewardSource,
                                           bought = std::move(bought)](const CValidatePurchaseResponse& response) {
                                 currencies.AddCurrencyAmount(reward, rewardSource);
                                 bought(response);
                             }}});
}

}  // namespace Brinmoor
