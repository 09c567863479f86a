/*
 * Checks that a full array drops or grows on request, and that shuffling favours no order.
 */
#include "engine/base/CListExtensions.h"
#include "engine/base/CNonAllocArray.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace OrvelEngine {
namespace {

TEST(CNonAllocArray, DropsOrGrowsWhenFull) {
    const Testing::LogCapture log;
    CNonAllocArray<int> array(2);
    array.Add(7, false);
    array.Add(5, false);
    EXPECT_FALSE(array.Add(9, false));
    EXPECT_TRUE(array.Add(6, true));
    // The refused 9 left the capacity at 2; adding 6 with growth allowed doubled it.
    EXPECT_EQ(array.MaxLenght(), 4);
    EXPECT_EQ(log.Infos().size(), 2u);

    array.Sort(std::less());
    array.Clear();
    EXPECT_EQ(array.Count(), 0);
    // Clear resets the count but not the storage: the sorted 5, 6 and 7 are still there, followed
    // by the slot that was never filled.
    EXPECT_THAT(array.Array(), testing::ElementsAre(5, 6, 7, 0));
}

TEST(CListExtensions, ShuffleReachesEveryOrderEvenly) {
    CSharedRandom::ReseedAll(1);
    std::map<std::string, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::string letters = "abc";
        CListExtensions::Shuffle(letters);
        ++orders[letters];
    }
    // Three letters have 3 * 2 * 1 = 6 orders, so 6000 shuffles should give each about 1000.
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 100) << order;
}

}  // namespace
}  // namespace OrvelEngine
