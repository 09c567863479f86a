/// The headline rewards of a season, which the pass's side bar and the shop's pass pages show.
#pragma once

#include "game/pass/model/ITransportPassRewardsAdapter.h"

#include <vector>

namespace Brinmoor {

/// The first premium item marked for the carousel, else the last item; `None` for an empty track or an item
/// without rewards.
inline ServerData::ERewardId HeadlinePremiumReward(const std::vector<CTransportPassItem>& premium) {
    if (premium.empty())
        return ServerData::ERewardId::None;
    auto shown = premium.begin();
    while (shown != premium.end() && !(shown->ShowInCarousel && !shown->Rewards.empty()))
        ++shown;
    const CTransportPassItem& item = shown != premium.end() ? *shown : premium.back();
    return item.Rewards.empty() ? ServerData::ERewardId::None : item.Rewards.front();
}

/// The last free item's reward: what a player who climbs the whole free track ends with.
inline ServerData::ERewardId LastFreeReward(const std::vector<CTransportPassItem>& free) {
    return free.empty() || free.back().Rewards.empty() ? ServerData::ERewardId::None : free.back().Rewards.front();
}

}  // namespace Brinmoor
