#include "server/shop/SpecialOffersDay.h"

#include "engine/base/CRandom.h"
#include "server/CDatabase.h"
#include "server/core/CDayRefresh.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/Shop.h"

#include <algorithm>
#include <optional>
#include <string>

namespace LocalServer::SpecialOffers {

namespace {

constexpr int32_t offersDaySalt = 0x0ff3;
constexpr int64_t secondsPerDay = 86400;

using Set = CStaticSpecialOffersSet;

bool OwnsVehicleOf(const CTransportUserInfoDto& state, EProductId id) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(id);
    if (!product || !state.Vehicles)
        return false;
    for (const ERewardId rewardId : product->rewards)
        if (const auto* reward = CConfigStatic::Rewards().Get<CRewardConstant>(rewardId))
            for (const CRewardVehicle& vehicle : reward->vehicles)
                if (std::ranges::any_of(state.Vehicles->Vehicles, [&](const CVehicleItemDto& held) {
                        return held.Id == vehicle.vehicleId && held.IsOwned;
                    }))
                    return true;
    return false;
}

bool IsBoughtOnce(const CTransportUserInfoDto& state, EProductId id) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(id);
    return !product || (product->StoreOfferType == EStoreOfferType::OneTime && state.PurchasedOffers &&
                        std::ranges::count(state.PurchasedOffers->PurchasedOffers, id) > 0);
}

bool IsBought(const CTransportUserInfoDto& state, const CStaticSpecialOffer& offer) {
    return state.PurchasedOffers && std::ranges::count(state.PurchasedOffers->PurchasedOffers, offer.ProductId) > 0;
}

/// The sets of a type that the player may be offered now.
std::vector<const Set*> Allowed(const CTransportUserInfoDto& state, ESpecialOfferType type, ELiveEvent event) {
    const int level = state.Progress ? state.Progress->Level : 0;
    std::vector<const Set*> allowed;
    for (const Set* set : CConfigStatic::SpecialOffers().GetSpecialOffers(type))
        if (set->MinPlayerLevel <= level && (set->LiveEventId == ELiveEvent::None || set->LiveEventId == event) &&
            std::ranges::none_of(set->Offers, [&](const CStaticSpecialOffer& offer) {
                return OwnsVehicleOf(state, offer.ProductId) || IsBoughtOnce(state, offer.ProductId);
            }))
            allowed.push_back(set);
    return allowed;
}

/// One of the sets, drawn by priority; null for none.
const Set* Draw(const std::vector<const Set*>& sets, OrvelEngine::CRandom& random) {
    int total = 0;
    for (const Set* set : sets)
        total += std::max(set->GenerationPriority, 1);
    if (total == 0)
        return nullptr;
    int draw = random.Next(total);
    for (const Set* set : sets) {
        draw -= std::max(set->GenerationPriority, 1);
        if (draw < 0)
            return set;
    }
    return nullptr;
}

int BuysOf(const Set& set) {
    if (set.MaxDailyBuyCount != SSpecialOffersTerms::noLimit)
        return set.MaxDailyBuyCount;
    const auto* event = dynamic_cast<const CStaticSpecialOffersSetLiveEvent*>(&set);
    return event ? event->MaxBuyCountPerEvent : 1;
}

}  // namespace

namespace {

// An override day's terms: the price stays, with a dearer one as its former price, one more crate joins the product's
// rewards, and coins and gold come on top, each scaled by the player's highest region as the card shows it.

constexpr int32_t overrideSalt = 0x0be7;
/// One day in this many, drawn by the day.
constexpr int overrideDays = 4;
/// From the level at which the best-offer tab opens.
constexpr int overrideMinLevel = 6;
constexpr SCurrency overrideSoftCurrency{ECurrency::SoftCurrency, 5000};
constexpr SCurrency overrideHardCurrency{ECurrency::HardCurrency, 100};

/// About twice the price, for the former one; `None` for a tier with no dearer one to show.
EInAppPrice DearerPrice(EInAppPrice price) {
    using enum EInAppPrice;
    // clang-format off
    constexpr std::pair<EInAppPrice, EInAppPrice> dearer[] = {
        {Usd1, Usd2}, {Usd2, Usd4}, {Usd3, Usd6}, {Usd4, Usd8}, {Usd5, Usd10}, {Usd6, Usd12}, {Usd10, Usd20},
        {Usd15, Usd30}, {Usd20, Usd40}, {Usd25, Usd50}, {Usd30, Usd60},
    };
    // clang-format on
    const auto found = std::ranges::find(dearer, price, &std::pair<EInAppPrice, EInAppPrice>::first);
    return found != std::end(dearer) ? found->second : None;
}

bool IsCrate(ERewardId reward) {
    return CConfigStatic::Rewards().IsRewardDefined(reward) &&
           CConfigStatic::Rewards()[reward].rewardVisual == ERewardVisualId::Crate;
}

/// The override of an offer sold for money, or null for a product that has no price of its own.
std::shared_ptr<CProductOverrideDto> OverrideOf(EProductId id) {
    const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(id);
    if (!product || product->priceId == EInAppPrice::None)
        return nullptr;
    std::vector<ERewardId> rewards = product->rewards;
    if (const auto crate = std::ranges::find_if(rewards, IsCrate); crate != rewards.end())
        rewards.push_back(*crate);
    return std::make_shared<CProductOverrideDto>(CProductOverrideDto{
        .ProductInfo = std::make_shared<CProductOverrideInfoDto>(CProductOverrideInfoDto{
            .PriceId = product->priceId,
            .FakePriceId = DearerPrice(product->priceId),
            .RelativeValue = std::max(product->relativeValue, 1.0f) * 2,
            .Key = std::make_shared<CProductOverrideKeyDto>(CProductOverrideKeyDto{.Tier = 1, .Variant = "day"})}),
        .Reward = std::make_shared<CProductOverrideRewardDto>(CProductOverrideRewardDto{
            .Currencies = {overrideSoftCurrency, overrideHardCurrency}, .RewardIds = std::move(rewards)})});
}

}  // namespace

bool IsOverrideDay(const CTransportUserInfoDto& state, int64_t now) {
    const int level = state.Progress ? state.Progress->Level : 0;
    OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, overrideSalt));
    return level >= overrideMinLevel && random.Next(overrideDays) == 0;
}

CSpecialOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now) {
    const ELiveEvent event =
        state.LiveEvents && state.LiveEvents->EventUnlockTime <= now && now < state.LiveEvents->EventLockTime
            ? state.LiveEvents->LiveEventId
            : ELiveEvent::None;
    OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, offersDaySalt));
    std::vector<const Set*> sets;
    for (const ESpecialOfferType type :
         {ESpecialOfferType::Vehicle, ESpecialOfferType::Screw, ESpecialOfferType::Smart, ESpecialOfferType::Monthly})
        if (const Set* drawn = Draw(Allowed(state, type, event), random))
            sets.push_back(drawn);
    // Every region pack that the level allows and the player has not bought, in the order of the regions: the card
    // shows the first whose region the player has reached.
    for (const Set* pack : Allowed(state, ESpecialOfferType::RegionPack, event))
        if (std::ranges::none_of(pack->Offers,
                                 [&](const CStaticSpecialOffer& offer) { return IsBought(state, offer); }))
            sets.push_back(pack);
    for (const Set* pack : Allowed(state, ESpecialOfferType::LiveEventPack, event))
        sets.push_back(pack);

    CSpecialOffersDto offers;
    const int zone = state.Profile ? static_cast<int>(state.Profile->TimeZoneOffset) : 0;
    offers.RefreshDay = (CDayRefresh::DayOf(state, now) + 1) * secondsPerDay - zone;
    const bool overrideDay = IsOverrideDay(state, now);
    const CSpecialOffersDto* earlier = state.StoreSortiment ? state.StoreSortiment->SpecialOffers.get() : nullptr;
    // An event's pack sells its buys over the event: the offers of a day that ended after the event began carry on
    // what is left of them, down to none.
    const auto leftOfEvent = [&](const Set& set, EProductId id) -> std::optional<int> {
        const auto* perEvent = dynamic_cast<const CStaticSpecialOffersSetLiveEvent*>(&set);
        if (!perEvent || !CountsBuysPerEvent(id) || !earlier || !state.LiveEvents ||
            earlier->RefreshDay <= state.LiveEvents->EventUnlockTime)
            return std::nullopt;
        const auto held = std::ranges::find(earlier->SpecialOffers, id, &CSpecialOfferDto::Id);
        if (held == earlier->SpecialOffers.end())
            return std::nullopt;
        return std::clamp(held->RemainingCount, 0, perEvent->MaxBuyCountPerEvent);
    };
    int limited = 0;
    for (const Set* set : sets)
        for (const CStaticSpecialOffer& offer : set->Offers) {
            if (!set->GenerateOverMaxOffersLimit && limited >= CConfigStaticSpecialOffers::MaxOffersCount)
                continue;
            limited += set->GenerateOverMaxOffersLimit ? 0 : 1;
            offers.SpecialOffers.push_back({.Id = offer.ProductId,
                                            .RemainingCount = leftOfEvent(*set, offer.ProductId).value_or(BuysOf(*set)),
                                            .SortingOrder = static_cast<int>(offers.SpecialOffers.size())});
            // The region packs and the monthly card are the offers whose cards show an override's crates and coins.
            if (overrideDay && (set->Type == ESpecialOfferType::RegionPack || set->Type == ESpecialOfferType::Monthly))
                offers.SpecialOffers.back().ProductOverride = OverrideOf(offer.ProductId);
        }
    if (earlier) {
        offers.FollowedVehicles = earlier->FollowedVehicles;
        for (const EProductId seen : earlier->SeenOffers)
            if (std::ranges::find(offers.SpecialOffers, seen, &CSpecialOfferDto::Id) != offers.SpecialOffers.end())
                offers.SeenOffers.push_back(seen);
    }
    return offers;
}

namespace {

std::string BuysCounter(EProductId id, int day) {
    return "offer_buys:" + std::to_string(static_cast<int>(id)) + ":" + std::to_string(day);
}

}  // namespace

bool CountsBuysPerEvent(EProductId id) {
    const auto* set =
        dynamic_cast<const CStaticSpecialOffersSetLiveEvent*>(CConfigStatic::SpecialOffers().GetOfferConfig(id));
    return set && set->MaxDailyBuyCount == SSpecialOffersTerms::noLimit;
}

int BoughtOnDay(CRequestContext& context, EProductId id, int day) {
    CStatement bought(context.database, "SELECT value FROM player_counters WHERE player_id = ?1 AND name = ?2");
    bought.Bind(1, context.player).Bind(2, BuysCounter(id, day));
    return bought.Step() ? static_cast<int>(bought.Int(0)) : 0;
}

void CountBuy(CRequestContext& context, EProductId id, int day) {
    CStatement(context.database, "INSERT INTO player_counters (player_id, name, value) VALUES (?1, ?2, 1) "
                                 "ON CONFLICT (player_id, name) DO UPDATE SET value = value + 1")
        .Bind(1, context.player)
        .Bind(2, BuysCounter(id, day))
        .Run();
}

namespace {

/// The player cleared the overlay of offers: each pays the view reward of the count cleared before it, as the
/// client grants it, once. An offer seen already (a second tap, or a record sent again) is passed over, so that the
/// others of its batch still count.
CHitSpecialOfferSeenResponse Seen(CRequestContext& context, const CHitSpecialOfferSeenRequest& request) {
    CPlayerSession session(context);
    CTransportUserInfoDto& state = session.State();
    CSpecialOffersDto* offers = state.StoreSortiment ? state.StoreSortiment->SpecialOffers.get() : nullptr;
    if (!offers || !state.Progress || request.Records.empty())
        return session.Refuse(EErrorState::InternalHitError);
    for (const CHitSpecialOfferSeenRecord& record : request.Records) {
        const bool offered = std::ranges::find(offers->SpecialOffers, record.ProductId, &CSpecialOfferDto::Id) !=
                             offers->SpecialOffers.end();
        // A reveal sent just before the day's turn may come after it, when its offer is gone: it pays nothing, as
        // one seen already, and the others of the batch count.
        if (!offered || std::ranges::count(offers->SeenOffers, record.ProductId) > 0)
            continue;
        const SCurrency reward = CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(
            state.Progress->AllClearedSpecialOffers, state.Progress->LastSeenLevel);
        if (!session.Credit(reward, ESpendCurrencySource::None))
            return session.Refuse(EErrorState::InternalHitError);
        offers->SeenOffers.push_back(record.ProductId);
        ++state.Progress->AllClearedSpecialOffers;
        Challenges::Count(session, EChallengeId::ClearHiddenOffer, 1);
    }
    CHitSpecialOfferSeenResponse response;
    response.NewData = std::make_shared<CSpecialOffersDto>(*offers);
    response.AllClearedSpecialOffers = state.Progress->AllClearedSpecialOffers;
    response.ModifiedDataDto = session.Finish();
    return response;
}

void AddSpecialOfferHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitSpecialOfferSeenRequest>(Seen);
}

void RenewSpecialOffers(CTransportUserInfoDto& state, int64_t now) {
    if (!state.StoreSortiment)
        state.StoreSortiment = std::make_shared<CPlayerDataShopSortimentDto>();
    state.StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>(OfTheDay(state, now));
}

}  // namespace

REGISTER_HANDLERS(AddSpecialOfferHandlers);
REGISTER_DAY_REFRESH(RenewSpecialOffers);

}  // namespace LocalServer::SpecialOffers
