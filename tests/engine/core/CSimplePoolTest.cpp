/*
 * Follows pooled rows between the free list and the used list. The row type can finish hiding at
 * once or hold back its callback, which exposes the time in between, when the pool has let go of a
 * row but cannot hand it out yet.
 */
#include "engine/core/CSimplePool.h"

#include "platform/scene/ComponentType.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

/// Hides at once, or when told to, as a fade would.
class CPoolRow : public Component, public ISimplePoolable, public ISimplePoolInitable {
public:
    void Enable() override { Owner().SetActive(true); }
    // The pool regards the row as free once onComplete runs. A slow row stores the callback, and
    // the test calls it later.
    void Disable(Action onComplete) override {
        Owner().SetActive(false);
        if (slow)
            pending = onComplete;
        else
            onComplete();
    }
    void PoolInit() override { ++inits; }

    // Listed in COMPONENT below, so rows copied from the original take over its value.
    bool slow = false;
    Action pending;
    int inits = 0;
    COMPONENT(CPoolRow, Component, slow)
};

DEFINE_COMPONENT(CPoolRow)

namespace {

class CSimplePoolTest : public Testing::StageTest {
protected:
    CPoolRow& original = Make<CPoolRow>(&Node::Create("List"));
};

TEST_F(CSimplePoolTest, PreMadeRowsCountAsNewOnceAndReturnedRowsComeBack) {
    // Two rows are made in advance and the third Get has to create one. All three report
    // themselves as new, as none was used before.
    CSimplePool<CPoolRow> pool(original, 2);
    EXPECT_FALSE(original.Owner().IsActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 2u);

    const SSimplePoolItem<CPoolRow> first = pool.Get();
    const SSimplePoolItem<CPoolRow> second = pool.Get();
    const SSimplePoolItem<CPoolRow> third = pool.Get();
    EXPECT_TRUE(first.isNewItem && second.isNewItem && third.isNewItem);
    EXPECT_EQ(first.item->inits, 1);
    EXPECT_EQ(first.item->Owner().Parent(), original.Owner().Parent());
    EXPECT_TRUE(first.item->Owner().IsActive());

    pool.Return(*first.item);
    pool.Return(*first.item);  // not out any more, so ignored
    // If the second Return had counted, the row would be listed twice and this would be 2.
    EXPECT_EQ(pool.FreeCount(), 1u);
    const SSimplePoolItem<CPoolRow> again = pool.Get();
    EXPECT_EQ(again.item, first.item);
    EXPECT_FALSE(again.isNewItem);
    EXPECT_NE(pool.Get().item, first.item);  // it was handed out once only
}

TEST_F(CSimplePoolTest, ARowThatIsStillHidingIsInNeitherList) {
    // Must be set before the pool copies the original, or the rows would hide at once.
    original.slow = true;
    Node& holder = Node::Create("Rows");
    CSimplePool<CPoolRow> pool(original, 0, &holder);
    const SSimplePoolItem<CPoolRow> row = pool.Get();
    EXPECT_EQ(row.item->Owner().Parent(), &holder);
    pool.ReturnAllRunningInstances();
    // The row leaves the used list at once but joins the free list only when pending is called.
    EXPECT_TRUE(pool.UsedItems().empty());
    EXPECT_EQ(pool.FreeCount(), 0u);
    row.item->pending();
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.GetAllInFreeRows<CPoolRow>(), std::vector{row.item});
}

}  // namespace
}  // namespace OrvelEngine
