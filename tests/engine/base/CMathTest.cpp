/*
 * Checks numeric helpers at ties, limits and wraparounds with exact comparisons, so no tolerance
 * hides a small error.
 */
#include "engine/base/CMath.h"

#include "engine/base/CVector.h"

#include <gtest/gtest.h>

namespace OrvelEngine {
namespace {

// The negative results fit adding a half and cutting toward zero: -2.7 becomes -2.2, then -2.
TEST(CMath, RoundsPositivesHalfUpAndCutsNegatives) {
    const struct {
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {2.5, 0, 3},      {2.45, 1, 2.5},       {2.345, 2, 2.35}, {1.005, 2, 1.0}, {0.125, 2, 0.13},
        {2.675, 2, 2.68}, {12.3456, 3, 12.346}, {-2.5, 0, -2},    {-2.7, 0, -2},   {-0.6, 0, 0},
    };
    for (const auto& [value, decimals, rounded] : cases)
        EXPECT_EQ(CMath::Round(value, decimals), rounded) << value;
    // As a float, 2.675 lies just below the tie, so it goes down.
    EXPECT_EQ(CMath::Round(2.675f, 2), 2.67f);
    EXPECT_EQ(CMath::RoundToInt(-1.9f), -1);
}

TEST(CMath, IsDefinedAtTheLimits) {
    EXPECT_EQ(CMath::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(CMath::RoundToInt(HUGE_VALF), INT32_MAX);
    EXPECT_EQ(CMath::RoundToLong(1e300), INT64_MAX);
    EXPECT_EQ(CMath::FloorToInt(-1e300), INT32_MIN);
    // The least integer has no positive counterpart in its type, so it comes back unchanged.
    EXPECT_EQ(CMath::Abs(INT32_MIN), INT32_MIN);
    EXPECT_EQ(CMath::Abs(INT64_MIN), INT64_MIN);
}

TEST(CMath, Interpolates) {
    EXPECT_EQ(CMath::MoveTowards(0, -5, 2), -2);
    EXPECT_EQ(CMath::MoveTowards(0, 1, 2), 1);
    EXPECT_EQ(CMath::InverseLerp(3, 3, 7), 0);
    EXPECT_EQ(CMath::InverseLerp(0, 10, 15), 1);
    EXPECT_EQ(CMath::InverseLerp(10, 0, 2.5f), 0.75f);
    // The short way from 350 to 10 is 20 degrees up; half of it gives 360, which is not wrapped to
    // 0.
    EXPECT_EQ(CMath::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_EQ(CMath::LerpAngle(10, 350, 0.5f), 0);
    EXPECT_EQ(CMath::Repeat(-1, 3), 2);
    EXPECT_EQ(CMath::PingPong(4, 3), 2);
}

TEST(CVector3, IgnoresHeight) {
    // Without the middle component the sides are 3 and 4, hence 5.
    EXPECT_EQ(CVector3::Distance2D({3, 9, 0}, {0, -1, 4}), 5);
    EXPECT_EQ(CVector3::Angle2D({1, 5, 0}, {0, -3, 1}), 90);
    EXPECT_EQ(CVector3::Angle2D(CVector3::right, CVector3::left), 180);
}

}  // namespace
}  // namespace OrvelEngine
