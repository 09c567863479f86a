#include "server/dispatch/CDispatcherPurchases.h"

#include "server/contracts/CStoryProgressionCount.h"
#include "server/production/CPlayerFacts.h"
#include "server/services/AdAllowance.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/rules/CDispatchTrips.h"

#include <algorithm>

namespace LocalServer {
namespace {

const CRewardConstant* FirstReward(const CProductBase& product) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (product.rewards.empty() || !rewards.IsRewardDefined(product.rewards.front()))
        return nullptr;
    return rewards.Get<CRewardConstant>(product.rewards.front());
}

const CRewardConstant* DispatcherReward(EProductId id) {
    const CProductBase* product = CConfigStatic::StoreSortiment().GetProduct(id);
    const CRewardConstant* reward = product ? FirstReward(*product) : nullptr;
    return reward && !reward->dispatchers.empty() ? reward : nullptr;
}

bool IsOwned(const CTransportUserInfoDto& state, EDispatcher id, int64_t now) {
    const auto found = std::ranges::find(*state.Dispatchers, id, &CDispatcherItemDto::Id);
    return found != state.Dispatchers->end() &&
           !(found->ExpirationTime > 0 && now >= found->ExpirationTime && now >= found->CompletionTime);
}

/// The player's level reaches the dispatcher's, and the dispatchers that it needs are owned.
bool MayHave(const CTransportUserInfoDto& state, EDispatcher id, int64_t now) {
    const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[id];
    if (!config || CPlayerFacts::Level(state) < config->unlockLevel)
        return false;
    return std::ranges::all_of(config->requiredDispatchers,
                               [&](EDispatcher needed) { return IsOwned(state, needed, now); });
}

}  // namespace

bool CDispatcherPurchases::GrantsDispatchers(EProductId product) {
    return DispatcherReward(product) != nullptr;
}

bool CDispatcherPurchases::BuyForInternalCurrency(CPlayerSession& session, EProductId product) {
    const auto* internal =
        dynamic_cast<const CProductInternalStore*>(CConfigStatic::StoreSortiment().GetProduct(product));
    if (!internal || !GrantsDispatchers(product))
        return false;
    // The grant is checked first, so that a refusal pays nothing.
    const CRewardConstant& reward = *DispatcherReward(product);
    if (!std::ranges::all_of(reward.dispatchers, [&](const CDispatcherReward& entry) {
            return MayHave(session.State(), entry.dispatcherId, session.Now());
        }))
        return false;
    const bool paid = internal->adPrice != EAdType::None
                          ? UseAdvert(session, internal->adPrice)
                          : session.Spend(internal->price, ESpendCurrencySource::ShopDispatchers);
    return paid && Grant(session, product);
}

bool CDispatcherPurchases::Grant(CPlayerSession& session, EProductId product) {
    const CRewardConstant* reward = DispatcherReward(product);
    return reward && GrantDispatchers(session, reward->dispatchers);
}

bool CDispatcherPurchases::GrantDispatchers(CPlayerSession& session, std::span<const CDispatcherReward> hires) {
    CTransportUserInfoDto& state = session.State();
    const int64_t now = session.Now();
    if (!std::ranges::all_of(hires,
                             [&](const CDispatcherReward& entry) { return MayHave(state, entry.dispatcherId, now); }))
        return false;
    for (const CDispatcherReward& entry : hires) {
        const int64_t duration = entry.durationInMinutes == CDispatcherReward::permanent
                                     ? CDispatchTrips::Forever
                                     : int64_t{entry.durationInMinutes} * 60;
        auto owned = std::ranges::find(*state.Dispatchers, entry.dispatcherId, &CDispatcherItemDto::Id);
        if (owned == state.Dispatchers->end())
            state.Dispatchers->push_back(
                {.Id = entry.dispatcherId, .ExpirationTime = CDispatchTrips::ExpiryAfterGrant({}, now, duration)});
        else
            owned->ExpirationTime = CDispatchTrips::ExpiryAfterGrant(owned->ExpirationTime, now, duration);
        session.ChangedDispatcher(entry.dispatcherId);
        CStoryProgressionCount(session).HiredDispatcher(entry.dispatcherId);
    }
    return true;
}

}  // namespace LocalServer
