/// The player's daily, seasonal and live-event challenges as the server keeps them.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/values/Amounts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

struct CChallengeDto {
    /// What is counted.
    EChallengeId Id{};
    EChallengeType Type{};
    EChallengeDifficulty Difficulty{};
    /// Sent back on claim and discard.
    std::string Guid;
    int ProgressPoints = 0;
    /// Never counted beyond.
    int TargetProgressPoints = 0;
    bool CanBeDoubledForAd = false;
    bool IsClaimed = false;
    /// Only holders of the premium pass may complete it.
    bool IsPremiumOnly = false;
    /// From when progress counts.
    int64_t UnlockTime = 0;
    std::vector<SCurrency> Rewards;
    FIELDS(Id, Type, Difficulty, Guid, ProgressPoints, TargetProgressPoints, CanBeDoubledForAd, IsClaimed,
           IsPremiumOnly, UnlockTime, Rewards)
};

struct CChallengesDto {
    std::vector<CChallengeDto> ActiveChallenges;
    CChallengeDesignInfo DesignInfo;
    FIELDS(ActiveChallenges, DesignInfo)
};

}  // namespace ServerData
