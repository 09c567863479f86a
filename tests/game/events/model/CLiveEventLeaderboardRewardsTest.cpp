/// The event board's rewards against the real local server: the rows and the player's among them, and the claim
/// after the lock, once, whose local pay is what the server pays.
#include "game/events/model/CLiveEventLeaderboardRewards.h"

#include "server/events/CServerLiveEvents.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "tests/game/events/model/CEventsClient.h"
#include "tests/support/game/LiveEventMoments.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// The position runs from 1 at the top to 0 at the bottom, the own row's share of the way down: row
// 3 of 7 gives 1 - 3/6 = 0.5, and row 6 gives 0. An index of -1 means no own row and keeps the
// list at the top, even an empty one.
TEST(LiveEventLeaderboardRewards, TheListScrollsToTheOwnRowAndStaysAtTheTopWithoutOne) {
    struct SCase {
        int myIndex, rows;
        float position;
    } const cases[] = {
        {3, 7, 0.5f}, {0, 7, 1}, {6, 7, 0}, {-1, 7, 1}, {0, 1, 1} /* one row divides by nothing */, {-1, 0, 1},
    };
    for (const SCase& test : cases)
        EXPECT_FLOAT_EQ(CLiveEventLeaderboardRewards::ScrollPosition(test.myIndex, test.rows), test.position)
            << test.myIndex << " of " << test.rows;
}

/// A level 30 player in an event whose board has locked, ranked as the server moved the board.
class LiveEventBoardRewards : public testing::Test {
protected:
    // Leaves the server's clock at a moment when an event runs, with the player assigned to it but
    // its board not yet locked. Each test passes the rest of the time itself if it needs the lock.
    LiveEventBoardRewards() {
        const int64_t now = game.Hits().ServerTime().EpochTime;
        const int64_t running = RunningMoment(now);
        const auto* event =
            CConfigStatic::LiveEvents().GetEventConfig(CConfigStatic::LiveEvents().GetActiveEvent(running));
        lock = event->DateRange.GetLockTime(running, 0);
        // PassTime takes a duration, not a moment, hence the difference.
        game.PassTime(running - now);
        game.EditState(
            [running](CTransportUserInfoDto& state) { LocalServer::LiveEvents::AssignIfDue(state, running); });
        // How much longer to wait from the running moment to be 60 past the lock: with running at
        // 1000 and the lock at 5000 it is 4060, which ends at 5060.
        sinceRunning = lock + 60 - running;
    }

    CLocalGame game{"level30"};
    int64_t lock = 0;
    int64_t sinceRunning = 0;
};

TEST_F(LiveEventBoardRewards, AfterTheLockTheOwnRowIsPaidOnceAsTheServerPaysIt) {
    game.PassTime(sinceRunning);
    // The client is built on the snapshot of the last connect, so without this one it would start
    // from the state before the time passed.
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game);
    CPlayerDataLiveEventsManager& events = client.events;
    ASSERT_TRUE(events.IsLocked());

    const SLiveEventLeaderboardRewards rows = CLiveEventLeaderboardRewards::Tiers(events);
    const auto& tiers = events.CurrentEventConfig()->LeaderboardRewards;
    ASSERT_EQ(rows.tiers.size(), tiers.size());
    EXPECT_TRUE(rows.tiers.back().IsLast);
    // The place may lie outside every rewarded tier; then no row is marked and myIndex is
    // negative.
    EXPECT_EQ(std::ranges::count(rows.tiers, true, &CLiveEventLeaderboardRewardItemData::ThisIsMe),
              rows.myIndex >= 0 ? 1 : 0);
    const int place = events.GetMyPositionInLeaderboard();
    ASSERT_GE(place, 0);
    if (rows.myIndex >= 0) {
        // Both bounds of a tier are inclusive, and the lowest is the smaller number.
        EXPECT_LE(rows.tiers[static_cast<size_t>(rows.myIndex)].LowestTier, place);
        EXPECT_GE(rows.tiers[static_cast<size_t>(rows.myIndex)].HighestTier, place);
    }
    ASSERT_TRUE(CLiveEventLeaderboardRewards::IsClaimOffered(events));

    // Read before the claim, which changes the local balances at once.
    const int soft = client.Local(ECurrency::SoftCurrency), hard = client.Local(ECurrency::HardCurrency);
    const CLiveEventLeaderboardRewards::SPeers peers{.events = events,
                                                     .currencies = client.currencies,
                                                     .queuedRewards = client.queuedRewards,
                                                     .hits = game.Hits(),
                                                     .highestRegion = client.progress.HighestUnlockedRegion()};
    EXPECT_EQ(CLiveEventLeaderboardRewards::Claim(peers), ELeaderboardClaim::Sent);
    // The flag is set locally as the request goes out, so the offer is gone before the server has
    // answered.
    EXPECT_TRUE(events.LeaderboardRewardClaimed());
    EXPECT_FALSE(CLiveEventLeaderboardRewards::IsClaimOffered(events));
    // What the player is paid at once, before the answer, is what the server pays: the walk finds no difference.
    ASSERT_TRUE(client.Consistent());
    // Consistent has already waited for the answers, so this fresh snapshot includes the server's
    // own payment.
    EXPECT_EQ(client.Local(ECurrency::SoftCurrency), Balance(*game.Reconnect(), ECurrency::SoftCurrency));
    if (rows.myIndex >= 0)
        EXPECT_NE(client.Local(ECurrency::SoftCurrency) + client.Local(ECurrency::HardCurrency), soft + hard)
            << "the row's currencies are paid";

    // The second claim is turned down with its own result, and the server's record still shows the
    // reward as claimed.
    EXPECT_EQ(CLiveEventLeaderboardRewards::Claim(peers), ELeaderboardClaim::AlreadyClaimed);
    EXPECT_TRUE(game.Settle());
    EXPECT_TRUE(game.Reconnect()->LiveEvents->Leaderboard->RewardClaimed);
}

// The fixture's remaining time is not passed here, so the clock still stands at the running
// moment.
TEST_F(LiveEventBoardRewards, BeforeTheLockNothingIsOffered) {
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game);
    ASSERT_FALSE(client.events.IsLocked());
    EXPECT_FALSE(CLiveEventLeaderboardRewards::IsClaimOffered(client.events));
    const CLiveEventLeaderboardRewards::SPeers peers{.events = client.events,
                                                     .currencies = client.currencies,
                                                     .queuedRewards = client.queuedRewards,
                                                     .hits = game.Hits()};
    EXPECT_EQ(CLiveEventLeaderboardRewards::Claim(peers), ELeaderboardClaim::NotOffered);
    // A claim that was not offered must leave the flag alone, as a set flag withdraws the offer.
    EXPECT_FALSE(client.events.LeaderboardRewardClaimed());
}

}  // namespace
}  // namespace Brinmoor::Testing
