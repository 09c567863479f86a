/*
 * Re-anchors its rectangle to the screen's safe area when enabled, and again whenever the screen
 * then reports a change.
 */
#include "platform/ui/SafeArea.h"

#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

DEFINE_COMPONENT(SafeArea)

void SafeArea::Apply() {
    const Screen& screen = Screen::Current();
    const Vec2 size(screen.Size());
    const Rect safe = screen.SafeArea();
    RectTransform& rect = RectTransform::Of(Owner());
    // Anchors are shares of the screen: a safe height from 100 to 1900 of 2000 gives 0.05 and
    // 0.95.
    rect.SetAnchors(safe.Min() / size, safe.Max() / size);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void SafeArea::OnEnable() {
    Screen::Current().Changed.Add(this, &SafeArea::Apply);
    Apply();
}

void SafeArea::OnDisable() {
    Screen::Current().Changed.Remove(this, &SafeArea::Apply);
}

}  // namespace Platform
