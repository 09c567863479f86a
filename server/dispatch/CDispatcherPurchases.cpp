/*
 * Turns a shop product into hired dispatchers. DispatcherReward looks at a product's first reward
 * alone and yields null unless it names at least one dispatcher. BuyForInternalCurrency checks
 * that the player may have all of them, then takes an advert or currency, then calls Grant. A
 * product paid elsewhere enters at Grant, and a bare list of hires at GrantDispatchers, where both
 * paths end and the state changes. The state's Dispatchers list must be set, since it is
 * dereferenced directly.
 */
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

// Null both for a product without rewards and for a first reward that the configuration does not
// define.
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

// An expiry of 0 or less means that the dispatcher stays for good. A time-limited one counts until
// both of its times have passed: with expiry 100 and completion 130 it is still owned at 120 and
// no longer at 130.
bool IsOwned(const CTransportUserInfoDto& state, EDispatcher id, int64_t now) {
    const auto found = std::ranges::find(*state.Dispatchers, id, &CDispatcherItemDto::Id);
    return found != state.Dispatchers->end() &&
           !(found->ExpirationTime > 0 && now >= found->ExpirationTime && now >= found->CompletionTime);
}

/// The player's level reaches the dispatcher's, and each dispatcher that it needs is owned or comes with it:
/// a pack hires a dispatcher together with those it needs.
bool MayHave(const CTransportUserInfoDto& state, EDispatcher id, int64_t now,
             std::span<const CDispatcherReward> together) {
    const CConfigStaticDispatcher* config = CConfigStatic::Dispatchers()[id];
    if (!config || CPlayerFacts::Level(state) < config->unlockLevel)
        return false;
    // The order within the pack does not matter. A needed dispatcher found in it has its own
    // requirements checked when MayHaveAll reaches its entry.
    return std::ranges::all_of(config->requiredDispatchers, [&](EDispatcher needed) {
        return IsOwned(state, needed, now) ||
               std::ranges::count(together, needed, &CDispatcherReward::dispatcherId) > 0;
    });
}

bool MayHaveAll(const CTransportUserInfoDto& state, std::span<const CDispatcherReward> hires, int64_t now) {
    return std::ranges::all_of(
        hires, [&](const CDispatcherReward& entry) { return MayHave(state, entry.dispatcherId, now, hires); });
}

/// A permanent dispatcher that the player has for good already: paying for it again would buy nothing.
bool IsHeldForGood(const CTransportUserInfoDto& state, const CDispatcherReward& hire) {
    // A permanent hire over an entry that still expires is not refused, so a time-limited
    // dispatcher can be made permanent.
    const auto owned = std::ranges::find(*state.Dispatchers, hire.dispatcherId, &CDispatcherItemDto::Id);
    return hire.durationInMinutes == CDispatcherReward::permanent && owned != state.Dispatchers->end() &&
           owned->ExpirationTime <= 0;
}

}  // namespace

bool CDispatcherPurchases::GrantsDispatchers(EProductId product) {
    return DispatcherReward(product) != nullptr;
}

bool CDispatcherPurchases::BuyForInternalCurrency(CPlayerSession& session, EProductId product) {
    // The cast gives null for an unknown product as well as for one of another kind.
    const auto* internal =
        dynamic_cast<const CProductInternalStore*>(CConfigStatic::StoreSortiment().GetProduct(product));
    if (!internal || !GrantsDispatchers(product))
        return false;
    // The grant is checked first, so that a refusal pays nothing.
    const std::span<const CDispatcherReward> hires = DispatcherReward(product)->dispatchers;
    // One dispatcher that fails either check refuses the whole pack.
    if (!MayHaveAll(session.State(), hires, session.Now()) ||
        std::ranges::any_of(hires, [&](const CDispatcherReward& hire) { return IsHeldForGood(session.State(), hire); }))
        return false;
    // A product with an advert price is never charged currency, even if it has a price too.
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
    // Checked for the whole list before the loop, so that a refusal leaves no pack half granted.
    if (!MayHaveAll(state, hires, now))
        return false;
    for (const CDispatcherReward& entry : hires) {
        // Minutes become seconds, so 90 gives 5400. Widening comes before the multiplication,
        // which keeps a long duration from overflowing 32 bits.
        const int64_t duration = entry.durationInMinutes == CDispatcherReward::permanent
                                     ? CDispatchTrips::Forever
                                     : int64_t{entry.durationInMinutes} * 60;
        // Searched anew for each entry, because the insertion below may move the list's items; a
        // dispatcher named twice is then found and extended the second time.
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
