/// Automatic layout. A layout group places and sizes its children from what each asks for (its minimum, preferred and
/// flexible size along each axis); a size fitter sizes its own node to what it asks for. Canvases run the layout of
/// everything below them whenever something there has changed, widths first, then heights, so that a height may
/// depend on a width. A switched-off layout leaves its children where it last put them.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Platform {

class RectTransform;

/// What a node asks of a layout along one axis. A layout gives it at least `min`, then up to `preferred`, and shares
/// what is left over among the flexible ones by their weights.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// Overrides what its node asks for, where a value is not negative, or takes the node out of layouts altogether.
class LayoutElement : public Component {
public:
    bool IgnoresLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool state);

    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

private:
    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    bool ignoreLayout = false;
    COMPONENT(LayoutElement, Component, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
              flexibleWidth, flexibleHeight)
};

/// Room kept free inside a layout's rectangle.
struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    FIELDS(left, right, top, bottom)

    bool operator==(const Padding&) const = default;
};

/// Where a layout puts what does not fill it.
ENUM(Alignment, UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
     LowerLeft = 6, LowerCenter = 7, LowerRight = 8);

class LayoutGroup : public Component {
public:
    /// What it asks for itself, as of its last layout.
    const LayoutSize& SizeAlong(int axis) const { return sizes[axis]; }
    /// Lays it out again at the end of the frame, as after a change of its fields. Changes of its children, and of
    /// their sizes, it sees by itself.
    void SetDirty() { Owner().MarkChanged(); }
    void SetPadding(Padding value);

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

protected:
    friend struct LayoutRun;

    /// From the sizes of its children, which have been worked out already.
    virtual void CalculateAlong(int axis) = 0;
    /// Places and sizes its children, once its own size is settled.
    virtual void SetChildrenAlong(int axis) = 0;

    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    /// The children that it lays out: those that are active and do not ignore layout. Each gets a rectangle.
    const std::vector<RectTransform*>& Children();
    float PaddingAlong(int axis) const;
    /// Where a block of that length starts, from the left or the top, to be aligned as `childAlignment` says.
    float StartOffset(int axis, float length);
    float AlignmentAlong(int axis) const;
    /// Puts the child that far from the left or the top edge; sizes it too when `length` is not negative.
    static void SetChildAlong(RectTransform& child, int axis, float position, float length = -1);

    std::array<LayoutSize, 2> sizes{};
    COMPONENT(LayoutGroup, Component, padding, childAlignment)

private:
    std::vector<RectTransform*> children;
};

/// The children in a row (`HorizontalLayout`) or a column (`VerticalLayout`).
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Whether the layout sets its children's sizes, or only places them.
    bool childControlWidth = true;
    bool childControlHeight = true;
    /// Whether every child counts as flexible, so that together they fill the layout.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

protected:
    explicit LinearLayout(bool vertical) : vertical(vertical) {}

    void CalculateAlong(int axis) override;
    void SetChildrenAlong(int axis) override;

private:
    LayoutSize ChildSize(RectTransform& child, int axis) const;

    bool vertical;
    COMPONENT(LinearLayout, LayoutGroup, spacing, childControlWidth, childControlHeight, childForceExpandWidth,
              childForceExpandHeight, reverseArrangement)
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}

private:
    COMPONENT(HorizontalLayout, LinearLayout)
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}

private:
    COMPONENT(VerticalLayout, LinearLayout)
};

ENUM(GridCorner, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3);
ENUM(GridAxis, Horizontal = 0, Vertical = 1);
ENUM(GridConstraint, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2);

/// Cells of one size, filled from a corner along one axis, then the other.
class GridLayout : public LayoutGroup {
public:
    /// How many columns and rows it uses for its present children.
    Int2 CellCounts();
    void SetCellSize(Vec2 value);

    Vec2 cellSize{100};
    Vec2 spacing{};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

protected:
    void CalculateAlong(int axis) override;
    void SetChildrenAlong(int axis) override;

private:
    COMPONENT(GridLayout, LayoutGroup, cellSize, spacing, startCorner, startAxis, constraint, constraintCount)
};

ENUM(FitMode, Unconstrained = 0, MinSize = 1, PreferredSize = 2);

/// Sizes its node to what the node asks for: what its layout group needs, or its graphic's own size.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

private:
    void OnEnable() override { Owner().MarkChanged(); }
    void OnDisable() override { Owner().MarkChanged(); }

    COMPONENT(ContentSizeFitter, Component, horizontalFit, verticalFit)
};

namespace Layout {

/// Lays out every active layout group and size fitter at and below `root`, now.
void Run(Node& root);
/// Lays out at once what is at and below the node, as when a list must be measured before the frame ends.
void ForceRebuild(RectTransform& rect);
/// What the node asks of a layout along an axis (0 for x).
LayoutSize SizeOf(const Node& node, int axis);

}  // namespace Layout
}  // namespace Platform
