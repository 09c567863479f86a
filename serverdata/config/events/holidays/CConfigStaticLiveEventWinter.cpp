/*
 * Builds the winter event: a pass of thirty tiers, challenges in ranges of completed challenges,
 * and three predefined sequences of rarities. GetEvent creates the event, adds the sequences and
 * then the challenges, and sets the pass and the leaderboard rewards before it hands the event to
 * the caller. The tier table has internal linkage, so it can share its name with the table of
 * another holiday. The challenge rows are shared, so editing them changes other events too.
 */
#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData {

namespace {

using namespace HolidayTables;
using enum ERewardId;

// clang-format off
constexpr TierRow tiers[] = {
    // free                                   premium
    {WinterBox,                      special, WinterEvent_Building,              special},
    {TransportPassSoftKeySmall,      doubles, WinterBox,                         special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {WinterBox,                      special, WinterBox,                         special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, WinterBox,                         special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {WinterBox,                      special, WinterBox,                         special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {ScrewBox,                       plain,   WinterBox,                         special},
    {TransportPassSoftKeySmall,      doubles, TransportPassSoftKeyExtraBig,      plain},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {WinterBox,                      special, WinterBox,                         special},
    {ScrewBox,                       plain,   TransportPassHardCurrencyExtraBig, plain},
    {TransportPassSoftKeySmall,      doubles, WinterBox,                         special},
    {VehicleBox,                     plain,   AdvancedScrewBox,                  plain},
    {ScrewBox,                       plain,   TransportPassSoftKeyExtraBig,      plain},
    {WinterBox,                      special, WinterBox,                         special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, WinterBox,                         special},
    {TransportPassHardCurrencySmall, doubles, TransportPassHardCurrencyExtraBig, plain},
    {VehicleBox,                     special, WinterBox,                         special},
    {ScrewBox,                       plain,   AdvancedScrewBox,                  plain},
    {TransportPassSoftKeySmall,      doubles, WinterBox,                         special},
    {VehicleBox,                     plain,   TransportPassSoftKeyExtraBig,      plain},
    {ScrewBox,                       plain,   WinterBox,                         special},
    {WinterBox,                      special, SnowstormFrame,                    special},
};
// clang-format on

}  // namespace

std::unique_ptr<CConfigStaticLiveEventChallenge> CConfigStaticLiveEventWinter::GetEvent() const {
    // Day comes first here as well: 5 February. Both numbers would also pass for a month, so a
    // swap would give another valid date, 2 May, and no error. The event is shown for 3 days
    // before and 2 days after its 18 days.
    constexpr int day = 5, month = 2, daysShownBefore = 3, days = 18, daysShownAfter = 2;
    constexpr int challengesCount = 5;
    auto event = std::make_unique<CConfigStaticLiveEventChallenge>(
        ELiveEvent::Winter, EBundleId::EventsQ1,
        SYearIndependentData(day, month, daysShownBefore, days, daysShownAfter), challengesCount);

    // One-letter names keep each sequence below on one line, so that the sequences can be compared
    // by eye.
    constexpr ERarity c = ERarity::Common, e = ERarity::Epic, l = ERarity::Legendary;
    // The numbers at the end of the three calls, 0.1, 0.2 and 0.7, add up to 1. When you add or
    // remove a sequence, share them out again to keep that sum. This sequence has 24 entries: 14
    // common, 6 epic and 4 legendary.
    event->AddPredefinedOrder({c, e, c, l, c, c, e, c, l, c, e, c, c, c, c, c, l, e, c, e, c, l, c, e}, 0.1f);
    // Also 14 common, 6 epic and 4 legendary, but it parts from the first sequence at the fifth
    // entry and ends on a legendary one.
    event->AddPredefinedOrder({c, e, c, l, e, c, c, c, l, c, e, c, c, e, c, c, l, c, c, e, c, e, c, l}, 0.2f);
    // The sequence with the largest number is one entry longer than the others, with 15 common
    // among its 25. In all three, the first three legendary entries stand at places 4, 9 and 17.
    event->AddPredefinedOrder({c, e, c, l, e, c, c, c, l, c, e, c, c, c, c, c, l, c, e, c, c, e, c, e, l}, 0.7f);

    AddChallenges(*event, {0, 10}, openingChallenges);
    // This range ends at 40, so the middle challenges take over earlier than at St. Patrick's Day,
    // where they start at 50. The rows are the same in both events; just the boundary differs.
    AddChallenges(*event, {10, 40}, earlyChallenges);
    AddChallenges(*event, {40, 80}, middleChallenges);
    AddChallenges(*event, {80, 120}, lateChallenges);
    AddChallenges(*event, {120, unbounded}, endlessChallenges);

    // Six equal extra rewards, each a WinterBox, the reward that also recurs through both tracks
    // of the tiers.
    event->PassData = MakePass(tiers, std::vector(6, WinterBox));
    event->LeaderboardRewards = FlatLeaderboard();
    return event;
}

}  // namespace ServerData
