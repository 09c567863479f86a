/*
 * Reads curves from their JSON spellings, evaluates them and writes them back. A curve may be a
 * constant, a named easing or a list of keys, and bad spellings end in a DataError.
 */
#include "platform/base/Curve.h"

#include "platform/base/Json.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Curve, FollowsEachSpelling) {
    // clang-format off
    const struct { const char* json; float time, value; } cases[] = {
        {"[]",                               1,     0},
        {"0.5",                              9,     0.5f},
        {"\"easeIn\"",                       0.5f,  0.25f},
        {"\"easeInOut\"",                    0.25f, 0.15625f},
        {"[[1, 2], [3, 6]]",                 1.5f,  3},
        {"[[1, 2], [3, 6]]",                 -4,    2},
        {"[[1, 2], [3, 6]]",                 4,     6},
        {"[[0, 0, 9, 1], [2, 0, -1, 9]]",    1,     0.5f},
        {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 0.99f, 0},
        {"[[0, 0], [1, 0], [1, 5], [2, 5]]", 1,     5},
    };
    // clang-format on
    for (const auto& [json, time, value] : cases) {
        const Curve curve = FromJson<Curve>(json);
        // Outside its keys a curve holds the end value. With explicit slopes, a segment uses the
        // third number of its right key and the fourth of its left one; of two keys at one time,
        // the later counts from that time on.
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << json;
        EXPECT_EQ(FromJson<Curve>(ToJson(curve)), curve) << json;
    }
    for (const char* bad : {"\"wobbly\"", "[[0]]", "[[1, 0], [0, 1]]"})
        EXPECT_THROW(FromJson<Curve>(bad), DataError) << bad;
}

TEST(Curve, KeysWithoutSlopesAreNotOvershot) {
    // The steep rise to 0.95 followed by a gentle one would tempt a smooth curve above 1.
    const Curve curve = FromJson<Curve>("[[0, 0], [0.1, 0.95], [0.8, 1], [1, 0]]");
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_GE(curve.Evaluate(time), 0);
        EXPECT_LE(curve.Evaluate(time), 1);
    }
}

}  // namespace
}  // namespace Platform
