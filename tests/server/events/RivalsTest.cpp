/*
 * Checks the made-up rivals of a board, whose names, looks and points follow from a seed, a pace
 * and the time asked for. The tests build CRivals directly and read seats from 1 up at chosen
 * moments, without a stored player. Standing collects the points of the seats at one moment, and
 * RankOf places a given score among them. Where chance decides, the tests ask for bounds over many
 * seats or seeds rather than for exact values, so a change to the drawing can move the results
 * within those bounds.
 */
#include "platform/base/Json.h"
#include "server/events/CRivals.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;
constexpr int64_t start = 1'750'000'000;

/// A seven-day league group of 19 rivals, whose actions are league contracts.
SRivalPace LeaguePace() {
    // The lock comes 50400 seconds, or 14 hours, before the seven days are over: 604800 - 50400 =
    // 554400 seconds, which is 6 days and 10 hours after the start.
    return {.start = start, .lock = start + 7 * day - 50400, .stepMin = 40, .stepMax = 59, .actionsPerDay = 5};
}

// Seats count from 1 to `seats` inclusive, so seat s stands at index s - 1 of the result.
std::vector<int> Standing(const CRivals& rivals, int seats, int64_t at) {
    std::vector<int> points;
    for (int seat = 1; seat <= seats; ++seat)
        points.push_back(rivals.Points(seat, at));
    return points;
}

/// The rank from 0 that `points`, reached at the start, would take among the rivals at `at`.
int RankOf(const CRivals& rivals, int seats, int points, int64_t at) {
    const std::vector<int> others = Standing(rivals, seats, at);
    // Only strictly higher scores count, so a tie goes to the player: 200 points against 300, 200
    // and 100 give rank 1.
    return static_cast<int>(std::ranges::count_if(others, [&](int other) { return other > points; }));
}

TEST(Rivals, ABoardReadsTheSameFromItsSeedAndAnotherSeedDrawsAnother) {
    const CRivals rivals(77, LeaguePace());
    const CRivals again(77, LeaguePace());
    const CRivals other(78, LeaguePace());
    int differing = 0;
    for (int seat = 1; seat < 20; ++seat) {
        const int64_t at = start + 3 * day + seat * 1000;
        EXPECT_EQ(Platform::ToJson(rivals.Row(seat, "x", at)), Platform::ToJson(again.Row(seat, "x", at)));
        // Adds 1 for a seat whose name or points differ. The bound below asks for at least 16 of
        // the 19, which leaves room for a few chance matches.
        differing += rivals.Name(seat) != other.Name(seat) || rivals.Points(seat, at) != other.Points(seat, at);
    }
    EXPECT_GT(differing, 15);
}

TEST(Rivals, NamesAreUniqueOnAHundredSeatBoardAndSomeAreInOtherLetters) {
    std::set<std::string> names;
    bool otherLetters = false;
    for (int32_t seed = 1; seed <= 5; ++seed) {
        const CRivals rivals(seed, LeaguePace(), {{ECompanyIconFrame::Halloween}});
        std::set<std::string> board;
        std::set<ECompanyIcon> icons;
        std::set<ECompanyIconFrame> frames;
        for (int seat = 1; seat < 100; ++seat) {
            const std::string name = rivals.Name(seat);
            // The insert reports false for a name that the board already holds, which makes it the
            // check for duplicates.
            EXPECT_TRUE(board.insert(name).second) << name << " twice on the board of seed " << seed;
            EXPECT_FALSE(name.starts_with("Freight Co.")) << name;
            // Greek and Cyrillic begin with the lead bytes 0xCE to 0xD3; Hebrew and Arabic, right to left, with
            // 0xD6 to 0xDB, which no name holds.
            for (const char c : name) {
                // Plain char may be signed, and a byte such as 0xCE would then be negative and
                // fall outside both ranges.
                const auto byte = static_cast<unsigned char>(c);
                otherLetters = otherLetters || (byte >= 0xCE && byte <= 0xD3);
                EXPECT_FALSE(byte >= 0xD6 && byte <= 0xDB) << name;
            }
            icons.insert(rivals.Icon(seat));
            frames.insert(rivals.Frame(seat));
        }
        // Each one that a company can choose, as the game reads every row.
        const ServerData::CConfigStaticHeadquarters& headquarters = ServerData::CConfigStatic::Headquarters();
        for (const ECompanyIcon icon : icons)
            EXPECT_TRUE(headquarters.IsIconValid(icon)) << Platform::EnumName(icon);
        EXPECT_GT(icons.size(), 4u);
        EXPECT_TRUE(frames.contains(headquarters.GetDefaultFrames().front())) << "many keep the plain frame";
        EXPECT_TRUE(frames.contains(ECompanyIconFrame::Halloween)) << "some wear the board's";
        EXPECT_GT(frames.size(), 2u);
        for (const ECompanyIconFrame frame : frames)
            EXPECT_TRUE(headquarters.IsFrameValid(frame)) << Platform::EnumName(frame);
        names.insert(board.begin(), board.end());
    }
    EXPECT_TRUE(otherLetters);
    // Five boards of 99 names give 495 at most and a single repeated board only 99, so more than
    // 300 needs boards that differ widely.
    EXPECT_GT(names.size(), 300u) << "the boards differ";
}

TEST(Rivals, PointsOnlyGrowUntilTheLockWithLullsAndBurstsAndOvertakes) {
    const SRivalPace pace = LeaguePace();
    const CRivals rivals(2024, pace);
    bool lull = false, burst = false, online = false, offline = false, changedTime = false;
    for (int seat = 1; seat < 20; ++seat) {
        int before = 0;
        std::vector<int> daily;
        // Half-hour steps hit every full day exactly, 48 steps to a day, which the daily samples
        // rely on. The loop runs a day past the lock to see that the points stand still there.
        for (int64_t at = pace.start; at <= pace.lock + day; at += 1800) {
            const int points = rivals.Points(seat, at);
            ASSERT_GE(points, before) << "seat " << seat << " at " << at;
            if (at > pace.lock)
                EXPECT_EQ(points, rivals.Points(seat, pace.lock)) << "nothing after the lock";
            const bool isOnline = rivals.IsOnline(seat, at);
            online = online || isOnline;
            offline = offline || !isOnline;
            EXPECT_FALSE(isOnline && at >= pace.lock);
            changedTime = changedTime || rivals.LastChange(seat, at) > pace.start;
            EXPECT_LE(rivals.LastChange(seat, at), at);
            if ((at - pace.start) % day == 0)
                daily.push_back(points);
            before = points;
        }
        // These five days all end before the lock at 6 days and 10 hours, so a day without gain is
        // the rival's own pause and not the effect of the lock.
        for (size_t d = 1; d < daily.size() && d < 6; ++d) {
            const int gained = daily[d] - daily[d - 1];
            // Points from before are required, so a rival that has not begun yet does not pass for
            // one that pauses.
            lull = lull || (gained == 0 && daily[d - 1] > 0);
            // More than 600 points: twice the pace's five actions, counted at 60 points, just
            // above the largest step of 59.
            burst = burst || gained > 2 * 5 * 60;
        }
    }
    EXPECT_TRUE(lull) << "a day away now and then";
    EXPECT_TRUE(burst) << "and a day of many contracts";
    EXPECT_TRUE(online && offline);
    EXPECT_TRUE(changedTime);

    // Over the period the order changes more than once.
    const std::vector<int> early = Standing(rivals, 19, pace.start + day);
    const std::vector<int> late = Standing(rivals, 19, pace.lock);
    int overtakes = 0;
    for (size_t x = 0; x < early.size(); ++x)
        for (size_t y = 0; y < early.size(); ++y)
            overtakes += early[x] > early[y] && late[x] < late[y];
    // A pair that changed places is counted once, since only one of its two orders has x ahead
    // early and behind late. Ties at either moment do not count.
    EXPECT_GT(overtakes, 3);
}

TEST(Rivals, AKeenLeaguePlayerReachesTheTopSixAndAnIdleOneSinks) {
    // A keen player collects a dozen league contracts a day, of 50 points on average; an idle one none.
    const SRivalPace pace = LeaguePace();
    // The division drops the 10 hours left over, so this is 6: the keen player gets 12 * 50 * 6 =
    // 3600 points and the average one below 5 * 50 * 6 = 1500.
    const int days = static_cast<int>((pace.lock - pace.start) / day);
    for (int32_t seed = 1; seed <= 30; ++seed) {
        const CRivals rivals(seed, pace);
        EXPECT_LT(RankOf(rivals, 19, 12 * 50 * days, pace.lock), ServerData::CConfigStaticLeagues::PlayersToPromote)
            << "seed " << seed;
        EXPECT_GE(RankOf(rivals, 19, 0, pace.lock), ServerData::CConfigStaticLeagues::MaxPlayersInLeague -
                                                        ServerData::CConfigStaticLeagues::PlayersToDemote)
            << "seed " << seed;
        // A player as busy as the average rival stands somewhere in between.
        const int middle = RankOf(rivals, 19, 5 * 50 * days, pace.lock);
        // With 19 rivals the ranks run from 0 to 19, so the two bounds allow 1 to 17.
        EXPECT_GT(middle, 0);
        EXPECT_LT(middle, 18);
    }
}

}  // namespace
}  // namespace LocalServer
