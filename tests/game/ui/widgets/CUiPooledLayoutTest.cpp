#include "game/ui/widgets/CUiPooledLayout.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace Brinmoor {
namespace {

struct CTestEntry : CUiPoolData {
    int number = 0;
};

/// An item that hides itself while pooled, and remembers the entry it shows.
class CTestItem : public Platform::Component, public IUiPooledLayoutObject<CTestEntry> {
public:
    void Init() override { ++inits; }
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override {
        Owner().SetActive(false);
        shown = -1;
    }
    void Set(const CTestEntry& entry) override { shown = entry.number; }
    Platform::RectTransform& GetTransform() override { return Platform::RectTransform::Of(Owner()); }

    int inits = 0;
    int shown = -1;

private:
    COMPONENT(CTestItem, Platform::Component)
};
DEFINE_COMPONENT(CTestItem)

class CTestLayout : public CUiPooledLayout<CTestEntry> {
    COMPONENT(CTestLayout, CUiPooledLayout<CTestEntry>)
};
DEFINE_COMPONENT(CTestLayout)

/// A vertical list with one column: cells of 100 x 50, 10 apart, 20 of padding above and below, in a view of
/// 100 x 200 canvas units.
class CUiPooledLayoutTest : public Testing::UiTest {
protected:
    CUiPooledLayoutTest() {
        canvasNode.Add<Platform::GraphicRaycaster>();
        Platform::RectTransform& viewRect = Platform::RectTransform::Of(
            Solid("List", Platform::Color::white, Platform::Anchor::Center, {0, 0}, {100, 200}).Owner());
        view = &viewRect.Owner().Add<Platform::ScrollView>();
        view->horizontal = false;
        view->inertia = false;
        content = &Box("Content", Platform::Anchor::TopLeft, {0, 0}, {100, 0}, &viewRect.Owner());
        view->content = content;
        grid = &content->Owner().Add<Platform::GridLayout>();
        grid->cellSize = {100, 50};
        grid->spacing = {0, 10};
        grid->constraint = Platform::GridConstraint::FixedColumnCount;
        grid->constraintCount = 1;
        grid->padding = {0, 0, 20, 20};
        Platform::Node& item = Box("Item", Platform::Anchor::Center, {0, 0}, {100, 50}, &viewRect.Owner()).Owner();
        item.Add<Platform::Image>();
        item.Add<CTestItem>();
        item.SetActive(false);
        itemTemplate = &item;
        layout = &viewRect.Owner().Add<CTestLayout>();
        layout->pooledObjectTemplates = {itemTemplate};
    }

    void Fill(int count, std::shared_ptr<CTestLayout::Pool> pool = nullptr) {
        entries.resize(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            entries[static_cast<size_t>(i)].number = i;
        layout->Init(container, entries, std::move(pool));
    }

    /// Scrolls so that the view's top edge is `fromTop` units below the content's top.
    void ScrollTo(float fromTop) {
        const float range = content->Size().y - 200;
        view->SetNormalizedPosition({0, 1 - fromTop / range});
        RunFrames();
    }

    /// The entries that items show, in sibling order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& child : content->Owner().Children())
            if (const CTestItem* item = child->Get<CTestItem>(); item && item->shown >= 0)
                shown.push_back(item->shown);
        return shown;
    }
    int ItemsMade() const {
        int made = 0;
        for (const auto& child : content->Owner().Children())
            made += child->Get<CTestItem>() ? 1 : 0;
        return made;
    }
    /// Where the centre of the item of an entry lies below the content's top edge.
    float DepthOf(int number) const {
        for (const auto& child : content->Owner().Children())
            if (const CTestItem* item = child->Get<CTestItem>(); item && item->shown == number)
                return content->Owner().ToLocal(child->Position()).y * -1;
        return -1;
    }

    Platform::Container container;
    Platform::ScrollView* view = nullptr;
    Platform::RectTransform* content = nullptr;
    Platform::GridLayout* grid = nullptr;
    Platform::Node* itemTemplate = nullptr;
    CTestLayout* layout = nullptr;
    std::vector<CTestEntry> entries;
};

TEST_F(CUiPooledLayoutTest, PadsAroundTheWindowSoThatEachCellStandsWhereItWould) {
    Fill(30);
    layout->SetActive(true);
    RunFrames();

    EXPECT_FLOAT_EQ(content->Size().y, 40 + 60 * 30 - 10);
    // The view's lower edge lies inside the fourth cell: entries 0 to 3, and below them the rest stands as padding.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(grid->padding.top, 20);
    EXPECT_EQ(grid->padding.bottom, 60 * 26 + 20);
    EXPECT_NEAR(DepthOf(0), 20 + 25, 0.01f);
    EXPECT_NEAR(DepthOf(3), 20 + 25 + 3 * 60, 0.01f);
    // Laid out once, the grid rests until the window moves.
    EXPECT_FALSE(grid->IsEnabled());

    ScrollTo(150);
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(grid->padding.top, 140);
    EXPECT_EQ(grid->padding.bottom, 1460);
    EXPECT_NEAR(DepthOf(2), 20 + 25 + 2 * 60, 0.01f);
    EXPECT_NEAR(DepthOf(5), 20 + 25 + 5 * 60, 0.01f);
    EXPECT_EQ(ItemsMade(), 4);

    // Switched off, the list gives every item back and the grid its own padding.
    layout->SetActive(false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(grid->padding, (Platform::Padding{0, 0, 20, 20}));
}

TEST_F(CUiPooledLayoutTest, AThousandEntriesKeepOnlyTheVisibleRowsAlive) {
    Fill(1000);
    layout->SetActive(true);
    RunFrames();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));

    for (const float fromTop : {3000.f, 30000.f, 59000.f}) {
        ScrollTo(fromTop);
        const std::vector<int> shown = Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_LE(shown.size(), 5u);
        const int first = (static_cast<int>(fromTop) - 20 + 10) / 60;
        EXPECT_EQ(shown.front(), first);
        EXPECT_NEAR(DepthOf(first), 20 + 25 + 60 * static_cast<float>(first), 0.01f);
    }
    ScrollTo(content->Size().y - 200);
    EXPECT_EQ(Shown().back(), 999);
    // The same few items went round: no more than a window's worth was ever made.
    EXPECT_LE(ItemsMade(), 5);
}

TEST_F(CUiPooledLayoutTest, NoEntriesLeaveOnlyThePadding) {
    Fill(0);
    layout->SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(content->Size().y, 40 - 10);
    EXPECT_EQ(ItemsMade(), 0);
}

TEST_F(CUiPooledLayoutTest, ContentNarrowerThanACellStillHoldsOneCellALine) {
    grid->constraint = Platform::GridConstraint::Flexible;
    grid->cellSize = {300, 50};
    Fill(10);
    layout->SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(content->Size().y, 40 + 60 * 10 - 10);
    EXPECT_EQ(Shown().front(), 0);
}

TEST_F(CUiPooledLayoutTest, AnIncompatibleConstraintIsLoggedAndKeepsTheSize) {
    grid->constraint = Platform::GridConstraint::FixedRowCount;
    Testing::LogCapture log;
    Fill(5);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(
                                  "CUiPooledLayout: constraint FixedRowCount is not compatible with vertical expand")));
    EXPECT_FLOAT_EQ(content->Size().y, 0);
}

TEST_F(CUiPooledLayoutTest, AListWithoutItsGridIsLoggedAndStaysUnusable) {
    grid->Destroy();
    RunFrames();
    Testing::LogCapture log;
    Fill(5);
    layout->SetActive(false);
    layout->SetActive(true);
    layout->PreloadInstances(3);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("the grid layout is missing")));
    EXPECT_EQ(ItemsMade(), 0);
}

TEST_F(CUiPooledLayoutTest, ListsThatShareAPoolRecycleOnlyTheirOwnItems) {
    Fill(30);
    layout->SetActive(true);
    RunFrames();
    const std::shared_ptr<CTestLayout::Pool> pool = layout->GetPoolList();

    // Again with its own pool or none, the list keeps the pool and shows its entries afresh.
    Fill(30, pool);
    Fill(30);
    EXPECT_EQ(layout->GetPoolList(), pool);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_THROW(Fill(30, std::make_shared<CTestLayout::Pool>()), std::logic_error);

    // A sibling list on the same pool takes items of its own; re-initialising ours leaves the sibling's in use.
    Platform::Node& siblingView = Platform::Node::Create("Sibling", &view->Owner());
    Platform::RectTransform::Of(siblingView).SetSizeDelta({100, 200});
    siblingView.Add<Platform::ScrollView>().content = content;
    CTestLayout& sibling = siblingView.Add<CTestLayout>();
    sibling.overrideParent = grid;
    sibling.pooledObjectTemplates = {itemTemplate};
    std::vector<CTestEntry> others(2);
    sibling.Init(container, others, pool);
    sibling.SetActive(true);
    Fill(30);
    RunFrames();
    const auto usedBy = [&](const CTestLayout* user) {
        return std::ranges::count_if(*pool, [&](const auto& item) { return item->parent == user; });
    };
    EXPECT_EQ(usedBy(layout), 4);
    EXPECT_EQ(usedBy(&sibling), 2);
}

TEST_F(CUiPooledLayoutTest, PreloadingFillsTheViewOnceAndAddsOneOfEveryOtherTemplateEachTime) {
    Platform::Node& wide = Platform::Instantiate(*itemTemplate, &view->Owner());
    wide.SetActive(false);
    layout->pooledObjectTemplates.push_back(&wide);
    Fill(0);
    layout->PreloadInstances(10);
    // 200 units of view hold three whole cells of 60.
    EXPECT_EQ(layout->GetPoolList()->size(), 3u + 1u);
    layout->PreloadInstances(10);
    EXPECT_EQ(layout->GetPoolList()->size(), 3u + 2u);
}

TEST(SPoolWindowTest, CountsIndexesAlongTheStartAxis) {
    struct Case {
        Platform::GridAxis axis;
        SCellRect cells;
        int min, max;
        std::vector<int> inside, outside;
    };
    // A grid of 4 columns and 5 rows, with a window of 2 x 2 cells from column 1, row 2.
    const Case cases[] = {
        {Platform::GridAxis::Horizontal, {1, 2, 2, 2}, 9, 15, {9, 10, 13, 14}, {8, 11, 12, 15}},
        {Platform::GridAxis::Vertical, {1, 2, 2, 2}, 7, 14, {7, 8, 12, 13}, {6, 9, 11, 14}},
    };
    for (const Case& c : cases) {
        const SPoolWindow window({4, 5}, c.cells, c.axis, Platform::GridCorner::UpperLeft);
        EXPECT_EQ(window.MinIndex, c.min);
        EXPECT_EQ(window.MaxIndex, c.max);
        for (const int index : c.inside)
            EXPECT_TRUE(window.Contains(index)) << index;
        for (const int index : c.outside)
            EXPECT_FALSE(window.Contains(index)) << index;
    }
    EXPECT_FALSE(SPoolWindow().Contains(0));
    EXPECT_EQ(
        SPoolWindow({4, 5}, {1, 2, 2, 2}, Platform::GridAxis::Horizontal, Platform::GridCorner::UpperLeft).ToString(),
        "Total size: (4, 5)  Window: (x:1, y:2, width:2, height:2)");
}

}  // namespace
}  // namespace Brinmoor
