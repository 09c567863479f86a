/// The ring of a crate's items: twelve on the pedestals with the sixth in front, the rest in line, one step at a time
/// either way, and a list shorter than twelve that still steps round.
#include "game/crates/scene/CCrateOpeningQueue.h"

#include <gmock/gmock.h>

#include <vector>

namespace Brinmoor {
namespace {

// Stands in for a wheel's item and records what the ring does to it. Going into the waiting line
// hides the item and coming out of it shows it, so `shown` is true for just those on pedestals.
struct SItem {
    void SetIndex(int index) { Index = index; }
    void SetRewardState(bool state) { shown = state; }
    void OnEnqueue() { shown = false; }
    void OnDequeue() { shown = true; }
    void Release() { shown = false; }

    int32_t Id = 0;
    int Index = -1;
    bool shown = false;
};

// The queue is given raw pointers into `items`, so the vector gets its full size in the
// constructor and must not grow afterwards, nor the ring be copied, or the pointers would lead
// elsewhere.
struct SRing {
    explicit SRing(int count) : items(count) {
        for (int i = 0; i < count; ++i) {
            // Ids begin at 100 so that none equals an index: a lookup of 7 must find nothing
            // although an item stands at index 7.
            items[i].Id = 100 + i;
            pointers.push_back(&items[i]);
        }
        queue.AddItems(pointers);
    }
    std::vector<int> Active() const {
        std::vector<int> indices;
        for (const SItem* item : queue.ActiveItems())
            indices.push_back(item->Index);
        return indices;
    }
    int Shown() const { return int(std::ranges::count(items, true, &SItem::shown)); }

    std::vector<SItem> items;
    std::vector<SItem*> pointers;
    CCrateOpeningQueue<SItem> queue;
};

TEST(CrateOpeningQueue, TwelveStandOnThePedestalsWithTheSixthInFront) {
    SRing ring(20);
    EXPECT_THAT(ring.Active(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(ring.queue.MiddleItem()->Index, 5);
    EXPECT_EQ(ring.Shown(), 12);
    EXPECT_EQ(ring.queue.ItemCount(), 20);
}

TEST(CrateOpeningQueue, AStepForwardBringsOnTheNextInLineAndAStepBackUndoesIt) {
    SRing ring(20);
    EXPECT_EQ(ring.queue.UpdateLastActiveItem()->Index, 12);
    EXPECT_THAT(ring.Active(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(ring.queue.MiddleItem()->Index, 6);
    EXPECT_FALSE(ring.items[0].shown);
    EXPECT_EQ(ring.Shown(), 12);

    EXPECT_EQ(ring.queue.UpdateFrontActiveItem()->Index, 0);
    EXPECT_THAT(ring.Active(), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(ring.queue.MiddleItem()->Index, 5);
    EXPECT_FALSE(ring.items[12].shown);

    // Backward from the start, the last in line comes on in front.
    EXPECT_EQ(ring.queue.UpdateFrontActiveItem()->Index, 19);
    // The pedestals now hold 19, 0, 1 and so on up to 10, so the sixth of them is 4.
    EXPECT_EQ(ring.queue.MiddleItem()->Index, 4);
}

TEST(CrateOpeningQueue, AWholeTurnOfTwentyStepsShowsEveryItemAndComesBack) {
    SRing ring(20);
    std::vector<int> fronts;
    for (int step = 0; step < 20; ++step)
        fronts.push_back(ring.queue.UpdateLastActiveItem()->Index);
    EXPECT_THAT(fronts, testing::ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(ring.queue.MiddleItem()->Index, 5);
}

TEST(CrateOpeningQueue, ExactlyTwelveComeStraightBackOnTheOtherSide) {
    SRing ring(12);
    // With nobody waiting, the item that leaves must join the line before the next one is taken
    // from it. Item 0 is therefore hidden, shown again at the other end and returned.
    EXPECT_EQ(ring.queue.UpdateLastActiveItem()->Index, 0);
    EXPECT_THAT(ring.Active(), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0));
    EXPECT_TRUE(ring.items[0].shown);
}

TEST(CrateOpeningQueue, AShortListStepsRoundOnThePedestalsItFills) {
    for (const int count : {1, 4, 6}) {
        SRing ring(count);
        // With fewer than six items the last one counts as the middle: index 0 for one item, 3 for
        // four and 5 for six.
        EXPECT_EQ(ring.queue.MiddleItem()->Index, std::min(5, count - 1)) << count;
        std::vector<int> middles;
        for (int step = 0; step < count; ++step) {
            ASSERT_NE(ring.queue.UpdateLastActiveItem(), nullptr);
            middles.push_back(ring.queue.MiddleItem()->Index);
        }
        EXPECT_EQ(middles.back(), std::min(5, count - 1)) << "a whole round of " << count;
        for (int step = 0; step < count; ++step)
            ASSERT_NE(ring.queue.UpdateFrontActiveItem(), nullptr);
        EXPECT_EQ(ring.queue.MiddleItem()->Index, std::min(5, count - 1)) << count;
        EXPECT_EQ(ring.Shown(), count);
    }
    // An empty ring has to answer null, both for the middle item and for a step, instead of
    // reading an item that is not there.
    SRing empty(0);
    EXPECT_EQ(empty.queue.MiddleItem(), nullptr);
    EXPECT_EQ(empty.queue.UpdateLastActiveItem(), nullptr);
}

TEST(CrateOpeningQueue, TheFirstOfTwoItemsWithOneIdIsFoundAndReleaseEmptiesTheRing) {
    SRing ring(14);
    // Both items now have the id 103, and the search must give the one that comes first in the
    // list.
    ring.items[9].Id = ring.items[3].Id;
    EXPECT_EQ(ring.queue.GetItem(ring.items[3].Id)->Index, 3);
    EXPECT_EQ(ring.queue.GetItem(7), nullptr);
    ring.queue.Release();
    EXPECT_EQ(ring.queue.ItemCount(), 0);
    EXPECT_EQ(ring.queue.MiddleItem(), nullptr);
    EXPECT_EQ(ring.Shown(), 0);
}

}  // namespace
}  // namespace Brinmoor
