/*
 * Measures and places the children of rows, columns and grids, and fits nodes to their content. A
 * run gathers the nodes concerned, parents before children, and handles the horizontal axis wholly
 * before the vertical one, so heights can depend on final widths. For an axis, `CalculateAlong`
 * goes from the leaves up and stores what each group asks for in `sizes`; then sizes are fitted
 * and children placed from the root down. `SetChildrenAlong` thus relies on stored sizes from the
 * same axis and on its own rectangle being settled.
 */
#include "platform/ui/Layout.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

DEFINE_COMPONENT(LayoutElement)
DEFINE_COMPONENT(HorizontalLayout)
DEFINE_COMPONENT(VerticalLayout)
DEFINE_COMPONENT(GridLayout)
DEFINE_COMPONENT(ContentSizeFitter)

namespace {

template <class T>
T* EnabledOn(const Node& node) {
    return EnabledKindOn<T>(node);
}

}  // namespace

void LayoutElement::SetIgnoreLayout(bool state) {
    if (std::exchange(ignoreLayout, state) != state)
        Owner().MarkChanged();
}

// Layout groups

void LayoutGroup::SetPadding(Padding value) {
    if (std::exchange(padding, value) != value)
        SetDirty();
}

// Returns a member list that the next call clears and refills, so a reference kept across another
// call sees the new contents. Inactive children and those whose enabled `LayoutElement` opts out
// take no room.
const std::vector<RectTransform*>& LayoutGroup::Children() {
    children.clear();
    for (const std::unique_ptr<Node>& child : Owner().Children()) {
        if (!child->IsActive())
            continue;
        const LayoutElement* const element = EnabledExactOn<LayoutElement>(*child);
        if (!(element && element->IgnoresLayout()))
            children.push_back(&RectTransform::Of(*child));
    }
    return children;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutGroup::AlignmentAlong(int axis) const {
    const int value = static_cast<int>(childAlignment);
    // The alignments count in rows of three, giving 0, 0.5 or 1 on each axis: value 5 is 2 across
    // and 1 down, so 1 and 0.5, the right edge at mid height.
    return static_cast<float>(axis == 0 ? value % 3 : value / 3) * 0.5f;
}

// `length` is the content without padding. In a size of 200 with padding 10 on both sides, a
// length of 100 leaves 80, and centring starts at 10 + 40 = 50. Content that is too long makes the
// surplus negative, so it sticks out on the side away from its alignment.
float LayoutGroup::StartOffset(int axis, float length) {
    const float surplus = RectTransform::Of(Owner()).Size()[axis] - length - PaddingAlong(axis);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentAlong(axis);
}

// `position` runs from the left edge, or downwards from the top edge, to the child's near side. A
// negative `length` keeps the child's size.
void LayoutGroup::SetChildAlong(RectTransform& child, int axis, float position, float length) {
    child.SetAnchors(Vec2(0, 1), Vec2(0, 1));
    if (length >= 0) {
        Vec2 size = child.SizeDelta();
        size[axis] = length;
        child.SetSizeDelta(size);
    }
    // Read after the new size is set, because the pivot's place depends on it. The vertical axis
    // points up, hence the minus: position 10, extent 40 and a pivot of 0.5 give 30 across but -30
    // down.
    const float extent = child.Size()[axis];
    Vec2 place = child.AnchoredPosition();
    place[axis] = axis == 0 ? position + extent * child.Pivot().x : -position - extent * (1 - child.Pivot().y);
    child.SetAnchoredPosition(place);
}

// Rows and columns

LayoutSize LinearLayout::ChildSize(RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSize size;
    if (control) {
        size = Layout::SizeOf(child.Owner(), axis);
    } else {
        // A size that the layout does not control is fixed: the child can neither shrink nor grow,
        // whatever its own elements ask.
        size.min = size.preferred = child.Size()[axis];
    }
    if (expand)
        size.flexible = std::max(size.flexible, 1.f);
    return size;
}

void LinearLayout::CalculateAlong(int axis) {
    const float pad = PaddingAlong(axis);
    // True on the axis at right angles to the line of children: the width of a column or the
    // height of a row. There the largest child counts; along the line they add up.
    const bool across = vertical != (axis == 1);
    LayoutSize total{pad, pad, 0};
    const std::vector<RectTransform*>& items = Children();
    for (RectTransform* const child : items) {
        const LayoutSize size = ChildSize(*child, axis);
        if (across) {
            total.min = std::max(total.min, size.min + pad);
            total.preferred = std::max(total.preferred, size.preferred + pad);
            total.flexible = std::max(total.flexible, size.flexible);
        } else {
            total.min += size.min + spacing;
            total.preferred += size.preferred + spacing;
            total.flexible += size.flexible;
        }
    }
    // The loop added a spacing after each child, one too many. Three children of 20 with a spacing
    // of 5 come to 60 + 15 - 5 = 70, plus padding.
    if (!across && !items.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    sizes[axis] = total;
}

void LinearLayout::SetChildrenAlong(int axis) {
    const float length = RectTransform::Of(Owner()).Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool across = vertical != (axis == 1);
    const std::vector<RectTransform*>& items = Children();
    const auto each = [&](auto&& place) {
        if (reverseArrangement)
            for (size_t i = items.size(); i-- > 0;)
                place(*items[i]);
        else
            for (RectTransform* const child : items)
                place(*child);
    };

    if (across) {
        // Across the line each child is placed on its own. One that flexes takes all the inner
        // room, since `length` is no tighter limit than `inner`; another stops at its preferred
        // size. With 100 inside and 60 preferred, that is 100 or 60.
        const float inner = length - PaddingAlong(axis);
        each([&](RectTransform& child) {
            const LayoutSize size = ChildSize(child, axis);
            // A child never gets less than its minimum, even where that is more than the room there is.
            const float room = std::max(size.min, std::min(inner, size.flexible > 0 ? length : size.preferred));
            const float start = StartOffset(axis, room);
            if (control)
                SetChildAlong(child, axis, start, room);
            else
                SetChildAlong(child, axis, start + (room - child.Size()[axis]) * AlignmentAlong(axis));
        });
        return;
    }

    const LayoutSize& total = sizes[axis];
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float perFlexible = 0;
    const float surplus = length - total.preferred;
    // Spare room goes to the flexible children by their weight: 90 over weights 1 and 2 adds 30
    // and 60. With none flexible, the line moves as a whole by its alignment; padding is taken off
    // the total because `StartOffset` counts it itself.
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            perFlexible = surplus / total.flexible;
    }
    // Too little room is shared out between minimum and preferred: with a minimum of 100, a
    // preferred size of 200 and a length of 150, each child gets half of its own difference. Equal
    // totals would divide by zero, so they give 0.
    const float toPreferred =
        total.min != total.preferred ? std::clamp((length - total.min) / (total.preferred - total.min), 0.f, 1.f) : 0;
    each([&](RectTransform& child) {
        const LayoutSize size = ChildSize(child, axis);
        const float extent = std::lerp(size.min, size.preferred, toPreferred) + size.flexible * perFlexible;
        if (control)
            SetChildAlong(child, axis, position, extent);
        else
            SetChildAlong(child, axis, position + (extent - child.Size()[axis]) * AlignmentAlong(axis));
        // Advances by the slot, not by the child's size, so an uncontrolled child smaller than its
        // slot does not pull the next one closer.
        position += extent + spacing;
    });
}

// Grids

void GridLayout::SetCellSize(Vec2 value) {
    if (std::exchange(cellSize, value) != value)
        SetDirty();
}

Int2 GridLayout::CellCounts() {
    const auto count = static_cast<int>(Children().size());
    Int2 cells(1);
    const Vec2 size = RectTransform::Of(Owner()).Size();
    if (constraint == GridConstraint::FixedColumnCount) {
        cells.x = std::max(constraintCount, 1);
        // Rounds up, so a line begun counts: 7 children in 3 columns need 3 rows.
        cells.y = (count + cells.x - 1) / cells.x;
    } else if (constraint == GridConstraint::FixedRowCount) {
        cells.y = std::max(constraintCount, 1);
        cells.x = (count + cells.y - 1) / cells.y;
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            // The last cell needs no spacing after it, so one spacing is added to the room: 320
            // with cells of 100 and spacing of 10 fits 330 / 110 = 3. The small addition keeps
            // rounding from losing a cell that fits exactly.
            const float step = cellSize[axis] + spacing[axis];
            cells[axis] = step <= 0
                              ? INT32_MAX
                              : std::max(1, static_cast<int>(std::floor(
                                                (size[axis] - PaddingAlong(axis) + spacing[axis] + 0.001f) / step)));
        }
    }
    return glm::max(cells, Int2(1));
}

void GridLayout::CalculateAlong(int axis) {
    const auto count = static_cast<int>(Children().size());
    const float pad = PaddingAlong(axis);
    // There is one gap fewer than there are cells: 3 cells of 100 with spacing 10 and padding 20
    // take 340.
    const auto extent = [&](int cells) {
        return pad + cellSize[axis] * static_cast<float>(cells) +
               spacing[axis] * static_cast<float>(std::max(cells - 1, 0));
    };
    int minimum = 1, preferred = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minimum = preferred = constraintCount;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minimum = preferred = (count + constraintCount - 1) / std::max(constraintCount, 1);
        } else {
            // Without a constraint one column is enough, but a roughly square grid is preferred:
            // 10 children ask for 4 columns.
            preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        // In a run the width is already settled here, so the number of columns that `CellCounts`
        // finds from it gives the rows needed.
        if (constraint == GridConstraint::FixedColumnCount)
            minimum = (count + constraintCount - 1) / std::max(constraintCount, 1);
        else if (constraint == GridConstraint::FixedRowCount)
            minimum = constraintCount;
        else
            minimum = (count + CellCounts().x - 1) / std::max(CellCounts().x, 1);
        preferred = minimum;
    }
    sizes[axis] = {extent(minimum), extent(preferred), 0};
}

void GridLayout::SetChildrenAlong(int axis) {
    const std::vector<RectTransform*>& items = Children();
    const auto count = static_cast<int>(items.size());
    if (count == 0)
        return;
    // The first pass only sets widths, which nested groups need before their own turn on this
    // axis. Places wait for the second pass, when both sizes of the grid are known, and that pass
    // sets both axes.
    if (axis == 0) {
        for (RectTransform* const child : items)
            SetChildAlong(*child, 0, 0, cellSize.x);
        return;
    }
    const Int2 cells = CellCounts();
    const bool rows = startAxis == GridAxis::Horizontal;
    const int perLine = rows ? cells.x : cells.y;
    const int lines = (count + perLine - 1) / perLine;
    // Counts the cells really taken, so that alignment ignores empty ones: 2 children in a grid 5
    // columns wide are centred as a block of 2.
    const Int2 used = rows ? Int2(std::clamp(cells.x, 1, count), std::clamp(cells.y, 1, lines))
                           : Int2(std::clamp(cells.x, 1, lines), std::clamp(cells.y, 1, count));
    const Vec2 required = cellSize * Vec2(used) + spacing * Vec2(used - 1);
    const Vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < count; ++i) {
        // Child 4 with 3 to a line lands in column 1 of row 1 when filling by rows, or column 1,
        // row 1 counted the other way when filling by columns.
        Int2 cell = rows ? Int2(i % perLine, i / perLine) : Int2(i / perLine, i % perLine);
        // An odd corner counts columns from the right and the upper two values count rows from the
        // bottom. With 3 columns used, column 0 becomes 2.
        if (corner % 2 == 1)
            cell.x = used.x - 1 - cell.x;
        if (corner / 2 == 1)
            cell.y = used.y - 1 - cell.y;
        SetChildAlong(*items[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(cell.x), cellSize.x);
        SetChildAlong(*items[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(cell.y), cellSize.y);
    }
}

// The run

struct LayoutRun {
    // Lists a parent before its children, an order that `Run` depends on both forwards and
    // backwards. Inactive children are left out with all below them; the root itself is not
    // tested.
    static void Collect(Node& node, std::vector<Node*>& found) {
        if (EnabledOn<LayoutGroup>(node) || EnabledExactOn<ContentSizeFitter>(node))
            found.push_back(&node);
        for (const std::unique_ptr<Node>& child : node.Children())
            if (child->IsActive())
                Collect(*child, found);
    }

    // Must follow `CalculateAlong` for the axis, whose result `SizeOf` reads, and come before the
    // group places its children, which divide up the fitted size.
    static void Fit(Node& node, int axis) {
        const ContentSizeFitter* const fitter = EnabledExactOn<ContentSizeFitter>(node);
        const FitMode mode =
            fitter ? (axis == 0 ? fitter->horizontalFit : fitter->verticalFit) : FitMode::Unconstrained;
        if (mode == FitMode::Unconstrained)
            return;
        const LayoutSize size = Layout::SizeOf(node, axis);
        RectTransform::Of(node).SetSize(axis, mode == FitMode::MinSize ? size.min : size.preferred);
    }

    static void Run(Node& root) {
        thread_local std::vector<Node*> nodes;
        const size_t first = nodes.size();  // a layout may run another inside a callback
        Collect(root, nodes);
        const std::span<Node* const> mine(nodes.begin() + static_cast<ptrdiff_t>(first), nodes.end());
        for (int axis = 0; axis < 2; ++axis) {
            // Backwards through the list, so the sizes of nested groups are ready when their
            // parents add them up.
            for (size_t i = mine.size(); i-- > 0;)
                if (LayoutGroup* const group = EnabledOn<LayoutGroup>(*mine[i]))
                    group->CalculateAlong(axis);
            // Forwards, so a parent has given a nested group its size before that group shares it
            // out.
            for (Node* const node : mine) {
                Fit(*node, axis);
                if (LayoutGroup* const group = EnabledOn<LayoutGroup>(*node))
                    group->SetChildrenAlong(axis);
            }
        }
        nodes.resize(first);
    }
};

namespace Layout {

void Run(Node& root) {
    LayoutRun::Run(root);
}

void ForceRebuild(RectTransform& rect) {
    LayoutRun::Run(rect.Owner());
}

// A group's answer comes from its last `CalculateAlong` and goes before that of a graphic on the
// same node, which gives a preferred size only.
LayoutSize SizeOf(const Node& node, int axis) {
    LayoutSize size;
    if (const LayoutGroup* const group = EnabledOn<LayoutGroup>(node)) {
        size = group->SizeAlong(axis);
    } else if (const Graphic* const graphic = EnabledOn<Graphic>(node)) {
        size.preferred = std::max(graphic->PreferredSize()[axis], 0.f);
    }
    if (const LayoutElement* const element = EnabledExactOn<LayoutElement>(node)) {
        // Each value of the element overrides on its own, and a negative one leaves what was
        // found. Zero counts as set, so a flexible width of 0 turns off flexing.
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        size.min = min >= 0 ? min : size.min;
        size.preferred = preferred >= 0 ? preferred : size.preferred;
        size.flexible = flexible >= 0 ? flexible : size.flexible;
    }
    // A minimum of 50 raises a preferred size of 30 to 50; the sharing of room in rows and columns
    // counts on this order.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

}  // namespace Layout
}  // namespace Platform
