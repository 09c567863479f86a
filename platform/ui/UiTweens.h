/// Tweens of the UI's own values. Each tween belongs to the component it changes, so `Tweens::Kill(component)` stops
/// it, and it stops by itself when the component dies.
///
///     co_await Tweens::FadeTo(group, 0, 0.2f);
#pragma once

#include "platform/motion/Tweens.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;

namespace Tweens {

Tween MoveAnchored(RectTransform& rect, Vec2 anchoredPosition, float seconds);
Tween SizeTo(RectTransform& rect, Vec2 sizeDelta, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FillTo(Image& image, float amount, float seconds);
Tween ScrollTo(ScrollView& view, Vec2 normalizedPosition, float seconds);

}  // namespace Tweens
}  // namespace Platform
