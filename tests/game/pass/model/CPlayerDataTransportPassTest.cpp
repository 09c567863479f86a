/*
 * Drives a transport pass manager through a season change, tier skipping, claim bookkeeping and an
 * extra reward claim, on a small four-tier season. Each test first calls Start, which puts the
 * token balance in place and only then builds the manager on top of it. The tests then read the
 * results from the shared currencies, the season part and a counter of change events. Tiers are
 * reached at 0, 250, 500 and 750 tokens, and each extra tier costs 1000 more, which is where the
 * sums in the tests come from.
 */
#include "game/pass/model/CPlayerDataTransportPass.h"

#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

/// A season of `tiers` tiers whose items all pay soft currency.
CTransportPassDto Season(int seasonId, int tiers, bool premium = false) {
    CTransportPassDto season{.SeasonId = seasonId};
    for (int tier = 0; tier < tiers; ++tier) {
        // The tier number in the guid keeps items apart, as in "f0" and "p0".
        season.Data.FreeItems.push_back({.Guid = fmt::format("f{0}", tier),
                                         .Rewards = {ERewardId::TransportPassSilverCoinsSmall},
                                         .CanBeDoubled = true});
        season.Data.PremiumItems.push_back(
            {.Guid = fmt::format("p{0}", tier), .Rewards = {ERewardId::TransportPassSilverCoinsBig}});
    }
    // Five extra rewards give a four-tier season the extra tier indices 4 to 8.
    season.Data.ExtraRewards.assign(5, ERewardId::TransportPass_SilverKeys_ExtraRewards);
    season.Data.PremiumEnabled = premium;
    return season;
}

class TransportPass : public Testing::PlayerDataTest {
protected:
    // The listener is added after Initialize, so `changes` counts just what a test does itself and
    // not what starting up may raise.
    void Start(int tokens) {
        currencies.SetCurrencyAmount(ECurrency::TransportToken, tokens, EPlayerDataType::All);
        manager.Construct(hits, &peers, currencies, progress, nullptr, queuedRewards, modifiedData, nullptr);
        manager.Initialize();
        manager.OnChange.AddListener(Platform::Unowned([this] { ++changes; }));
    }
    int Tokens(EPlayerDataType type) const { return currencies.GetCurrencyAmount(ECurrency::TransportToken, type); }

    // Declared before the manager, which is constructed from it: members are built in this order.
    CPlayerDataTransportPass part{Season(1, 4)};
    CPlayerDataTransportPassManager manager{part};
    int changes = 0;
};

TEST_F(TransportPass, APlayerWhoStartsInTheExtraTiersCountsTheNextSeasonsEnd) {
    Start(250 * 3 + 1000);  // the first extra tier of four tiers
    ASSERT_EQ(manager.GetCurrentTierIndex(false), 4);
    EXPECT_TRUE(manager.HasReachedEnd());

    // The balance of 1750 must go from both copies, and the end already reached must be forgotten,
    // or the next completion would not be counted.
    manager.ReplaceData(Season(2, 4), 2);
    EXPECT_EQ(Tokens(EPlayerDataType::Local), 0);
    EXPECT_EQ(Tokens(EPlayerDataType::Remote), 0) << "both copies start the season at 0";
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(manager.HasReachedEnd()) << "the listener saw the balance go";

    const int completed = playerData.Progress().CompletedTransportPasses;
    // 750 tokens reach tier index 3, the last regular one, so the count rises by one without any
    // extra tier.
    currencies.AddCurrencyAmount(ECurrency::TransportToken, 250 * 3);
    EXPECT_EQ(playerData.Progress().CompletedTransportPasses, completed + 1);

    // The data carries id 5 but the argument repeats the current season 2, so neither the season
    // nor the 750 tokens may change.
    manager.ReplaceData(Season(5, 4), 2);
    EXPECT_EQ(manager.SeasonId(), 2) << "the same season again changes nothing";
    EXPECT_EQ(Tokens(EPlayerDataType::Local), 750);
}

TEST_F(TransportPass, PastTheLastExtraTierASkipBuysNothing) {
    Start(250 * 3 + 1000 * 5);
    ASSERT_EQ(manager.GetCurrentTierIndex(false), 3 + 5);
    // With hard currency in the wallet, the refusal cannot be put down to an empty one.
    currencies.SetCurrencyAmount(ECurrency::HardCurrency, 1000, EPlayerDataType::All);
    EXPECT_FALSE(manager.SkipTier()) << "as the server refuses it";
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local), 1000);
    EXPECT_EQ(Tokens(EPlayerDataType::Local), 250 * 3 + 1000 * 5);
}

TEST_F(TransportPass, CountsReadyTiersAndCompletionWithoutPremium) {
    Start(250);
    EXPECT_EQ(manager.RewardsReady(), 2) << "free tiers 0 and 1 only";
    EXPECT_TRUE(manager.HasFreeRewardThatCanBeDoubledReady());
    manager.AddClaimed(0, true, true);
    manager.AddClaimed(1, true, false);
    EXPECT_EQ(manager.RewardsReady(), 0);
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimTransportPassReward], 2);
    EXPECT_EQ(changes, 2);
    // Tiers 2 and 3 are not reached with 250 tokens, yet AddClaimed records them and raises a
    // change for each, which brings the count to 4.
    for (int tier = 2; tier < 4; ++tier)
        manager.AddClaimed(tier, true, false);
    EXPECT_FALSE(manager.IsCompleted(false)) << "premium items count without premium";

    manager.SetPremiumBought(true, EPlayerDataType::Remote);
    EXPECT_EQ(changes, 4) << "the server's copy raises nothing";
    manager.SetPremiumBought(true, EPlayerDataType::Local);
    EXPECT_EQ(changes, 5);
    // All free tiers are claimed by now, so the two ready ones can come from the premium row
    // alone.
    EXPECT_EQ(manager.RewardsReady(), 2) << "premium tiers 0 and 1";
}

TEST_F(TransportPass, AnExtraClaimSendsNoItemAndIgnoresTheNullAnswer) {
    std::vector<CClaimTransportPassRewardRequest> sent;
    // Records the claim requests and answers them with an empty delta, leaving the rest of the
    // response at its defaults; other requests get a plain response.
    answer = [&](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
        if (request.Id() != EHit::ClaimTransportPassRewardRequest)
            return MakeHit(CHitResponseBase());
        sent.push_back(*request.As<CClaimTransportPassRewardRequest>());
        CClaimTransportPassRewardResponse response;
        response.ModifiedData = Testing::EmptyDelta();
        return MakeHit(std::move(response));
    };
    // 1749 tokens, one short of the first extra tier at 1750.
    Start(250 * 3 + 999);
    EXPECT_FALSE(manager.ClaimExtraReward(ERegion::None)) << "not reached";
    currencies.AddCurrencyAmount(ECurrency::TransportToken, 1);
    ASSERT_TRUE(manager.ClaimExtraReward(ERegion::None));
    // The local count rises at once, while the server's copy follows when the answer has been
    // pumped through.
    EXPECT_EQ(part.ClaimedExtraRewardsCount.LocalValue, 1);
    ASSERT_TRUE(PumpUntil([&] { return part.ClaimedExtraRewardsCount.ServerValue == 1; }));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].Guid);
    EXPECT_TRUE(sent[0].IsExtraRewardRequest);
    EXPECT_EQ(sent[0].RewardGenerationSeed, -1);
    // The second extra reward would need 2750 tokens.
    EXPECT_FALSE(manager.ClaimExtraReward(ERegion::None)) << "the next one is not reached";
}

}  // namespace
}  // namespace Brinmoor
