/// Where the rewards of a pop-up offer of one offer stand: rows of equal views, or the minor views beside an emphasised
/// building or vehicle.
#include "game/shop/ui/CDynamicPopUpOfferReward.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Platform::Vec2;
using Platform::Vec3;

constexpr Vec2 layout{1000, 450};
constexpr float wide = 1000 / 3.5f;
constexpr float narrow = 1000 / 5.0f;
constexpr float row = 450 / 4.5f;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST(DynamicOfferLayout, EqualViewsFormRowsByTheirCount) {
    struct SCase {
        int count;
        bool horizontalOnly;
        std::vector<Vec3> expected;
        float scale;
    };
    const std::vector<SCase> cases = {
        {1, false, {{0, 0, 0}}, 1},
        {2, false, {{-narrow, 0, 0}, {narrow, 0, 0}}, 1},
        {3, false, {{-wide, 0, 0}, {0, 0, 0}, {wide, 0, 0}}, 0.7f},
        // Four make two rows of two, the first above.
        {4, false, {{-narrow, row, 0}, {narrow, row, 0}, {-narrow, -row, 0}, {narrow, -row, 0}}, 0.7f},
        // Five make a row of three over a row of two.
        {5, false, {{-wide, row, 0}, {0, row, 0}, {wide, row, 0}, {-narrow, -row, 0}, {narrow, -row, 0}}, 0.7f},
        // One row only, a little low, its pairs half a step off the middle.
        {3, true, {{-wide, -20, 0}, {0, -20, 0}, {wide, -20, 0}}, 0.7f},
        {2, true, {{-wide / 2, -20, 0}, {wide / 2, -20, 0}}, 0.7f},
    };
    for (const SCase& each : cases) {
        const std::string what = fmt::format("{} views{}", each.count, each.horizontalOnly ? " in one row" : "");
        EXPECT_FLOAT_EQ(CDynamicPopUpOfferRewards::EqualScale(each.count, each.horizontalOnly), each.scale) << what;
        for (int i = 0; i < each.count; ++i)
            ExpectNear(CDynamicPopUpOfferRewards::EqualPosition(i, each.count, each.horizontalOnly, layout),
                       each.expected[static_cast<size_t>(i)], fmt::format("{}, view {}", what, i));
    }
}

TEST(DynamicOfferLayout, MinorViewsStandBesideTheEmphasisedOne) {
    const Vec2 center{160, -10};
    const float w = 1000 / 4.5f;
    // A building and one currency: the currency up and to the right of the centre.
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(0, 1, center, layout), {center.x + 80, center.y + 75, 0},
               "one");
    EXPECT_FLOAT_EQ(CDynamicPopUpOfferRewards::MinorScale(2), 0.8f);
    // Two side by side at the same height.
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(0, 2, center, layout),
               {80 + 1.5f * w + center.x - w, center.y + 75, 0}, "two, first");
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(1, 2, center, layout),
               {80 + 1.5f * w + center.x - 2 * w, center.y + 75, 0}, "two, second");
    // Three: one on top, two below it.
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(0, 3, center, layout), {center.x, center.y + row, 0},
               "three, first");
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(1, 3, center, layout),
               {1.5f * w + center.x - w, center.y - row, 0}, "three, second");
    ExpectNear(CDynamicPopUpOfferRewards::MinorPosition(2, 3, center, layout),
               {1.5f * w + center.x - 2 * w, center.y - row, 0}, "three, third");
    EXPECT_FLOAT_EQ(CDynamicPopUpOfferRewards::MinorScale(4), 0.6f);
}

}  // namespace
}  // namespace Brinmoor
