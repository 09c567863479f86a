/*
 * Turns the compact rows of the holiday tables into the structures that an event holds.
 * AddChallenges feeds rows to an event one at a time, while MakePass splits each tier into a free
 * and a premium item through MakeItem. The functions keep no state and follow the order of the
 * rows.
 */
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData::HolidayTables {

namespace {

// A tier's single reward becomes a list of one.
CEventPassItem MakeItem(ERewardId reward, TierMarks marks) {
    return {{.Rewards = {reward}, .CanBeDoubled = marks.canBeDoubled}, marks.isSpecial};
}

}  // namespace

void AddChallenges(CConfigStaticLiveEventChallenge& event, SMinMax completedRange, std::span<const ChallengeRow> rows) {
    for (const ChallengeRow& row : rows)
        event.AddEventChallenge(completedRange, row.challenge, row.target, row.difficulty);
}

// Item i of both tracks comes from row i, so the tracks have equal length.
CConfigStaticLiveEventPass MakePass(std::span<const TierRow> tiers, std::vector<ERewardId> extraRewards) {
    std::vector<CEventPassItem> free, premium;
    for (const TierRow& tier : tiers) {
        free.push_back(MakeItem(tier.free, tier.freeMarks));
        premium.push_back(MakeItem(tier.premium, tier.premiumMarks));
    }
    return {std::move(free), std::move(premium), std::move(extraRewards)};
}

std::vector<CConfigStaticLiveEventLeaderboardReward> FlatLeaderboard() {
    // One prize list, copied into each bracket of positions from 0 to 999.
    const std::vector prize{ERewardId::AdvancedScrewBox, ERewardId::SmallSilverPack, ERewardId::SmallGoldPack};
    return {{0, 0, prize},   {1, 4, prize},   {5, 9, prize},   {10, 24, prize},
            {25, 49, prize}, {50, 79, prize}, {80, 999, prize}};
}

}  // namespace ServerData::HolidayTables
