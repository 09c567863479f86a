/*
 * Checks when something granted for a time, or for ever, runs out, given what was held before.
 */
#include "serverdata/rules/CDispatchTrips.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

TEST(DispatchTrips, AGrantDecidesTheExpiryByItsOwnDuration) {
    constexpr int64_t now = 1000, hour = 3600, forever = CDispatchTrips::Forever;
    // An empty held value means nothing was held. With 1100 held, an hour gives 1100 + 3600 =
    // 4700; a lapsed 900 counts from now and gives 4600, not 4500.
    const struct {
        const char* what;
        std::optional<int64_t> held;
        int64_t duration;
        int64_t expiry;
    } cases[] = {
        {"new, for a time", std::nullopt, hour, now + hour},
        {"new, for ever", std::nullopt, forever, forever},
        {"time adds to what is left", now + 100, hour, now + 100 + hour},
        {"a lapsed one starts again now", now - 100, hour, now + hour},
        {"held for ever stays so", forever, hour, forever},
        {"held for a time becomes for ever", now + 100, forever, forever},
    };
    for (const auto& grant : cases)
        EXPECT_EQ(CDispatchTrips::ExpiryAfterGrant(grant.held, now, grant.duration), grant.expiry) << grant.what;
}

}  // namespace
}  // namespace ServerData
