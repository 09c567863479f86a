/*
 * Follows a live event through its phases, its leaderboard, its premium track and the tiers of its
 * pass. Each test hands `Start` the server's record, and the fixture counts the general change
 * event and the premium event separately, since some actions raise only one of them. Times are set
 * relative to the fixture's server clock, and phases are moved by changing the event's data while
 * that clock stands still.
 */
#include "game/events/model/CPlayerDataLiveEvents.h"

#include "platform/base/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

CCompetitionPlayerDto Player(std::string uid, int tokens, int64_t changed) {
    return {.Name = uid, .Points = tokens, .PointsChangeTime = changed, .PublicUid = std::move(uid)};
}

class LiveEvents : public Testing::PlayerDataTest {
protected:
    // The part is built before the manager that works on it, and the listeners join after
    // Initialize, so both counters start at zero.
    void Start(const CPlayerDataLiveEventsDto& dto) {
        part = std::make_unique<CPlayerDataLiveEvents>(dto);
        manager = std::make_unique<CPlayerDataLiveEventsManager>(*part);
        manager->Construct(hits, currencies, progress, queuedRewards, nullptr, "me");
        manager->Initialize();
        manager->OnChange.AddListener(Platform::Unowned([this] { ++changes; }));
        manager->OnPremiumEnabledChanged.AddListener(Platform::Unowned([this](bool) { ++premiumChanges; }));
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const auto& player : manager->LeaderboardPlayers())
            order.push_back(player.PublicUID);
        return order;
    }
    int64_t Now() { return hits.ServerTime().EpochTime; }

    std::unique_ptr<CPlayerDataLiveEvents> part;
    std::unique_ptr<CPlayerDataLiveEventsManager> manager;
    int changes = 0;
    int premiumChanges = 0;
};

TEST_F(LiveEvents, WithoutAnEventEverythingIsEmptyAndTheLeaderboardIsOpen) {
    Start({});
    EXPECT_EQ(manager->GetTokensType(), ECurrency::None);
    EXPECT_EQ(manager->CurrentEventConfig(), nullptr);
    EXPECT_EQ(manager->ExtraRewardsCount(), 0);
    EXPECT_TRUE(manager->LeaderboardEnabled());
    EXPECT_FALSE(manager->LeaderboardRewardClaimed());
    // No row can be found without a leaderboard, and -1 says so because 0 is a real place.
    EXPECT_EQ(manager->GetMyPositionInLeaderboard(), -1);
    EXPECT_FALSE(manager->IsEventRunningAndUnlocked());
}

TEST_F(LiveEvents, ThePhasesTurnOnTheExactSeconds) {
    const int64_t now = Now();
    // The bounds differ by method. Running includes the unlock second and excludes the lock
    // second, while started and locked both begin one second later, so at the lock second itself
    // the event is neither running nor locked.
    Start({.LiveEventId = ELiveEvent::Christmas,
           .EventUnlockTime = now,
           .EventEndTime = now + 20,
           .EventLockTime = now + 10});
    EXPECT_TRUE(manager->IsEventRunningAndUnlocked()) << "from the unlock second";
    EXPECT_FALSE(manager->EventStartedAndIsUnlocked()) << "but started only after it";
    EXPECT_EQ(manager->GetTokensType(), ECurrency::EventToken);
    EXPECT_EQ(manager->ExtraRewardsCount(), 6);

    part->EventLockTime.UpdateValue(now, EPlayerDataType::All);
    EXPECT_FALSE(manager->IsEventRunningAndUnlocked()) << "at the lock second";
    EXPECT_FALSE(manager->IsLocked()) << "nor locked yet";
    part->EventLockTime.UpdateValue(now - 1, EPlayerDataType::All);
    EXPECT_TRUE(manager->IsLocked());
}

TEST_F(LiveEvents, RanksByTokensThenByTheEarlierChangeAndMergesChangesInPlace) {
    CPlayerDataLiveEventsDto dto{.LiveEventId = ELiveEvent::Easter};
    // c leads with 20 tokens. The other three have 10, so me comes next with the earliest change,
    // and the uid puts a before b.
    dto.Leaderboard = std::make_shared<CEventLeaderboardDto>(CEventLeaderboardDto{
        .Players = {Player("b", 10, 5), Player("me", 10, 3), Player("a", 10, 5), Player("c", 20, 9)}});
    Start(dto);
    EXPECT_THAT(Order(), ElementsAre("c", "me", "a", "b"));
    // Counted from zero: c holds place 0.
    EXPECT_EQ(manager->GetMyPositionInLeaderboard(), 1);

    int updates = 0;
    manager->OnLeaderboardUpdate.AddListener(Platform::Unowned([&] { ++updates; }));
    // The row of a is updated to 30 and a new row joins with 15, after which the whole list is
    // ranked again: 30, 20, 15, 10, 10.
    CEventLeaderboardsComplementDto complement{.Players = {Player("a", 30, 10), Player("new", 15, 1)}};
    manager->Sync(&complement);
    EXPECT_THAT(Order(), ElementsAre("a", "c", "new", "me", "b"));
    EXPECT_EQ(manager->GetPlayer("a")->Tokens, 30);
    // The merge added a fifth row, so the stored count has to grow with it or the walk over the
    // data would fail.
    EXPECT_TRUE(part->LeaderboardPlayers.IsCollectionCountValid());
    EXPECT_TRUE(Walk(CWalk(false, false), *part));
    manager->Sync(nullptr);
    EXPECT_EQ(updates, 2) << "an absent record still announces itself";
    // Puts the count one above the five rows, to prove that the walk really compares them.
    ++part->LeaderboardPlayers.ServerItemsCount;
    EXPECT_FALSE(Walk(CWalk(false, false), *part)) << "the walk counts the rows";
}

TEST_F(LiveEvents, ThePremiumFromAPurchaseAnnouncesItselfButChangesTheTrackOnlyLocally) {
    Start({.LiveEventId = ELiveEvent::Winter});
    // A remote value announces the premium but does not raise the general change; the local one
    // below raises both.
    manager->SetPremiumBought(true, EPlayerDataType::Remote);
    EXPECT_EQ(premiumChanges, 1);
    EXPECT_EQ(changes, 0);
    manager->SetPremiumBought(true, EPlayerDataType::Local);
    EXPECT_EQ(premiumChanges, 2);
    EXPECT_EQ(changes, 1);

    manager->EventChallengeDiscarted();
    // A free discard makes the next one available 7200 seconds, or two hours, later.
    EXPECT_EQ(manager->NextAvailableChallengeDiscardTime(), Now() + 7200);
}

TEST_F(LiveEvents, AClaimOfATierThatThePassLacksIsLoggedAndChangesNothing) {
    // Two free tiers and one premium tier.
    CPlayerDataLiveEventsDto dto{.LiveEventId = ELiveEvent::Winter};
    dto.TransportPassData = std::make_shared<CTransportPassDataDto>(CTransportPassDataDto{
        .FreeItems = {{.Guid = "free0"}, {.Guid = "free1"}}, .PremiumItems = {{.Guid = "premium0"}}});
    Start(dto);
    // The valid indices are 0 and 1 for the free track and 0 for the premium one, so the rows try
    // the first index past each end and one below zero.
    const std::tuple<int, bool> missing[] = {{2, true}, {-1, true}, {1, false}, {-1, false}};
    for (const auto& [index, isFree] : missing) {
        ::Testing::LogCapture log;
        manager->AddClaimed(index, isFree, false);
        EXPECT_THAT(log.Errors(), ElementsAre(fmt::format("The event pass has no tier {}", index)));
    }
    EXPECT_EQ(changes, 0);
    for (const auto& tier : manager->GetFreeRewards())
        EXPECT_FALSE(tier.IsClaimedFree) << tier.Guid;
    EXPECT_FALSE(manager->GetPremiumRewards()[0].IsClaimedFree);

    // The last valid index of each track. A claim on the premium track is also marked by
    // IsClaimedFree, on the premium tier itself.
    manager->AddClaimed(1, true, false);
    manager->AddClaimed(0, false, false);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(manager->GetFreeRewards()[1].IsClaimedFree);
    EXPECT_TRUE(manager->GetPremiumRewards()[0].IsClaimedFree);
}

}  // namespace
}  // namespace Brinmoor
