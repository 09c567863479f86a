/*
 * Checks the preference store: longs split across two int entries, flags read from ints, and text
 * that cannot be stored.
 */
#include "engine/base/CPlayerPrefsX.h"

#include <gtest/gtest.h>

namespace OrvelEngine::CPlayerPrefsX {
namespace {

TEST(CPlayerPrefsX, StoresALongAsTwoHalves) {
    EXPECT_EQ(GetLong("time", 8589934593), 8589934593);
    const struct {
        int64_t value;
        // Each half is the raw 32 bits read as signed: 2147483648 is 0x80000000, so low is
        // INT32_MIN and high is 0.
        int low, high;
    } cases[] = {{-1, -1, -1}, {4294967296, 0, 1}, {2147483648, INT32_MIN, 0}, {INT64_MIN, 0, INT32_MIN}};
    for (const auto& [value, low, high] : cases) {
        SetLong("time", value);
        EXPECT_EQ(GetInt("time_lowBits"), low);
        EXPECT_EQ(GetInt("time_highBits"), high);
        EXPECT_EQ(GetLong("time", 77), value);
    }
    EXPECT_FALSE(HasKey("time"));
}

TEST(CPlayerPrefsX, OnlyOneIsTrue) {
    EXPECT_TRUE(SetInt("flag", 2));
    // The stored 2 is not 1, so the flag is false, and the default counts only once the key is
    // gone.
    EXPECT_FALSE(GetBool("flag", true));
    DeleteAll();
    EXPECT_TRUE(GetBool("flag", true));
}

TEST(CPlayerPrefsX, ARefusedValueGivesFalse) {
    EXPECT_FALSE(SetString("name", "\xFF"));
    EXPECT_EQ(GetString("name", "nobody"), "nobody");
}

}  // namespace
}  // namespace OrvelEngine::CPlayerPrefsX
