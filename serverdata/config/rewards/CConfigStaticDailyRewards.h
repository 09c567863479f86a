/// The welcome rewards: one for each of a new player's first seven days.
#pragma once

#include "serverdata/config/ids/Rewards.h"

#include <vector>

namespace ServerData {

struct CConfigStaticDailyRewardItem {
    ERewardId Id{};
};

class CConfigStaticDailyRewardsBase {
public:
    int GetRewardsCount() const { return static_cast<int>(dailyRewards.size()); }
    /// Days count from 0. `None` past the last day; throws `std::out_of_range` before the first.
    ERewardId GetDailyReward(int index) const;
    const CConfigStaticDailyRewardItem* GetDailyReward(ERewardId rewardId) const;

protected:
    void AddReward(ERewardId rewardId) { dailyRewards.push_back({rewardId}); }

private:
    std::vector<CConfigStaticDailyRewardItem> dailyRewards;
};

class CConfigStaticDailyRewards : public CConfigStaticDailyRewardsBase {
public:
    CConfigStaticDailyRewards();
};

}  // namespace ServerData
