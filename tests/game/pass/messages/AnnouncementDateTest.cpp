/// The age of an inbox item compares calendar dates, also across a month's and a year's end.
#include "game/pass/messages/CAnnouncementDate.h"

#include <gtest/gtest.h>

#include <vector>

namespace Brinmoor {
namespace {

constexpr int64_t hour = 3600;
// 2026-03-01 10:00 UTC, the morning after the last day of February.
constexpr int64_t firstOfMarch = 1772359200;
// 2027-01-01 10:00 UTC.
constexpr int64_t newYear = 1798797600;

TEST(AnnouncementDate, ComparesCalendarDaysAcrossTheEndOfAMonthAndOfAYear) {
    struct Case {
        int64_t now;
        int64_t created;
        int64_t offset;
        SAnnouncementDate expected;
    };
    for (const Case& c : std::vector<Case>{
             {firstOfMarch, firstOfMarch - 2 * hour, 0, {"Generic.Today", 0}},
             {firstOfMarch, firstOfMarch - 23 * hour, 0, {"Generic.Yesterday", 1}},           // 28 February
             {newYear, newYear - 23 * hour, 0, {"Generic.Yesterday", 1}},                     // 31 December
             {firstOfMarch - 8 * hour, firstOfMarch - 38 * hour, 0, {"Generic.DaysAgo", 1}},  // 27 February
             {firstOfMarch, firstOfMarch - 25 * 24 * hour, 0, {"Generic.DaysAgo", 25}},
             // 01:00 UTC on the first is still the last of February two hours west.
             {firstOfMarch, firstOfMarch - 9 * hour, -2 * hour, {"Generic.Yesterday", 1}},
             {firstOfMarch, firstOfMarch - 9 * hour, 0, {"Generic.Today", 0}},
         }) {
        const SAnnouncementDate shown = AnnouncementDate(c.now, c.created, c.offset);
        EXPECT_EQ(shown.key, c.expected.key) << c.now - c.created << " s at offset " << c.offset;
        EXPECT_EQ(shown.days, c.expected.days) << c.now - c.created << " s at offset " << c.offset;
    }
}

}  // namespace
}  // namespace Brinmoor
