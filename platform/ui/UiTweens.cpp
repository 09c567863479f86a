/*
 * Registers values of UI components under names that clips can drive, and builds tweens that move
 * such values from code. Each tween function passes `Of` the component, a getter and setter for
 * the value, the target and the length in seconds. No start value is passed, so the getter is the
 * one source of it here. The scroll position and a graphic's alpha have a tween but no clip
 * property of their own in this list.
 */
#include "platform/ui/UiTweens.h"

#include "platform/motion/Animatable.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace Platform {

// What clips can drive.
DEFINE_ANIMATED_PROPERTY(RectTransform, "anchoredPosition", &RectTransform::AnchoredPosition,
                         &RectTransform::SetAnchoredPosition)
DEFINE_ANIMATED_PROPERTY(RectTransform, "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
DEFINE_ANIMATED_PROPERTY(Graphic, "color", &Graphic::GetColor, &Graphic::SetColor)
DEFINE_ANIMATED_PROPERTY(CanvasGroup, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
DEFINE_ANIMATED_PROPERTY(Image, "fillAmount", &Image::FillAmount, &Image::SetFillAmount)

namespace Tweens {

Tween MoveAnchored(RectTransform& rect, Vec2 anchoredPosition, float seconds) {
    return Of(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchoredPosition, seconds);
}

Tween SizeTo(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return Of(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
    return Of(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

// Goes through the alpha accessors, so a caller can fade a graphic without knowing its colour,
// which `ColorTo` would need in full.
Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
    return Of(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween FillTo(Image& image, float amount, float seconds) {
    return Of(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween ScrollTo(ScrollView& view, Vec2 normalizedPosition, float seconds) {
    return Of(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, normalizedPosition, seconds);
}

}  // namespace Tweens
}  // namespace Platform
