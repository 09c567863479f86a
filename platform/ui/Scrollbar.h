/// A handle that shows which part of a longer content is in view, and moves it when dragged.
#pragma once

#include "platform/base/Signal.h"
#include "platform/ui/Slider.h"

namespace Platform {

class Scrollbar : public Selectable, public IDragHandler {
public:
    /// From 0 at the start to 1 at the end; for `BottomToTop`, 1 is the top.
    float Value() const { return value; }
    void SetValue(float share) { Set(share, true); }
    void SetValueWithoutNotify(float share) { Set(share, false); }
    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    Signal<float> Changed;

    OptionalRef<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::BottomToTop;
    /// 0 lets it stop anywhere; otherwise only at so many evenly spaced places.
    int numberOfSteps = 0;

private:
    void OnCreate() override;
    void Set(float share, bool notify);
    void ShowValue();
    int Axis() const { return AxisOf(direction); }
    bool Reversed() const { return IsReversed(direction); }

    float value = 0;
    float size = 0.2f;
    COMPONENT(Scrollbar, Selectable, handleRect, direction, numberOfSteps, value, size)

    float dragStartValue = 0;
    Vec2 dragStartPoint{};
};

}  // namespace Platform
