#include "game/ui/hud/CHudCounterStep.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

// Steps a counter at 60 frames a second from `from` to `to` over `seconds`, the way the HUD's routines do: while
// the time is within the deadline. Gives the shown values, frame by frame.
template <typename Stepper>
std::vector<int64_t> Count(int64_t from, int64_t to, double seconds, Stepper stepper) {
    CHudCounterStep step;
    std::vector<int64_t> shown;
    const double frame = 1.0 / 60;
    double now = 0;
    int64_t current = from;
    while (current != to && now <= seconds) {
        current += stepper(step, to - current, frame, seconds - now);
        shown.push_back(current);
        now += frame;
    }
    return shown;
}

auto eased = [](CHudCounterStep& step, int64_t remaining, double frame, double left) {
    return step.Eased(remaining, frame, left);
};
auto even = [](CHudCounterStep& step, int64_t remaining, double frame, double left) {
    return step.Even(remaining, frame, left);
};

TEST(HudCounterStep, ReachesTheTargetWithoutPassingIt) {
    struct Case {
        int64_t from, to;
        double seconds;
    };
    for (Case c : {Case{1000, 990, 0.2}, Case{1000, 500, 1.0}, Case{0, 7, 1.0}, Case{0, 100000, 0.5}}) {
        for (auto shown : {Count(c.from, c.to, c.seconds, eased), Count(c.from, c.to, c.seconds, even)}) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), c.to) << c.from << " to " << c.to;
            for (int64_t value : shown)
                EXPECT_TRUE(c.from < c.to ? value >= c.from && value <= c.to : value <= c.from && value >= c.to);
        }
    }
}

TEST(HudCounterStep, FinishesAtTheDeadline) {
    // A frame that lands exactly on the deadline, or past it, takes the rest at once and forgets the fraction.
    for (double left : {0.0, -0.5}) {
        CHudCounterStep step;
        EXPECT_EQ(step.Eased(-37, 0.005, 0.5), 0);  // a count-down moves only once a whole unit has gathered
        EXPECT_NE(step.Partial(), 0);
        EXPECT_EQ(step.Eased(-37, 0.016, left), -37);
        EXPECT_EQ(step.Partial(), 0);
        EXPECT_EQ(step.Even(1234, 0.016, left), 1234);
        EXPECT_EQ(step.Partial(), 0);
    }
}

TEST(HudCounterStep, EvenStepsCarryTheFraction) {
    // 10 units over 1 s at 0.25 s a frame: 2.5, shown as 2 with a half carried; then 8 over 0.75 s adds 2.67 to it.
    CHudCounterStep step;
    EXPECT_EQ(step.Even(10, 0.25, 1.0), 2);
    EXPECT_DOUBLE_EQ(step.Partial(), 0.5);
    EXPECT_EQ(step.Even(8, 0.25, 0.75), 3);
    EXPECT_NEAR(step.Partial(), 1.0 / 6, 1e-9);
}

}  // namespace
}  // namespace Brinmoor
