/*
 * Sells a limited offer found by its guid, either through the store or for in-game currency, and
 * holds the steps that follow a validated purchase. `Buy` looks the offer up again on each call,
 * picks the way from the offer's price and returns at once with a result code. The server's answer
 * reaches the caller later through `onValidated`. `CreditPack`, `BookDispatchers` and
 * `FinishPurchase` then work from that response and the managers passed to them.
 */
#include "game/shop/model/CDynamicOfferPurchase.h"

#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CServerHits.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <algorithm>

namespace Brinmoor {

using namespace ServerData;

// The guid is used twice: first to get the set from the store, then to pick the one offer inside
// that set. Null covers an unknown guid, an offer no longer available and a set without that
// offer. The pointer leads into the store's own set, so use it at once and do not keep it.
const CDataDynamicOffer* CDynamicOfferPurchase::OnSale(std::string_view guid) const {
    const CDataDynamicOfferSet* set = with.store.GetDynamicPopUpOffer(guid);
    if (!set || !with.store.IsDynamicPopUpOfferAvailable(guid))
        return nullptr;
    const auto offer = std::ranges::find(set->Offers, guid, &CDataDynamicOffer::OfferGuid);
    return offer == set->Offers.end() ? nullptr : &*offer;
}

EDynamicOfferBuy CDynamicOfferPurchase::Buy(std::string_view guid, int buildingSeed,
                                            Platform::Callback<const CValidatePurchaseResponse&> onValidated,
                                            CParticleSource particleSource) {
    // A bought-out offer keeps no way to be paid again, however long its menu stays open.
    const CDataDynamicOffer* offer = OnSale(guid);
    if (!offer)
        return EDynamicOfferBuy::NotOnSale;

    // A store price id takes precedence; the in-game price is read only when the id is `None`. The
    // particle source serves the in-game payment alone, as a store purchase takes nothing from the
    // balance.
    if (offer->Price.PriceId != EInAppPrice::None)
        return BuyForRealMoney(*offer, buildingSeed, std::move(onValidated));
    return BuyInternal(*offer, buildingSeed, std::move(onValidated), std::move(particleSource));
}

EDynamicOfferBuy
CDynamicOfferPurchase::BuyForRealMoney(const CDataDynamicOffer& offer, int buildingSeed,
                                       Platform::Callback<const CValidatePurchaseResponse&> onValidated) {
    const std::optional<std::string> storeId = with.pricer.GetPrice(offer.Price.PriceId);
    // The manager may be null and the store id may be empty, so both are tested before the
    // metadata lookup that uses them.
    if (!with.purchasing || !with.purchasing->IsInitialized() || !storeId ||
        !with.purchasing->GetProductMetadata(*storeId))
        return EDynamicOfferBuy::StoreNotReady;
    // The product id stays `None`, because the guid names what is bought. The price, seed and
    // region come along as overrides. Nothing is credited here; that is left to `onValidated`.
    with.purchasing->BuyProduct(SProductPurchase{.productId = EProductId::None,
                                                 .inAppPricer = &with.pricer,
                                                 .dynamicProductId = offer.OfferGuid,
                                                 .validatePurchaseResponseCallback = std::move(onValidated),
                                                 .overridePriceId = offer.Price.PriceId,
                                                 .rewardGenerationSeed = buildingSeed,
                                                 .overrideRegion = offer.OverrideRegion});
    return EDynamicOfferBuy::Sent;
}

EDynamicOfferBuy CDynamicOfferPurchase::BuyInternal(const CDataDynamicOffer& offer, int buildingSeed,
                                                    Platform::Callback<const CValidatePurchaseResponse&> onValidated,
                                                    CParticleSource particleSource) {
    const SCurrency price = offer.Price.InGameCurrencyPrice;
    // The check uses the local balance, and an exact match is enough. With a price of 100 and a
    // balance of 60 nothing is spent, and `missing` holds the full 100, not the 40 that the player
    // lacks.
    if (with.currencies.GetCurrencyAmount(price.Id, EPlayerDataType::Local) < price.Value) {
        missing = price;
        return EDynamicOfferBuy::TooLittleCurrency;
    }
    // The price leaves the local balance before the request is sent, so the balance is already
    // lower while the answer is on its way.
    with.currencies.SpendCurrency(price.Id, price.Value, std::move(particleSource));
    CValidatePurchaseRequest request;
    request.OverrideRegion = ERegion::None;
    request.DoCheckDataConsistencyBeforeResponseArrived = true;
    // The building that the player saw is the one the server builds.
    request.RewardGenerationSeed = buildingSeed;
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.ProductId = EProductId::None,
                                    .DynamicOfferId = offer.OfferGuid,
                                    .InternalProductId = EProductId::DynamicOffer});
    with.hits.Hit(std::move(request), true).SuccessCallback(std::move(onValidated)).Go();
    // `Sent` says just that the request has started; its success is heard through `onValidated`.
    return EDynamicOfferBuy::Sent;
}

std::vector<EDispatcher> CDynamicOfferPurchase::CreditPack(const CValidatePurchaseResponse& response,
                                                           std::span<const std::pair<SCurrency, CParticleSource>> shown,
                                                           CPlayerDataCurrencyManager& currencies,
                                                           CPlayerDataPityGatchaManager& pity,
                                                           CPlayerDataDispatchersManager& dispatchers) {
    // The amounts come from what the caller showed, not from the response. Entries without a
    // currency or with an amount of zero or less are skipped, so the caller may pass unused slots.
    for (const auto& [currency, source] : shown)
        if (currency.Id != ECurrency::None && currency.Value > 0)
            currencies.AddCurrencyAmount(currency, source);
    pity.Sync(response.PityGachaInfo.get());
    // At most three dispatchers are booked for a pack: if the response lists five, the first three
    // are taken; if it lists two, both are.
    constexpr size_t packDispatchers = 3;
    return BookDispatchers(response, dispatchers, packDispatchers);
}

std::vector<EDispatcher> CDynamicOfferPurchase::BookDispatchers(const CValidatePurchaseResponse& response,
                                                                CPlayerDataDispatchersManager& dispatchers,
                                                                size_t most) {
    std::vector<EDispatcher> booked;
    // A response without modified data books nobody and gives an empty list.
    if (!response.ModifiedData)
        return booked;
    // The server hired them and says until when: the game books that time as it stands.
    const auto& hired = response.ModifiedData->Dispatchers.Collection;
    // Taking the smaller of the two counts keeps the index inside the response's collection when
    // it holds fewer than `most`.
    for (size_t index = 0; index < std::min(hired.size(), most); ++index) {
        dispatchers.AddBoughtDispatcherAbsoluteTime(hired[index].Id, hired[index].ExpirationTime,
                                                    EDispatcherPaymentType::RealMoney, 0);
        // The ids are returned in the response's order, so the caller can tell which dispatchers
        // were booked.
        booked.push_back(hired[index].Id);
    }
    return booked;
}

void CDynamicOfferPurchase::FinishPurchase(std::string_view guid, const CValidatePurchaseResponse& response,
                                           bool forGameCurrency, CPlayerDataStoreManager& store,
                                           CPlayerDataQueuedRewardsManager& queuedRewards) {
    // The offer is marked as bought for both ways of paying.
    store.SetDynamicPopUpOfferBought(guid);
    // Only an in-game purchase passes its response to the reward queue here. The flag must
    // therefore match the way that `Buy` took for this offer.
    if (forGameCurrency)
        queuedRewards.HandlePurchase(response, true);
}

}  // namespace Brinmoor
