/// What a finger does to the UI, or to a 3D collider, as the components under it hear of it. A component implements
/// the handlers it cares for; the event system looks for each one from the node that was hit upwards, so a button's
/// label passes its taps on to the button.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"

namespace Platform {

class Camera;
class Component;
class Node;

struct PointerEvent {
    /// That of the touch.
    int pointerId = 0;
    Vec2 position{};
    /// Since the last frame.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// For turning screen points into a node's space: the camera of what was pressed, null for the overlay.
    Camera* camera = nullptr;
    /// Where in the world the press landed.
    Vec3 worldPosition{};
    /// The node that the ray hit first, now.
    Ref<Node> hovered;
    /// What took the press, and what takes the drag.
    Ref<Component> pressed;
    Ref<Component> dragged;
    bool isDragging = false;
    /// Whether letting go would still click: the finger has not dragged.
    bool eligibleForClick = false;
    /// The wheel's notches, for `IScrollHandler`.
    float scroll = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Goes to what took the press, wherever the finger is let go.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

/// Let go over what was pressed, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

/// The finger has left it, or has been lifted from it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

/// A drag starts once the finger has moved `EventSystem::dragThreshold` pixels from where it pressed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// At the press, before the drag may start: a scroll view stops gliding here.
    virtual void OnInitializeDrag([[maybe_unused]] PointerEvent& event) {}
    virtual void OnBeginDrag([[maybe_unused]] PointerEvent& event) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag([[maybe_unused]] PointerEvent& event) {}
};

/// The wheel turned over it.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// What the event system has selected, such as a text input being typed into, hears when that ends.
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace Platform
