#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <tuple>

namespace Platform {

DEFINE_COMPONENT(GraphicRaycaster)
DEFINE_COMPONENT(PhysicsRaycaster)

namespace {

template <class T, class... Args>
void Send(const Ref<Component>& target, void (T::*handler)(Args...), PointerEvent& event) {
    if (T* const receiver = target.As<T>(); receiver && target->IsActiveAndEnabled())
        Log::Guard([&] { (receiver->*handler)(event); });
}

/// Whether the masks between the graphic and its canvas let the point through.
bool WithinMasks(const Node& node, const Node& canvas, Vec2 screenPoint, const Camera* camera) {
    for (const Node* place = &node; place && place != canvas.Parent(); place = place->Parent()) {
        if (!EnabledExactOn<RectMask>(*place) && !EnabledExactOn<Mask>(*place))
            continue;
        const RectTransform* const rect = ExactOn<RectTransform>(*place);
        const std::optional<Vec2> local = rect ? rect->ScreenToLocal(screenPoint, camera) : std::nullopt;
        if (!local || !rect->Contains(*local))
            return false;
    }
    return true;
}

/// Where in its own space a touch at the point falls on the graphic, a raycast target that is live below the
/// raycaster on `canvas`, if it falls within the graphic and its masks. Whether its canvas groups let it take the
/// touch is the caller's to ask.
std::optional<Vec2> TouchOn(const Graphic& graphic, const Node& canvas, Vec2 screenPoint, const Camera* camera) {
    const std::optional<Vec2> local = graphic.Rect().ScreenToLocal(screenPoint, camera);
    if (!local || !graphic.IsHitAt(*local) ||
        (graphic.IsMaskable() && !WithinMasks(graphic.Owner(), canvas, screenPoint, camera)))
        return std::nullopt;
    return local;
}

}  // namespace

Component* PressTarget(const Node* node) {
    Component* const down = HandlerAbove<IPointerDownHandler>(node);
    return down ? down : HandlerAbove<IPointerClickHandler>(node);
}

void Raycaster::OnEnable() {
    std::vector<Raycaster*>& all = EventSystem::Current().raycasters;
    if (std::ranges::find(all, this) == all.end())
        all.push_back(this);
}

void Raycaster::OnDisable() {
    std::erase(EventSystem::Current().raycasters, this);
}

void GraphicRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    Canvas* const canvas = Owner().Get<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled())
        return;
    Camera* const camera = canvas->EventCamera();
    if (camera && !camera->PixelRect().Contains(screenPoint))
        return;
    Canvas& drawing = canvas->Drawing();
    // What appeared since the last layout, such as a menu opened late in the frame, takes this touch already.
    drawing.Refresh();
    const std::span<const Ref<Graphic>> graphics = drawing.Graphics();
    for (size_t i = graphics.size(); i-- > 0;) {
        if (!graphics[i])
            continue;
        Graphic& graphic = *graphics[i];
        Node& node = graphic.Owner();
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || !node.IsAtOrBelow(Owner()))
            continue;
        const std::optional<Vec2> local = TouchOn(graphic, Owner(), screenPoint, camera);
        if (!local || !CanvasGroup::At(node).blocksRaycasts)
            continue;
        const Vec3 world = node.ToWorld(Vec3(*local, 0));
        const float distance = camera ? glm::dot(world - camera->Owner().Position(), camera->Owner().Forward()) : 0;
        hits.push_back({.node = &node,
                        .graphic = &graphic,
                        .camera = camera,
                        .worldPosition = world,
                        .rank = {camera ? 0 : 1, camera ? camera->order : 0, drawing.sortingOrder, -distance}});
        return;
    }
}

void GraphicRaycaster::Cover(std::span<CoverProbe> probes) {
    Canvas* const canvas = Owner().Get<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled())
        return;
    Camera* const camera = canvas->EventCamera();
    const std::optional<Rect> seen = camera ? std::optional(camera->PixelRect()) : std::nullopt;
    Canvas& drawing = canvas->Drawing();
    drawing.Refresh();
    for (const Ref<Graphic>& each : drawing.Graphics()) {
        if (!each)
            continue;
        const Graphic& graphic = *each;
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled() || !graphic.Owner().IsAtOrBelow(Owner()))
            continue;
        const std::optional<Rect> bounds = graphic.Rect().ScreenBounds(graphic.HitArea(), camera);
        // The canvas groups are the same for every point, so they are asked once, when a point falls within the
        // bounds: a hidden window over the whole screen then costs no raycast.
        std::optional<bool> blocks;
        for (CoverProbe& probe : probes) {
            if (probe.covered || (seen && !seen->Contains(probe.screenPoint)) ||
                (bounds && !bounds->Contains(probe.screenPoint)))
                continue;
            if (!blocks)
                blocks = CanvasGroup::At(graphic.Owner()).blocksRaycasts;
            if (!*blocks)
                break;
            if (TouchOn(graphic, Owner(), probe.screenPoint, camera))
                probe.covered = true;
        }
    }
}

void PhysicsRaycaster::Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    Camera* const camera = Owner().Get<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint))
        return;
    const Ray ray = camera->ScreenRay(screenPoint);
    const std::optional<RayHit> hit = Physics::Raycast(ray, camera->farClip, eventMask & camera->cullingMask);
    if (!hit)
        return;
    hits.push_back({.node = &hit->collider->Owner(),
                    .collider = hit->collider,
                    .camera = camera,
                    .worldPosition = hit->point,
                    .rank = {0, camera->order, 0, -hit->distance}});
}

EventSystem& EventSystem::Current() {
    return Stage::Current().Get<EventSystem>();
}

EventSystem::EventSystem() {
    Input::Current();  // so that the touches of the frame are there before this runs
    Stage::Current().During(Phase::Input).Add(this, &EventSystem::Process);
}

std::span<const PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    hits.clear();
    for (size_t i = 0; i < raycasters.size(); ++i)
        Log::Guard([&] { raycasters[i]->Raycast(screenPoint, hits); });
    // Highest rank first, and among equals in the raycasters' order. The hits under one point are few, so they are
    // sorted in place: a stable sort of the library takes a buffer from the heap at each call, and this runs at every
    // frame that a pointer moves.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = i; j > 0 && hits[j - 1].rank < hits[j].rank; --j)
            std::swap(hits[j - 1], hits[j]);
    return hits;
}

bool EventSystem::IsUiAbove(Vec2 screenPoint, Canvas& below) {
    CoverProbe probe{.screenPoint = screenPoint};
    FindUiAbove(std::span(&probe, 1), below);
    return probe.covered;
}

void EventSystem::FindUiAbove(std::span<CoverProbe> probes, Canvas& below) {
    // As the hits rank: overlay canvases above those that a camera shows, then by the camera's order and the
    // drawing canvas's own.
    const auto layer = [](Canvas& canvas) {
        const Camera* const camera = canvas.EventCamera();
        return std::tuple(camera ? 0 : 1, camera ? camera->order : 0, canvas.Drawing().sortingOrder);
    };
    const auto floor = layer(below);
    for (CoverProbe& probe : probes)
        probe.covered = false;
    const auto open = [&] { return std::ranges::any_of(probes, [](const CoverProbe& p) { return !p.covered; }); };
    for (size_t i = 0; i < raycasters.size() && open(); ++i)
        if (auto* const graphics = dynamic_cast<GraphicRaycaster*>(raycasters[i]))
            if (Canvas* const canvas = graphics->Owner().Get<Canvas>(); canvas && layer(*canvas) > floor)
                Log::Guard([&] { graphics->Cover(probes); });
}

const PointerHit* EventSystem::TopAt(Vec2 screenPoint) {
    const std::span<const PointerHit> found = RaycastAll(screenPoint);
    return found.empty() ? nullptr : &found.front();
}

bool EventSystem::IsPointerOverUi(int touchId) {
    if (touchId >= 0) {
        const auto pointer = std::ranges::find(pointers, touchId, [](const Pointer& p) { return p.event.pointerId; });
        return pointer != pointers.end() && pointer->overUi;
    }
    if (std::ranges::any_of(pointers, &Pointer::overUi))
        return true;
    const PointerHit* const top = TopAt(Input::Current().PointerPosition());
    return top && top->IsUi();
}

void EventSystem::SetSelected(Component* component) {
    if (selected == component)
        return;
    const Ref<Component> previous = std::exchange(selected, component);
    if (auto* const handler = previous.As<IDeselectHandler>())
        Log::Guard([&] { handler->OnDeselect(); });
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    const auto found = std::ranges::find(pointers, id, [](const Pointer& p) { return p.event.pointerId; });
    if (found != pointers.end())
        return *found;
    Pointer& added = pointers.emplace_back();
    added.event.pointerId = id;
    return added;
}

void EventSystem::Process() {
    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        if (touch.simulated)
            continue;
        Pointer& pointer = PointerFor(touch.id);
        const PointerHit* const hit = TopAt(touch.position);
        pointer.event.delta = touch.phase == TouchPhase::Began ? Vec2(0) : touch.delta;
        pointer.event.position = touch.position;
        pointer.overUi = hit && hit->IsUi();
        switch (touch.phase) {
        case TouchPhase::Began: Press(pointer, hit); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: Move(pointer, hit); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: Release(pointer, hit, touch.phase == TouchPhase::Canceled); break;
        }
    }
    std::erase_if(pointers, [&](const Pointer& pointer) {
        return std::ranges::none_of(input.Touches(), [&](const Touch& touch) {
            return touch.id == pointer.event.pointerId && !touch.IsOver();
        });
    });
    if (input.Wheel() != 0)
        Scroll(input.Wheel());
}

void EventSystem::Press(Pointer& pointer, const PointerHit* hit) {
    PointerEvent& event = pointer.event;
    Node* const node = hit ? hit->node : nullptr;
    event = {.pointerId = event.pointerId, .position = event.position, .pressPosition = event.position};
    event.camera = hit ? hit->camera : nullptr;
    event.worldPosition = hit ? hit->worldPosition : Vec3(0);
    event.eligibleForClick = true;

    if (Component* const current = selected.Get(); current && (!node || !node->IsAtOrBelow(current->Owner())))
        SetSelected(nullptr);
    Hover(pointer, node);

    event.pressed = PressTarget(node);
    Send(event.pressed, &IPointerDownHandler::OnPointerDown, event);
    event.dragged = HandlerAbove<IDragHandler>(node);
    Send(event.dragged, &IDragHandler::OnInitializeDrag, event);
}

void EventSystem::Move(Pointer& pointer, const PointerHit* hit) {
    PointerEvent& event = pointer.event;
    Hover(pointer, hit ? hit->node : nullptr);
    if (!event.dragged)
        return;
    if (!event.isDragging && glm::length(event.position - event.pressPosition) >= dragThreshold) {
        event.isDragging = true;
        event.eligibleForClick = false;
        Send(event.dragged, &IDragHandler::OnBeginDrag, event);
        // What was pressed, if not the dragged thing itself, lets go: a button in a scroll view rises again.
        if (event.pressed != event.dragged) {
            Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
            event.pressed = nullptr;
        }
    }
    if (event.isDragging && event.delta != Vec2(0))
        Send(event.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, const PointerHit* hit, bool canceled) {
    PointerEvent& event = pointer.event;
    Node* const node = hit ? hit->node : nullptr;
    Send(event.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (!canceled && event.eligibleForClick && event.pressed &&
        HandlerAbove<IPointerClickHandler>(node) == event.pressed.Get())
        Send(event.pressed, &IPointerClickHandler::OnPointerClick, event);
    if (event.isDragging)
        Send(event.dragged, &IDragHandler::OnEndDrag, event);
    event.pressed = nullptr;
    event.dragged = nullptr;
    event.isDragging = false;
    Hover(pointer, nullptr);
}

void EventSystem::Hover(Pointer& pointer, Node* node) {
    PointerEvent& event = pointer.event;
    if (event.hovered == node)
        return;
    const Ref<Component> left = HandlerAbove<IPointerExitHandler>(event.hovered.Get());
    event.hovered = node;
    Send(left, &IPointerExitHandler::OnPointerExit, event);
    Send(Ref<Component>(HandlerAbove<IPointerEnterHandler>(node)), &IPointerEnterHandler::OnPointerEnter, event);
}

void EventSystem::Scroll(float notches) {
    const Vec2 place = Input::Current().PointerPosition();
    const PointerHit* const hit = TopAt(place);
    PointerEvent event{.pointerId = -1, .position = place, .camera = hit ? hit->camera : nullptr, .scroll = notches};
    Send(Ref<Component>(HandlerAbove<IScrollHandler>(hit ? hit->node : nullptr)), &IScrollHandler::OnScroll, event);
}

}  // namespace Platform
