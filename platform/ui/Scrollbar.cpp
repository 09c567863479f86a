/*
 * Places a handle on its track through anchors, from a value and a size that are both shares from
 * 0 to 1. Setters and drags clamp and store first, then ShowValue redraws, and Changed is raised
 * only when the value differs and the caller wants it.
 */
#include "platform/ui/Scrollbar.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

DEFINE_COMPONENT(Scrollbar)

void Scrollbar::SetSize(float share) {
    share = std::clamp(share, 0.f, 1.f);
    if (std::exchange(size, share) != share)
        ShowValue();
}

void Scrollbar::OnCreate() {
    Selectable::OnCreate();
    ShowValue();
}

void Scrollbar::Set(float share, bool notify) {
    share = std::clamp(share, 0.f, 1.f);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. A single step would divide by zero, so it
    // counts as none.
    if (numberOfSteps > 1)
        share = std::round(share * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    if (share == value)
        return;
    value = share;
    ShowValue();
    if (notify)
        Changed.Raise(value);
}

void Scrollbar::ShowValue() {
    RectTransform* const handle = handleRect.Get();
    if (!handle)
        return;
    const int axis = Axis();
    // The handle's start travels only over what its size leaves free: size 0.25 and value 0.5 span
    // 0.375 to 0.625.
    const float start = (Reversed() ? 1 - value : value) * (1 - size);
    Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[axis] = start;
    max[axis] = start + size;
    min[1 - axis] = 0;
    max[1 - axis] = 1;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEvent& event) {
    dragStartValue = value;
    dragStartPoint = event.position;
}

void Scrollbar::OnDrag(PointerEvent& event) {
    RectTransform* const track = handleRect ? handleRect->ParentTransform() : nullptr;
    if (!IsInteractable() || !track)
        return;
    const std::optional<Vec2> from = track->ScreenToLocal(dragStartPoint, event.camera);
    const std::optional<Vec2> to = track->ScreenToLocal(event.position, event.camera);
    const float room = track->Size()[Axis()] * (1 - size);
    if (!from || !to || room <= 0)
        return;
    // Measured from the start of the drag, so small moves add up even when steps round the value.
    const float moved = ((*to)[Axis()] - (*from)[Axis()]) / room;
    SetValue(dragStartValue + (Reversed() ? -moved : moved));
}

}  // namespace Platform
