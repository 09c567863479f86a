#include "game/pass/ui/CTransportPassButton.h"
#include "game/pass/ui/CTransportPassExtraRewards.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/pass/ui/CTransportPassRewards.h"
#include "game/pass/ui/CTransportPassRewardsNavigation.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

constexpr int tiers = 35;
constexpr int step = 250;
constexpr int extraStep = 1000;
constexpr int extraCount = 5;
constexpr int normalEnd = step * (tiers - 1);

/// The HUD's slider and the menu's tokens display agree on the progress within the tier, and on the tier it leads to.
TEST(TransportPassWidgets, TokensShowTheProgressWithinTheTierOnTheTrackAndPastIt) {
    struct Case {
        int tokens;
        int progress;
        int step;
        int nextTier;
        bool past;
        bool full;
    };
    const Case cases[] = {
        {0, 0, step, 2, false, false},
        {130, 130, step, 2, false, false},
        {250, 0, step, 3, false, false},
        {normalEnd - 1, step - 1, step, tiers, false, false},
        // From the last tier on the extra tiers count in their own, larger steps; the next tier stays the last.
        {normalEnd, 0, extraStep, tiers, true, false},
        {normalEnd + 1500, 500, extraStep, tiers, true, false},
        // Full from the fifth extra tier on, however many more.
        {normalEnd + 5000, extraStep, extraStep, tiers, true, true},
        {normalEnd + 9999, extraStep, extraStep, tiers, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        const STransportPassTokens shown = TransportPassTokens(c.tokens, tiers, step, extraStep, extraCount);
        EXPECT_EQ(shown.progress, c.progress);
        EXPECT_EQ(shown.step, c.step);
        EXPECT_EQ(shown.nextTier, c.nextTier);
        EXPECT_EQ(shown.pastNormalTrack, c.past);
        const STransportPassButtonSlider slider =
            TransportPassButtonSlider(c.tokens, tiers, step, extraStep, extraCount);
        EXPECT_EQ(slider.progress, c.progress);
        EXPECT_EQ(slider.step, c.step);
        EXPECT_EQ(slider.maxReached, c.full);
        EXPECT_FLOAT_EQ(slider.value, static_cast<float>(c.progress) / c.step);
        EXPECT_EQ(TransportPassNextTier(c.tokens, tiers, step), c.nextTier);
    }
}

TEST(TransportPassWidgets, ATrackWithoutExtraTiersStopsAtItsLastTier) {
    const STransportPassTokens shown = TransportPassTokens(normalEnd + 300, tiers, step, extraStep, 0);
    EXPECT_TRUE(shown.pastNormalTrack);
    EXPECT_EQ(shown.step, step);
    EXPECT_EQ(shown.progress, step);
}

/// A cell's claim buttons by the remote variant: 1 swaps them for a reward that an advert doubles and pulses only the
/// double one, 2 never shows the double one, any other value shows both.
TEST(TransportPassWidgets, TheClaimButtonsFollowTheCellAndTheVariant) {
    const auto cell = [](bool reached, bool claimed, bool free, bool doubled) {
        CTransportPassRewardData data;
        data.Reached = reached;
        data.ClaimedFree = claimed;
        data.IsFree = free;
        data.CanBeDoubled = doubled;
        return data;
    };
    struct Case {
        const char* name;
        CTransportPassRewardData data;
        bool premium;
        int variant;
        SPassClaimButtons expected;
    };
    const Case cases[] = {
        {"not reached", cell(false, false, true, true), false, 1, {.swapped = true}},
        {"claimed", cell(true, true, true, true), false, 1, {.swapped = true}},
        {"premium without premium", cell(true, false, false, false), false, 0, {}},
        {"premium with premium",
         cell(true, false, false, false),
         true,
         0,
         {.show = true, .claimEnabled = true, .claimTween = true}},
        {"variant 1 swaps and pulses the double",
         cell(true, false, true, true),
         false,
         1,
         {.show = true, .claimEnabled = true, .doubleEnabled = true, .swapped = true, .doubleTween = true}},
        {"variant 2 hides the double",
         cell(true, false, true, true),
         false,
         2,
         {.show = true, .claimEnabled = true, .claimTween = true}},
        {"other variants show both",
         cell(true, false, true, true),
         false,
         0,
         {.show = true, .claimEnabled = true, .doubleEnabled = true, .claimTween = true, .doubleTween = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SPassClaimButtons got = PassClaimButtons(c.data, c.premium, c.variant);
        EXPECT_EQ(got.show, c.expected.show);
        EXPECT_EQ(got.claimEnabled, c.expected.claimEnabled);
        EXPECT_EQ(got.doubleEnabled, c.expected.doubleEnabled);
        EXPECT_EQ(got.swapped, c.expected.swapped);
        EXPECT_EQ(got.claimTween, c.expected.claimTween);
        EXPECT_EQ(got.doubleTween, c.expected.doubleTween);
    }
    CTransportPassRewardData doubledAlready = cell(true, false, true, true);
    doubledAlready.ClaimedAd = true;
    EXPECT_FALSE(PassClaimButtons(doubledAlready, false, 0).show);
}

/// A pooled cell swaps its buttons for a doubleable reward and back for the next one: the way back restores the
/// places, however often it goes, rather than drifting 50 further out each time.
TEST(TransportPassWidgets, ClaimButtonsSwappedAndBackStandWhereTheyStarted) {
    float claimX = -50.f;
    float doubleX = 42.f;
    ExchangeClaimButtons(claimX, doubleX);
    EXPECT_FLOAT_EQ(claimX, 67.f);
    EXPECT_FLOAT_EQ(doubleX, -75.f);
    for (int i = 0; i < 3; ++i) {
        ExchangeClaimButtons(claimX, doubleX);
        ExchangeClaimButtons(claimX, doubleX);
    }
    ExchangeClaimButtons(claimX, doubleX);
    EXPECT_FLOAT_EQ(claimX, -50.f);
    EXPECT_FLOAT_EQ(doubleX, 42.f);
}

/// The extra tiers past the track: each 1000 tokens more fills one, claimed one after the other; a list shorter than
/// the count of extra tiers is read within its length rather than past its end.
TEST(TransportPassWidgets, TheExtraTiersFillClaimAndCompleteWithinTheirList) {
    using ServerData::ERewardId;
    const ERewardId a = static_cast<ERewardId>(39);
    const ERewardId b = static_cast<ERewardId>(41);
    const std::vector<ERewardId> five = {a, a, a, a, b};
    const std::vector<ERewardId> two = {a, b};
    struct Case {
        const char* name;
        const std::vector<ERewardId>* list;
        int claimed;
        bool reachedEnd;
        int tokensPast;
        SExtraRewardsState expected;
    };
    const Case cases[] = {
        {"short of the end", &five, 0, false, -10, {.reward = a, .left = 5}},
        {"at the end", &five, 0, true, 0, {.reward = a, .left = 5, .skippable = true}},
        {"one tier full",
         &five,
         0,
         true,
         1000,
         {.reward = a, .left = 5, .claimable = true, .filled = 1, .skippable = true}},
        {"three full, one claimed",
         &five,
         1,
         true,
         3000,
         {.reward = a, .left = 4, .claimable = true, .filled = 2, .skippable = true}},
        {"the last one next", &five, 4, true, 5000, {.reward = b, .left = 1, .claimable = true, .filled = 1}},
        {"all claimed", &five, 5, true, 5000, {.reward = b, .completed = true}},
        {"a short list, past its end",
         &two,
         3,
         true,
         4000,
         {.reward = b, .left = 2, .claimable = true, .filled = 1, .skippable = true}},
        {"a short list, all claimed", &two, 5, true, 5000, {.reward = b, .completed = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SExtraRewardsState got = ExtraRewardsState({.rewards = *c.list,
                                                          .tiers = tiers,
                                                          .normalStep = step,
                                                          .extraStep = extraStep,
                                                          .extraCount = extraCount,
                                                          .claimed = c.claimed,
                                                          .reachedEnd = c.reachedEnd},
                                                         normalEnd + c.tokensPast);
        EXPECT_EQ(got.reward, c.expected.reward);
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.completed, c.expected.completed);
        EXPECT_EQ(got.claimable, c.expected.claimable);
        EXPECT_EQ(got.filled, c.expected.filled);
        EXPECT_EQ(got.skippable, c.expected.skippable);
    }
    EXPECT_EQ(ExtraRewardsState({.tiers = tiers, .normalStep = step, .extraStep = extraStep, .extraCount = extraCount},
                                normalEnd)
                  .reward,
              ERewardId::None);
}

/// The train stands half a tier past the last tier, and a refresh that names the tier it stands at, or is heading to,
/// sends it nowhere: at the track's end every opening and claim used to replay the ride and its sound.
TEST(TransportPassWidgets, TheTrainRidesOnlyToAnotherWholeTier) {
    EXPECT_FLOAT_EQ(TrainStop(12, tiers), 12.f);
    EXPECT_FLOAT_EQ(TrainStop(tiers - 2, tiers), tiers - 2.f);
    EXPECT_FLOAT_EQ(TrainStop(tiers - 1, tiers), tiers - 0.5f);
    EXPECT_FLOAT_EQ(TrainStop(2 * tiers + 10, tiers), 2 * tiers + 10.5f) << "driven off once all is claimed";
    struct Case {
        float index;
        float heading;
        bool rides;
    };
    const Case cases[] = {
        {12, 12, false},
        {13, 12, true},
        {11, 12, true},
        {tiers - 1, TrainStop(tiers - 1, tiers), false},
        {tiers - 1, tiers - 2, true},
        {2 * tiers + 10, TrainStop(2 * tiers + 10, tiers), false},
        {2 * tiers + 10, TrainStop(tiers - 1, tiers), true},
        // The menu and its content both refresh on one change while the train is under way to the tier.
        {13, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " from " << c.heading);
        EXPECT_EQ(TrainRides(c.index, c.heading), c.rides);
    }
}

TEST(TransportPassWidgets, TheTrainButtonShowsOnTheSideWhereTheTrainIs) {
    EXPECT_EQ(CTransportPassRewardsNavigation::TrainDirection(0.5f, 0.45f, 0.1f), 0);
    EXPECT_EQ(CTransportPassRewardsNavigation::TrainDirection(0.8f, 0.2f, 0.1f), -1) << "to the right of the view";
    EXPECT_EQ(CTransportPassRewardsNavigation::TrainDirection(0.1f, 0.7f, 0.1f), 1) << "to its left";
}

/// While the view moves, a special tier further on shows at once and one further back only once the view has stood
/// still for as many frames as older targets remain.
TEST(TransportPassWidgets, TheSpecialTierSettlesForwardAtOnceAndBackwardWhenTheViewStops) {
    CSpecialTierSettle settle;
    EXPECT_EQ(settle.Add(10), 10);
    EXPECT_EQ(settle.Add(15), 15) << "further on";
    EXPECT_EQ(settle.Add(5), 10) << "further back: the oldest target stays";
    int show = 0;
    ASSERT_TRUE(settle.Step(show));
    EXPECT_EQ(show, -1) << "the view moved this frame";
    std::vector<int> shown;
    while (settle.Step(show))
        shown.push_back(show);
    EXPECT_EQ(shown, (std::vector<int>{-1, -1, 5})) << "the last target shows once it is the only one left";
    EXPECT_TRUE(settle.Empty());
    EXPECT_EQ(settle.Add(7), 7);
    for (int i = 0; i < 6; ++i)
        settle.Add(7);
    EXPECT_EQ(settle.Add(7), 7) << "one target all along";
}

}  // namespace
}  // namespace Brinmoor
