/// What one tier of a pass pays on one of its two tracks.
#pragma once

#include "serverdata/config/ids/Rewards.h"

#include <vector>

namespace ServerData {

struct CTransportPassItem {
    std::vector<ERewardId> Rewards;
    /// By watching an advert.
    bool CanBeDoubled = false;
};

struct CEventPassItem : CTransportPassItem {
    /// Whether the tier is highlighted.
    bool IsSpecialReward = false;
};

}  // namespace ServerData
