/// One holiday event: its days, its pass, its leaderboard and the challenges that earn its tokens.
#pragma once

#include "serverdata/config/events/CTransportPassItem.h"
#include "serverdata/config/events/SYearIndependentData.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/SMinMax.h"

#include <span>
#include <vector>

namespace ServerData {

struct CConfigStaticLiveEventPass {
    // One item for each tier.
    std::vector<CEventPassItem> FreeItems;
    std::vector<CEventPassItem> PremiumItems;
    /// For the steps after the last tier.
    std::vector<ERewardId> ExtraRewards;

    CConfigStaticLiveEventPass() = default;
    /// Logs an error when the two tracks differ in length.
    CConfigStaticLiveEventPass(std::vector<CEventPassItem> freeItems, std::vector<CEventPassItem> premiumItems,
                               std::vector<ERewardId> extraRewards);

    int RewardsCount() const { return static_cast<int>(FreeItems.size()); }
    int ExtraRewardsCount() const { return static_cast<int>(ExtraRewards.size()); }
};

struct CConfigStaticLiveEventLeaderboardReward {
    // Positions in the leaderboard, from 0. Both are included.
    int MinTier = 0;
    int MaxTier = 0;
    std::vector<ERewardId> Rewards;

    bool ContainsTier(int tier) const { return MinTier <= tier && tier <= MaxTier; }
};

/// A fixed sequence of rarities for the event's crate to follow.
struct CConfigStaticLiveEventRarityDropOrder {
    /// Its weight when the server chooses a sequence.
    float Priority = 0;
    std::vector<ERarity> PredefinedOrders;
};

struct CConfigStaticLiveEventRarityDropOrders {
    std::vector<CConfigStaticLiveEventRarityDropOrder> predefinedOrders;
};

class CConfigStaticLiveEventBase {
public:
    ELiveEvent EventId;
    /// Holds the event's graphics.
    EBundleId Bundle;
    SYearIndependentData DateRange;
    CConfigStaticLiveEventPass PassData;
    CConfigStaticLiveEventRarityDropOrders PredefinedRarityOrders;
    /// A position earns the first entry that contains it.
    std::vector<CConfigStaticLiveEventLeaderboardReward> LeaderboardRewards;

    CConfigStaticLiveEventBase(ELiveEvent eventId, EBundleId bundleId, const SYearIndependentData& dateRange)
        : EventId(eventId), Bundle(bundleId), DateRange(dateRange) {}
    CConfigStaticLiveEventBase(const CConfigStaticLiveEventBase&) = delete;
    CConfigStaticLiveEventBase& operator=(const CConfigStaticLiveEventBase&) = delete;
    virtual ~CConfigStaticLiveEventBase() = default;

    void AddPredefinedOrder(std::vector<ERarity> order, float priority);
};

struct CEventChallengeData {
    EChallengeDifficulty Difficulty{};
    EChallengeId ChallengeId{};
    /// That of its category.
    SMinMax CompletedChallengesRange;
    SMinMax TargetProgressPoints;
};

/// The challenges for a player who has completed a certain number already.
struct CLiveEventChallengesCategory {
    /// A negative maximum stands for none.
    SMinMax CompletedTasksRange;
    std::vector<CEventChallengeData> Challenges;

    bool AppliesTo(int completedChallenges) const;
    int ChallengesCount() const { return static_cast<int>(Challenges.size()); }
    /// The index wraps round. Throws `std::out_of_range` for a negative one and for an empty category.
    const CEventChallengeData& GetNext(int index) const;
    /// Tells the server that a player has moved on to another category.
    int GetCategoryHash() const;
};

class CConfigStaticLiveEventChallenge : public CConfigStaticLiveEventBase {
public:
    struct SChallengePick {
        /// Null when the player can be given none.
        const CEventChallengeData* challenge = nullptr;
        /// To pass as `lastChallengeIndex` the next time.
        int nextIndex = 0;
        int categoryHash = 0;
    };

    /// How many challenges a player has at a time.
    int ChallengesCount;

    CConfigStaticLiveEventChallenge(ELiveEvent eventId, EBundleId bundleId, const SYearIndependentData& dateRange,
                                    int challengesCount)
        : CConfigStaticLiveEventBase(eventId, bundleId, dateRange), ChallengesCount(challengesCount) {}

    void AddEventChallenge(SMinMax completedChallengesRange, EChallengeId challengeId, SMinMax targetProgressPoints,
                           EChallengeDifficulty difficulty);

    /// In the order of first use.
    std::span<const CLiveEventChallengesCategory> Categories() const { return eventChallengesPool; }
    /// The next challenge of the player's category that the level allows and that is not banned.
    SChallengePick GetChallengeForPlayer(int lastChallengeIndex, int completedEventChallenges, int playerLevel,
                                         std::span<const EChallengeId> bannedChallenges) const;

private:
    /// Adds the category when it is new.
    CLiveEventChallengesCategory& GetCategory(SMinMax completedChallengesRange);

    std::vector<CLiveEventChallengesCategory> eventChallengesPool;
};

}  // namespace ServerData
