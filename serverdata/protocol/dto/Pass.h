/// The transport pass, the welcome rewards of the first days and the lucky wheel as the server keeps them.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/TransportPass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

/// One tier of one track.
struct CTransportPassItemDto {
    /// Sent back when claimed.
    std::string Guid;
    std::vector<ERewardId> Rewards;
    bool CanBeDoubled = false;
    bool ShowInCarousel = false;
    bool IsFreeRewardClaimed = false;
    bool IsDoubleRewardClaimed = false;
    bool IsSpecialReward = false;
    FIELDS(Guid, Rewards, CanBeDoubled, ShowInCarousel, IsFreeRewardClaimed, IsDoubleRewardClaimed, IsSpecialReward)
};

/// Absent tracks read as empty.
struct CTransportPassDataDto {
    /// One item per tier, in tier order.
    std::vector<CTransportPassItemDto> FreeItems;
    std::vector<CTransportPassItemDto> PremiumItems;
    /// Claimable one after another once the last tier is passed.
    std::vector<ERewardId> ExtraRewards;
    int ClaimedExtraRewardsCount = 0;
    bool PremiumEnabled = false;
    FIELDS(FreeItems, PremiumItems, ExtraRewards, ClaimedExtraRewardsCount, PremiumEnabled)
};

struct CTransportPassDto {
    int SeasonId = 0;
    int64_t SeasonEndTime = 0;
    ETransportPassPreset PassPreset{};
    ETransportPassFirstPremiumRewardId FirstPremiumReward{};
    CTransportPassDataDto Data;
    FIELDS(SeasonId, SeasonEndTime, PassPreset, FirstPremiumReward, Data)
};

struct STransportPassRewardDto {
    int Index = 0;
    int Count = 0;
    FIELDS(Index, Count)
};

struct CDailyRewardsDto {
    /// From 0: the last day claimed, so the next reward is the one after it.
    int ClaimedDay = 0;
    /// The player's local day, counted from the epoch, of the last claim.
    int LastAvailableClaimDay = 0;
    FIELDS(ClaimedDay, LastAvailableClaimDay)
};

struct CLuckyWheelDataDto {
    /// From which both sides make today's wheel.
    int Seed = 0;
    /// Today.
    int ExecutedSpins = 0;
    /// Of the first guaranteed good spins.
    int PerfectSpins = 0;
    FIELDS(Seed, ExecutedSpins, PerfectSpins)
};

}  // namespace ServerData
