/*
 * Keeps one list of components per frame hook and a queue of those not yet started. Going live
 * puts a component in the queue the first time and straight into the lists later; each `Run`
 * empties the queue, compacts its list and then calls the hook.
 */
#include "platform/scene/ComponentScheduler.h"

#include "platform/scene/ComponentType.h"

namespace Platform {

void ComponentScheduler::Add(Component& component) {
    if (component.started)
        Enlist(component);
    else
        waitingToStart.emplace_back(component);
}

void ComponentScheduler::Remove(Component& component) {
    for (size_t hook = 0; hook < frameHookCount; ++hook) {
        // The slot gives the entry directly, without a search. Nulling it instead of erasing
        // leaves the other slots valid until `CloseGaps` renumbers them.
        if (const int32_t slot = std::exchange(component.hookSlots[hook], -1); slot >= 0) {
            lists[hook].components[slot] = nullptr;
            lists[hook].hasGaps = true;
        }
    }
}

void ComponentScheduler::Run(FrameHook hook) {
    constexpr std::array methods{&Component::OnUpdate, &Component::OnLateUpdate, &Component::OnEndOfFrame};
    const auto index = static_cast<size_t>(hook);

    StartWaiting();
    CloseGaps(index);
    const std::vector<Component*>& components = lists[index].components;
    // The count is taken once, so what is enlisted during the pass waits for the next one.
    for (size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            Log::Guard([&] { (component->*methods[index])(); });
}

void ComponentScheduler::StartWaiting() {
    // The size is read afresh each time, so a component enabled by some `OnStart` is started in
    // this same pass.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Component* const component = waitingToStart[i].Get();
        // A component toggled before its start is queued twice, and `started` makes the second
        // entry do nothing. One that is not live is dropped, and `Add` queues it again later.
        if (!component || !component->live || std::exchange(component->started, true))
            continue;
        Enlist(*component);
        Log::Guard([&] { component->OnStart(); });
    }
    waitingToStart.clear();
}

void ComponentScheduler::Enlist(Component& component) {
    for (size_t hook = 0; hook < frameHookCount; ++hook) {
        if (component.type->frameHooks[hook]) {
            component.hookSlots[hook] = static_cast<int32_t>(lists[hook].components.size());
            lists[hook].components.push_back(&component);
        }
    }
}

void ComponentScheduler::CloseGaps(size_t hook) {
    if (!std::exchange(lists[hook].hasGaps, false))
        return;
    // Order is kept: of A, null, C, the last moves from slot 2 to slot 1.
    std::erase(lists[hook].components, nullptr);
    int32_t slot = 0;
    for (Component* component : lists[hook].components)
        component->hookSlots[hook] = slot++;
}

}  // namespace Platform
