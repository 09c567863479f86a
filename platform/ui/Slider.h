/// A value between two ends that a finger sets by pressing and dragging along the slider. The fill stretches from the
/// start to the value and the handle stands at the value, both within their parents' rectangles.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Signal.h"
#include "platform/ui/Selectable.h"

namespace Platform {

class RectTransform;

ENUM(SliderDirection, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3);

/// 0 for x, 1 for y.
inline int AxisOf(SliderDirection direction) {
    return direction >= SliderDirection::BottomToTop ? 1 : 0;
}
inline bool IsReversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    void SetValue(float number) { Set(number, true); }
    void SetValueWithoutNotify(float number) { Set(number, false); }
    /// From 0 at the start to 1 at the end.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    Signal<float> Changed;

    OptionalRef<RectTransform> fillRect;
    OptionalRef<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

private:
    void OnCreate() override;
    void Set(float number, bool notify);
    void ShowValue();
    void FollowPointer(const PointerEvent& event);
    int Axis() const { return AxisOf(direction); }
    bool Reversed() const { return IsReversed(direction); }

    float value = 0;
    COMPONENT(Slider, Selectable, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value)
};

}  // namespace Platform
