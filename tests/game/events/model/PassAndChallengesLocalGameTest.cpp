/// The transport pass and the challenges played against the real local server, ending with the same state after a
/// restart.
#include "platform/base/Json.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/game/events/model/CEventsClient.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

// Plays the transport pass and the challenges on a local game at level 12. A client predicts a
// claim or a skip at once in its local balances, the consistency check then holds that against the
// server, and a reconnect gives a fresh snapshot to compare with the client that is still alive.
// State edited on the server has to be in place before the reconnect that precedes the client.
class PassAndChallengesGame : public testing::Test {
protected:
    CLocalGame game{"level12"};
};

TEST_F(PassAndChallengesGame, ClaimsATierSkipsToTheNextClaimsThatAndKeepsItAfterARestart) {
    ASSERT_TRUE(game.IsConnected());
    CEventsClient client(game);
    CPlayerDataTransportPassManager& pass = client.pass;
    ASSERT_EQ(pass.GetFreeRewards().size(), 35u);
    EXPECT_TRUE(pass.TransportPassUnlocked());
    EXPECT_EQ(pass.GetCurrentTierIndex(false), 0);
    EXPECT_EQ(pass.RewardsReady(), 1) << "the first free tier; premium is not owned";

    const int soft = client.Local(ECurrency::SoftCurrency);
    // Whether the first reward can be doubled is up to the config, so the test follows it and
    // later expects the same value in the stored track.
    const bool doubled = pass.GetFreeRewards()[0].CanBeDoubled;
    ASSERT_TRUE(pass.ClaimTierReward(0, true, doubled, ERegion::None));
    if (doubled)  // the doubling advert, as the advert facade counts it when it ends
        client.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1);
    EXPECT_GT(client.Local(ECurrency::SoftCurrency), soft) << "paid at once";
    EXPECT_FALSE(pass.ClaimTierReward(0, true, false, ERegion::None)) << "a second tap pays nothing";
    EXPECT_FALSE(pass.ClaimTierReward(1, true, false, ERegion::None)) << "not reached";
    // The second argument chooses the free track; false asks for the premium reward of the same
    // tier.
    EXPECT_FALSE(pass.ClaimTierReward(0, false, false, ERegion::None)) << "premium is not owned";
    ASSERT_TRUE(client.Consistent());

    // Balance and price are both noted before the skip, since the skip lowers the one and may
    // change the other.
    const int hard = client.Local(ECurrency::HardCurrency);
    const int price = pass.TierUnlockHardCurrencyPrice();
    ASSERT_TRUE(pass.SkipTier());
    EXPECT_EQ(client.Local(ECurrency::HardCurrency), hard - price);
    EXPECT_EQ(pass.GetCurrentTierIndex(false), 1);
    ASSERT_TRUE(pass.ClaimTierReward(1, true, false, ERegion::None));
    ASSERT_TRUE(client.Consistent());

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    const CTransportPassDataDto& track = again->TransportPass->Data;
    EXPECT_TRUE(track.FreeItems[0].IsFreeRewardClaimed);
    // Holds in both cases: a plain claim has to be stored as not doubled, just as a doubled one
    // has to be stored as doubled.
    EXPECT_EQ(track.FreeItems[0].IsDoubleRewardClaimed, doubled);
    EXPECT_TRUE(track.FreeItems[1].IsFreeRewardClaimed);
    EXPECT_FALSE(track.FreeItems[2].IsFreeRewardClaimed);
    // The client outlives the reconnect, so its balances from the old session can be matched
    // against the new snapshot, currency by currency.
    for (const ECurrency currency :
         {ECurrency::SoftCurrency, ECurrency::HardCurrency, ECurrency::TransportToken, ECurrency::SoftKey})
        EXPECT_EQ(Balance(*again, currency), client.Local(currency)) << Platform::EnumName(currency);
}

TEST_F(PassAndChallengesGame, PassClaimsCompleteAChallengeWhoseClaimIsPaidOnceAndKeptAfterARestart) {
    // A season's challenge about the pass's own claims, one claim short of done.
    game.EditState([](CTransportUserInfoDto& state) {
        // With 1 of 2 points, a single pass claim completes it. The reward of 200 tokens can be
        // doubled, which gives the 400 expected below.
        state.Challenges->ActiveChallenges.push_back({.Id = EChallengeId::ClaimTransportPassReward,
                                                      .Type = EChallengeType::Seasonal,
                                                      .Guid = "pass-claims",
                                                      .ProgressPoints = 1,
                                                      .TargetProgressPoints = 2,
                                                      .CanBeDoubledForAd = true,
                                                      .Rewards = {{ECurrency::TransportToken, 200}}});
    });
    ASSERT_TRUE(game.Reconnect());
    // The challenges as they stand before the claims. The last check compares the stored ones with
    // this text, to show that the claims did reach the server's state.
    const std::string daysChallenges = Platform::ToJson(*game.Snapshot()->Challenges);
    CEventsClient client(game);
    CChallengeDecorators daily;
    client.challenges.GetChallengesByType(EChallengeType::Daily, daily);
    // Without this, an empty list would make the next comparison a match of zero with zero.
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(client.challenges.ActiveChallenges(EChallengeType::Daily), static_cast<int>(daily.size()))
        << "unlocked at the day's start, none complete";
    // The test keeps this handle through the pass claim, so the later check sees the progress on
    // the same challenge without looking it up again.
    const auto challenge = client.challenges.GetChallenge("pass-claims");
    ASSERT_TRUE(challenge);
    EXPECT_FALSE(challenge->Data->ReadyToClaim());

    ASSERT_TRUE(client.pass.ClaimTierReward(0, true, false, ERegion::None));
    EXPECT_TRUE(challenge->Data->ReadyToClaim()) << "predicted at once";
    ASSERT_TRUE(client.Consistent()) << "and counted the same by the server";

    // Read after the pass claim, so that tokens which that claim may have paid do not count
    // towards the challenge's reward.
    const int tokens = client.Local(ECurrency::TransportToken);
    client.challenges.ClaimChallenge("pass-claims", true);
    // The doubling advert, as the advert facade counts it when it ends.
    client.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1);
    EXPECT_EQ(client.Local(ECurrency::TransportToken), tokens + 400);
    client.challenges.ClaimChallenge("pass-claims", true);
    EXPECT_EQ(client.Local(ECurrency::TransportToken), tokens + 400) << "a second tap pays nothing";
    EXPECT_EQ(client.challenges.ChallengesToClaim(EChallengeType::None), 0);
    ASSERT_TRUE(client.Consistent());

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(Balance(*again, ECurrency::TransportToken), client.Local(ECurrency::TransportToken));
    // Built straight from the snapshot, without a client or its predictions, so the server values
    // read below are the stored ones.
    CPlayerDataChallenges restarted(*again->Challenges);
    const auto* stored = restarted.ActiveChallenges.Collection.Find("pass-claims");
    ASSERT_TRUE(stored);
    EXPECT_TRUE((*stored)->IsClaimed.ServerValue);
    // The edited 1 point plus the one pass claim; the two taps on the challenge itself add
    // nothing.
    EXPECT_EQ((*stored)->ProgressPoints.ServerValue, 2);
    EXPECT_NE(Platform::ToJson(*again->Challenges), daysChallenges);
}

/// A season ends while the game is open: at the client's day refresh both sides take the next season with no tokens,
/// so the tokens that the next skip reports agree with the client's.
TEST_F(PassAndChallengesGame, TheNextSeasonStartsWithNoTokensOnBothSides) {
    // A minute before the player's midnight, half a minute before the season's end; a day ahead of the UTC date, so
    // that no day goes back.
    const int64_t now = CServerData::UnixTimestamp();
    game.EditState([now](CTransportUserInfoDto& state) {
        // The player's clock is the server's plus this offset. At 30000 seconds into the UTC day
        // the offset is 172800 - 60 - 30000 = 142740, which puts the player at 172740, one minute
        // short of a midnight.
        state.Profile->TimeZoneOffset = 2 * 86400 - 60 - now % 86400;
        // The old entry is removed so that the 600 pushed next is the whole balance and not a
        // second entry beside it.
        std::erase_if(*state.Currencies, [](const SCurrency& held) { return held.Id == ECurrency::TransportToken; });
        state.Currencies->push_back({ECurrency::TransportToken, 600});
        state.TransportPass->SeasonEndTime = now + 30;
    });
    ASSERT_TRUE(game.Reconnect());
    CEventsClient client(game);
    const int season = client.pass.SeasonId();
    ASSERT_EQ(client.Local(ECurrency::TransportToken), 600);

    // Ninety seconds pass both marks: the season's end at 30 and the player's midnight at 60.
    game.PassTime(90);
    bool renewed = false;
    game.Hits()
        .Hit(CHitGetUserInfoComplementRequest(), false)
        .SuccessCallback(Platform::Unowned([&](const CHitGetUserInfoComplementResponse& response) {
            // A failed assertion leaves this callback only. The flag then stays false, and the
            // wait below fails the test.
            ASSERT_TRUE(response.Data);
            client.pass.SyncDayData(*response.Data);
            renewed = true;
        }))
        .Go();
    ASSERT_TRUE(game.PumpUntil([&] { return renewed; }));
    EXPECT_EQ(client.pass.SeasonId(), season + 1);
    EXPECT_EQ(client.Local(ECurrency::TransportToken), 0);

    // The skip makes the client report its token total, so a server that had kept the 600 tokens
    // would differ in the check that follows.
    ASSERT_TRUE(client.pass.SkipTier());
    ASSERT_TRUE(client.Consistent()) << "the server's total of tokens is the client's";
    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->TransportPass->SeasonId, season + 1);
    EXPECT_EQ(Balance(*again, ECurrency::TransportToken), client.Local(ECurrency::TransportToken));
}

}  // namespace
}  // namespace Brinmoor::Testing
