/*
 * Scrolls a content behind a view by changing its anchored position. Measure brings both
 * rectangles into the view's space, Overshoot tells how far the content is past its ends, and
 * MoveContent applies a move on the axes that may scroll. Pointer events and scrollbars move the
 * content at once, while OnLateUpdate adds the glide and the spring. OnLateUpdate also raises
 * Changed, by comparing the position with the one last reported, so several moves within a frame
 * give one signal.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace Platform {

DEFINE_COMPONENT(ScrollView)

namespace {

/// How far an overstretch of `overshoot` shows, for a view of that length: less and less as it grows.
float Rubber(float overshoot, float viewLength) {
    if (viewLength <= 0)
        return 0;
    // Nears viewLength without passing it: an overshoot of 100 in a view of 550 gives 1 - 1 / 1.1
    // of the view, so 50 shows.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewLength + 1)) * viewLength * (overshoot < 0 ? -1.f : 1.f);
}

/// Moves towards `target` as a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame was, so a slow frame
    // cannot fling the content away.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * seconds;
    speed = (speed - omega * pull) * decay;
    float result = target + (change + pull) * decay;
    if ((target - current > 0) == (result > target)) {  // past the target: stop there
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

RectTransform& ScrollView::View() const {
    return viewport ? *viewport : RectTransform::Of(Owner());
}

ScrollView::Extent ScrollView::Measure() const {
    RectTransform& view = View();
    Extent extent{.view = view.GetRect()};
    const Rect inner = content->GetRect();
    const Mat4 toView = glm::inverse(view.Owner().WorldMatrix()) * content->Owner().WorldMatrix();
    const Vec2 a = toView * Vec4(inner.Min(), 0, 1);
    const Vec2 b = toView * Vec4(inner.Max(), 0, 1);
    Vec2 min = glm::min(a, b), max = glm::max(a, b);
    const Vec2 excess = extent.view.size - (max - min);
    // Pads a small content around its pivot: 60 high in a view of 100, with the pivot at the top,
    // it gains 40 below and nothing above. The room to scroll is then zero, not negative.
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            min[axis] -= excess[axis] * content->Pivot()[axis];
            max[axis] += excess[axis] * (1 - content->Pivot()[axis]);
        }
    extent.content = Rect::FromCorners(min, max);
    return extent;
}

// Returns the way back, not the way out: a content top at 90 under a view top of 100 gives +10.
// The delta lets a caller test a move before making it. An axis that may not scroll gives 0.
Vec2 ScrollView::Overshoot(const Extent& extent, Vec2 delta) const {
    Vec2 offset(0);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Vec2 min = extent.content.Min() + delta, max = extent.content.Max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        if (axis == 1 && max.y < extent.view.Max().y)  // the top stays at the top first
            offset.y = extent.view.Max().y - max.y;
        else if (min[axis] > extent.view.Min()[axis])
            offset[axis] = extent.view.Min()[axis] - min[axis];
        else if (max[axis] < extent.view.Max()[axis])
            offset[axis] = extent.view.Max()[axis] - max[axis];
        // The two rectangles are measured through their transforms, so a content that fits exactly can miss by a
        // rounding error; moving it by that much every frame would never settle, and rebuild its canvas each time.
        if (std::abs(offset[axis]) < SettledOffset)
            offset[axis] = 0;
    }
    return offset;
}

Vec2 ScrollView::NormalizedPosition() {
    const Extent extent = Measure();
    Vec2 position(0);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = extent.content.size[axis] - extent.view.size[axis];
        // A content from -200 to 100 behind a view from 0 to 100 has a room of 200 and gives 200 /
        // 200 = 1. Without room there is nothing to divide by, and the answer is one of the two
        // ends.
        position[axis] = room > 1e-4f ? (extent.view.Min()[axis] - extent.content.Min()[axis]) / room
                                      : (extent.view.Min()[axis] > extent.content.Min()[axis] ? 1.f : 0.f);
    }
    return position;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollView::SetNormalized(Vec2 position, bool notify) {
    if (!content)
        return;
    Layout::ForceRebuild(*content);  // a content that has just been filled must be measured as it is now
    const Extent extent = Measure();
    Vec2 moved = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = extent.content.size[axis] - extent.view.size[axis];
        const float wantedMin = extent.view.Min()[axis] - position[axis] * room;
        moved[axis] += wantedMin - extent.content.Min()[axis];
    }
    MoveContent(moved);
    // Leftover speed would carry the content off the position just set, and a stale
    // previousPosition would make the jump count as speed during a drag.
    velocity = Vec2(0);
    previousPosition = content->AnchoredPosition();
    const Vec2 now = NormalizedPosition();
    // Changed is not raised here. Unless the position is recorded as reported, the next
    // OnLateUpdate finds the difference and raises it.
    if (!notify)
        reported = now;
    ShowOnScrollbars();
}

void ScrollView::MoveContent(Vec2 anchoredPosition) {
    Vec2 place = content->AnchoredPosition();
    if (horizontal)
        place.x = anchoredPosition.x;
    if (vertical)
        place.y = anchoredPosition.y;
    content->SetAnchoredPosition(place);
}

void ScrollView::ListenToScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* const bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
        Ref<Scrollbar>& heard = listenedTo[axis];
        if (heard == bar)
            continue;
        if (heard)
            heard->Changed.RemoveAllOf(*this);
        heard = bar;
        if (bar)
            bar->Changed.Add(this, [this, axis](float value) { FromScrollbar(axis, value); });
    }
}

void ScrollView::OnEnable() {
    velocity = Vec2(0);
    if (content)
        previousPosition = content->AnchoredPosition();
}

// The scrollbar is updated in turn by ShowOnScrollbars, but through SetValueWithoutNotify, so the
// two do not keep calling each other.
void ScrollView::FromScrollbar(int axis, float value) {
    Vec2 position = NormalizedPosition();
    position[axis] = value;
    SetNormalizedPosition(position);
}

void ScrollView::OnInitializeDrag(PointerEvent&) {
    velocity = Vec2(0);
}

// OnDrag works from these two starting points rather than from the previous event, so the rubber
// stretch does not pile up. A pointer that has no place on the view starts no drag.
void ScrollView::OnBeginDrag(PointerEvent& event) {
    const std::optional<Vec2> local = View().ScreenToLocal(event.position, event.camera);
    if (!local)
        return;
    dragging = true;
    pointerStart = *local;
    contentStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    const std::optional<Vec2> local = View().ScreenToLocal(event.position, event.camera);
    if (!dragging || !local)
        return;
    Vec2 position = contentStart + (*local - pointerStart);
    const Extent extent = Measure();
    // The offset leads back to the end that was passed. Adding it puts the content there, and
    // Elastic then lets part of the excess show again: pulled 100 too far in a view of 550, it
    // stands 50 past the end.
    const Vec2 offset = Overshoot(extent, position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0)
                position[axis] -= Rubber(offset[axis], extent.view.size[axis]);
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    Vec2 delta(0, -event.scroll * scrollSensitivity);  // turned away from the player, the wheel shows what is above
    if (horizontal && !vertical)
        delta = Vec2(-delta.y, 0);
    Vec2 position = content->AnchoredPosition() + delta;
    if (movementType == MovementType::Clamped)
        position += Overshoot(Measure(), position - content->AnchoredPosition());
    MoveContent(position);
    velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    ListenToScrollbars();
    // A frame without time would divide by zero where the drag's speed is measured.
    if (seconds <= 0 || !content)
        return;
    const Extent extent = Measure();
    const Vec2 offset = Overshoot(extent, Vec2(0));
    const Vec2 current = content->AnchoredPosition();
    if (!dragging && (offset != Vec2(0) || velocity != Vec2(0))) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, elasticity, seconds);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the loss independent of the frame rate: at 0.135, a speed of
                // 1000 is down to 135 after a second.
                velocity[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity[axis]) < 1)
                    velocity[axis] = 0;
                position[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0;
            }
        }
        // The extent was measured before the move, so the planned move goes in as the delta.
        if (movementType == MovementType::Clamped)
            position += Overshoot(extent, position - current);
        MoveContent(position);
    }
    // Blends in the speed really moved, which evens out jerky input: a frame of 1/60 s counts for
    // a sixth, one of 0.1 s or longer replaces the old speed. This is what glides on after
    // release.
    if (dragging && inertia)
        velocity =
            glm::mix(velocity, (content->AnchoredPosition() - previousPosition) / seconds, std::min(seconds * 10, 1.f));
    previousPosition = content->AnchoredPosition();

    const Vec2 now = NormalizedPosition();
    if (reported != now) {
        reported = now;
        ShowOnScrollbars();
        Changed.Raise(now);
    }
}

void ScrollView::ShowOnScrollbars() {
    const Extent extent = Measure();
    const Vec2 position = NormalizedPosition();
    const auto show = [&](Scrollbar* bar, int axis) {
        if (!bar)
            return;
        bar->SetSize(extent.content.size[axis] > 0 ? extent.view.size[axis] / extent.content.size[axis] : 1);
        bar->SetValueWithoutNotify(position[axis]);
    };
    show(horizontalScrollbar.Get(), 0);
    show(verticalScrollbar.Get(), 1);
}

}  // namespace Platform
