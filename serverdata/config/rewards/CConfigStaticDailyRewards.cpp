/*
 * Keeps the daily rewards in day order, so that a reward's position is its day, and finds them by
 * position or by id.
 */
#include "serverdata/config/rewards/CConfigStaticDailyRewards.h"

#include <algorithm>
#include <stdexcept>

namespace ServerData {

ERewardId CConfigStaticDailyRewardsBase::GetDailyReward(int index) const {
    if (index < 0)
        throw std::out_of_range(fmt::format("There is no daily reward with the index {}", index));
    // With seven rewards, index 6 gives the last one and 7 gives `None`.
    return index < GetRewardsCount() ? dailyRewards[index].Id : ERewardId::None;
}

const CConfigStaticDailyRewardItem* CConfigStaticDailyRewardsBase::GetDailyReward(ERewardId rewardId) const {
    const auto found = std::ranges::find(dailyRewards, rewardId, &CConfigStaticDailyRewardItem::Id);
    // Points into the vector, so adding a reward later can invalidate it.
    return found == dailyRewards.end() ? nullptr : &*found;
}

CConfigStaticDailyRewards::CConfigStaticDailyRewards() {
    using enum ERewardId;
    for (const ERewardId day : {DailyRewardsDay1, DailyRewardsDay2, DailyRewardsDay3, DailyRewardsDay4,
                                DailyRewardsDay5, DailyRewardsDay6, DailyRewardsDay7})
        AddReward(day);
}

}  // namespace ServerData
