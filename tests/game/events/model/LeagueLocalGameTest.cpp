/// A league period played to its end against the real local server: the final standings, the claim that pays the
/// period and starts the next, and the same league after a restart.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "tests/game/events/model/CEventsClient.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Plays a league period to its end and claims its reward. Each test notes the period's end, moves
// the clock 60 seconds past it, reconnects, and builds a client from what the server then holds.
// The claim starts another period, so the rank and the coin balance have to be read before it. The
// server's side is checked through a fresh snapshot or the client's consistency check.
class LeagueGame : public testing::Test {
protected:
    LeagueGame() {
        // The first league was reported on an earlier day.
        game.EditState([](CTransportUserInfoDto& state) {
            state.CustomPlayerData->push_back(
                {.Id = ECustomPlayerData::FirstLeagueLogged, .Value = {.BoolValue = true, .IntValue = -1}});
        });
        // The edit changes the server's stored state, so the reconnect has to follow it for a
        // test's first snapshot to hold the entry.
        game.Reconnect();
    }

    CLocalGame game{"level30"};
};

TEST_F(LeagueGame, APeriodEndsWithItsStandingsPaysItsRankAndStartsTheNextKeptAfterARestart) {
    ASSERT_TRUE(game.IsConnected());
    // Kept from the first snapshot, because the claim later replaces the league's end time and the
    // checks still need the old one.
    const int64_t end = game.Snapshot()->League->LeagueEndTime;
    {
        // The block ends this client before the clock moves; the checks after the reconnect use a
        // client of their own.
        CEventsClient client(game, true);
        EXPECT_EQ(client.league.CurrentLeague(), ELeague::Wood1);
        EXPECT_EQ(client.league.Players().size(), 20u);
        EXPECT_FALSE(client.league.IsLeagueLocked());
        ASSERT_TRUE(client.Consistent());
    }

    // PassTime takes a duration, not a moment. With an end of 1000 and a server clock of 400 it
    // passes 660 seconds, and the clock reads 1060.
    game.PassTime(end - game.Hits().ServerTime().EpochTime + 60);
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game, true);
    EXPECT_TRUE(client.league.IsLeagueExpired());
    EXPECT_TRUE(client.league.LockPeriodOver);

    // The callback writes to this local by reference, so the test pumps the game until the answer
    // is in before it reads the standings.
    bool standings = false;
    client.league.RequestLeagueResults(
        Platform::Unowned([&](const CHitGetLeagueResultsResponse&) { standings = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return standings; }));
    const auto& players = client.league.Players();
    ASSERT_EQ(players.size(), 20u);
    EXPECT_GT(players.front().LeaguePoints, 0) << "the rivals played";
    // Rivals that gave up, or never began, may stand level with the idle player; none stands below.
    const int position = client.league.PositionInLeague();
    // If 20 could play and 5 were demoted, the bound would be 15, and places 16 to 20 would pass.
    EXPECT_GT(position, CConfigStaticLeagues::MaxPlayersInLeague - CConfigStaticLeagues::PlayersToDemote)
        << "the player earned nothing, and sinks";

    // A copy of the guid, taken with the coin balance before the claim, since the claim changes
    // both.
    const std::string ended = client.league.LeagueGuid();
    const int coins = client.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local);
    bool claimed = false;
    client.league.ClaimSeasonReward({},
                                    Platform::Unowned([&](const CHitClaimLeagueRewardResponse&) { claimed = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return claimed; }));
    // Read after the claim's answer, so it is an upper bound for the moment at which the server
    // started the next period.
    const int64_t claimedBy = game.Hits().ServerTime().EpochTime;
    EXPECT_NE(client.league.LeagueGuid(), ended);
    EXPECT_EQ(client.league.CurrentLeague(), ELeague::Wood1) << "last of the group, but nobody leaves the wood";
    // The next period starts at the claim, not at the old end.
    const int64_t started =
        client.league.LeagueEndTime() - CConfigStatic::Leagues().GetLeague(ELeague::Wood1)->DurationInDays * 86400;
    // The start is worked back from the new end: a league of 7 days lasts 604800 seconds, so an
    // end of 700000 means a start of 95200. The lower bound is the moment the clock was moved to.
    EXPECT_GE(started, end + 60);
    EXPECT_LE(started, claimedBy);
    EXPECT_FALSE(client.league.LockPeriodOver);
    // Positions count from 1 and the reward table from 0, so the first place reads index 0 and the
    // twentieth index 19.
    EXPECT_EQ(client.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local),
              coins + CConfigStatic::Leagues().GetLeagueCoinReward(position - 1, ELeague::Wood1));
    ASSERT_TRUE(client.Consistent());

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->League->LeagueGuid, client.league.LeagueGuid());
    EXPECT_EQ(again->League->LeaguePoints, client.league.LeaguePoints());
    for (const SCurrency& amount : *again->Currencies)
        if (amount.Id == ECurrency::LeagueCoin)
            EXPECT_EQ(amount.Value, client.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local));
}

// Unlike the test before, this one does not request the results: the place comes from the snapshot
// alone, and the payment has to agree with it.
TEST_F(LeagueGame, APeriodThatEndedWhileTheGameWasClosedIsPaidByTheSnapshotsStandings) {
    ASSERT_TRUE(game.IsConnected());
    const int64_t end = game.Snapshot()->League->LeagueEndTime;
    // A point ahead of rivals that have not played yet, and behind most of them once they have.
    game.EditState([](CTransportUserInfoDto& state) { state.League->LeaguePoints = 1; });
    game.PassTime(end - game.Hits().ServerTime().EpochTime + 60);
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game, true);
    ASSERT_TRUE(client.league.LockPeriodOver);
    // Taken before the claim, because afterwards the client holds the next period's league.
    const int place = client.league.PositionInLeague();
    EXPECT_GT(place, 1) << "the rivals played until the lock";

    const int coins = client.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local);
    bool claimed = false;
    client.league.ClaimSeasonReward({},
                                    Platform::Unowned([&](const CHitClaimLeagueRewardResponse&) { claimed = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return claimed; }));
    EXPECT_EQ(client.currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local),
              coins + CConfigStatic::Leagues().GetLeagueCoinReward(place - 1, ELeague::Wood1));
    EXPECT_TRUE(client.Consistent()) << "the server paid the same place";
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
}

/// A first place counts once for the company's emblems on both sides, however often its standings are fetched.
TEST_F(LeagueGame, AFirstPlaceCountsOnceOnBothSides) {
    ASSERT_TRUE(game.IsConnected());
    const int64_t end = game.Snapshot()->League->LeagueEndTime;
    // A score meant to lie beyond the rivals' reach; the assertion on the position below confirms
    // that it did.
    game.EditState([](CTransportUserInfoDto& state) { state.League->LeaguePoints = 1'000'000; });
    game.PassTime(end - game.Hits().ServerTime().EpochTime + 60);
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game, true);
    // The preset may already hold first places, so the test compares the growth and not the total.
    const int before = client.progress.FirstPlaceLeaguePlacementsCount();
    // The flag is declared inside the loop, so the second pass waits for its own answer. From a
    // count of 3 the first fetch gives 4, and the second has to leave it at 4.
    for (int fetch = 0; fetch < 2; ++fetch) {
        bool standings = false;
        client.league.RequestLeagueResults(
            Platform::Unowned([&](const CHitGetLeagueResultsResponse&) { standings = true; }));
        ASSERT_TRUE(game.PumpUntil([&] { return standings; }));
    }
    ASSERT_EQ(client.league.PositionInLeague(), 1);
    EXPECT_EQ(client.progress.FirstPlaceLeaguePlacementsCount(), before + 1) << "the standings fetched twice";
    bool claimed = false;
    client.league.ClaimSeasonReward({},
                                    Platform::Unowned([&](const CHitClaimLeagueRewardResponse&) { claimed = true; }));
    ASSERT_TRUE(game.PumpUntil([&] { return claimed; }));
    ASSERT_TRUE(client.Consistent());

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    // This snapshot comes after two fetches and a claim, so it also shows that the claim did not
    // count the place again.
    EXPECT_EQ(again->Progress->FirstPlaceLeaguePlacementsCount, before + 1);
}

}  // namespace
}  // namespace Brinmoor::Testing
