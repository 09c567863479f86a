/*
 * Checks a queue that makes its own copies: CreateQueue takes an original and a count, and the
 * factory given at construction turns the original into each copy. The copies live in the test's
 * list, whose elements never move, so pointers can be compared throughout.
 */
#include "game/ui/widgets/CDataQueue.h"

#include <gtest/gtest.h>

#include <list>

namespace Brinmoor {
namespace {

/// A copy that knows what it was made from and in which order.
struct CCopy {
    int kind = 0;
    int serial = 0;
};

TEST(DataQueue, CopiesComeFirstInFirstOutAndAnEmptyQueueGrowsByOne) {
    std::list<CCopy> made;
    CDataQueue<int, CCopy> queue{[&made](const CCopy& original) -> CCopy& {
        return made.emplace_back(CCopy{original.kind, static_cast<int>(made.size())});
    }};
    const CCopy coin{.kind = 1}, gem{.kind = 2};
    ASSERT_TRUE(queue.CreateQueue(1, coin, 2));
    EXPECT_FALSE(queue.CreateQueue(1, gem, 5)) << "a kind has one queue";
    // The refused call made nothing: the count is still 2, not 7.
    EXPECT_EQ(made.size(), 2u);

    CCopy* const first = queue.Dequeue(1);
    CCopy* const second = queue.Dequeue(1);
    CCopy* const grown = queue.Dequeue(1);
    ASSERT_TRUE(first && second && grown);
    EXPECT_EQ(first->serial, 0);
    EXPECT_EQ(second->serial, 1);
    EXPECT_EQ(grown->serial, 2);
    // Growth copies the coin that opened the queue, not the refused gem.
    EXPECT_EQ(grown->kind, 1);

    ASSERT_TRUE(queue.Enqueue(1, *second));
    ASSERT_TRUE(queue.Enqueue(1, *first));
    EXPECT_EQ(queue.Dequeue(1), second) << "what came back first goes out first";
    EXPECT_EQ(made.size(), 3u);

    EXPECT_EQ(queue.Dequeue(2), nullptr);
    EXPECT_FALSE(queue.Enqueue(2, *first));
    EXPECT_FALSE(queue.HasQueue(2));
}

}  // namespace
}  // namespace Brinmoor
