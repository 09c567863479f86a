#include "server/shop/SpecialOffersDay.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "server/events/CServerChallenges.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/Shop.h"

#include <algorithm>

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

CSpecialOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now) {
    const ELiveEvent event =
        state.LiveEvents && state.LiveEvents->EventUnlockTime <= now && now < state.LiveEvents->EventLockTime
            ? state.LiveEvents->LiveEventId
            : ELiveEvent::None;
    OrvelEngine::CRandom random(CDayRefresh::DaySeed(state, now, offersDaySalt));
    std::vector<const Set*> sets;
    for (const ESpecialOfferType type :
         {ESpecialOfferType::Vehicle, ESpecialOfferType::Screw, ESpecialOfferType::Smart})
        if (const Set* drawn = Draw(Allowed(state, type, event), random))
            sets.push_back(drawn);
    if (const std::vector<const Set*> packs = Allowed(state, ESpecialOfferType::RegionPack, event); !packs.empty())
        sets.push_back(packs.back());
    for (const Set* pack : Allowed(state, ESpecialOfferType::LiveEventPack, event))
        sets.push_back(pack);

    CSpecialOffersDto offers;
    const int zone = state.Profile ? static_cast<int>(state.Profile->TimeZoneOffset) : 0;
    offers.RefreshDay = (CDayRefresh::DayOf(state, now) + 1) * secondsPerDay - zone;
    int limited = 0;
    for (const Set* set : sets)
        for (const CStaticSpecialOffer& offer : set->Offers) {
            if (!set->GenerateOverMaxOffersLimit && limited >= CConfigStaticSpecialOffers::MaxOffersCount)
                continue;
            limited += set->GenerateOverMaxOffersLimit ? 0 : 1;
            offers.SpecialOffers.push_back({.Id = offer.ProductId,
                                            .RemainingCount = BuysOf(*set),
                                            .SortingOrder = static_cast<int>(offers.SpecialOffers.size())});
        }
    if (const CSpecialOffersDto* earlier = state.StoreSortiment ? state.StoreSortiment->SpecialOffers.get() : nullptr) {
        offers.FollowedVehicles = earlier->FollowedVehicles;
        for (const EProductId seen : earlier->SeenOffers)
            if (std::ranges::find(offers.SpecialOffers, seen, &CSpecialOfferDto::Id) != offers.SpecialOffers.end())
                offers.SeenOffers.push_back(seen);
    }
    return offers;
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
