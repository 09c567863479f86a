/*
 * Checks a clock that starts at a chosen moment and then runs on. Clocks take effect while they
 * exist and nest by scope: the latest one answers, and its end hands back to the one before.
 * Comparisons with a running clock allow up to five seconds for a slow run.
 */
#include "platform/base/ShiftedClock.h"

#include <gmock/gmock.h>

#include <thread>

namespace Platform {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr UtcTime tuesdayNoon{sys_days(year(2025) / 6 / 3) + 12h};

/// Seconds from `from` to the clock's now.
double SecondsSince(UtcTime from) {
    return duration<double>(Clock::UtcNow() - from).count();
}

TEST(ShiftedClock, StartsAtItsDayInUtcAndRunsAtTheRealPace) {
    const ShiftedClock clock(tuesdayNoon);
    EXPECT_THAT(SecondsSince(tuesdayNoon), testing::AllOf(testing::Ge(0.0), testing::Lt(5.0)));
    EXPECT_EQ(Clock::UtcDate(), year(2025) / 6 / 3);
    // Local time equals UTC under this clock, whatever the machine's time zone.
    EXPECT_EQ(floor<hours>(Clock::LocalNow().time_since_epoch()), floor<hours>(Clock::UtcNow().time_since_epoch()));

    const UtcTime before = Clock::UtcNow();
    std::this_thread::sleep_for(20ms);
    EXPECT_GE(Clock::UtcNow() - before, 20ms);
}

TEST(ShiftedClock, GivesWayToAManualClockAndToALaterOneAndBackWhenThoseEnd) {
    // Each test starts on the fixed day's noon already.
    EXPECT_THAT(SecondsSince(Clock::fixedNoon), testing::AllOf(testing::Ge(0.0), testing::Lt(5.0)));
    {
        const ShiftedClock later(tuesdayNoon);
        {
            const ManualClock manual(Clock::fixedStart + 1h);
            // A manual clock stands still, so exact equality holds here.
            EXPECT_EQ(Clock::UtcNow(), Clock::fixedStart + 1h);
        }
        EXPECT_THAT(SecondsSince(tuesdayNoon), testing::AllOf(testing::Ge(0.0), testing::Lt(5.0)));
    }
    EXPECT_THAT(SecondsSince(Clock::fixedNoon), testing::AllOf(testing::Ge(0.0), testing::Lt(5.0)));
}

}  // namespace
}  // namespace Platform
