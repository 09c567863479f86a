/*
 * Checks that rotations agree with direction vectors and Euler angles in degrees, and that
 * Truncate gives a defined result for NaN and values out of range.
 */
#include "platform/base/Math.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Math, YawTurnsForwardToTheRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-6f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
    EXPECT_LT(glm::distance(ToEuler(LookRotation({0, -1, 0})), Vec3(90, 0, 0)), 1e-3f);
}

TEST(Math, EulerAnglesComeBack) {
    // Vec3(90, 45, 0) pitches straight up or down, where yaw and roll turn about the same axis.
    for (const Vec3 angles : {Vec3(0), Vec3(30, 200, 310), Vec3(300, 10, 90), Vec3(90, 45, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 1e-3f);
}

TEST(Math, TruncateIsDefinedEverywhere) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(Truncate(1e30), INT32_MAX);
    EXPECT_EQ(Truncate<int64_t>(-HUGE_VAL), INT64_MIN);
}

}  // namespace
}  // namespace Platform
