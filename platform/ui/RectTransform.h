/// The rectangle of a UI node, placed within its parent's rectangle by anchors. Each anchor is a point of the parent's
/// rectangle, as shares of its size from the bottom left; where the two anchors differ, the rectangle stretches with
/// the parent. The node's local position is kept at the anchors' reference point plus the anchored position, so what
/// moves the node moves the rectangle, and the rectangle lies around the node's origin as the pivot says.
///
///     rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], at: [24, -24], size: [420, 96]}
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Node.h"

#include <array>

namespace Platform {

class Camera;
class FieldsRead;

/// The common placements of `RectTransform::anchor`, which set both anchors and the pivot. Content may give another
/// pivot beside the name, as in `{anchor: Right, pivot: [0, 0.5]}`, for a rectangle that reaches out from the edge.
ENUM(Anchor, Custom = 0, Center = 1, Left = 2, Right = 3, Top = 4, Bottom = 5, TopLeft = 6, TopRight = 7,
     BottomLeft = 8, BottomRight = 9, Stretch = 10, StretchTop = 11, StretchBottom = 12, StretchLeft = 13,
     StretchRight = 14);

class RectTransform : public Component {
public:
    /// Nearly every UI call needs it, so it may be added to a bare node.
    static RectTransform& Of(Node& node);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors' reference point to the pivot.
    Vec2 AnchoredPosition() const;
    /// What the rectangle adds to the distance between the anchors.
    Vec2 SizeDelta() const { return size; }
    /// The bottom left corner relative to the bottom left anchor, and the top right one relative to the top right.
    Vec2 OffsetMin() const { return AnchoredPosition() - size * pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + size * (Vec2(1) - pivot); }

    void SetAnchors(Vec2 min, Vec2 max);
    /// Keeps the anchored position, so the rectangle moves around the node.
    void SetPivot(Vec2 value);
    void SetAnchor(Anchor placement);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    /// Along one axis (0 for x), so that the rectangle is that long with its present anchors.
    void SetSize(int axis, float length);
    void SetSize(Vec2 lengths);

    /// In the node's own space, around its origin.
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().size; }
    /// Bottom left, top left, top right, bottom right, in the world.
    std::array<Vec3, 4> WorldCorners() const;
    bool Contains(Vec2 localPoint) const { return GetRect().Contains(localPoint); }
    /// Where a screen point falls in the node's own space, seen through `camera`, or straight on for the overlay,
    /// whose world is the screen: a node on the overlay ignores the camera. Empty when the view runs along the node's
    /// plane.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera) const;
    /// A screen rectangle that holds every point for which `ScreenToLocal` falls within `area` of the node's own
    /// space, with a pixel to spare, so that a point outside it is known to miss without working it out. Empty where
    /// no such rectangle is known: a scale of 0 above or at the node, a corner of the area behind the camera, or a
    /// camera with a projection of its own.
    std::optional<Rect> ScreenBounds(Rect area, const Camera* camera) const;

    /// The parent's rectangle, or an empty one at the origin for a node whose parent has none.
    Rect ParentRect() const;
    RectTransform* ParentTransform() const;

    /// Puts the node where the fields say, and its children where theirs do. Setters do it by themselves.
    void Apply();

    /// For content: a named placement stands for both anchors and the pivot, though a pivot given beside it wins.
    void AfterRead(const FieldsRead& given);

private:
    void OnCreate() override {
        placed = true;
        Apply();
    }
    void OnParentChanged() override { Apply(); }

    Vec2 ReferencePoint() const;
    void ApplyToChildren();
    /// Takes in a move of the node made by something else, such as a tween of its position.
    void AdoptPosition();

    Anchor anchor = Anchor::Custom;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 at{};
    Vec2 size{100};
    COMPONENT(RectTransform, Component, anchor, anchorMin, anchorMax, pivot, at, size)

    /// What `Apply` last wrote into the node's local position, to tell whether something else has moved it since.
    std::optional<Vec2> written;
    bool placed = false;
};

}  // namespace Platform
