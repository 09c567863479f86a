/// Turns the touches of each frame into pointer events on what lies under them, in the input phase: the topmost of
/// the canvases' graphics and the cameras' colliders that the raycasters find. Touches that the mouse plays for a pinch
/// or a turn press nothing.
#pragma once

#include "platform/base/Lifetime.h"
#include "platform/render/View.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

#include <span>
#include <vector>

namespace Platform {

class Camera;
class Canvas;
class Collider;
class Graphic;

/// What a ray from a screen point hits.
struct PointerHit {
    Node* node = nullptr;
    /// Null for a collider.
    Graphic* graphic = nullptr;
    Collider* collider = nullptr;
    /// Null for the overlay.
    Camera* camera = nullptr;
    Vec3 worldPosition{};
    /// The higher, the nearer the player: overlay canvases above all, then by camera, canvas order and distance.
    std::tuple<int, int, int, float> rank{};
    bool IsUi() const { return graphic != nullptr; }
};

/// A screen point asked about at once with others: whether UI covers it.
struct CoverProbe {
    Vec2 screenPoint{};
    bool covered = false;
};

/// Finds what lies under a screen point, for one canvas or one camera.
class Raycaster : public Component {
public:
    /// Adds the topmost hit, if there is one.
    virtual void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    COMPONENT(Raycaster, Component)
};

/// On a canvas: its graphics that are raycast targets, within their masks, where their canvas groups block rays.
class GraphicRaycaster : public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;
    /// Marks the probes that a graphic here would take a touch at, as `Raycast` finds one: each graphic's bounds on
    /// the screen are worked out once, and only the probes within them are raycast.
    void Cover(std::span<CoverProbe> probes);

private:
    COMPONENT(GraphicRaycaster, Raycaster)
};

/// On a camera: the nearest collider on the layers of `eventMask` that the camera shows.
class PhysicsRaycaster : public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) override;

    LayerMask eventMask = allLayers;

private:
    COMPONENT(PhysicsRaycaster, Raycaster, eventMask)
};

/// The first live component at or above `node` that handles `T`, or null: the one that a press there reaches.
template <class T>
Component* HandlerAbove(const Node* node) {
    for (; node; node = node->Parent())
        for (const std::unique_ptr<Component>& component : node->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<T*>(component.get()))
                return component.get();
    return nullptr;
}

/// What a press on the node goes to, or null: the nearest handler of presses at or above it, else the nearest handler
/// of clicks. The event system presses it; asked beforehand, it tells what a tap there would reach.
Component* PressTarget(const Node* node);

class EventSystem : public Tracked {
public:
    static EventSystem& Current();

    EventSystem();

    /// Whether the touch with that id, or else any touch or the mouse pointer, is over a graphic.
    bool IsPointerOverUi(int touchId = -1);
    /// All that the raycasters find at the point, topmost first.
    std::span<const PointerHit> RaycastAll(Vec2 screenPoint);
    /// Whether a graphic that takes touches lies at the point on a canvas drawn above `below`, as the UI over a map
    /// covers what is drawn on it. Only the canvases above are searched.
    bool IsUiAbove(Vec2 screenPoint, Canvas& below);
    /// The same for many points at once, each probe told whether it is covered: a graphic far from all of them costs
    /// no more than its bounds.
    void FindUiAbove(std::span<CoverProbe> probes, Canvas& below);

    /// What is being typed into; it hears `OnDeselect` when a press lands elsewhere.
    Component* Selected() const { return selected.Get(); }
    void SetSelected(Component* component);

    /// How many pixels a finger moves before a press becomes a drag.
    float dragThreshold = 10;

private:
    friend class Raycaster;

    struct Pointer {
        PointerEvent event;
        bool overUi = false;
    };

    void Process();
    Pointer& PointerFor(int id);
    const PointerHit* TopAt(Vec2 screenPoint);
    void Press(Pointer& pointer, const PointerHit* hit);
    void Move(Pointer& pointer, const PointerHit* hit);
    void Release(Pointer& pointer, const PointerHit* hit, bool canceled);
    void Hover(Pointer& pointer, Node* node);
    void Scroll(float notches);

    std::vector<Raycaster*> raycasters;
    std::vector<Pointer> pointers;
    std::vector<PointerHit> hits;
    Ref<Component> selected;
};

}  // namespace Platform
