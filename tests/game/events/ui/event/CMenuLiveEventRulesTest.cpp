/// The live event menu's rules that need no window: the tab an opening chooses, when the premium purchase pops up by
/// itself, the challenges' row as cards are claimed and come, and the leaderboard's tiers, labels and pinned row.
#include "game/events/ui/event/CMenuLiveEvent.h"
#include "game/events/ui/event/CMenuLiveEventChallenges.h"
#include "game/events/ui/event/CMenuLiveEventLeaderboard.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

// An expected tab of -1 means that the rule picks none. That is the answer both when the two kinds
// of rewards wait and when neither does.
TEST(LiveEventMenuRules, AnOpeningGoesWhereTheOnlyWaitingRewardsAreAndToTheChallengesWhileLocked) {
    struct SCase {
        bool challenges, pass, locked;
        int tab;
    };
    // The last case is the one that sets the order of the rules: rewards wait on the pass alone,
    // which would give RewardsTab, but the lock outweighs them.
    const SCase cases[] = {
        {true, false, false, CMenuLiveEvent::ChallengesTab},
        {false, true, false, CMenuLiveEvent::RewardsTab},
        {true, true, false, -1},
        {false, false, false, -1},
        {false, false, true, CMenuLiveEvent::ChallengesTab},
        {false, true, true, CMenuLiveEvent::ChallengesTab},
    };
    // The flags are streamed so that a failure tells which case it was.
    for (const SCase& c : cases)
        EXPECT_EQ(LiveEventOpeningTab(c.challenges, c.pass, c.locked), c.tab) << c.challenges << c.pass << c.locked;
}

TEST(LiveEventMenuRules, ThePremiumPopsUpByItselfOnlyAfterMoreThanTwoDays) {
    // The value itself is arbitrary, as only the distance to the last pop-up counts. Two days are
    // 172800 seconds, and the comparison is strict: 172800 is not yet due and 172801 is. A last
    // time of -1 stands for never.
    const int64_t now = 1'000'000;
    EXPECT_TRUE(LiveEventPremiumPopUpDue(false, false, -1, now)) << "never popped up";
    EXPECT_FALSE(LiveEventPremiumPopUpDue(false, false, now - 172800, now)) << "exactly two days";
    EXPECT_TRUE(LiveEventPremiumPopUpDue(false, false, now - 172801, now));
    // This and the next check use -1, which is due by time, so that only the flag can hold the
    // pop-up back.
    EXPECT_FALSE(LiveEventPremiumPopUpDue(true, false, -1, now)) << "premium bought";
    EXPECT_FALSE(LiveEventPremiumPopUpDue(false, true, -1, now)) << "before the unlock";
}

// Each call makes a new, separate challenge. A test that wants to claim a card later has to keep
// the pointer it passed to Build.
std::shared_ptr<CChallengeDataDecorator> Challenge(std::string guid, bool premium, bool claimed = false) {
    CChallengeDto dto;
    dto.Guid = std::move(guid);
    dto.Type = EChallengeType::Event;
    dto.IsPremiumOnly = premium;
    dto.IsClaimed = claimed;
    dto.TargetProgressPoints = 3;
    return std::make_shared<CChallengeDataDecorator>(std::make_shared<CChallengeData>(dto), nullptr);
}

// Keeps the records' order, so one comparison checks both which cards are there and how they are
// sorted.
std::vector<std::string> Guids(const CEventChallengeRecords& records) {
    std::vector<std::string> guids;
    for (const CEventChallengeRecord& record : records.Records())
        guids.push_back(record.ChallengeGuid);
    return guids;
}

TEST(LiveEventChallengesRow, PremiumCardsComeFirstAndClaimedOnesAreLeftOut) {
    CEventChallengeRecords records;
    // Of a, b, c and d, the claimed c drops out, the premium b and d move to the front in their
    // given order, and a follows. 320 is a card's width and 10 the time from which the entries are
    // counted.
    records.Build({Challenge("a", false), Challenge("b", true), Challenge("c", false, true), Challenge("d", true)}, 320,
                  10);
    EXPECT_EQ(Guids(records), (std::vector<std::string>{"b", "d", "a"}));
    // The card at position 2 of the vector carries Index 3.
    EXPECT_EQ(records.Records()[2].Index, 3);
    // Entries start 0.06 apart, the first after two such steps: 10.12, then 10.18.
    EXPECT_FLOAT_EQ(records.Records()[0].AnimStartTime, 10 + 2 * 0.06f) << "the entries follow one another";
    EXPECT_FLOAT_EQ(records.Records()[1].AnimStartTime, 10 + 3 * 0.06f);
}

TEST(LiveEventChallengesRow, AClaimedCardClosesWhileTheOthersSlideLeftAndANewOneGrowsInAtTheEnd) {
    CEventChallengeRecords records;
    const auto first = Challenge("a", false);
    records.Build({first, Challenge("b", false)}, 320, 0);
    first->Data->IsClaimed.UpdateValue(true, EPlayerDataType::Local);
    // Resolve decides by whether the card has a record and is claimed: a has one and is now
    // claimed, so it starts to close; c is new and unclaimed, so it is added at the end with no
    // width; x is new but already claimed, so nothing is added.
    records.Resolve(*first->Data, 320);
    records.Resolve(*Challenge("c", false)->Data, 320);
    records.Resolve(*Challenge("x", false, true)->Data, 320);
    ASSERT_EQ(Guids(records), (std::vector<std::string>{"a", "b", "c"})) << "records stay until the tab shows again";

    std::vector<float> xMins;
    records.Step(0.05f, xMins);  // 175 units of 3500 a second
    // The closing card shrinks from 320 by 175 to 145 while the new one grows from 0 to 175. The
    // left edges are the running sum of the widths: 0, 145 and 145 + 320 = 465.
    EXPECT_FLOAT_EQ(records.Records()[0].Width, 145);
    EXPECT_FLOAT_EQ(records.Records()[2].Width, 175);
    EXPECT_EQ(xMins, (std::vector<float>{0, 145, 465}));
    // The card spans 0 to 145, well outside the view of 1000 to 2000, and is visible only because
    // its width is still changing.
    EXPECT_TRUE(records.Records()[0].IsVisible(xMins[0], 1000, 2000)) << "a moving card keeps its card";

    // A whole second would move 3500 units, so the widths stop at their ends, 0 and 320. Step
    // refills xMins rather than adding to it, which is why there are still three edges.
    records.Step(1, xMins);
    EXPECT_EQ(xMins, (std::vector<float>{0, 0, 320}));
    EXPECT_FALSE(records.Records()[0].IsVisible(xMins[0], -100, 2000)) << "a closed slot holds no card";
    EXPECT_TRUE(records.Records()[1].IsVisible(xMins[1], 100, 2000));
    // The last card now spans 320 to 640 and the view starts at 700.
    EXPECT_FALSE(records.Records()[2].IsVisible(xMins[2], 700, 2000)) << "out of view";
}

/// The tiers of a board: the first place, 2 to 5, 6 to 10, and 11 to 20 last.
std::vector<CConfigStaticLiveEventLeaderboardReward> Tiers() {
    // Bounds are places counted from zero, both included, so 2 to 5 is written as 1 and 4.
    return {{.MinTier = 0, .MaxTier = 0},
            {.MinTier = 1, .MaxTier = 4},
            {.MinTier = 5, .MaxTier = 9},
            {.MinTier = 10, .MaxTier = 19}};
}

std::vector<CPlayerDataLiveEvents::CEventLeaderboardPlayer> Players(int count) {
    std::vector<CPlayerDataLiveEvents::CEventLeaderboardPlayer> players;
    for (int i = 0; i < count; ++i) {
        CCompetitionPlayerDto dto;
        dto.Name = fmt::format("Player {}", i);
        dto.PublicUid = fmt::format("uid{}", i);
        // Points fall with the index, so a player's index is also the place on the board.
        dto.Points = 1000 - i;
        dto.IsOnline = i == 2;
        players.emplace_back(dto);
    }
    return players;
}

TEST(LiveEventLeaderboard, EachRankFindsItsTierAndOnePastTheLastFindsNone) {
    const auto tiers = Tiers();
    struct SCase {
        int position, min;
        bool last;
    };
    // The places tried are edges: the only place of the first tier, both ends of the second, the
    // start of the third and the end of the last. Place 20 below is the first one past every tier.
    for (const SCase& c :
         {SCase{0, 0, false}, SCase{1, 1, false}, SCase{4, 1, false}, SCase{5, 5, false}, SCase{19, 10, true}}) {
        const auto [tier, last] = GetRewardForPosition(tiers, c.position);
        ASSERT_NE(tier, nullptr) << c.position;
        EXPECT_EQ(tier->MinTier, c.min) << c.position;
        EXPECT_EQ(last, c.last) << c.position;
    }
    EXPECT_EQ(GetRewardForPosition(tiers, 20).first, nullptr);
    EXPECT_EQ(LeaderboardTierRange(0, 0, false), "1");
    EXPECT_EQ(LeaderboardTierRange(1, 4, false), "2 - 5");
    // For the last tier the upper bound is ignored: 80 is shown as 81 with a plus, whatever the
    // 999 says.
    EXPECT_EQ(LeaderboardTierRange(80, 999, true), "81+");
}

TEST(LiveEventLeaderboard, TheFirstRowOfEachTierCarriesItsLabelAfterAGapAndRanksPastTheTiersNone) {
    std::vector<CLiveEventLeaderboardItemData> records;
    std::optional<CLiveEventLeaderboardItemData> pinned;
    float height = 0;
    const SLeaderboardLayout layout{.rowHeight = 100, .spacing = 5, .bottomPadding = 25};
    // Twenty-two players reach two places, 20 and 21, past the last tier.
    BuildLeaderboardRecords(Players(22), "uid3", Tiers(), layout, records, pinned, height);
    ASSERT_EQ(records.size(), 22u);

    std::vector<int> labelled;
    for (const CLiveEventLeaderboardItemData& record : records)
        if (record.ShowTiers)
            labelled.push_back(record.PlayerPosition);
    EXPECT_EQ(labelled, (std::vector<int>{0, 1, 5, 10}));
    EXPECT_EQ(records[21].TierRange, (std::pair{-1, -1})) << "past the last tier";
    EXPECT_FALSE(records[21].ShowTiers);
    EXPECT_TRUE(records[19].IsLast);

    // Rows of 100 with 5 between, and 30 more before each of the four tier groups.
    EXPECT_FLOAT_EQ(records[0].Position.y, -55 - 30);
    // Positions are row middles. The first is spacing 5 plus half a row 50 plus the group gap 30
    // down; each row adds 105, and the second tier begins here, so another 30 comes on top: -220.
    // The next row is in the same tier and adds only 105: -325.
    EXPECT_FLOAT_EQ(records[1].Position.y, -55 - 30 - 105 - 30);
    EXPECT_FLOAT_EQ(records[2].Position.y, -55 - 30 - 210 - 30);
    EXPECT_FLOAT_EQ(records[21].Position.y, -55 - 4 * 30 - 21 * 105);
    // The last middle lies at 2380; half a row 50, the spacing 5 and the bottom padding 25 make
    // 2460.
    EXPECT_FLOAT_EQ(height, 25 + 55 + 4 * 30 + 22 * 105 - 50);

    ASSERT_TRUE(pinned);
    EXPECT_TRUE(records[3].ThisIsMe);
    EXPECT_EQ(pinned->PlayerPosition, 3);
    EXPECT_EQ(pinned->PlayerName, "") << "the pinned row says \"You\"";
    // In the list this player is not the first of the tier and has no label; the pinned copy
    // stands alone and carries it.
    EXPECT_TRUE(pinned->ShowTiers);
    EXPECT_EQ(pinned->TierRange, (std::pair{1, 4}));
    EXPECT_TRUE(records[2].Online);
}

// The arguments are the view's lower and upper corner. With the row at -500, a lower edge of -451
// still reaches down to -501, but -449 only to -499; an upper edge of -549 reaches up to -499, but
// -551 only to -501.
TEST(LiveEventLeaderboard, ARowIsDrawnWhileItsMiddleIsWithinFiftyOfTheView) {
    CLiveEventLeaderboardItemData record;
    record.SetPosition(0, -500, 0);
    EXPECT_TRUE(record.ShouldBeVisible({0, -451, 0}, {0, 0, 0}));
    EXPECT_TRUE(record.ShouldBeVisible({0, -1000, 0}, {0, -549, 0}));
    EXPECT_FALSE(record.ShouldBeVisible({0, -1000, 0}, {0, -551, 0}));
    EXPECT_FALSE(record.ShouldBeVisible({0, -449, 0}, {0, 0, 0}));
}

}  // namespace
}  // namespace Brinmoor
