/*
 * Builds the St. Patrick's Day event from a reward table of its own and from the challenge tables
 * that the holiday events share. GetEvent creates the event with its calendar data, then fills it
 * in steps: challenges for successive ranges of completed challenges, the pass, and last the
 * leaderboard rewards. The tier table is turned into two reward tracks by MakePass, one item on
 * each for every row. The caller owns the finished event, and nothing is kept between calls.
 */
#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData {

namespace {

using namespace HolidayTables;
using enum ERewardId;

// clang-format off
constexpr TierRow tiers[] = {
    // free                                       premium
    {TransportPassScrewsUncommonSmall,   both,    StPatricksPlane,                    special},
    {TransportPassScrewsCommonSmall,     doubles, TransportPassScrewsCommonNormal,    plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsEpicSmall,       both,    TransportPassScrewsEpicNormal,      special},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsCommonSmall,     doubles, TransportPassScrewsCommonNormal,    plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {TransportPassHardKeyNormal,         both,    SpecialItemBox,                     special},
    {TransportPassScrewsCommonSmall,     doubles, TransportPassScrewsCommonNormal,    plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsUncommonSmall,   doubles, TransportPassScrewsUncommonNormal,  plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassScrewsLegendaryNormal, plain},
    {ScrewBox,                           plain,   TransportPassScrewsLegendaryNormal, plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassScrewsLegendaryNormal, plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassScrewsLegendaryNormal, plain},
    {TransportPassScrewsLegendaryNormal, special, StPatricksFrame,                    special},
};
// clang-format on

}  // namespace

std::unique_ptr<CConfigStaticLiveEventChallenge> CConfigStaticLiveEventStPatricksDay::GetEvent() const {
    // Day comes before month, so 17 and 3 are 17 March. All five values are plain ints, so the
    // compiler would accept them in any order; naming them here keeps the constructor call below
    // readable.
    constexpr int day = 17, month = 3, daysShownBefore = 0, days = 8, daysShownAfter = 2;
    // Handed to the event as it is. It is not derived from the tables, of which openingChallenges
    // alone has seven rows.
    constexpr int challengesCount = 5;
    auto event = std::make_unique<CConfigStaticLiveEventChallenge>(
        ELiveEvent::StPatricksDay, EBundleId::EventsQ1,
        SYearIndependentData(day, month, daysShownBefore, days, daysShownAfter), challengesCount);

    // Each range starts at the number where the one before it ends: 0, 10, 50, 80, 120. To move a
    // boundary, change both of the calls that name it, or the ranges will overlap or leave a gap.
    AddChallenges(*event, {0, 10}, openingChallenges);
    AddChallenges(*event, {10, 50}, earlyChallenges);
    AddChallenges(*event, {50, 80}, middleChallenges);
    AddChallenges(*event, {80, 120}, lateChallenges);
    AddChallenges(*event, {120, unbounded}, endlessChallenges);

    // The parentheses select the vector constructor that takes a count and a value, so the pass
    // gets three equal extra rewards on top of its 25 tiers.
    event->PassData = MakePass(tiers, std::vector(3, TransportPassScrewsUncommonSmall2x));
    event->LeaderboardRewards = FlatLeaderboard();
    return event;
}

}  // namespace ServerData
