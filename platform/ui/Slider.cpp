/*
 * Turns a pointer position into a share of the track, the share into a number between the two
 * ends, and the number into anchors for fill and handle. Pressing and dragging both go through
 * FollowPointer and end in Set, which limits, rounds, redraws and notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

DEFINE_COMPONENT(Slider)

float Slider::NormalizedValue() const {
    // Also works when the ends run downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return maxValue == minValue ? 0 : std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(std::lerp(minValue, maxValue, std::clamp(share, 0.f, 1.f)));
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    ShowValue();
}

void Slider::Set(float number, bool notify) {
    // The ends may be given in either order, but std::clamp needs the lower one first.
    number = std::clamp(number, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        number = std::round(number);
    if (number == value)
        return;
    value = number;
    ShowValue();
    if (notify)
        Changed.Raise(value);
}

void Slider::ShowValue() {
    const int axis = Axis();
    const float share = NormalizedValue();
    if (RectTransform* const fill = fillRect.Get()) {
        // The fill grows from the start: a share of 0.3 spans 0 to 0.3, or 0.7 to 1 when reversed.
        Vec2 min(0), max(1);
        (Reversed() ? min[axis] : max[axis]) = Reversed() ? 1 - share : share;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* const handle = handleRect.Get()) {
        Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1 - share : share;
        handle->SetAnchors(min, max);
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        FollowPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable())
        FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    // The track is the parent of the handle, or of the fill: what they move within.
    RectTransform* const moving = handleRect ? handleRect.Get() : fillRect.Get();
    RectTransform* const track = moving ? moving->ParentTransform() : &RectTransform::Of(Owner());
    if (!track)
        return;
    const std::optional<Vec2> local = track->ScreenToLocal(event.position, event.camera);
    const Rect area = track->GetRect();
    if (!local || area.size[Axis()] <= 0)
        return;
    // On a track from -100 with a length of 200, a pointer at 50 gives 150 / 200 = 0.75, and 0.25
    // when reversed.
    const float share = std::clamp(((*local)[Axis()] - area.position[Axis()]) / area.size[Axis()], 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1 - share : share);
}

}  // namespace Platform
