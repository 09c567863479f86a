/*
 * Keeps a UI node placed within its parent's rectangle and maps between the screen and the node's
 * own space. Setters change the stored anchors, pivot, position or size and end in `Apply`, which
 * writes the node's position and goes on to its children. Actual lengths are not stored: `GetRect`
 * works them out up the chain of parents at each call. `written` remembers the last position put
 * into the node, so that a move made elsewhere can be noticed.
 */
#include "platform/ui/RectTransform.h"

#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExactComponent.h"

#include <cmath>
#include <limits>

namespace Platform {

DEFINE_COMPONENT(RectTransform)

namespace {

struct Placement {
    Vec2 anchorMin, anchorMax, pivot;
};

// The pivot lies on the same edge or corner as the anchors, so a position of 0 puts the rectangle
// flush against it from inside. y runs upwards: 1 is the top.
Placement PlacementOf(Anchor anchor) {
    switch (anchor) {
    case Anchor::Custom:
    case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
    case Anchor::TopLeft: return {{0, 1}, {0, 1}, {0, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}, {1, 1}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}, {0, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}, {1, 0}};
    case Anchor::Stretch: return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}, {0.5f, 1}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}, {0.5f, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}, {0, 0.5f}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}, {1, 0.5f}};
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    RectTransform* const found = ExactOn<RectTransform>(node);
    return found ? *found : node.Add<RectTransform>();
}

// Once `Apply` has written a position, the node's live one counts rather than `at`, so a move made
// elsewhere shows at once.
Vec2 RectTransform::AnchoredPosition() const {
    if (!written)
        return at;
    return Vec2(Owner().LocalPosition()) - ReferencePoint();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax)
        return;
    AdoptPosition();
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot)
        return;
    AdoptPosition();
    pivot = value;
    Apply();
}

// Leaves `size` alone: after `Stretch` in a parent 400 wide, a size of 100 gives a width of 500,
// and 0 fills the parent exactly.
void RectTransform::SetAnchor(Anchor placement) {
    if (placement == Anchor::Custom)
        return;
    AdoptPosition();
    const Placement chosen = PlacementOf(placement);
    anchorMin = chosen.anchorMin;
    anchorMax = chosen.anchorMax;
    pivot = chosen.pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (value == AnchoredPosition())
        return;
    at = value;
    written.reset();  // the new value wins over where the node stands
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == size)
        return;
    AdoptPosition();
    size = value;
    Apply();
}

// Moves the bottom left corner and holds the top right one. With pivot 0.5, size 100 and position
// 0, the offsets are -50 and 50; a minimum of -30 is a change of 20, so the size becomes 80, the
// position 10, and the maximum stays 10 + 40 = 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 change = value - OffsetMin();
    AdoptPosition();
    size -= change;
    at += change * (Vec2(1) - pivot);
    // With `written` empty, the `AdoptPosition` within `Apply` leaves `at` as worked out here.
    written.reset();
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 change = value - OffsetMax();
    AdoptPosition();
    size += change;
    at += change * pivot;
    written.reset();
    Apply();
}

void RectTransform::SetSize(int axis, float length) {
    Vec2 delta = size;
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a length of 300 needs a size of
    // 100.
    delta[axis] = length - ParentRect().size[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vec2 lengths) {
    SetSizeDelta(lengths - ParentRect().size * (anchorMax - anchorMin));
}

Rect RectTransform::GetRect() const {
    const Vec2 extent = ParentRect().size * (anchorMax - anchorMin) + size;
    return {-pivot * extent, extent};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Node& node = Owner();
    return {node.ToWorld(Vec3(rect.Min(), 0)), node.ToWorld(Vec3(rect.Min().x, rect.Max().y, 0)),
            node.ToWorld(Vec3(rect.Max(), 0)), node.ToWorld(Vec3(rect.Max().x, rect.Min().y, 0))};
}

namespace {

/// Whether the node is drawn on the overlay, which no camera shows.
bool IsOnOverlay(const Node& node) {
    // The nearest enabled canvas decides, by its root's mode; a node below none is not on the
    // overlay.
    for (const Node* at = &node; at; at = at->Parent())
        if (const Canvas* const canvas = EnabledExactOn<Canvas>(*at))
            return canvas->Root().renderMode == RenderMode::Overlay;
    return false;
}

}  // namespace

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const Node& node = Owner();
    if (camera && IsOnOverlay(node))
        camera = nullptr;
    const Ray ray = camera ? camera->ScreenRay(screenPoint) : Ray{Vec3(screenPoint, -1), Vec3(0, 0, 1)};
    const Vec3 normal = node.Forward();
    const float along = glm::dot(ray.direction, normal);
    // Seen nearly edge-on, the division below would throw the hit arbitrarily far away.
    if (std::abs(along) < 1e-6f)
        return std::nullopt;
    const Vec3 hit = ray.At(glm::dot(node.Position() - ray.origin, normal) / along);
    return Vec2(node.ToLocal(hit));
}

std::optional<Rect> RectTransform::ScreenBounds(Rect area, const Camera* camera) const {
    const Node& node = Owner();
    if (camera && IsOnOverlay(node))
        camera = nullptr;
    if (camera && camera->customProjection)
        return std::nullopt;
    // With no scale of 0 on the way up, `ToLocal` undoes the world matrix exactly.
    const Vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0)
        return std::nullopt;
    // `ScreenToLocal` meets the plane through the origin across the node's forward, spanned by its right and up
    // directions, and keeps x and y of what the inverse matrix makes of the meeting point. On that plane x and y are
    // an affine map of the two directions' shares, so the points that fall within the area make a parallelogram
    // whose corners are those of the area mapped back.
    const Quat turn = node.Rotation();
    const Vec3 right = turn * Vec3(1, 0, 0), up = turn * Vec3(0, 1, 0);
    const glm::mat3 toLocal = glm::inverse(glm::mat3(node.WorldMatrix()));
    const Vec2 alongRight(toLocal * right), alongUp(toLocal * up);
    const float determinant = alongRight.x * alongUp.y - alongRight.y * alongUp.x;
    if (!std::isfinite(determinant) || determinant == 0)
        return std::nullopt;
    const Vec3 origin = node.Position();
    const Mat4 toClip = camera ? camera->ProjectionMatrix() * camera->ViewMatrix() : Mat4(1);
    const Rect pixels = camera ? camera->PixelRect() : Rect{};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2 corner :
         {area.Min(), Vec2(area.Min().x, area.Max().y), area.Max(), Vec2(area.Max().x, area.Min().y)}) {
        // Solves corner = `alongRight` * `shareRight` + `alongUp` * `shareUp`. At scale 2,
        // unrotated, the two are (0.5, 0) and (0, 0.5) and the determinant is 0.25, so a corner at
        // x = 10 lies 10 * 0.5 / 0.25 = 20 world units to the right.
        const float shareRight = (corner.x * alongUp.y - corner.y * alongUp.x) / determinant;
        const float shareUp = (alongRight.x * corner.y - alongRight.y * corner.x) / determinant;
        const Vec3 world = origin + right * shareRight + up * shareUp;
        Vec2 screen(world);
        if (camera) {
            // A parallelogram wholly in front of the camera is seen as the hull of its corners.
            const Vec4 clip = toClip * Vec4(world, 1);
            // Negated so that a NaN is turned away too.
            if (!(clip.w > 0))
                return std::nullopt;
            screen = pixels.position + (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels.size;
        }
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y))
        return std::nullopt;
    // The pixel to spare covers the rounding of both ways of working.
    const Vec2 spare = Vec2(1) + (high - low) * 1e-3f;
    return Rect::FromCorners(low - spare, high + spare);
}

RectTransform* RectTransform::ParentTransform() const {
    Node* const parent = Owner().Parent();
    return parent ? ExactOn<RectTransform>(*parent) : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* const parent = ParentTransform();
    return parent ? parent->GetRect() : Rect();
}

// Between differing anchors the pivot picks the point: 0.25 and 0.75 with pivot 1 give 0.75, which
// is 100 in a parent reaching from -200 to 200.
Vec2 RectTransform::ReferencePoint() const {
    const Rect parent = ParentRect();
    const Vec2 anchorPoint = glm::mix(anchorMin, anchorMax, pivot);
    return parent.position + parent.size * anchorPoint;
}

// While `at` is as the last `Apply` left it, `*written - at` is the reference point used then,
// even if the anchors or the parent have changed since. With 110 written and `at` 10 that is 100,
// so a node found at 130 makes `at` 30.
void RectTransform::AdoptPosition() {
    if (written && Vec2(Owner().LocalPosition()) != *written)
        at = Vec2(Owner().LocalPosition()) - (*written - at);
}

void RectTransform::Apply() {
    // Before `OnCreate`, setters only store their values.
    if (!placed)
        return;
    AdoptPosition();
    Node& node = Owner();
    const Vec2 place = ReferencePoint() + at;
    const Vec3 local = node.LocalPosition();
    if (Vec2(local) != place)
        node.SetLocalPosition({place, local.z});
    written = place;
    node.MarkChanged();
    // Needed even if this node stayed put, since a new size alone shifts the children's reference
    // points.
    ApplyToChildren();
}

// Stops at a child without a `RectTransform`: nodes below it see an empty parent rectangle, which
// no change here affects.
void RectTransform::ApplyToChildren() {
    for (const std::unique_ptr<Node>& child : Owner().Children())
        if (RectTransform* const rect = ExactOn<RectTransform>(*child))
            rect->Apply();
}

// Anchors given beside a name are overwritten; without a name the fields stand as read.
void RectTransform::AfterRead(const FieldsRead& given) {
    if (anchor == Anchor::Custom)
        return;
    const Placement chosen = PlacementOf(anchor);
    anchorMin = chosen.anchorMin;
    anchorMax = chosen.anchorMax;
    if (!given.Has(pivot))
        pivot = chosen.pivot;
}

}  // namespace Platform
