/*
 * Checks the written forms of time spans and the shared texts for numbers.
 */
#include "engine/base/CNumbers.h"
#include "engine/base/SOrvelTimeSpan.h"

#include <gtest/gtest.h>

namespace OrvelEngine {
namespace {

TEST(SOrvelTimeSpan, IsWrittenInEachFormat) {
    // clang-format off
    const struct { int64_t seconds; const char *three, *two, *trimmed, *clock; } cases[] = {
        {-9,    "0s",       "0s",    "",      "00"},
        {5,     "5s",       "5s",    "5s",    "05"},
        {60,    "1m 0s",    "1m 0s", "1m",    "01:00"},
        {3600,  "1h 0m 0s", "1h 0m", "1h",    "01:00:00"},
        {3605,  "1h 0m 5s", "1h 0m", "1h 0m", "01:00:05"},
        {86400, "1d 0h 0m", "1d 0h", "1d",    "00"},
        {93784, "1d 2h 3m", "1d 2h", "1d 2h", "02:03:04"},
    };
    // clang-format on
    for (const auto& [seconds, three, two, trimmed, clock] : cases) {
        // Three units are shown from the largest one that is not zero: 93784 is 86400 + 2 * 3600 +
        // 3 * 60 + 4, and the 4 seconds fall off.
        EXPECT_EQ(SOrvelTimeSpan(seconds).GetTime(), three);
        EXPECT_EQ(SOrvelTimeSpan(seconds, SOrvelTimeSpan::DefaultFormatTwoParts).GetTime(), two);
        // A zero at the end goes only if nothing smaller was cut: 3600 gives "1h", but 3605 keeps
        // "1h 0m".
        EXPECT_EQ(SOrvelTimeSpan(seconds, SOrvelTimeSpan::FormatWithNoTrailingZeros).GetTime(), trimmed);
        // The clock leaves out whole days, so 86400 reads "00".
        EXPECT_EQ(SOrvelTimeSpan(seconds, SOrvelTimeSpan::HMSFormat).GetTime(), clock);
    }
}

TEST(CNumbers, SharesOneTextPerTenth) {
    EXPECT_EQ(CNumbers::Get(2.25f), "2.2");
    // Addresses are compared, not contents: both values round to 2.2 and must share one string.
    EXPECT_EQ(&CNumbers::Get(2.25f), &CNumbers::Get(2.16f));
    EXPECT_EQ(&CNumbers::Get(6.99f), &CNumbers::Get(7));
    // A small negative value rounds to zero and must not keep its minus sign.
    EXPECT_EQ(CNumbers::Get(-0.01f), "0");
    EXPECT_EQ(CNumbers::Get(123456789), "123456789");
}

}  // namespace
}  // namespace OrvelEngine
