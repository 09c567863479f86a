/// Calls the start hook and the per-frame hooks of a stage's components, in the order in which they were enabled.
#pragma once

#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Platform {

class ComponentScheduler {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Starts what has been enabled for the first time, then calls the hook.
    void Run(FrameHook hook);

private:
    struct HookList {
        /// A removed component leaves a null, so that a pass under way keeps its place.
        std::vector<Component*> components;
        bool hasGaps = false;
    };

    void StartWaiting();
    void Enlist(Component& component);
    void CloseGaps(size_t hook);

    std::vector<Ref<Component>> waitingToStart;
    std::array<HookList, frameHookCount> lists;
};

}  // namespace Platform
