/*
 * Checks the yearly date windows of the live events and the events' own configuration: calendar,
 * passes, leaderboards and the choice of challenges. A window is kept without a year, and the
 * tests hand it a moment from which it works out concrete dates. Times are seconds since 1970 in
 * UTC, and an offset moves a boundary to local midnight. The events come from the shared
 * CConfigStatic::LiveEvents(), so their rows decide the expected numbers.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ELiveEvent;
using testing::FieldsAre;

constexpr int64_t hour = 3600;

// Counts the days since 1970 and turns them into seconds, so 2 January 1970 gives 86400.
int64_t Utc(int year, int month, int day) {
    return std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch().count() * 24 * hour;
}

// The result is dereferenced, so the id must belong to an event with this kind of configuration.
const CConfigStaticLiveEventChallenge& Holiday(ELiveEvent id) {
    return *CConfigStatic::LiveEvents().GetEventConfig<CConfigStaticLiveEventChallenge>(id);
}

TEST(YearlyWindow, BoundariesFallOnLocalMidnightOfThisYear) {
    const SYearIndependentData& window = Holiday(Halloween).DateRange;
    for (const int64_t now : {Utc(2024, 1, 1), Utc(2024, 11, 1) + 12 * hour, Utc(2024, 11, 20)}) {
        for (const int64_t offset : {int64_t{0}, hour}) {
            // A zone one hour ahead reaches midnight an hour sooner, so its 21 October starts at
            // 23:00 UTC on the 20th.
            EXPECT_EQ(window.GetGenerationStartTime(now, offset), Utc(2024, 10, 21) - offset);
            EXPECT_EQ(window.GetUnlockTime(now, offset), Utc(2024, 10, 24) - offset);
            EXPECT_EQ(window.GetLockTime(now, offset), Utc(2024, 11, 9) - offset);
            EXPECT_EQ(window.GetEndTime(now, offset), Utc(2024, 11, 10) - offset);
        }
    }
    // The year is taken from UTC: at this offset it is already 00:59:59 on New Year's Day, yet the
    // answer is still for 2024.
    EXPECT_EQ(window.GetUnlockTime(Utc(2025, 1, 1) - 1, hour), Utc(2024, 10, 24) - hour);
}

TEST(YearlyWindow, MayRunOverNewYear) {
    // Opens on 22 December, is generated 2 days earlier, locks 18 days later on 9 January and ends
    // 1 day after that. On 5 January the window of the previous December still runs; on 15 January
    // it is over, so the next one is given, which ends in 2026.
    const SYearIndependentData window(22, 12, 2, 18, 1);
    EXPECT_TRUE(window.Contains(Utc(2025, 1, 5)));
    EXPECT_EQ(window.GetGenerationStartTime(Utc(2025, 1, 5), 0), Utc(2024, 12, 20));
    EXPECT_FALSE(window.Contains(Utc(2025, 1, 15)));
    EXPECT_EQ(window.GetEndTime(Utc(2025, 1, 15), 0), Utc(2026, 1, 10));
    // An end earlier in the same month is not taken for next year's.
    EXPECT_FALSE(SYearIndependentData(20, 5, 0, 360, 0).Contains(Utc(2025, 8, 1)));
}

TEST(YearlyWindow, KnowsNoLeapDayAndSurvivesAnAbsurdTime) {
    // 2024 has a 29 February, but the count passes over it: two days from the 27th lead to 1
    // March.
    EXPECT_EQ(SYearIndependentData(27, 2, 0, 2, 0).GetLockTime(Utc(2024, 2, 1), 0), Utc(2024, 3, 1));
    EXPECT_THROW(SYearIndependentData(29, 2, 0, 1, 0), std::out_of_range);

    const Testing::LogCapture log;
    // Built directly, a range from 29 February does not throw but falls back to the first day of
    // year 1. This and the absurd time below add up to the two logged errors.
    const SYearIndependentData::SYearIndependentDateRange leap(29, 2, 5, 3, Utc(2026, 3, 1));
    EXPECT_FALSE(leap.ContainsRootTime());
    EXPECT_EQ(leap.GetStartTime(), Utc(1, 1, 1));
    EXPECT_FALSE(Holiday(Easter).DateRange.Contains(INT64_MAX));
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST(LiveEvents, TheCalendarSaysWhichIsOnAndWhichComesNext) {
    // While an event is on, the second lookup returns that same event, and after the last of the
    // year it goes on to Winter. The first lookup gets no offset and so judges by UTC.
    const struct {
        int64_t now, offset;
        ELiveEvent active, next;
    } cases[] = {
        {Utc(2025, 2, 3) + 12 * hour, 0, Winter, Winter},
        {Utc(2025, 2, 25), 0, None, StPatricksDay},
        {Utc(2025, 3, 27) - 1, 0, StPatricksDay, StPatricksDay},
        {Utc(2025, 4, 4), 0, Easter, Easter},
        {Utc(2025, 8, 1), 0, None, Halloween},
        {Utc(2025, 10, 21) - hour / 2, hour, None, Christmas},
        {Utc(2025, 10, 21), 0, Halloween, Halloween},
        {Utc(2025, 12, 29) - 1, 0, Christmas, Christmas},
        {Utc(2025, 12, 30), 0, None, Winter},
    };
    for (const auto& [now, offset, active, next] : cases) {
        EXPECT_EQ(CConfigStatic::LiveEvents().GetActiveEvent(now), active) << now;
        EXPECT_EQ(CConfigStatic::LiveEvents().GetCurrentOrNextEvent(now, offset), next) << now;
    }
    EXPECT_FALSE(CConfigStatic::LiveEvents().GetEventConfig(None));
}

TEST(LiveEvents, HaveAllTheirRows) {
    const struct {
        ELiveEvent id;
        int tiers, extras;
        size_t orders;
        std::vector<int> challenges;
    } cases[] = {
        {Halloween, 20, 6, 2, {7, 7, 7, 7}},    {Christmas, 30, 6, 6, {7, 7, 7, 7, 7}},
        {Winter, 30, 6, 3, {7, 8, 10, 10, 10}}, {StPatricksDay, 25, 3, 0, {7, 8, 10, 10, 10}},
        {Easter, 25, 0, 0, {7, 27, 41, 43}},
    };
    for (const auto& [id, tiers, extras, orders, challenges] : cases) {
        SCOPED_TRACE(EnumName(id));
        const CConfigStaticLiveEventChallenge& event = Holiday(id);
        EXPECT_EQ(event.PassData.RewardsCount(), tiers);
        EXPECT_EQ(event.PassData.ExtraRewardsCount(), extras);
        EXPECT_EQ(event.PredefinedRarityOrders.predefinedOrders.size(), orders);
        std::vector<int> sizes;
        int covered = 0;
        for (const CLiveEventChallengesCategory& category : event.Categories()) {
            sizes.push_back(category.ChallengesCount());
            // Each range must begin where the one before ended. exchange hands back the old end
            // and stores the new one: 0 to 15 followed by 15 to -1 would compare 0 with 0 and 15
            // with 15, and leave -1, the open end checked below.
            EXPECT_EQ(std::exchange(covered, category.CompletedTasksRange.max), category.CompletedTasksRange.min);
        }
        EXPECT_EQ(sizes, challenges);
        EXPECT_EQ(covered, -1);
    }
}

TEST(LiveEvents, PayDefinedRewardsDownToTheThousandthPlayer) {
    for (const CConfigStaticLiveEventBase* event : CConfigStatic::LiveEvents().GetConfigs()) {
        SCOPED_TRACE(EnumName(event->EventId));
        std::vector<ERewardId> named = event->PassData.ExtraRewards;
        for (const auto* track : {&event->PassData.FreeItems, &event->PassData.PremiumItems})
            for (const CEventPassItem& item : *track)
                named.push_back(item.Rewards.at(0));
        for (const auto& entry : event->LeaderboardRewards)
            named.insert(named.end(), entry.Rewards.begin(), entry.Rewards.end());
        for (const ERewardId id : named)
            EXPECT_TRUE(CConfigStatic::Rewards().IsRewardDefined(id)) << EnumName(id);

        for (const int position : {0, 1, 4, 5, 9, 10, 79, 80, 999, 1000}) {
            const auto pays = [&](const auto& entry) { return entry.ContainsTier(position); };
            // Positions count from zero. Exactly one entry must pay each sampled position up to
            // 999, and none 1000, so a gap shows as 0 and an overlap as 2.
            EXPECT_EQ(std::ranges::count_if(event->LeaderboardRewards, pays), position < 1000) << position;
        }
    }

    const Testing::LogCapture log;
    EXPECT_EQ(CConfigStaticLiveEventPass({CEventPassItem{}}, {}, {}).RewardsCount(), 1);
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST(LiveEvents, ChallengesPayByDifficulty) {
    EXPECT_EQ(CConfigStaticLiveEvents::GetEventChallengeReward(EChallengeDifficulty::Hard), 75);
    EXPECT_THROW(CConfigStaticLiveEvents::GetEventChallengeReward(EChallengeDifficulty::None), std::out_of_range);
}

TEST(LiveEvents, TheNextChallengeIsTheFirstAllowedOneOfThePlayersCategory) {
    using C = EChallengeId;
    // The index runs on past the seven challenges of a category. From 9 the turn is at 10, but the
    // ban on WatchAd moves it to 11. At 15 completed the category changes, and at level 27 the
    // league contract is passed over, so index 3 comes instead of 2.
    const struct {
        int lastIndex, completed, level;
        std::vector<C> banned;
        C challenge;
        int nextIndex, hash;
    } cases[] = {
        {0, 14, 100, {}, C::OpenVehicleCrate, 1, 4605},
        {0, 15, 100, {}, C::CompleteCasualContract, 1, 12745},
        {6, 200, 100, {}, C::WatchAd, 7, 2483},
        {9, 0, 100, {C::WatchAd}, C::UpgradeAnyEconomyOrSupportBuilding, 11, 4605},
        {1, 15, 28, {}, C::CompleteLeagueContract, 2, 12745},
        {1, 15, 27, {}, C::WatchAd, 3, 12745},
    };
    for (const auto& [lastIndex, completed, level, banned, challenge, nextIndex, hash] : cases) {
        const auto pick = Holiday(Halloween).GetChallengeForPlayer(lastIndex, completed, level, banned);
        const auto named = testing::Pointee(testing::Field(&CEventChallengeData::ChallengeId, challenge));
        EXPECT_THAT(pick, FieldsAre(named, nextIndex, hash)) << EnumName(challenge);
    }
    EXPECT_THAT(Holiday(Halloween).GetChallengeForPlayer(3, 20, 100, EnumValues<C>()), FieldsAre(nullptr, 20, 0));
}

}  // namespace
}  // namespace ServerData
