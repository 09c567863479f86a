/*
 * Checks the row, column and grid layouts and the size fitter by the rectangles they give to the
 * children of one 600 by 400 panel. Each test sets a layout up, runs frames so that it takes
 * effect, and compares places measured from the panel's top left corner with sums worked out by
 * hand. Later steps change something and lay out again, which also shows which changes need
 * SetDirty, which report themselves, and what ForceRebuild does without a frame.
 */
#include "platform/ui/Layout.h"

#include "tests/platform/ui/UiTest.h"

namespace Platform {
namespace {

class LayoutTest : public Testing::UiTest {
protected:
    /// Where the child's rectangle is within its parent's, from the parent's top left corner, y downwards.
    static Rect FromTopLeft(const RectTransform& child) {
        const Rect parent = child.ParentRect();
        const Rect own = child.GetRect();
        // A rectangle's own position is its lower left corner as seen from its pivot, so adding
        // the local position gives that corner in the parent's space. The child's turn and scale
        // are left out, so this holds only for children that have neither.
        const Vec2 place = Vec2(child.Owner().LocalPosition()) + own.position;
        return {{place.x - parent.position.x, parent.Max().y - (place.y + own.size.y)}, own.size};
    }

    RectTransform& Item(Node& parent, Vec2 size = {100, 50}) {
        return Box("Item", Anchor::Center, {0, 0}, size, &parent);
    }

    LayoutElement& Element(RectTransform& rect) { return rect.Owner().Add<LayoutElement>(); }

    RectTransform& panel = Box("Panel", Anchor::BottomLeft, {0, 0}, {600, 400});
};

TEST_F(LayoutTest, ARowSharesWhatIsLeftAmongTheFlexible) {
    HorizontalLayout& row = panel.Owner().Add<HorizontalLayout>();
    row.padding = {.left = 10, .right = 20, .top = 5, .bottom = 5};
    row.spacing = 10;
    // Without this the fixed item would get a share of the spare width too.
    row.childForceExpandWidth = false;
    RectTransform& fixed = Item(panel.Owner());
    LayoutElement& fixedElement = Element(fixed);
    fixedElement.preferredWidth = 100;
    RectTransform& wide = Item(panel.Owner());
    LayoutElement& wideElement = Element(wide);
    wideElement.preferredWidth = 50;
    wideElement.flexibleWidth = 1;
    RectTransform& narrow = Item(panel.Owner());
    LayoutElement& narrowElement = Element(narrow);
    narrowElement.preferredWidth = 50;
    narrowElement.flexibleWidth = 3;
    RunFrames();

    // 600 - 30 of padding - 20 of spacing - 200 preferred leaves 350, shared one to three.
    EXPECT_EQ(FromTopLeft(fixed), (Rect{{10, 5}, {100, 390}}));
    EXPECT_EQ(FromTopLeft(wide), (Rect{{120, 5}, {50 + 87.5f, 390}}));
    // The fixed item takes 10 to 110, the wide one 120 to 257.5, and this one 267.5 to 580, which
    // leaves exactly the right padding of 20.
    EXPECT_EQ(FromTopLeft(narrow), (Rect{{267.5f, 5}, {50 + 262.5f, 390}}));
    EXPECT_EQ(row.SizeAlong(0).preferred, 30 + 20 + 200);

    // Too little room: each gets its minimum, then a share of its way to its preferred size.
    panel.SetSizeDelta({30 + 20 + 100, 400});
    wideElement.minWidth = narrowElement.minWidth = 0;
    fixedElement.minWidth = 100;
    RunFrames();
    // The panel's 150 less 30 of padding and 20 of spacing leaves 100, all of it taken by the
    // fixed item's minimum. Nothing remains to move the others from 0 towards their preferred 50.
    EXPECT_NEAR(FromTopLeft(wide).size.x, 0, 1e-3f);
}

TEST_F(LayoutTest, AColumnAlignsWhatItDoesNotStretch) {
    VerticalLayout& column = panel.Owner().Add<VerticalLayout>();
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = Alignment::LowerRight;
    column.spacing = 8;
    RectTransform& a = Item(panel.Owner(), {100, 50});
    RectTransform& b = Item(panel.Owner(), {200, 30});
    RunFrames();
    // The two items and the gap need 50 + 8 + 30 = 88, packed against the bottom, so the first
    // starts at 312. Each lines up on the right by its own width: 600 - 100 and 600 - 200.
    EXPECT_EQ(FromTopLeft(a), (Rect{{500, 400 - 88}, {100, 50}}));
    EXPECT_EQ(FromTopLeft(b), (Rect{{400, 400 - 30}, {200, 30}}));

    column.reverseArrangement = true;
    // The arrangement is set as a plain field, so the layout has to be told that it changed.
    column.SetDirty();
    RunFrames();
    EXPECT_EQ(FromTopLeft(b).position.y, 400 - 88);
}

TEST_F(LayoutTest, AGridFillsFromItsCorner) {
    GridLayout& grid = panel.Owner().Add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {.left = 5, .top = 7};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&Item(panel.Owner(), {10, 10}));
    RunFrames();
    EXPECT_EQ(grid.CellCounts(), Int2(3, 3));
    EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{{5, 7}, {100, 50}}));
    // Index 4 is the second column of the second row: 5 + 110 across and 7 + 70 down. The cells'
    // own size of 10 by 10 gives way to the grid's cell size.
    EXPECT_EQ(FromTopLeft(*cells[4]), (Rect{{115, 77}, {100, 50}}));
    EXPECT_EQ(FromTopLeft(*cells[6]).position, Vec2(5, 147));
    EXPECT_EQ(grid.SizeAlong(1).preferred, 7 + 3 * 50 + 2 * 20);

    grid.startCorner = GridCorner::UpperRight;
    grid.startAxis = GridAxis::Vertical;
    grid.SetDirty();
    RunFrames();
    // Filling now runs down the rightmost column first, so index 1 is the second cell there: two
    // steps of 110 across and one of 70 down.
    EXPECT_EQ(FromTopLeft(*cells[1]).position, Vec2(5 + 2 * 110, 77));

    // These setters mark the grid for layout themselves, so no SetDirty follows. A column step is
    // now 90 + 10.
    grid.SetPadding({.left = 5, .top = 107});
    grid.SetCellSize({90, 50});
    RunFrames();
    EXPECT_EQ(FromTopLeft(*cells[1]), (Rect{{5 + 2 * 100, 177}, {90, 50}}));
}

TEST_F(LayoutTest, AFitterSizesToTheLayoutAndIgnoredChildrenAndSwitchedOffLayoutsStay) {
    VerticalLayout& column = panel.Owner().Add<VerticalLayout>();
    column.childForceExpandHeight = false;
    panel.Owner().Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        Element(Item(panel.Owner())).preferredHeight = 60;
    RectTransform& loose = Item(panel.Owner(), {30, 30});
    Element(loose).SetIgnoreLayout(true);
    loose.SetAnchoredPosition({-200, 0});
    RunFrames();
    // Three children of 60 each. The ignored fourth adds nothing, and the width, which the fitter
    // was not given, stays at 600.
    EXPECT_EQ(panel.Size(), Vec2(600, 180));
    EXPECT_EQ(loose.AnchoredPosition(), Vec2(-200, 0));

    const Rect before = FromTopLeft(panel.Owner().Child(1).Require<RectTransform>());
    column.SetEnabled(false);
    // With the column on, losing the first child would move the second up by 60. Switched off, it
    // must leave the second where it was.
    panel.Owner().Child(0).SetActive(false);
    RunFrames();
    EXPECT_EQ(FromTopLeft(panel.Owner().Child(1).Require<RectTransform>()), before);

    // An immediate rebuild measures at once, before any frame.
    column.SetEnabled(true);
    Layout::ForceRebuild(panel);
    // Two children are active now, so the height is 2 * 60.
    EXPECT_EQ(panel.Size(), Vec2(600, 120));
}

}  // namespace
}  // namespace Platform
