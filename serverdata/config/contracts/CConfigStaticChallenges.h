/// The pool from which the server draws a player's daily and seasonal challenges, and the level that each kind needs.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SMinMax.h"

#include <array>

namespace ServerData {

struct CBaseChallengeConfig {
    EChallengeId Id{};
    int UnlockLevel = 0;
};

/// A row of the pool.
struct CChallengesBase {
    EChallengeId id{};
    EChallengeType type{};
    int GenerationPriority = 1;
    bool canBeDoubleRewarded = false;
    bool isAlwaysIncluded = false;
    /// What the count to reach is drawn from.
    SMinMax progressPoints;
    /// A negative `max` leaves it open.
    SMinMax playerLevelRange;
    std::vector<SCurrency> reward;
    int frontendOrder = 0;

    /// The reward as the region pays it.
    std::vector<SCurrency> GetRewards(ERegion region, bool useTopScrewsModificator) const;
};

/// Shown in the menus only when design information is switched on.
struct CChallengeDesignInfo {
    int CompletedEventChallenges = 0;
    FIELDS(CompletedEventChallenges)

    bool operator==(const CChallengeDesignInfo&) const = default;
};

class CConfigStaticChallengesBase {
public:
    // The pool, twice over. A kind may have rows in several bands of levels.
    OrderedMap<EChallengeId, std::vector<CChallengesBase>> allChallenges;
    OrderedMap<EChallengeType, std::vector<CChallengesBase>> challengesByType;

    bool IsChallengeValidForLevel(EChallengeId id, int level) const;

protected:
    void AddChallengeConfig(const CBaseChallengeConfig& config) { challengeConfigs.Add(config.Id, config); }
    void AddChallenge(const CChallengesBase& challenge);

private:
    OrderedMap<EChallengeId, CBaseChallengeConfig> challengeConfigs;
};

class CConfigStaticChallenges : public CConfigStaticChallengesBase {
public:
    static constexpr int UnlockLevelChallenges = 8;
    static constexpr int DailyChallengesCount = 6;
    static constexpr int SeasonalChallengesCount = 8;
    static constexpr int SpecialChallengeSoftCurrencyReward = 200;
    static constexpr int SpecialChallengeHardKeyReward = 20;
    static constexpr int BigTokenReward = 200;
    static constexpr int NormalTokenReward = 60;
    static constexpr std::array<int, SeasonalChallengesCount> SeasonalChallengesUnlockTimesInDays = {0, 0, 0, 3,
                                                                                                     4, 5, 6, 7};

    CConfigStaticChallenges();

private:
    struct SPoolRow;

    void AddPool(EChallengeType type, std::span<const SPoolRow> rows, const std::vector<SCurrency>& reward);
    void AddDailyChallenges();
    void AddSeasonalChallenges();
};

}  // namespace ServerData
