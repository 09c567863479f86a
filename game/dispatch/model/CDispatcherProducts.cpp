/*
 * Finds the store products that grant a dispatcher, and for how long, by following a product to
 * its first reward. Both lookups go through one helper that gives null where there is no usable
 * reward, and nothing is kept between calls.
 */
#include "game/dispatch/model/CDispatcherProducts.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace Brinmoor {

using namespace ServerData;

namespace {

const CRewardConstant* FirstReward(const CProductBase& product) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    // The emptiness test must come first, as front() on an empty list is undefined.
    if (product.rewards.empty() || !rewards.IsRewardDefined(product.rewards.front()))
        return nullptr;
    return rewards.Get<CRewardConstant>(product.rewards.front());
}

}  // namespace

std::vector<const CProductBase*> CDispatcherProducts::DispatcherToProduct(EDispatcher dispatcher) {
    std::vector<const CProductBase*> products;
    for (const auto& [id, product] : CConfigStatic::StoreSortiment().Products) {
        const CRewardConstant* reward = FirstReward(*product);
        // An entry at any place in the reward counts here, while the duration is read from the
        // first entry.
        if (reward && std::ranges::any_of(reward->dispatchers, [&](const CDispatcherReward& entry) {
                return entry.dispatcherId == dispatcher;
            }))
            products.push_back(product.get());
    }
    return products;
}

int CDispatcherProducts::DurationInMinutes(const CProductBase& product) {
    const CRewardConstant* reward = FirstReward(product);
    return reward && !reward->dispatchers.empty() ? reward->dispatchers.front().durationInMinutes : 0;
}

}  // namespace Brinmoor
