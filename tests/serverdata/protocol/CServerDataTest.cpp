/*
 * Pins the values that CServerData computes: a string hash, identifiers, midnights, shifted time
 * and day numbers. A manual clock and fixed seeds make the results exact. The time offset is
 * static state that adds up, so the test that shifts it also has to take it back. A last test
 * picks a server by the version of the game.
 */
#include "serverdata/protocol/CServerData.h"

#include "engine/base/CRandom.h"
#include "serverdata/protocol/CServerIpConfig.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

using namespace std::chrono_literals;

// Two running hashes start at 0x15051505 and take the UTF-16 units in turn, each step being times
// 33, then exclusive or. The second is multiplied by 0x5D588B65 and added to the first, all in
// wrapping 32-bit arithmetic.
TEST(CServerData, TheHashIsFixedForEver) {
    EXPECT_EQ(CServerData::GetDeterministicHashCode(""), 757602046);
    EXPECT_EQ(CServerData::GetDeterministicHashCode("abc"), -320589142);
    // One character, but two UTF-16 units, and so one for each half.
    EXPECT_EQ(CServerData::GetDeterministicHashCode("\U0001F69A"),
              static_cast<int32_t>((0x15051505u * 33 ^ 0xD83D) + (0x15051505u * 33 ^ 0xDE9A) * 0x5D588B65));
}

TEST(CServerData, Uids) {
    EXPECT_EQ(CServerData::GetUid(0).size(), 36u);
    EXPECT_THAT(CServerData::GetNewGuid(), testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_THAT(CServerData::GetUidShort(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]"));

    const std::string seeded = CServerData::GetUidShort(42);
    EXPECT_THAT(seeded, testing::MatchesRegex("0[0-9]{9}"));
    // The number has at most nine digits and is padded to ten, hence the leading zero, which stoi
    // ignores.
    EXPECT_EQ(std::stoi(seeded), CRandom(42).Next(999'999'999));
    EXPECT_EQ(CServerData::GetNewGuidInt(42), CServerData::GetDeterministicHashCode(seeded));
}

TEST(CServerData, OffsetsAddUpAndMoveOnlyThePresent) {
    const ManualClock clock(UtcTime(86'300s + 900ms));
    // 23:58 UTC: an hour east the next day has begun, seven hours west it is early evening.
    EXPECT_EQ(CServerData::GetTimeToMidnight(3600), 2 * 86'400 - 3600);
    // The result is the UTC timestamp of the next local midnight, not the time left. Here the
    // local clock reads 61,100, so local midnight at 86,400 lies at 111,600 UTC.
    EXPECT_EQ(CServerData::GetTimeToMidnight(-7 * 3600), 86'400 + 7 * 3600);
    EXPECT_EQ(CServerData::GetTimeToMidnight(0), 86'400);

    CServerData::SetTimeOffsetInSecs(60);
    CServerData::SetTimeOffsetInSecs(60);
    EXPECT_EQ(CServerData::ServerTimeProvider.GetTime(), 86'420);
    EXPECT_EQ(CServerData::UnixTimestampInMs(), 86'420'900);
    // 86,300 + 120 has passed midnight, so the next one is a day later. A time passed in
    // explicitly, as below, is not shifted.
    EXPECT_EQ(CServerData::GetTimeToMidnight(0), 2 * 86'400);
    EXPECT_EQ(CServerData::UnixTimestamp(Clock::UtcNow()), 86'300);
    CServerData::SetTimeOffsetInSecs(-120);
}

TEST(CServerData, DaysAreCutTowardsZero) {
    EXPECT_EQ(CServerData::EpochDays(86'399, 0), 0);
    EXPECT_EQ(CServerData::EpochDays(86'399, 1), 1);
    // Integer division gives 0 for -1 / 86,400, where rounding down would give -1.
    EXPECT_EQ(CServerData::EpochDays(-1, 0), 0);
    // 30,000 * 86,400 does not fit into 32 bits.
    EXPECT_EQ(CServerData::UnixTimestampFromEpochDays(30'000), 2'592'000'000);
}

TEST(CServerIpConfigWrapper, TakesTheFirstServerThatIsNotOlderThanTheGame) {
    // An entry whose version does not parse is passed over. Versions compare number by number, so
    // 1.10.0 is newer than 1.9.1, although it sorts before it as text.
    const CServerIpConfigWrapper servers{{{"newest", "a", 1}, {"1.9.0", "b", 2}, {"1.10.0", "c", 3}}};
    EXPECT_EQ(servers.GetConfigForVersion({1, 9, 0})->ServerIp, "b");
    EXPECT_EQ(servers.GetConfigForVersion({1, 9, 1})->ServerIp, "c");
    EXPECT_FALSE(servers.GetConfigForVersion({2, 0}));
}

}  // namespace
}  // namespace ServerData
