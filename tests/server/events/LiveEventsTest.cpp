/*
 * Takes a live event from its assignment to the claim of its board's reward, on a player whose
 * state is stored and read back. The fixture picks a moment inside a challenge event and gives the
 * player that event; the tests send requests, move player.now forward and read the state again to
 * compare it with an earlier reading. Two paths are kept apart: requests in play, which keep the
 * event the player holds, and PlayerStateOnConnect, which brings the next one. Challenge rewards,
 * tier skips and the player's row on the board all meet in one balance, ECurrency::EventToken.
 */
#include "serverdata/protocol/messages/LiveEvents.h"

#include "server/events/CServerLiveEvents.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/rules/TransportPassRules.h"
#include "tests/server/CStoredPlayer.h"
#include "tests/support/game/LiveEventMoments.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;

/// A day after the unlock of the first event from 2024 on that gives challenges.
int64_t DuringAnEvent() {
    const CConfigStaticLiveEvents& events = CConfigStatic::LiveEvents();
    for (int64_t at = 1'704'067'200; at < 1'704'067'200 + 400 * day; at += day) {
        const ELiveEvent active = events.GetActiveEvent(at);
        // The cast gives null for an event of another kind and for a null config alike, so the
        // scan passes over both.
        const auto* event = dynamic_cast<const CConfigStaticLiveEventChallenge*>(events.GetEventConfig(active));
        // The event has to stay open for more than a day after its unlock, so the moment returned
        // lies before the lock: with an unlock at U, the lock must come after U + 86400.
        if (event && event->DateRange.GetUnlockTime(at, 0) + day < event->DateRange.GetLockTime(at, 0))
            return event->DateRange.GetUnlockTime(at, 0) + day;
    }
    // Zero stands for no such event within the 400 days; the first test asserts against it.
    return 0;
}

// Copies the challenges out in their stored order, so the result outlives a state that is only a
// temporary, as in EventChallenges(*player.State()). The order matters to the callers: one
// compares by index, another takes back() as the newest. state.Challenges must not be null.
std::vector<CChallengeDto> EventChallenges(const CTransportUserInfoDto& state) {
    std::vector<CChallengeDto> held;
    for (const CChallengeDto& challenge : state.Challenges->ActiveChallenges)
        if (challenge.Type == EChallengeType::Event)
            held.push_back(challenge);
    return held;
}

/// A player of level 30 with the running event, its challenges and its board.
class LiveEvent : public testing::Test {
protected:
    LiveEvent()
        : now(DuringAnEvent()), player(now, [&](CTransportUserInfoDto& state) {
              state.Progress->Level = 30;
              // Cleared first, so that AssignIfDue meets a player without an event.
              state.LiveEvents = nullptr;
              ::LocalServer::LiveEvents::AssignIfDue(state, now);
              // Set after the assignment, so the balances are these whatever it did. The 100
              // tokens lie below one tier's step, which the tier test relies on, and it measures
              // the price against the 500.
              state.Currencies = {{ECurrency::HardCurrency, 500}, {ECurrency::EventToken, 100}};
          }) {}

    // Declared before player, because members are built in this order and player's initializers
    // read now.
    int64_t now;
    Testing::CStoredPlayer player;
};

TEST_F(LiveEvent, AnEventComesWithItsChallengesAndAClaimedOneIsReplacedByTheNext) {
    ASSERT_NE(now, 0);
    const auto state = player.State();
    const auto* config = dynamic_cast<const CConfigStaticLiveEventChallenge*>(
        CConfigStatic::LiveEvents().GetEventConfig(state->LiveEvents->LiveEventId));
    ASSERT_NE(config, nullptr);
    const std::vector<CChallengeDto> first = EventChallenges(*state);
    ASSERT_EQ(static_cast<int>(first.size()), config->ChallengesCount);
    for (const CChallengeDto& challenge : first) {
        // The reward must be exactly one entry, in tokens, of the amount set for the challenge's
        // difficulty.
        EXPECT_EQ(challenge.Rewards,
                  (std::vector<SCurrency>{{ECurrency::EventToken,
                                           CConfigStaticLiveEvents::GetEventChallengeReward(challenge.Difficulty)}}));
        EXPECT_EQ(std::ranges::count(first, challenge.Id, &CChallengeDto::Id), 1) << "no task twice at once";
    }

    // Fills up the points straight in the stored state, so the claim that follows meets a
    // completed challenge without any play.
    player.Edit([&](CTransportUserInfoDto& edited) {
        CChallengeDto& done = edited.Challenges->ActiveChallenges[static_cast<size_t>(
            std::ranges::find(edited.Challenges->ActiveChallenges, first[0].Guid, &CChallengeDto::Guid) -
            edited.Challenges->ActiveChallenges.begin())];
        done.ProgressPoints = done.TargetProgressPoints;
    });
    const CClaimChallengeResponse claimed = player.Send(CClaimChallengeRequest{.Guid = first[0].Guid});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    const auto after = player.State();
    const std::vector<CChallengeDto> next = EventChallenges(*after);
    // The same count without the claimed Guid means that another challenge has taken the place.
    ASSERT_EQ(next.size(), first.size());
    EXPECT_EQ(std::ranges::count(next, first[0].Guid, &CChallengeDto::Guid), 0);
    const auto& delta = claimed.NewData->ModifiedModifiedTasks.ActiveChallenges;
    // The replacement is expected at the end of the list, so next.back() is the new one, and the
    // response has to carry it.
    EXPECT_TRUE(std::ranges::any_of(delta, [&](const CChallengeDto& changed) {
        return changed.Type == EChallengeType::Event && changed.Guid == next.back().Guid;
    })) << "the delta brings the new one";
    EXPECT_EQ(after->Challenges->DesignInfo.CompletedEventChallenges, 1);
    // The tokens moved the player's row on the board.
    ASSERT_NE(claimed.NewData->UnseenEventLeaderboards, nullptr);
    const auto& rows = claimed.NewData->UnseenEventLeaderboards->Players;
    const auto own = std::ranges::find(rows, after->Profile->PublicUid, &CCompetitionPlayerDto::PublicUid);
    ASSERT_NE(own, rows.end());
    // The row shows the whole token balance, the fixture's 100 included, and not just the reward
    // of this claim.
    EXPECT_EQ(own->Points, Balance(*after, ECurrency::EventToken));

    // A discard draws the next one too.
    const CHitDiscardChallengeResponse discarded = player.Send(CHitDiscardChallengeRequest{.Guid = next[0].Guid});
    ASSERT_EQ(discarded.Error, EErrorState::Ok);
    const std::vector<CChallengeDto> last = EventChallenges(*player.State());
    EXPECT_EQ(last.size(), first.size());
    EXPECT_EQ(std::ranges::count(last, next[0].Guid, &CChallengeDto::Guid), 0);
}

TEST_F(LiveEvent, ADaysRenewalKeepsTheEventsChallenges) {
    const auto before = EventChallenges(*player.State());
    player.now = now + day;
    ASSERT_EQ(player.Send(CHitGetUserInfoComplementRequest{}).Error, EErrorState::Ok);
    const auto after = EventChallenges(*player.State());
    // The sizes are asserted first because the loop reads both lists by the same index. A redraw
    // would fail on the Guids, and so would a mere change of order.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i].Guid, before[i].Guid);
}

TEST_F(LiveEvent, TheNextEventComesOnlyWithAConnectAndStartsFromNoTokens) {
    const ELiveEvent first = player.State()->LiveEvents->LiveEventId;
    const int64_t end = player.State()->LiveEvents->EventEndTime;
    const int64_t later = Brinmoor::Testing::RunningMoment(end + day);
    const ELiveEvent second = CConfigStatic::LiveEvents().GetActiveEvent(later);
    // If both moments had the same event, the checks of the change below would prove nothing.
    ASSERT_NE(second, first);
    // A sum far from zero and from the fixture's 100, so that keeping and clearing both show. The
    // list is replaced whole, so the hard currency goes with it.
    player.Edit([](CTransportUserInfoDto& state) { state.Currencies = {{ECurrency::EventToken, 7000}}; });

    // A day refresh in play keeps the event that the client holds.
    player.now = later;
    // The refresh has to come before the connect: it runs at a time when the second event is
    // already active and must still leave the first one and its tokens alone.
    ASSERT_EQ(player.Send(CHitGetUserInfoComplementRequest{}).Error, EErrorState::Ok);
    EXPECT_EQ(player.State()->LiveEvents->LiveEventId, first);
    EXPECT_EQ(Balance(*player.State(), ECurrency::EventToken), 7000);

    CRequestContext context = player.Context();
    const auto connected = PlayerStateOnConnect(context, player.player, CConnectionDataDto{});
    ASSERT_NE(connected, nullptr);
    EXPECT_EQ(connected->LiveEvents->LiveEventId, second);
    EXPECT_EQ(Balance(*connected, ECurrency::EventToken), 0);
    EXPECT_EQ(Balance(*player.State(), ECurrency::EventToken), 0) << "stored as it was sent";
}

TEST_F(LiveEvent, ATierSkipBuysTheTokensToTheNextTierForItsPrice) {
    const auto before = player.State();
    const auto tokens = Balance(*before, ECurrency::EventToken);
    ASSERT_EQ(player.Send(CHitEventPassUnlockTierRequest{}).Error, EErrorState::Ok);
    const auto after = player.State();
    // The skip fills the balance up to the tier's border and does not add a whole step: from 100
    // tokens it ends on the step itself, not on the step plus 100.
    EXPECT_EQ(Balance(*after, ECurrency::EventToken), CConfigStaticLiveEvents::EventPassRewardStep);
    EXPECT_LT(Balance(*after, ECurrency::HardCurrency), 500);
    // With the check above, the price is at least 1 and at most the cost of a full tier. The - 1
    // lets a full price pass the strict comparison.
    EXPECT_GT(Balance(*after, ECurrency::HardCurrency), 500 - CConfigStaticLiveEvents::TierUnlockHardCurrencyCost - 1);
    EXPECT_LT(tokens, CConfigStaticLiveEvents::EventPassRewardStep);

    // None once the event has locked.
    player.now = after->LiveEvents->EventLockTime;
    // The lock time itself already counts as locked, and a refused request must leave the stored
    // text as it was.
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CHitEventPassUnlockTierRequest{}).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);
}

TEST_F(LiveEvent, TheBoardsRewardIsClaimedOnceBetweenTheLockAndTheEnd) {
    EXPECT_NE(player.Send(CClaimEventLeaderboardRewardRequest{}).Error, EErrorState::Ok) << "while it runs";
    const auto before = player.State();
    player.now = before->LiveEvents->EventLockTime + 60;
    const CClaimEventLeaderboardRewardResponse claimed = player.Send(CClaimEventLeaderboardRewardRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    const auto after = player.State();
    EXPECT_TRUE(after->LiveEvents->Leaderboard->RewardClaimed);
    // The sum of both currencies is compared, so the check does not depend on which of the two the
    // packs pay.
    EXPECT_NE(Balance(*after, ECurrency::SoftCurrency) + Balance(*after, ECurrency::HardCurrency),
              Balance(*before, ECurrency::SoftCurrency) + Balance(*before, ECurrency::HardCurrency))
        << "the place's packs pay";
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CClaimEventLeaderboardRewardRequest{}).Error, EErrorState::Ok) << "a second claim";
    EXPECT_EQ(player.Stored(), stored);
}

// Leaves out the player's own row, since its points follow the tokens and would not show whether
// the rivals played on.
int RivalsPoints(const CTransportUserInfoDto& state) {
    int sum = 0;
    for (const CCompetitionPlayerDto& row : state.LiveEvents->Leaderboard->Players)
        if (row.PublicUid != state.Profile->PublicUid)
            sum += row.Points;
    return sum;
}

TEST_F(LiveEvent, TheBoardMovesAtTheConnectAndWithTheDayUntilTheLock) {
    const auto before = player.State();
    const int64_t lock = before->LiveEvents->EventLockTime;
    // The connect below has to fall before the lock, as the board stands still after it.
    ASSERT_LT(now + 2 * day, lock);

    // The rivals played on while the game was closed: the connect finds them further on, and stores them so.
    player.now = now + 2 * day;
    CRequestContext context = player.Context();
    const auto connected = PlayerStateOnConnect(context, player.player, CConnectionDataDto{});
    ASSERT_NE(connected, nullptr);
    EXPECT_GT(RivalsPoints(*connected), RivalsPoints(*before));
    EXPECT_EQ(Platform::ToJson(*connected->LiveEvents->Leaderboard),
              Platform::ToJson(*player.State()->LiveEvents->Leaderboard));

    // The day's data brings the rows that moved since, as the server now holds them.
    player.now += day;
    const auto refreshed = player.Send(CHitGetUserInfoComplementRequest{});
    ASSERT_EQ(refreshed.Error, EErrorState::Ok);
    ASSERT_NE(refreshed.Data->ModifiedData->UnseenEventLeaderboards, nullptr);
    // Holds the rows that moved, not necessarily the whole board, so the loop looks up each one in
    // the stored board by its PublicUid.
    const auto& moved = refreshed.Data->ModifiedData->UnseenEventLeaderboards->Players;
    EXPECT_FALSE(moved.empty());
    const auto stored = player.State();
    for (const CCompetitionPlayerDto& row : moved) {
        const auto& rows = stored->LiveEvents->Leaderboard->Players;
        const auto held = std::ranges::find(rows, row.PublicUid, &CCompetitionPlayerDto::PublicUid);
        ASSERT_NE(held, rows.end());
        EXPECT_EQ(Platform::ToJson(*held), Platform::ToJson(row));
    }

    // From the lock on the board stands: a later day's data moves nothing more.
    player.now = lock + 60;
    ASSERT_EQ(player.Send(CHitGetUserInfoComplementRequest{}).Error, EErrorState::Ok);
    // The first request after the lock may still bring the board up to its standing at the lock.
    // The reference is therefore taken after that request, and the one an hour later is held
    // against it.
    const std::string final = Platform::ToJson(*player.State()->LiveEvents->Leaderboard);
    player.now = lock + 3600;
    const auto later = player.Send(CHitGetUserInfoComplementRequest{});
    ASSERT_EQ(later.Error, EErrorState::Ok);
    // A null board and an empty list of rows both mean that nothing moved.
    EXPECT_TRUE(!later.Data->ModifiedData->UnseenEventLeaderboards ||
                later.Data->ModifiedData->UnseenEventLeaderboards->Players.empty());
    EXPECT_EQ(Platform::ToJson(*player.State()->LiveEvents->Leaderboard), final);
    const auto claimed = player.Send(CClaimEventLeaderboardRewardRequest{});
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    EXPECT_TRUE(!claimed.ModifiedData->UnseenEventLeaderboards ||
                claimed.ModifiedData->UnseenEventLeaderboards->Players.empty())
        << "the claim pays the board that was shown";
}

TEST_F(LiveEvent, ABoardsCompanyHasADetailThatReadsTheSameEachTime) {
    const auto state = player.State();
    const auto& rows = state->LiveEvents->Leaderboard->Players;
    const auto rival = std::ranges::find_if(
        rows, [&](const CCompetitionPlayerDto& row) { return row.PublicUid != state->Profile->PublicUid; });
    ASSERT_NE(rival, rows.end());
    const auto first = player.Send(CHitGetLeaderboardPlayerDetailRequest{.PlayerPublicUid = rival->PublicUid});
    ASSERT_NE(first.PlayerDetail, nullptr);
    EXPECT_GT(first.PlayerDetail->Level, 0);
    EXPECT_EQ(
        Platform::ToJson(
            *player.Send(CHitGetLeaderboardPlayerDetailRequest{.PlayerPublicUid = rival->PublicUid}).PlayerDetail),
        Platform::ToJson(*first.PlayerDetail));
    const auto own = player.Send(CHitGetLeaderboardPlayerDetailRequest{.PlayerPublicUid = state->Profile->PublicUid});
    ASSERT_NE(own.PlayerDetail, nullptr);
    // The fixture's level, so the player's own detail has to come from the real state.
    EXPECT_EQ(own.PlayerDetail->Level, 30);
    EXPECT_EQ(player.Send(CHitGetLeaderboardPlayerDetailRequest{.PlayerPublicUid = "nobody"}).PlayerDetail, nullptr);
}

}  // namespace
}  // namespace LocalServer
