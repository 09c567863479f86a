/// A live event against the real local server: the event of the day with its seeded leaderboard, a tier of its pass
/// claimed, and the same event after a restart.
#include "server/events/CServerLiveEvents.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "tests/game/events/model/CEventsClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/LiveEventMoments.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Runs a live event from its start to a restart: the clock goes to a moment when an event runs,
// the server's own assignment puts that event into the stored state, and a reconnect hands it to
// the client. The tests then claim or skip tiers, compare client and server, and read the stored
// result from a last snapshot. The assignment needs the moved clock, and the client needs the
// reconnect.
TEST(LiveEventGame, TheDaysEventPaysATierOfItsPassAndIsKeptAfterARestart) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    ASSERT_TRUE(game.Snapshot()->LiveEvents->NextLiveEvent) << "the next event is always named";
    // On to a moment when an event runs, which the server then gives the player.
    const int64_t now = game.Hits().ServerTime().EpochTime;
    const int64_t at = RunningMoment(now);
    game.PassTime(at - now);
    // Worked out for the same moment that the assignment below receives, so both choose from the
    // same point in the event calendar.
    ELiveEvent expected = CConfigStatic::LiveEvents().GetActiveEvent(at);
    game.EditState([at](CTransportUserInfoDto& state) { LocalServer::LiveEvents::AssignIfDue(state, at); });
    ASSERT_TRUE(game.Reconnect());

    CEventsClient client(game);
    CPlayerDataLiveEventsManager& events = client.events;
    ASSERT_EQ(events.ActiveLiveEvent(), expected);
    EXPECT_TRUE(events.IsEventRunningAndUnlocked());
    EXPECT_EQ(events.GetTokensType(), ECurrency::EventToken);
    EXPECT_EQ(events.LeaderboardPlayers().size(), 100u);
    EXPECT_GE(events.GetMyPositionInLeaderboard(), 0);
    ASSERT_FALSE(events.GetFreeRewards().empty());

    // The first tier can be claimed without earning a token, while the second, refused below,
    // still has to be reached.
    ASSERT_TRUE(events.ClaimTierReward(0, true, false, ERegion::None));
    EXPECT_TRUE(events.GetFreeRewards()[0].IsClaimedFree);
    EXPECT_FALSE(events.ClaimTierReward(1, true, false, ERegion::None)) << "not reached";
    ASSERT_TRUE(client.Consistent());

    bool refused = false;
    const ::Testing::LogCapture log;
    events.ClaimReward(events.GetFreeRewards()[1].Guid, true, false, false, false, ERegion::None, -1,
                       Platform::Unowned([&] { refused = true; }));
    ASSERT_TRUE(game.Settle());
    EXPECT_FALSE(refused) << "a tier that is not reached";

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LiveEvents->LiveEventId, expected);
    EXPECT_TRUE(again->LiveEvents->TransportPassData->FreeItems[0].IsFreeRewardClaimed);
    EXPECT_FALSE(again->LiveEvents->TransportPassData->FreeItems[1].IsFreeRewardClaimed);
    EXPECT_EQ(again->LiveEvents->Leaderboard->Players.size(), 100u);
}

// Sets the gold to a known amount, buys one tier, and then tries a second purchase that the rest
// cannot cover.
TEST(LiveEventGame, ATierSkipPaysTheRestOfTheTierForGoldAndIsRefusedWithoutIt) {
    CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    const int64_t now = game.Hits().ServerTime().EpochTime;
    const int64_t at = RunningMoment(now);
    game.PassTime(at - now);
    game.EditState([at](CTransportUserInfoDto& state) {
        LocalServer::LiveEvents::AssignIfDue(state, at);
        // The preset's own gold entry goes first; pushing without the erase could leave two
        // entries for one currency and an unknown total.
        std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::HardCurrency; });
        state.Currencies->push_back({ECurrency::HardCurrency, 100});
    });
    ASSERT_TRUE(game.Reconnect());

    CEventsClient client(game);
    CPlayerDataLiveEventsManager& events = client.events;
    ASSERT_TRUE(events.IsEventRunningAndUnlocked());
    // The price and the missing tokens belong to the current tier, so both are read before the
    // skip moves the player on.
    const int price = events.TierUnlockHardCurrencyPrice();
    const int missing = events.TokensToNextTier();
    ASSERT_GT(price, 0);
    // The purchase can succeed only if the 100 gold covers it, so a dearer tier in the config
    // stops the test here.
    ASSERT_LE(price, 100);
    ASSERT_TRUE(events.SkipTier());
    // At a price of 60 with 50 tokens missing, the skip leaves 40 gold and a balance of 50 tokens.
    // The token check expects exactly the missing amount, so it also relies on the player having
    // started with none.
    EXPECT_EQ(client.Local(ECurrency::HardCurrency), 100 - price);
    EXPECT_EQ(client.Local(ECurrency::EventToken), missing);
    EXPECT_EQ(events.GetCurrentTierIndex(false), 1);
    ASSERT_TRUE(client.Consistent()) << "the server charges and credits the same";

    // What is left does not pay for another tier: nothing moves, and nothing is asked.
    ASSERT_LT(client.Local(ECurrency::HardCurrency), events.TierUnlockHardCurrencyPrice());
    EXPECT_FALSE(events.SkipTier());
    EXPECT_EQ(client.Local(ECurrency::HardCurrency), 100 - price);
    EXPECT_EQ(client.Local(ECurrency::EventToken), missing);
    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(Balance(*again, ECurrency::EventToken), missing);
}

}  // namespace
}  // namespace Brinmoor::Testing
