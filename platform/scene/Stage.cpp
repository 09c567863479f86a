/*
 * Owns the systems of the one running stage and leads them through each frame in a fixed order. A
 * system sits in `systems`, which records the order of making, and in `slots`, where the number of
 * its type finds it. `RunFrame` moves the clock first, then alternates phase signals with the work
 * of scenes, components and routines, and frees destroyed objects after the last hooks.
 */
#include "platform/scene/Stage.h"

#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scenes.h"

namespace Platform {
namespace {

Stage* current = nullptr;

}  // namespace

Stage::Stage() {
    if (current)
        throw std::logic_error("There is a stage already");
    // Set before the systems are made, so that their constructors can already reach the stage.
    current = this;
    Get<ComponentScheduler>();
    Get<RoutineScheduler>();
    Get<Scenes>();
}

Stage::~Stage() {
    Get<Scenes>().UnloadEverything();
    while (!systems.empty()) {
        auto [slot, system] = std::move(systems.back());
        // Popped before it is destroyed, so that a system first made by its destructor lands at
        // the back and this loop destroys that one too.
        systems.pop_back();
        system.reset();
        slots[slot] = nullptr;
    }
    FreeDestroyed();
    // Cleared last, since the destructors run above may still ask for `Current`.
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current)
        throw std::logic_error("There is no stage");
    return *current;
}

bool Stage::Exists() {
    return current != nullptr;
}

void Stage::RunFrame() {
    if (std::exchange(inFrame, true))
        throw std::logic_error("A frame cannot run inside another");
    auto& scenes = Get<Scenes>();
    auto& components = Get<ComponentScheduler>();
    auto& routines = Get<RoutineScheduler>();

    clock.Advance();
    During(Phase::Input).Raise();
    During(Phase::Loading).Raise();
    scenes.AdvanceOperations();
    scenes.Tick();
    components.Run(FrameHook::Update);
    routines.RunFrame();
    During(Phase::Motion).Raise();
    scenes.LateTick();
    components.Run(FrameHook::LateUpdate);
    During(Phase::Layout).Raise();
    During(Phase::Render).Raise();
    routines.RunEndOfFrame();
    components.Run(FrameHook::EndOfFrame);
    FreeDestroyed();
    inFrame = false;
}

void Stage::SetPaused(bool state) {
    if (std::exchange(paused, state) == state)
        return;
    Broadcast(&Component::OnApplicationPause, state);
    PauseChanged.Raise(state);
}

void Stage::SetFocused(bool state) {
    // `focused` starts out true, so a first `SetFocused(true)` tells nobody.
    if (std::exchange(focused, state) == state)
        return;
    Broadcast(&Component::OnApplicationFocus, state);
    FocusChanged.Raise(state);
}

void Stage::ReportLowMemory() {
    Broadcast(&Component::OnLowMemory);
    LowMemory.Raise();
}

void Stage::Quit() {
    if (std::exchange(hasQuit, true))
        return;
    Broadcast(&Component::OnApplicationQuit);
    Quitting.Raise();
}

void Stage::FreeDestroyed() {
    while (!graveyard.empty()) {
        const std::unique_ptr<SceneObject> last = std::move(graveyard.back());  // its destructor may bury more
        graveyard.pop_back();
    }
}

size_t Stage::NewSlot() {
    static size_t count = 0;
    return count++;
}

void Stage::ThrowMissing(std::string_view typeName) {
    throw std::logic_error(fmt::format("The stage has no {}", typeName));
}

void* Stage::Install(size_t slot, std::shared_ptr<void> system) {
    // With 3 places, slot 7 makes the list 8 long and leaves places 3 to 6 null; a lower slot
    // never shortens it.
    slots.resize(std::max(slots.size(), slot + 1));
    if (slots[slot])
        throw std::logic_error("The stage has that system already");
    return slots[slot] = systems.emplace_back(slot, std::move(system)).second.get();
}

template <class... Args>
void Stage::Broadcast(void (Component::*hook)(Args...), Args... args) {
    // The list is complete before the first hook runs, so activity is checked again just before
    // each call: an earlier hook may have switched the node off.
    for (Component* component : Get<Scenes>().FindAll<Component>())
        if (component->created && component->node->IsActive())
            Log::Guard([&] { (component->*hook)(args...); });
}

}  // namespace Platform
