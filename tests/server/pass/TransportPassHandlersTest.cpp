/*
 * Sends requests through the full set of handlers against a database in a temporary folder, and
 * checks how the pass, the challenges, the discards, the wheel and the level claim change the
 * player and each other. A test that needs a special player loads the stored state, edits it and
 * saves it before the request goes out. Afterwards it compares the answer with the state read back
 * from the database, so a change that is answered but not stored is noticed. The fixture's clock
 * stands still; the discard tests shift the stored cooldown or the request's ClientTime instead.
 */
#include "platform/base/Json.h"
#include "server/CAccounts.h"
#include "server/CServer.h"
#include "server/events/CServerChallenges.h"
#include "server/events/CServerLeague.h"
#include "server/pass/CServerTransportPass.h"
#include "server/player/Balances.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticChallenges.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/protocol/messages/Pass.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/rules/ChallengeRules.h"
#include "serverdata/rules/TransportPassRules.h"
#include "tests/server/CStoredPlayer.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace LocalServer {
namespace {

/// A player at level 12 with this season's pass, the day's challenges (one of them ready to claim and one a step short
/// of its target) and a league period that started an hour ago.
class PassAndChallenges : public testing::Test {
protected:
    PassAndChallenges() {
        auto state = CNewPlayer::Make(player, 0, now);
        state->Progress->Level = 12;
        state->Currencies = {{ECurrency::SoftCurrency, 100}, {ECurrency::HardCurrency, 100}};
        // The season test below makes this season again with the same arguments and expects the
        // same guid, so the two calls have to stay alike.
        state->TransportPass = std::make_shared<CTransportPassDto>(
            TransportPass::MakeSeason(12, 3, ETransportPassPreset::None, now - 86400));
        // Daily challenges are drawn from level 8 on, so the level has to be set before this. The
        // fixture's own challenges are added after the draw, under fixed guids by which Find can
        // name them whatever was drawn.
        Challenges::Renew(*state, now);
        Leagues::StartPeriod(*state, ELeague::Wood1, now - 3600, 7);
        auto& challenges = state->Challenges->ActiveChallenges;
        // One step short, at 1 of 2: claiming it is refused, and a single claim of a pass tier
        // brings it to its target.
        challenges.push_back({.Id = EChallengeId::ClaimTransportPassReward,
                              .Type = EChallengeType::Seasonal,
                              .Guid = "claims",
                              .ProgressPoints = 1,
                              .TargetProgressPoints = 2,
                              .Rewards = {{ECurrency::TransportToken, 200}}});
        challenges.push_back({.Id = EChallengeId::WatchAd, .Type = EChallengeType::Event, .Guid = "event"});
        // The free discard opened a second ago, which is why the paid ways to discard are refused
        // for this player until a test moves the time.
        state->LiveEvents->NextAvailableChallengeDiscardTime = now - 1;
        // Already at its target, with a reward of 50 that an advert doubles to 100.
        challenges.push_back({.Id = EChallengeId::UpgradeAnyVehicle,
                              .Type = EChallengeType::Daily,
                              .Guid = "ready",
                              .ProgressPoints = 3,
                              .TargetProgressPoints = 3,
                              .CanBeDoubledForAd = true,
                              .Rewards = {{ECurrency::SoftCurrency, 50}}});
        // The handlers see only what is in the database, so the save comes after the last edit.
        CPlayerStates(database).Save(player.id, *state);
    }

    // The request is taken by value because the token is written into it, and the response type
    // follows from the request type. The context is built anew for each call, as for separate
    // requests, and the response is copied out before the answer goes away.
    template <class Request>
    typename Request::Response Send(Request request) {
        request.CommunicationToken = token;
        CRequestContext context{database, accounts, options, now, player.id};
        auto answer = handlers.Handle(context, *MakeHit(request));
        return *answer->template As<typename Request::Response>();
    }
    // Tests hold an earlier result beside a later one to compare them, so a request must not alter
    // an object that was handed out before it.
    std::shared_ptr<CTransportUserInfoDto> Stored() { return CPlayerStates(database).Find(player.id); }
    // The pointer leads into the given state and is valid only as long as that state lives. In
    // Find(*Stored(), "all")->ProgressPoints the temporary lasts to the end of the expression, so
    // the number has to be read there and the pointer not kept. An absent guid gives null.
    static const CChallengeDto* Find(const CTransportUserInfoDto& state, std::string_view guid) {
        for (const CChallengeDto& challenge : state.Challenges->ActiveChallenges)
            if (challenge.Guid == guid)
                return &challenge;
        return nullptr;
    }

    static constexpr int64_t now = 1'700'000'000;
    ::Testing::TemporaryFolder folder;
    // Members are built in the order of their declaration and destroyed in reverse. The database
    // needs the folder, the accounts need the database, the player needs the accounts and the
    // token needs the player's id, so moving one up would use a member that is not built yet.
    CDatabase database{folder / "server.db"};
    CAccounts accounts{database};
    SServerOptions options;
    const SPlayer player = accounts.Create("phone", now);
    const std::string token = accounts.IssueCommunicationToken(player.id, now);
    // One request can touch several features, as when a pass claim advances a challenge, so the
    // handlers are registered together.
    CHitHandlers handlers = CHitHandlers::WithAllFeatures();
};

TEST_F(PassAndChallenges, ASeasonHasEveryTierOnBothTracksAndTheDayHasItsChallenges) {
    const auto state = Stored();
    const CTransportPassDataDto& track = state->TransportPass->Data;
    EXPECT_EQ(track.FreeItems.size(), 35u);
    EXPECT_EQ(track.PremiumItems.size(), 35u);
    EXPECT_EQ(track.ExtraRewards.size(), 5u);
    EXPECT_EQ(TransportPass::MakeSeason(12, 3, ETransportPassPreset::None, now - 86400).Data.FreeItems[7].Guid,
              track.FreeItems[7].Guid)
        << "the same season is made the same way";
    // The fixture's own "ready" is a daily too and is counted here, so a total of five means at
    // least four from the draw.
    int daily = 0;
    for (const CChallengeDto& challenge : state->Challenges->ActiveChallenges)
        daily += challenge.Type == EChallengeType::Daily ? 1 : 0;
    EXPECT_GE(daily, 5);
    EXPECT_EQ(Challenges::MakeDaily(7, ERegion::Region1, 1, now).size(), 0u) << "below level 8 there are none";
}

TEST_F(PassAndChallenges, AClaimPaysTheTierOnceAndCountsTowardsItsChallenge) {
    const auto before = Stored();
    const CTransportPassItemDto& first = before->TransportPass->Data.FreeItems[0];
    // The whole amount that the doubled claim has to add, worked out by the shared rules from the
    // stored reward and region, so that the test repeats no prices.
    const auto pay =
        ServerData::PassTiers::CurrencyOfTier(first.Rewards[0], before->Progress->HighestUnlockedRegion, true);
    // Without a currency to measure, or with a tier that cannot be doubled, the checks below would
    // prove nothing.
    ASSERT_TRUE(pay && first.CanBeDoubled);

    const auto response = Send(CClaimTransportPassRewardRequest{.Guid = first.Guid, .IsFree = true, .IsDouble = true});
    ASSERT_EQ(response.Error, EErrorState::Ok);
    ASSERT_TRUE(response.ModifiedItem);
    EXPECT_TRUE(response.ModifiedItem->IsFreeRewardClaimed);
    EXPECT_TRUE(response.ModifiedItem->IsDoubleRewardClaimed);
    const auto after = Stored();
    EXPECT_EQ(Balance(*after, pay->Id), Balance(*before, pay->Id) + pay->Value);
    // The challenge stood at 1 of 2, and the claim adds one step even though it was doubled. The
    // next check wants the same challenge in the answer, so that the client learns of it without
    // asking again.
    EXPECT_EQ(Find(*after, "claims")->ProgressPoints, 2);
    EXPECT_THAT(response.ModifiedData->ModifiedModifiedTasks.ActiveChallenges,
                testing::Contains(testing::Field(&CChallengeDto::Guid, "claims")));
    EXPECT_THAT(response.ModifiedData->AdsComplement,
                testing::ElementsAre(testing::Field(&CRemainingAdDto::AdType, EAdType::TransportPassDoubleReward)))
        << "the doubling advert is spent";

    // Sent without the double, so the advert already spent is not what refuses it.
    EXPECT_EQ(Send(CClaimTransportPassRewardRequest{.Guid = first.Guid, .IsFree = true}).Error,
              EErrorState::InternalHitError)
        << "a second claim";
}

TEST_F(PassAndChallenges, RefusesCheatsAndKeepsThePlayerAsStored) {
    const auto before = Stored();
    const auto& free = before->TransportPass->Data.FreeItems;
    const auto& premium = before->TransportPass->Data.PremiumItems;
    // A guid counts only on the track that IsFree names: the premium guid is refused as a premium
    // claim because premium is not owned, and as a free claim because the free track does not hold
    // it.
    const std::pair<CClaimTransportPassRewardRequest, const char*> passCheats[] = {
        {{.Guid = free[1].Guid, .IsFree = true}, "a tier that is not reached"},
        {{.Guid = premium[0].Guid, .IsFree = false}, "premium without premium"},
        {{.Guid = premium[0].Guid, .IsFree = true}, "a premium item as a free one"},
        {{.Guid = "nothing", .IsFree = true}, "an unknown item"},
        {{.Guid = {}, .IsFree = true}, "no item"},
        {{.IsExtraRewardRequest = true}, "an extra tier that is not reached"},
    };
    // The requests go out one after another against the same stored player, without a reset
    // between them, so a cheat that got through could also disturb the cases after it.
    for (const auto& [request, why] : passCheats)
        EXPECT_EQ(Send(request).Error, EErrorState::InternalHitError) << why;
    // The first two name a challenge that could be discarded for free at this moment; the payment
    // alone makes them wrong. The third names a challenge of a type that cannot be discarded.
    const std::pair<CHitDiscardChallengeRequest, const char*> discardCheats[] = {
        {{.Guid = "event", .UseHardCurrency = true}, "paying while the free discard is there"},
        {{.Guid = "event", .UseAd = true}, "an advert while the free discard is there"},
        {{.Guid = "ready"}, "a daily challenge"},
    };
    for (const auto& [request, why] : discardCheats)
        EXPECT_EQ(Send(request).Error, EErrorState::InternalHitError) << why;
    const std::pair<CClaimChallengeRequest, const char*> challengeCheats[] = {
        {{.Guid = "claims"}, "below its target"},
        {{.Guid = "unknown"}, "an unknown challenge"},
    };
    for (const auto& [request, why] : challengeCheats)
        EXPECT_EQ(Send(request).Error, EErrorState::InternalHitError) << why;
    EXPECT_EQ(Send(CHitGetLeagueResultsRequest()).Error, EErrorState::InternalHitError) << "standings before the lock";
    EXPECT_EQ(Send(CHitClaimLeagueRewardRequest()).Error, EErrorState::InternalHitError) << "a period that runs";
    // The whole player is compared as text, which also catches a change in a field that none of
    // the cases is about.
    EXPECT_EQ(Platform::ToJson(*Stored()), Platform::ToJson(*before));
}

/// A doubled claim is paid with an advert, which counts as watched.
TEST_F(PassAndChallenges, AChallengeIsPaidOnceAndTwiceItsRewardWhenDoubled) {
    auto state = Stored();
    // A watcher for adverts, far from its target of 10, so that the doubling advert shows up as
    // exactly one step.
    state->Challenges->ActiveChallenges.push_back(
        {.Id = EChallengeId::WatchAd, .Type = EChallengeType::Seasonal, .Guid = "watch", .TargetProgressPoints = 10});
    CPlayerStates(database).Save(player.id, *state);
    const int soft = Balance(*Stored(), ECurrency::SoftCurrency);
    const auto response = Send(CClaimChallengeRequest{.Guid = "ready", .DoubleReward = true});
    ASSERT_EQ(response.Error, EErrorState::Ok);
    const auto after = Stored();
    // The reward of 50 is paid twice: the 100 that the fixture grants becomes 200.
    EXPECT_EQ(Balance(*after, ECurrency::SoftCurrency), soft + 100);
    EXPECT_TRUE(Find(*after, "ready")->IsClaimed);
    // The special challenge comes from the draw and its guid is not known here, so it is found by
    // its id.
    const CChallengeDto* special = nullptr;
    for (const CChallengeDto& challenge : after->Challenges->ActiveChallenges)
        if (challenge.Id == EChallengeId::CompleteAnyDailyChallenge)
            special = &challenge;
    ASSERT_TRUE(special);
    EXPECT_EQ(special->ProgressPoints, 1) << "a daily claim counts towards the special one";
    EXPECT_EQ(Find(*after, "watch")->ProgressPoints, 1) << "the doubling advert";
    EXPECT_EQ(Send(CClaimChallengeRequest{.Guid = "ready"}).Error, EErrorState::InternalHitError) << "a second claim";
}

/// "All dailies complete" counts at every daily claim made while each daily stands at its target, claimed or not:
/// none while one is short, and the claim that completes the special daily counts, since the special one takes the
/// claim first.
TEST_F(PassAndChallenges, AllDailiesCompleteCountsAtEachClaimWhileEveryDailyStandsAtItsTarget) {
    // Loads the player, applies the change to the daily challenges alone and saves. The "all"
    // challenge is seasonal, so these edits leave its progress as the claims made it.
    const auto edit = [&](const std::function<void(CChallengeDto&)>& change) {
        auto state = Stored();
        for (CChallengeDto& challenge : state->Challenges->ActiveChallenges)
            if (challenge.Type == EChallengeType::Daily)
                change(challenge);
        CPlayerStates(database).Save(player.id, *state);
    };
    const auto all = [&] { return Find(*Stored(), "all")->ProgressPoints; };
    std::vector<std::string> plain;
    edit([&](CChallengeDto& daily) {
        // A target of at least 1 leaves room for the later edits that put a challenge one step
        // short; with a target of 0 they would store a progress of -1.
        daily.TargetProgressPoints = std::max(daily.TargetProgressPoints, 1);
        daily.ProgressPoints = daily.TargetProgressPoints;
        if (daily.Id != EChallengeId::CompleteAnyDailyChallenge)
            plain.push_back(daily.Guid);
    });
    // The first, second and last guids play different parts below: two are claimed by index and
    // the last is held short. With only two, the last would be the second one as well.
    ASSERT_GE(plain.size(), 3u);
    {
        auto state = Stored();
        state->Challenges->ActiveChallenges.push_back({.Id = EChallengeId::CompleteAllDailyChallenges,
                                                       .Type = EChallengeType::Seasonal,
                                                       .Guid = "all",
                                                       .TargetProgressPoints = 100});
        CPlayerStates(database).Save(player.id, *state);
    }
    const std::string shortOne = plain.back();
    // One daily short is enough to hold back the count, although the claimed one and the special
    // one both stand at their targets.
    edit([&](CChallengeDto& daily) {
        if (daily.Guid == shortOne)
            daily.ProgressPoints = daily.TargetProgressPoints - 1;
    });
    ASSERT_EQ(Send(CClaimChallengeRequest{.Guid = plain[0]}).Error, EErrorState::Ok);
    EXPECT_EQ(all(), 0) << "one daily is still short";

    // Now the special daily is the only one short. The next claim moves it from target - 1 to
    // target, and only if that happens before the check of all dailies does the claim count; in
    // the other order the count would stay at 0.
    edit([&](CChallengeDto& daily) {
        if (daily.Guid == shortOne)
            daily.ProgressPoints = daily.TargetProgressPoints;
        if (daily.Id == EChallengeId::CompleteAnyDailyChallenge)
            daily.ProgressPoints = daily.TargetProgressPoints - 1;
    });
    ASSERT_EQ(Send(CClaimChallengeRequest{.Guid = plain[1]}).Error, EErrorState::Ok);
    EXPECT_EQ(all(), 1) << "the claim that completes the special daily";

    for (size_t i = 2; i < plain.size(); ++i)
        ASSERT_EQ(Send(CClaimChallengeRequest{.Guid = plain[i]}).Error, EErrorState::Ok) << plain[i];
    // The first claim counted nothing and each one after it counted one. With six plain dailies
    // that makes 0 + 1 + 4 = 5, one less than their number.
    EXPECT_EQ(all(), int(plain.size()) - 1) << "each later claim too";
}

TEST_F(PassAndChallenges, AFreeDiscardStartsItsCooldownAndThenCostsHardCurrency) {
    const auto response = Send(CHitDiscardChallengeRequest{.Guid = "event"});
    ASSERT_EQ(response.Error, EErrorState::Ok);
    // The cooldown is two hours, 7200 seconds, and the answer has to carry the same end that is
    // stored.
    EXPECT_EQ(response.NextAvailableChallengeDiscardTime, now + 7200);
    const auto after = Stored();
    EXPECT_EQ(Find(*after, "event"), nullptr);
    EXPECT_EQ(after->LiveEvents->NextAvailableChallengeDiscardTime, now + 7200);
}

/// At the second when the cooldown ends the event tab offers the free discard, and the client would still send a
/// paid one: the server takes either then, and a paid one only up to that second.
TEST_F(PassAndChallenges, TheSecondWhenTheCooldownEndsTakesTheFreeDiscardAndAPaidOne) {
    // Every case sets the cooldown and adds a challenge of its own, because a discard that
    // succeeds removes the challenge and starts a new cooldown, which would decide the next case.
    const auto discardAt = [&](int64_t nextFree, CHitDiscardChallengeRequest request) {
        auto state = Stored();
        state->LiveEvents->NextAvailableChallengeDiscardTime = nextFree;
        state->Challenges->ActiveChallenges.push_back(
            {.Id = EChallengeId::WatchAd, .Type = EChallengeType::Event, .Guid = "another"});
        CPlayerStates(database).Save(player.id, *state);
        request.Guid = "another";
        return Send(request).Error;
    };
    // A free discard needs nextFree at or before the request's time, and a paid one needs it at or
    // after. The two ranges meet in a single second, now, where both are taken; one second to
    // either side only one of them is.
    const struct {
        int64_t nextFree;
        CHitDiscardChallengeRequest request;
        EErrorState expected;
        const char* what;
    } cases[] = {
        {now, {}, EErrorState::Ok, "free, at the second itself"},
        {now, {.UseHardCurrency = true}, EErrorState::Ok, "for hard currency, at the second itself"},
        {now, {.UseAd = true}, EErrorState::Ok, "for an advert, at the second itself"},
        {now + 1, {}, EErrorState::InternalHitError, "free, a second early"},
        {now - 1, {.UseHardCurrency = true}, EErrorState::InternalHitError, "for hard currency, a second late"},
    };
    for (const auto& [nextFree, request, expected, what] : cases)
        EXPECT_EQ(discardAt(nextFree, request), expected) << what;
    // Just one payment is taken from the 100: the advert costs no hard currency, and the refused
    // discard a second late must not charge anything.
    EXPECT_EQ(Balance(*Stored(), ECurrency::HardCurrency), 100 - CConfigStaticLiveEvents::DiscardHardCurrencyPrice);
}

/// The client starts the cooldown locally at its reading of the server's clock, a second or so off the server's: the
/// server judges and starts it at the time that the request carries, as long as that is plausible.
TEST_F(PassAndChallenges, TheDiscardsCooldownGoesByTheClientsClock) {
    CHitDiscardChallengeRequest request{.Guid = "event"};
    // The fixture's cooldown ends at now - 1, so by the client's clock this is the very second of
    // the free discard. The new cooldown is counted from there and ends a second earlier than it
    // would from the server's time.
    request.ClientTime = now - 1;
    const auto response = Send(request);
    ASSERT_EQ(response.Error, EErrorState::Ok);
    EXPECT_EQ(response.NextAvailableChallengeDiscardTime,
              now - 1 + CConfigStaticLiveEvents::CooldownOfEventChallengeDiscard);

    // Where the client's clock has reached the free discard, so has the server's judgement, and the other way round.
    auto state = Stored();
    state->Challenges->ActiveChallenges.push_back(
        {.Id = EChallengeId::WatchAd, .Type = EChallengeType::Event, .Guid = "another"});
    // By the server's own clock, which stays at now, both requests below would come too early.
    // That the one sent with now + 2 is taken shows that the client's time decides.
    state->LiveEvents->NextAvailableChallengeDiscardTime = now + 2;
    CPlayerStates(database).Save(player.id, *state);
    CHitDiscardChallengeRequest early{.Guid = "another"};
    early.ClientTime = now + 1;
    EXPECT_EQ(Send(early).Error, EErrorState::InternalHitError) << "free a second early by the client's clock";
    CHitDiscardChallengeRequest onTime{.Guid = "another"};
    onTime.ClientTime = now + 2;
    EXPECT_EQ(Send(onTime).Error, EErrorState::Ok) << "free at the client's second";
}

TEST_F(PassAndChallenges, OnlyTheWheelsSpinsAfterTheDaysFirstCountAsWatchedAdverts) {
    auto state = Stored();
    state->Challenges->ActiveChallenges.push_back(
        {.Id = EChallengeId::WatchAd, .Type = EChallengeType::Daily, .Guid = "watch", .TargetProgressPoints = 10});
    CPlayerStates(database).Save(player.id, *state);
    const int spins = CConfigStatic::LuckyWheel().GetVariant(0).MaxDailySpins;
    // The test makes three spins, one and then a run of two, so the day has to allow that many.
    ASSERT_GE(spins, 3);
    const auto spin = [&](int start, int count) {
        CClaimLuckyWheelRequest request;
        request.StartSpin = start;
        request.SpinsCount = count;
        request.MaxDailySpins = spins;
        return Send(request).Error;
    };
    ASSERT_EQ(spin(0, 1), EErrorState::Ok);
    EXPECT_EQ(Find(*Stored(), "watch")->ProgressPoints, 0) << "the first spin is free";
    // The run starts at index 1, past the free spin, so both of its spins count and the progress
    // goes from 0 to 2.
    ASSERT_EQ(spin(1, 2), EErrorState::Ok);
    EXPECT_EQ(Find(*Stored(), "watch")->ProgressPoints, 2);
}

TEST_F(PassAndChallenges, ASkipBuysTheRestOfTheTierForItsPrice) {
    const auto response = Send(CTransportPassUnlockTierRequest());
    ASSERT_EQ(response.Error, EErrorState::Ok);
    const auto after = Stored();
    // From 100 hard currency a skip takes 40. The player had no tokens, so the rest of the tier is
    // here a whole tier, 250 tokens.
    EXPECT_EQ(Balance(*after, ECurrency::HardCurrency), 60);
    EXPECT_EQ(Balance(*after, ECurrency::TransportToken), 250);
}

/// Reaching the last tier completes the pass once, and a premium one as well when premium is owned, whatever pays
/// the tokens.
TEST_F(PassAndChallenges, ReachingTheLastTierCountsACompletedPassOnce) {
    auto state = Stored();
    const int lastTier = static_cast<int>(state->TransportPass->Data.FreeItems.size()) - 1;
    // Tier i is reached at i steps of tokens, the first one at zero. With 35 tiers and a step of
    // 250 the last needs 34 * 250 = 8500, and the player gets 8499, so the first skip reaches it
    // by a single token. The hard currency covers both skips.
    state->Currencies = {
        {ECurrency::HardCurrency, 1000},
        {ECurrency::TransportToken, lastTier * CConfigStaticTransportPass::TransportPassRewardStep - 1}};
    state->TransportPass->Data.PremiumEnabled = true;
    CPlayerStates(database).Save(player.id, *state);
    const auto completed = [&] {
        const auto stored = Stored();
        return std::pair{stored->Progress->CompletedTransportPasses, stored->Progress->CompletedPremiumTransportPasses};
    };
    ASSERT_EQ(completed(), std::pair(0, 0));
    // The first round reaches the last tier and the second goes on into the extra ones, so the
    // same pair is expected twice.
    for (const auto expected : {std::pair(1, 1), std::pair(1, 1)}) {
        ASSERT_EQ(Send(CTransportPassUnlockTierRequest()).Error, EErrorState::Ok);
        EXPECT_EQ(completed(), expected) << "an extra tier completes nothing more";
    }
}

/// The pass's tutorial is kept as the device reports it, but never goes back, and nothing else of the player changes.
TEST_F(PassAndChallenges, ThePassTutorialKeepsItsFurthestState) {
    using State = ETutorialStateTransportPass;
    const auto stored = [&] { return Stored()->Progress->TutorialStates.TutorialStateTransportPass; };
    // The order matters, since each request meets the state that the one before left: once Done is
    // stored, None and Started are accepted without an error but change nothing, and the answer
    // names the state kept, not the one sent.
    for (const auto& [sent, kept] : {std::pair(State::Started, State::Started), std::pair(State::Done, State::Done),
                                     std::pair(State::None, State::Done), std::pair(State::Started, State::Done)}) {
        CHitSetTransportPassTutorialStateRequest request;
        request.State = sent;
        const auto response = Send(request);
        ASSERT_EQ(response.Error, EErrorState::Ok);
        EXPECT_EQ(response.State, kept);
        EXPECT_EQ(stored(), kept);
    }
    EXPECT_EQ(Balance(*Stored(), ECurrency::HardCurrency), 100);
    CHitSetTransportPassTutorialStateRequest unknown;
    // A number outside the named states is an error, unlike a step back, and must not replace the
    // stored Done.
    unknown.State = static_cast<State>(7);
    EXPECT_NE(Send(unknown).Error, EErrorState::Ok);
    EXPECT_EQ(stored(), State::Done);
}

}  // namespace
}  // namespace LocalServer

namespace LocalServer {
namespace {

/// The claim of the level that unlocks the challenges draws the day's and the season's at once and sends them in the
/// claim's data; the claim itself, made while they were locked, counts for none of them.
TEST(ChallengesAtTheirLevel, TheClaimThatUnlocksThemDrawsTheDaysAndTheSeasons) {
    constexpr int64_t start = 1'700'000'000;
    // Being constexpr, it can be used in the lambda below without a capture.
    constexpr int unlock = ServerData::ChallengeRules::UnlockLevel;
    Testing::CStoredPlayer player(start, [](CTransportUserInfoDto& state) {
        state.Progress->Level = unlock;
        // One level behind the level reached, so there is a level left to claim. The player
        // already stands at the unlock level and still has no challenges: the claim opens them,
        // not the level itself.
        state.Progress->LastSeenLevel = unlock - 1;
    });
    ASSERT_TRUE(player.State()->Challenges->ActiveChallenges.empty()) << "none before the level";
    const CHitClaimLevelResponse claimed = player.Send(CHitClaimLevelRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    const auto state = player.State();
    std::map<EChallengeType, int> drawn;
    for (const CChallengeDto& challenge : state->Challenges->ActiveChallenges) {
        ++drawn[challenge.Type];
        EXPECT_EQ(challenge.ProgressPoints, 0) << EnumName(challenge.Id);
        EXPECT_THAT(claimed.Currencies->ModifiedModifiedTasks.ActiveChallenges,
                    testing::Contains(testing::Field(&CChallengeDto::Guid, challenge.Guid)))
            << EnumName(challenge.Id) << " reaches the client with the claim";
    }
    // A type that was never drawn reads as 0 from the map, so a missing draw fails here as a wrong
    // count.
    EXPECT_EQ(drawn[EChallengeType::Daily], CConfigStaticChallenges::DailyChallengesCount + 1) << "with the special one";
    EXPECT_EQ(drawn[EChallengeType::Seasonal], CConfigStaticChallenges::SeasonalChallengesCount);
}

}  // namespace
}  // namespace LocalServer
