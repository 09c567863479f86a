// Purchases: for real money, the store's receipt is checked against the installation's key, granted once, and
// counted in the player's totals; for the player's own currencies or an advert, the price is taken as the client took
// it. What a product holds beyond the currencies that the client credits itself joins the reward queue. Refunds that
// the store reported wait for the client's confirmation. Also the vehicles that the player follows from the traffic,
// which the shop's offers look at.

#include "platform/base/Enum.h"
#include "platform/base/Json.h"
#include "platform/net/StoreReceipts.h"
#include "server/CHitHandlers.h"
#include "server/CServer.h"
#include "server/core/CDayRefresh.h"
#include "server/crates/CRewardQueue.h"
#include "server/dispatch/CDispatcherPurchases.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/CPlayerSession.h"
#include "server/services/AdAllowance.h"
#include "server/shop/CReceiptBook.h"
#include "server/shop/DynamicOffersDay.h"
#include "server/shop/ScrewBox.h"
#include "server/shop/SpecialOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CGooglePricesParser.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/dto/Receipts.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <algorithm>
#include <utility>

namespace LocalServer {
namespace {

/// The store's record of a payment, once its signature holds.
struct SVerifiedPayment {
    std::string transaction;
    std::string storeProduct;
    /// When it was paid, in Unix seconds, as the store signed it.
    int64_t paidAt = 0;
};

/// Empty for a receipt that the desktop's store did not sign, that is not a finished payment, or that is not the
/// record it claims to be.
std::optional<SVerifiedPayment> Verify(const CRequestContext& context, const CGlobalPurchaseDataDto& data) {
    if (data.StoreId != EStoreId::GooglePlayStore)
        return std::nullopt;
    try {
        const CGooglePurchaseData receipt = CGooglePurchaseData::Parse(data.Receipt);
        if (!receipt.IsValid() ||
            !Platform::StoreReceipts::Verify(Platform::StoreReceipts::LoadOrCreateSecret(context.options.dataDir),
                                             receipt.payload->json, receipt.payload->signature))
            return std::nullopt;
        // Only the signed text counts: the fields beside it are the client's copy.
        const Value purchase = Platform::ParseJson(receipt.payload->json);
        const Value* orderId = purchase.Find("orderId");
        const Value* productId = purchase.Find("productId");
        const Value* state = purchase.Find("purchaseState");
        if (!orderId || !orderId->IsText() || !productId || !productId->IsText() || !state || !state->IsNumber() ||
            state->AsInteger() != static_cast<int64_t>(EGooglePurchaseStatus::Purchased) ||
            orderId->AsText() != receipt.transactionID || productId->AsText() != receipt.productId)
            return std::nullopt;
        // A payment counts when it was made, so a record that does not say when is not the store's.
        const Value* time = purchase.Find("purchaseTime");
        if (!time || time->GetKind() != Value::Kind::Integer || time->AsInteger() <= 0)
            return std::nullopt;
        return SVerifiedPayment{
            .transaction = orderId->AsText(), .storeProduct = productId->AsText(), .paidAt = time->AsInteger() / 1000};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The store products that may pay for the product: its own price, and the price of the player's override of it.
std::vector<std::string> StoreProductsFor(const CTransportUserInfoDto& state, const CProductStore& product) {
    CInAppPricer pricer;
    if (state.InAppProducts)
        pricer.AddPrices(state.InAppProducts->Products);
    std::vector<EInAppPrice> tiers{product.priceId};
    if (state.StoreSortiment && state.StoreSortiment->SpecialOffers)
        for (const CSpecialOfferDto& offer : state.StoreSortiment->SpecialOffers->SpecialOffers)
            if (offer.Id == product.id && offer.ProductOverride && offer.ProductOverride->ProductInfo)
                tiers.push_back(offer.ProductOverride->ProductInfo->PriceId);
    std::vector<std::string> ids;
    for (const EInAppPrice tier : tiers)
        if (tier != EInAppPrice::None)
            if (std::optional<std::string> id = pricer.GetPrice(tier))
                ids.push_back(std::move(*id));
    return ids;
}

/// Whether a special offer's currencies come through the queue, as its card announces them: the screw offers', and
/// the small screw packs' of a multi-offer, whose rewards are currencies alone. A crate part credits its own gold.
bool QueuesCurrencies(const CStaticSpecialOffersSet* set, const std::vector<ERewardId>& rewards) {
    if (!set)
        return false;
    if (set->Type == ESpecialOfferType::Screw)
        return true;
    return set->Type == ESpecialOfferType::Smart && !rewards.empty() &&
           std::ranges::all_of(rewards, [](ERewardId reward) {
               return CConfigStatic::Rewards().IsRewardDefined(reward) &&
                      dynamic_cast<const CRewardConstant*>(&CConfigStatic::Rewards()[reward]);
           });
}

bool IsOverridePrice(const CTransportUserInfoDto& state, const CProductOverrideDto& productOverride,
                     const std::string& storeProduct) {
    if (!productOverride.ProductInfo)
        return false;
    CInAppPricer pricer;
    if (state.InAppProducts)
        pricer.AddPrices(state.InAppProducts->Products);
    return pricer.GetPrice(productOverride.ProductInfo->PriceId) == storeProduct;
}

/// The currency lines of the best-offer tab's monthly and region-pack cards.
constexpr size_t packCurrencyLines = 3;

const CRewardConstant* CurrencyRewardOf(ERewardId reward) {
    if (!CConfigStatic::Rewards().IsRewardDefined(reward))
        return nullptr;
    const CRewardDataBase& config = CConfigStatic::Rewards()[reward];
    return config.rewardVisual != ERewardVisualId::Crate ? dynamic_cast<const CRewardConstant*>(&config) : nullptr;
}

/// The override's extras that the offer's card shows, and so credits: a line of a currency of the rewards takes the
/// first extra of its currency, the extras of other currencies take the free lines left, in order. The monthly card
/// lines up every currency of its rewards, the region pack those of its last currency reward, and the live event's
/// pack and the multi-offer's crate part the first currency of their last currency reward on their one line. The
/// screw offers' extras come through the queue with their screws; the other cards show every extra.
std::vector<SCurrency> ShownExtras(const CStaticSpecialOffersSet* set, std::vector<ERewardId> rewards,
                                   const std::vector<SCurrency>& extras) {
    if (QueuesCurrencies(set, rewards))
        return {};
    const ESpecialOfferType type = set ? set->Type : ESpecialOfferType::None;
    const bool cratePart = type == ESpecialOfferType::Smart && !QueuesCurrencies(set, rewards);
    if (type != ESpecialOfferType::Monthly && type != ESpecialOfferType::RegionPack &&
        type != ESpecialOfferType::LiveEventPack && !cratePart)
        return extras;
    const size_t maxLines =
        type == ESpecialOfferType::Monthly || type == ESpecialOfferType::RegionPack ? packCurrencyLines : 1;
    if (type == ESpecialOfferType::Monthly || type == ESpecialOfferType::LiveEventPack)
        std::ranges::sort(rewards);
    std::vector<ECurrency> lines;
    for (const ERewardId reward : rewards) {
        const CRewardConstant* constant = CurrencyRewardOf(reward);
        if (!constant || constant->reward.empty())
            continue;
        if (type == ESpecialOfferType::Monthly) {
            for (const SCurrencyReward& currency : constant->reward)
                if (lines.size() < maxLines)
                    lines.push_back(currency.currency);
        } else if (type == ESpecialOfferType::RegionPack) {
            if (CConfigStatic::Rewards()[reward].rewardVisual != ERewardVisualId::CurrencyGain)
                continue;
            lines.clear();
            for (const SCurrencyReward& currency : constant->reward)
                if (lines.size() < maxLines)
                    lines.push_back(currency.currency);
        } else {
            lines = {constant->reward.front().currency};
        }
    }
    std::vector<SCurrency> shown;
    for (const ECurrency line : lines)
        if (const auto extra = std::ranges::find(extras, line, &SCurrency::Id); extra != extras.end())
            shown.push_back(*extra);
    size_t used = lines.size();
    for (const SCurrency& extra : extras)
        if (std::ranges::count(lines, extra.Id) == 0 && used < maxLines) {
            shown.push_back(extra);
            ++used;
        }
    return shown;
}

/// The extra currencies of the player's override of the product that its card shows, when the payment is the
/// override's price: each as the player's highest region scales it, as the offer showed it.
bool CreditOverrideExtras(CPlayerSession& session, const CProductBase& product, const CSpecialOfferDto* offer,
                          const std::string& storeProduct) {
    const CProductOverrideDto* const productOverride = offer ? offer->ProductOverride.get() : nullptr;
    if (!productOverride || !productOverride->ProductInfo || !productOverride->Reward)
        return true;
    const CTransportUserInfoDto& state = session.State();
    if (!IsOverridePrice(state, *productOverride, storeProduct))
        return true;
    const ERegion highest = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
    const CProductOverrideRewardDto& reward = *productOverride->Reward;
    const std::vector<ERewardId>& rewards = reward.RewardIds.empty() ? product.rewards : reward.RewardIds;
    for (const SCurrency& extra :
         ShownExtras(CConfigStatic::SpecialOffers().GetOfferConfig(product.id), rewards, reward.Currencies))
        if (!session.Credit({extra.Id, SCurrencyReward(extra).GetCurrency(highest, true).Value()},
                            ESpendCurrencySource::None))
            return false;
    return true;
}

/// Grants each reward of the product, and reveals the head of the queue for the answer.
bool GrantProduct(CPlayerSession& session, const CProductBase& product, ERegion region) {
    CRewardQueue queue(session);
    for (const ERewardId reward : product.rewards)
        if (!queue.Grant(reward, {.region = region, .product = product.id}))
            return false;
    queue.RevealNext();
    return true;
}

/// A special offer's rewards, as its card shows and credits them: the override's own list where it has one, else the
/// product's, for the player's highest region; currencies and materials into the delta, but for the offers whose
/// screws come through the queue as the card announces them; crates and vehicles queued. Paid at the override's price,
/// a screw offer's extras join the queued lines of their currencies as its card adds them, the small screw packs'
/// without the top screws' modifier; an override that lists no rewards queues its extras alone.
bool GrantSpecialOffer(CPlayerSession& session, const CProductBase& product, const CSpecialOfferDto& offer,
                       const std::string& storeProduct) {
    const CTransportUserInfoDto& state = session.State();
    const CProductOverrideRewardDto* overrideReward =
        offer.ProductOverride && offer.ProductOverride->Reward ? offer.ProductOverride->Reward.get() : nullptr;
    std::vector<ERewardId> rewards =
        overrideReward && !overrideReward->RewardIds.empty() ? overrideReward->RewardIds : product.rewards;
    const CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(product.id);
    const ERegion highest = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
    CRewardQueue::SSource source{.region = highest,
                                 .product = product.id,
                                 .specialOffer = true,
                                 .queueCurrencies = QueuesCurrencies(set, rewards)};
    std::vector<SCurrency> extras;
    if (source.queueCurrencies && overrideReward && IsOverridePrice(state, *offer.ProductOverride, storeProduct)) {
        if (overrideReward->RewardIds.empty())
            rewards.clear();
        const bool modifier = set->Type == ESpecialOfferType::Screw;
        for (const SCurrency& extra : overrideReward->Currencies)
            if (std::ranges::find(extras, extra.Id, &SCurrency::Id) == extras.end())
                extras.push_back({extra.Id, SCurrencyReward(extra).GetCurrency(highest, modifier).Value()});
    }
    // A pack of a region holds a crate of that region, as its card previews it; its currencies stay scaled for the
    // highest region, as the card draws them.
    const ERegion crateRegion = product.overrideRegion != ERegion::None ? product.overrideRegion : highest;
    CRewardQueue queue(session);
    if (rewards.empty() && !extras.empty())
        queue.Add({.CurrencyRewards = std::move(extras),
                   .Region = highest,
                   .RewardVisual = ERewardVisualId::CurrencyGain,
                   .SourceProduct = product.id});
    for (const ERewardId reward : rewards) {
        // The card adds the extras to its one reward's lines.
        source.extras = std::exchange(extras, {});
        const bool crate = CConfigStatic::Rewards().IsRewardDefined(reward) &&
                           dynamic_cast<const CRewardGenerated*>(&CConfigStatic::Rewards()[reward]);
        CRewardQueue::SSource granted = source;
        if (crate)
            granted.region = crateRegion;
        if (!queue.Grant(reward, granted))
            return false;
    }
    queue.RevealNext();
    return true;
}

/// The region that a purchase's rewards are made for: the one chosen for it, if the player has it, or the product's
/// own; `None` leaves it to the player's choice when the crate is opened.
ERegion RegionOf(const CTransportUserInfoDto& state, const CValidatePurchaseRequest& request,
                 const CProductBase& product) {
    const ERegion highest = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
    if (CConfigStatic::Regions().IsRegionOpen(highest, request.OverrideRegion))
        return request.OverrideRegion;
    return product.overrideRegion;
}

/// A product of the shop that is paid with the player's own currencies or an advert, which the client has paid for
/// already: the server takes the same price and grants the same rewards. The free screw box's products are paid by
/// the box's state.
CValidatePurchaseResponse BuyForInternalCurrency(CPlayerSession& session, const CValidatePurchaseRequest& request) {
    const CAppSpecificPurchaseDataDto& app = *request.AppPurchaseData;
    const auto* product = Platform::IsDefined(app.ProductId)
                              ? CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(app.ProductId)
                              : nullptr;
    if (!product || app.InternalProductId != app.ProductId || product->rewards.empty())
        return session.Refuse(EErrorState::InvalidPurchaseValidation);
    if (CDispatcherPurchases::GrantsDispatchers(product->id)) {
        if (!CDispatcherPurchases::BuyForInternalCurrency(session, product->id))
            return session.Refuse(EErrorState::InvalidPurchaseValidation);
    } else {
        bool paid = false;
        if (ScrewBox::IsScrewBoxProduct(product->id))
            paid = ScrewBox::Pay(session, product->id,
                                 session.IsPlausibleClientTime(request) ? request.ClientTime : session.Now());
        else if (product->adPrice != EAdType::None)
            paid = UseAdvert(session, product->adPrice);
        else
            paid = product->price.Value > 0 && session.Spend(product->price, ESpendCurrencySource::None);
        if (!paid || !GrantProduct(session, *product, RegionOf(session.State(), request, *product)))
            return session.Refuse(EErrorState::InvalidPurchaseValidation);
    }
    CTransportUserInfoDto& state = session.State();
    // The client counts a crate bought with keys.
    const bool boughtWithKeys = product->adPrice == EAdType::None &&
                                (product->price.Id == ECurrency::SoftKey || product->price.Id == ECurrency::HardKey);
    if (boughtWithKeys && state.Progress && std::ranges::any_of(product->rewards, [](ERewardId reward) {
            return CConfigStatic::Rewards().IsRewardDefined(reward) &&
                   dynamic_cast<const CRewardGenerated*>(&CConfigStatic::Rewards()[reward]);
        }))
        ++state.Progress->AllCratesOpenedByKeyCount;
    CValidatePurchaseResponse response;
    response.ProductData = std::make_shared<CProductDataDto>(
        CProductDataDto{.SpendMoneySource = ESpendCurrencySource::None, .SourceProductId = product->id});
    response.PurchasesInfo = state.PurchasesInfo;
    response.QueuedRewards = CRewardQueue(session).Copy();
    response.PityGachaInfo = CRewardQueue::Pity(session.State());
    response.AllCratesOpenedByKeyCount = state.Progress ? state.Progress->AllCratesOpenedByKeyCount : 0;
    response.ModifiedData = session.Finish();
    return response;
}

CSpecialOfferDto* FindSpecialOffer(CTransportUserInfoDto& state, EProductId id) {
    if (!state.StoreSortiment || !state.StoreSortiment->SpecialOffers)
        return nullptr;
    for (CSpecialOfferDto& offer : state.StoreSortiment->SpecialOffers->SpecialOffers)
        if (offer.Id == id)
            return &offer;
    return nullptr;
}

/// The answer to a receipt that the player was granted before: what it bought is in the player's state already, and
/// the answer changes nothing.
CValidatePurchaseResponse AnswerGrantedAlready(CPlayerSession& session, const CValidatePurchaseRequest& request,
                                               const std::string& storeProduct) {
    const CAppSpecificPurchaseDataDto& app = *request.AppPurchaseData;
    CTransportUserInfoDto& state = session.State();
    CValidatePurchaseResponse response;
    response.ProductData = std::make_shared<CProductDataDto>(CProductDataDto{
        .SpendMoneySource = ESpendCurrencySource::ShopCurrencies,
        .ProductId = storeProduct,
        .SourceProductId =
            app.ProductId == EProductId::None && app.DynamicOfferId ? EProductId::DynamicOffer : app.ProductId});
    response.QueuedRewards = CRewardQueue(session).Copy();
    response.PityGachaInfo = CRewardQueue::Pity(state);
    response.PurchasesInfo = state.PurchasesInfo;
    response.GlobalPurchaseData = request.GlobalPurchaseData;
    response.AllCratesOpenedByKeyCount = state.Progress ? state.Progress->AllCratesOpenedByKeyCount : 0;
    response.ModifiedData = session.Finish();
    return response;
}

CValidatePurchaseResponse ValidateAndGrant(CPlayerSession& session, const CValidatePurchaseRequest& request) {
    CRequestContext& context = session.Context();
    CTransportUserInfoDto& state = session.State();
    const CAppSpecificPurchaseDataDto* app = request.AppPurchaseData.get();
    if (!app)
        return session.Refuse(EErrorState::InvalidPurchaseValidation);
    if (!request.GlobalPurchaseData && app->InternalProductId == EProductId::DynamicOffer && app->DynamicOfferId) {
        std::optional<CValidatePurchaseResponse> bought =
            DynamicOffers::BuyForCurrency(session, *app->DynamicOfferId, request.RewardGenerationSeed);
        return bought ? *bought : session.Refuse(EErrorState::InvalidPurchaseValidation);
    }
    if (!request.GlobalPurchaseData)
        return BuyForInternalCurrency(session, request);

    const std::optional<SVerifiedPayment> payment = Verify(context, *request.GlobalPurchaseData);
    CReceiptBook book(context.database);
    if (!payment)
        return session.Refuse(EErrorState::InvalidPurchaseValidation);
    if (const std::optional<CReceiptBook::SBooked> booked = book.Find(payment->transaction)) {
        // Sent again by the player who was granted it, whose game was quit before the answer came: answered as the
        // grant was, with nothing granted twice. Anyone else's copy of it is refused.
        if (booked->player != session.Player() || booked->storeProduct != payment->storeProduct)
            return session.Refuse(EErrorState::InvalidPurchaseValidation);
        return AnswerGrantedAlready(session, request, payment->storeProduct);
    }
    if (app->ProductId == EProductId::None && !app->DynamicOfferId)
        // A receipt alone, whose purchase the client lost its record of, and that was never granted: it tells the
        // price paid but not what was bought, so nothing is granted by it. The client leaves it unconfirmed at the
        // store, rather than close a payment for nothing.
        return session.Refuse(EErrorState::PurchasePending);
    CValidatePurchaseResponse response;
    if (app->ProductId == EProductId::None && app->DynamicOfferId) {
        std::optional<CValidatePurchaseResponse> bought =
            DynamicOffers::BuyForMoney(session, *app->DynamicOfferId, payment->storeProduct,
                                       request.RewardGenerationSeed, std::min(payment->paidAt, session.Now()));
        if (!bought)
            return session.Refuse(EErrorState::InvalidPurchaseValidation);
        response = std::move(*bought);
    } else {
        const auto* product = Platform::IsDefined(app->ProductId)
                                  ? CConfigStatic::StoreSortiment().GetProduct<CProductStore>(app->ProductId)
                                  : nullptr;
        if (!product || app->InternalProductId != app->ProductId ||
            std::ranges::count(StoreProductsFor(state, *product), payment->storeProduct) == 0)
            return session.Refuse(EErrorState::InvalidPurchaseValidation);

        CSpecialOfferDto* offer = FindSpecialOffer(state, product->id);
        // A product of the special offers' sets is sold only while the player holds its offer.
        const bool isSpecialOffer = dynamic_cast<const CProductSpecialOffer*>(product) != nullptr ||
                                    CConfigStatic::SpecialOffers().GetOfferConfig(product->id) != nullptr;
        // Paid on an earlier day, whose offers the day's renewal has replaced since: the offer of the day of the
        // payment, with its override, less what was granted for that day's payments already. An event's pack still
        // held counts its buys over the event. On the day itself an offer that is gone or spent was bought out.
        const int64_t paidAt = payment->paidAt > 0 ? std::min(payment->paidAt, session.Now()) : session.Now();
        const int paidDay = CDayRefresh::DayOf(state, paidAt);
        std::optional<CSpecialOfferDto> ofThatDay;
        if (isSpecialOffer && paidDay < CDayRefresh::DayOf(state, session.Now()) &&
            !(offer && SpecialOffers::CountsBuysPerEvent(product->id))) {
            for (CSpecialOfferDto& held : SpecialOffers::OfTheDay(state, paidAt).SpecialOffers)
                if (held.Id == product->id)
                    ofThatDay = std::move(held);
            if (ofThatDay)
                ofThatDay->RemainingCount -= SpecialOffers::BoughtOnDay(context, product->id, paidDay);
            offer = ofThatDay ? &*ofThatDay : nullptr;
        }
        if (isSpecialOffer && (!offer || offer->RemainingCount <= 0))
            return session.Refuse(EErrorState::InvalidPurchaseValidation);

        // The payment stays unconfirmed at the store, so that it is granted once the player can have it: also a
        // pass's premium bought as its season or event ended.
        const bool granted = isSpecialOffer ? GrantSpecialOffer(session, *product, *offer, payment->storeProduct)
                                            : GrantProduct(session, *product, RegionOf(state, request, *product));
        if (!granted || !CreditOverrideExtras(session, *product, offer, payment->storeProduct) ||
            (!TransportPass::GrantPremium(session, product->id) && TransportPass::OpensPremium(product->id)))
            return session.Refuse(EErrorState::InternalHitError);

        if (isSpecialOffer) {
            --offer->RemainingCount;
            SpecialOffers::CountBuy(context, product->id, paidDay);
            response.ModifiedSpecialOffers = state.StoreSortiment->SpecialOffers->SpecialOffers;
            if (state.PurchasedOffers)
                state.PurchasedOffers->PurchasedOffers.push_back(product->id);
        }
        response.ProductData =
            std::make_shared<CProductDataDto>(CProductDataDto{.SpendMoneySource = ESpendCurrencySource::ShopCurrencies,
                                                              .ProductId = payment->storeProduct,
                                                              .SourceProductId = product->id});
        response.QueuedRewards = CRewardQueue(session).Copy();
        response.PityGachaInfo = CRewardQueue::Pity(session.State());
    }

    book.Add(payment->transaction, session.Player(), session.Now(), payment->storeProduct,
             CGooglePricesParser::GetPrice(payment->storeProduct, ECurrencyType::USD),
             request.GlobalPurchaseData->Receipt);
    state.PurchasesInfo = std::make_shared<CPlayerPurchasesInfoDto>(book.Totals(session.Player(), session.Now()));
    response.PurchasesInfo = state.PurchasesInfo;
    response.GlobalPurchaseData = request.GlobalPurchaseData;
    response.AllCratesOpenedByKeyCount = state.Progress ? state.Progress->AllCratesOpenedByKeyCount : 0;
    response.ModifiedData = session.Finish();
    return response;
}

CValidatePurchaseResponse Validate(CRequestContext& context, const CValidatePurchaseRequest& request) {
    CPlayerSession session(context);
    CValidatePurchaseResponse response = ValidateAndGrant(session, request);
    // The client takes both premium flags of every answer to a purchase as the server's.
    if (response.Error == EErrorState::Ok) {
        response.TransportPassPremiumEnabled = TransportPass::HasPremium(session.State());
        response.EventPassPremiumEnabled = TransportPass::HasEventPremium(session.State());
    }
    return response;
}

CHitGetIapsToRefundResponse RefundsToConfirm(CRequestContext& context, const CHitGetIapsToRefundRequest&) {
    CHitGetIapsToRefundResponse response;
    for (std::string& receipt : CReceiptBook(context.database).RefundsToConfirm(context.player))
        response.PurchasesToRefund.push_back({.StoreId = EStoreId::GooglePlayStore, .Receipt = std::move(receipt)});
    return response;
}

CHitConfirmIapRefundResponse ConfirmRefunds(CRequestContext& context, const CHitConfirmIapRefundRequest& request) {
    CReceiptBook(context.database).ConfirmRefunds(context.player, request.RefundedIapTransactions);
    return CHitConfirmIapRefundResponse();
}

CHitVehicleFollowResponse Follow(CRequestContext& context, const CHitVehicleFollowRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    if (request.Vehicle == EVehicleId::None || !Platform::IsDefined(request.Vehicle) || !state.StoreSortiment ||
        !state.StoreSortiment->SpecialOffers)
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<EVehicleId>& followed = state.StoreSortiment->SpecialOffers->FollowedVehicles;
    if (std::ranges::find(followed, request.Vehicle) == followed.end())
        followed.push_back(request.Vehicle);
    session.Save();
    CHitVehicleFollowResponse response;
    response.vehicle = request.Vehicle;
    return response;
}

void AddPurchaseHandlers(CHitHandlers& handlers) {
    handlers.Add<CValidatePurchaseRequest>(Validate);
    handlers.Add<CHitGetIapsToRefundRequest>(RefundsToConfirm);
    handlers.Add<CHitConfirmIapRefundRequest>(ConfirmRefunds);
    handlers.Add<CHitVehicleFollowRequest>(Follow);
}

}  // namespace

REGISTER_HANDLERS(AddPurchaseHandlers);

}  // namespace LocalServer
