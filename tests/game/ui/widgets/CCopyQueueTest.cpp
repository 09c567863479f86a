/*
 * Runs TakeCopy over a map of queues keyed by number, with a resize callback that makes the copies
 * and puts them into the pool. Copies taken out are put back by hand to show the order in which
 * they are reused.
 */
#include "game/ui/widgets/CCopyQueue.h"

#include <gtest/gtest.h>

#include <list>

namespace Brinmoor {
namespace {

/// A copy that knows what it was made from and in which order.
struct CCopy {
    int kind = 0;
    int serial = 0;
};

struct CCopyPool : CCopyQueue<CCopy> {
    int kind = 0;
};

TEST(CopyQueue, CopiesComeFirstInFirstOutAndAnEmptyQueueGrowsByOne) {
    // A list keeps its elements in place as it grows, so the pointers handed out stay valid when a
    // third copy is made.
    std::list<CCopy> made;
    const auto resize = [&made](CCopyPool& pool, int count) {
        for (int i = 0; i < count; ++i)
            pool.Put(made.emplace_back(CCopy{pool.kind, static_cast<int>(made.size())}));
    };
    std::map<int, CCopyPool> pools;
    CCopyPool& coins = pools[1];
    coins.kind = 1;
    resize(coins, 2);

    CCopy* const first = TakeCopy(pools, 1, resize);
    CCopy* const second = TakeCopy(pools, 1, resize);
    CCopy* const grown = TakeCopy(pools, 1, resize);
    ASSERT_TRUE(first && second && grown);
    EXPECT_EQ(first->serial, 0);
    EXPECT_EQ(second->serial, 1);
    EXPECT_EQ(grown->serial, 2);
    EXPECT_EQ(grown->kind, 1);

    coins.Put(*second);
    coins.Put(*first);
    EXPECT_EQ(TakeCopy(pools, 1, resize), second) << "what came back first goes out first";
    EXPECT_EQ(made.size(), 3u);
    // No pool was ever entered under key 2, so the answer is null.
    EXPECT_EQ(TakeCopy(pools, 2, resize), nullptr);
}

}  // namespace
}  // namespace Brinmoor
