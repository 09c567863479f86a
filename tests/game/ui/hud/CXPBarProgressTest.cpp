#include "game/ui/hud/CXPBarProgress.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Level n needs 100 n experience.
CXPBarProgress Bar(int level, int xp) {
    CXPBarProgress bar([](int level) { return 100 * level; });
    bar.Start(level, xp);
    return bar;
}

// Counts at 60 frames a second until the deadline; gives the levels shown on the way.
std::vector<int> CountUntil(CXPBarProgress& bar, double seconds) {
    std::vector<int> crossed;
    for (double now = 0; bar.Counting() && now <= seconds; now += 1.0 / 60)
        if (bar.Advance(1.0 / 60, seconds - now))
            crossed.push_back(bar.CurrentLevel());
    return crossed;
}

TEST(XPBarProgress, RaisesTheTargetLevelByLevel) {
    struct Case {
        int level, xp, gain, targetLevel, targetExp;
    };
    for (Case c : {Case{1, 20, 50, 1, 70}, Case{1, 20, 80, 2, 0}, Case{1, 20, 390, 3, 110}, Case{2, 0, 0, 2, 0},
                   Case{2, 0, -5, 2, 0}, Case{398, 0, 39800 + 50000, 399, 39900}, Case{399, 39000, 5000, 399, 39900}}) {
        auto bar = Bar(c.level, c.xp);
        bar.Raise(c.gain);
        EXPECT_EQ(bar.TargetLevel(), c.targetLevel) << c.level << " + " << c.gain;
        EXPECT_EQ(bar.TargetExp(), c.targetExp) << c.level << " + " << c.gain;
    }
}

TEST(XPBarProgress, CountsEachLevelInTurn) {
    auto bar = Bar(1, 50);
    bar.Raise(50 + 200 + 30);  // to 3 / 30
    EXPECT_THAT(CountUntil(bar, 1.0), ElementsAre(2, 3));
    EXPECT_FALSE(bar.Counting());
    EXPECT_EQ(bar.CurrentExp(), 30);
    EXPECT_THAT(bar.Finish(), IsEmpty());
}

TEST(XPBarProgress, FinishGivesTheLevelsNotShown) {
    // Past its deadline the count-up stops where it is; the levels it skipped still need their menus.
    auto bar = Bar(1, 0);
    bar.Raise(100 + 200 + 300 + 10);
    EXPECT_TRUE(bar.Advance(0.016, 0.0));  // the deadline takes the rest at once, but shows one level a frame
    EXPECT_EQ(bar.CurrentLevel(), 2);
    EXPECT_THAT(bar.Finish(), ElementsAre(3, 4));
    EXPECT_EQ(bar.CurrentLevel(), 4);
    EXPECT_EQ(bar.CurrentExp(), 10);
    EXPECT_FALSE(bar.Counting());
}

TEST(XPBarProgress, LooksFullOnlyWhileCrossing) {
    auto resting = Bar(5, 499);
    EXPECT_FLOAT_EQ(resting.Fill(), 0.98f);
    auto crossing = Bar(5, 499);
    crossing.Raise(10);
    EXPECT_FLOAT_EQ(crossing.Fill(), 499.0f / 500);
    crossing.Advance(0.016, 0.0);
    EXPECT_FLOAT_EQ(crossing.Fill(), 9.0f / 600);
    EXPECT_FLOAT_EQ(Bar(399, 39900).Fill(), 1.0f);
    CXPBarProgress free([](int) { return 0; });
    EXPECT_FLOAT_EQ(free.Fill(), 0.98f);
}

}  // namespace
}  // namespace Brinmoor
