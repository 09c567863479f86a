/*
 * Keeps two flags, pressed and inside, from the pointer events, and has ShowState turn them into a
 * tint and an offset after each change. Leaving with the finger down clears only inside, so coming
 * back shows the press again.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::At(Owner()).interactable;
}

void Selectable::SetInteractable(bool state) {
    if (std::exchange(interactable, state) == state)
        return;
    // Otherwise the old press could show again once it is made interactable.
    if (!state)
        pressed = false;
    ShowState();
}

void Selectable::OnCreate() {
    if (!targetGraphic)
        targetGraphic = Owner().Get<Graphic>();
}

void Selectable::OnDisable() {
    pressed = inside = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEvent&) {
    pressed = IsInteractable();
    inside = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    pressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(PointerEvent&) {
    inside = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEvent&) {
    inside = false;
    ShowState();
}

void Selectable::ShowState() {
    Graphic* const target = targetGraphic.Get();
    if (!target)
        return;
    const bool down = IsPressed() && IsActiveAndEnabled();
    target->SetTint(!IsInteractable() ? disabledTint : down ? pressedTint : normalTint);
    const float depth = down ? sinkDepth : 0;
    if (depth != sunk) {
        RectTransform& rect = target->Rect();
        // Moves by the difference, not to a fixed place, so a position set elsewhere is kept: at
        // depth 6, pressing adds -6 and releasing +6.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, sunk - depth));
        sunk = depth;
    }
}

}  // namespace Platform
