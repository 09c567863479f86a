/*
 * Checks that OrderedMap and OrderedSet iterate in the order of insertion and how they answer to
 * missing and repeated keys.
 */
#include "platform/base/OrderedMap.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(OrderedMap, KeepsOrderThroughGrowthAndRemoval) {
    OrderedMap<int, int> map;
    std::vector<int> expected;
    // Adds 100 keys in falling order, so neither sorting nor a removal that moves the last entry
    // into the gap could pass.
    for (int key = 100'000; key > 0; key -= 1000) {
        map.Add(key, -key);
        expected.push_back(key);
    }
    EXPECT_TRUE(map.Remove(50'000));
    EXPECT_FALSE(map.Remove(50'000));
    std::erase(expected, 50'000);
    // Indexing with a missing key inserts it at the end.
    map[7] = -7;
    expected.push_back(7);

    EXPECT_EQ(map.Keys(), expected);
    for (const int key : expected)
        EXPECT_EQ(map.At(key), -key);
    EXPECT_EQ(map.Find(50'000), nullptr);
    EXPECT_THROW(map.At(50'000), std::out_of_range);
    EXPECT_THROW(map.Add(7, 0), std::invalid_argument);
}

TEST(OrderedSet, HoldsEachKeyOnce) {
    OrderedSet<std::string> set{"b", "a"};
    EXPECT_FALSE(set.Add("b"));
    EXPECT_TRUE(set.Add("c"));
    EXPECT_THAT(set, testing::ElementsAre("b", "a", "c"));
    set.Clear();
    EXPECT_FALSE(set.Contains("a"));
}

}  // namespace
}  // namespace Platform
