/// A viewport onto a larger content, which a finger drags and flicks and the wheel turns. The normalised position
/// runs from 0 to 1 each way: x from the left end, y from the bottom, so that 1 is the top. With `Elastic` movement
/// the content can be pulled past its ends, harder the farther, and springs back when let go.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {

class RectTransform;
class Scrollbar;

ENUM(MovementType, Unrestricted = 0, Elastic = 1, Clamped = 2);

class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position) { SetNormalized(position, true); }
    void SetNormalizedPositionWithoutNotify(Vec2 position) { SetNormalized(position, false); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);

    void StopMovement() { velocity = Vec2(0); }

    void OnInitializeDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    /// With the normalised position.
    Signal<Vec2> Changed;

    Ref<RectTransform> content;
    /// Its own rectangle when unset.
    OptionalRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Roughly how many seconds an overstretched content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// What share of its speed a flick keeps after a second.
    float decelerationRate = 0.135f;
    /// Canvas units per notch of the wheel.
    float scrollSensitivity = 40;
    OptionalRef<Scrollbar> horizontalScrollbar;
    OptionalRef<Scrollbar> verticalScrollbar;

private:
    struct Extent {
        Rect view;
        Rect content;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    RectTransform& View() const;
    /// Both rectangles in the viewport's space; a content smaller than the view counts as the view's size.
    Extent Measure() const;
    /// How far the content would have to move, once moved by `delta`, to be back within its ends.
    /// How far the content must stand outside the view, in the view's units, before it is pulled back.
    static constexpr float SettledOffset = 0.01f;
    Vec2 Overshoot(const Extent& extent, Vec2 delta) const;
    void MoveContent(Vec2 anchoredPosition);
    void SetNormalized(Vec2 position, bool notify);
    void ShowOnScrollbars();
    /// Follows changes of `horizontalScrollbar` and `verticalScrollbar`.
    void ListenToScrollbars();
    void FromScrollbar(int axis, float value);

    COMPONENT(ScrollView, Component, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
              decelerationRate, scrollSensitivity, horizontalScrollbar, verticalScrollbar)

    Vec2 velocity{};
    Vec2 previousPosition{};
    Vec2 pointerStart{};
    Vec2 contentStart{};
    std::optional<Vec2> reported;
    std::array<Ref<Scrollbar>, 2> listenedTo;
    bool dragging = false;
};

}  // namespace Platform
