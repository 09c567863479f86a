/*
 * Turns a component's flags into hook calls. Changes to the enabled flag, the node's activity or
 * the destroyed flag end up in `FollowActivity`, which compares the state the flags ask for with
 * `live` and, if they differ, updates the scheduler and calls `OnEnable` or `OnDisable`.
 * Destruction takes the same path first, so a live component is disabled before `OnDestroy`.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/RoutineScheduler.h"

namespace Platform {

void Component::SetEnabled(bool state) {
    if (std::exchange(enabled, state) == state)
        return;
    node->MarkChanged();
    FollowActivity();
}

RoutineHandle Component::Start(Routine routine) {
    if (destroyed)
        return {};
    if (!node->IsActive()) {
        Log::Error("{} cannot start a routine, because {} is inactive", type->name, node->Path());
        return {};
    }
    return Stage::Current().Get<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (runningRoutines > 0)
        Stage::Current().Get<RoutineScheduler>().StopAllOf(*this);
}

void Component::Destroy() {
    if (std::exchange(destroyed, true))
        return;
    FollowActivity();
    FinishDestruction();
    EndLife();
    node->Release(*this);
}

void Component::CreateIfDue() {
    if (created || destroyed || !node->IsActive())
        return;
    // While `creating` is set, `FollowActivity` keeps the component from going live, so an
    // `OnCreate` that toggles the enabled flag cannot bring on `OnEnable` before it has returned.
    created = creating = true;
    Log::Guard([this] { OnCreate(); });
    creating = false;
}

/// Brings the hooks in line with the flags. Hooks change those flags at will, so each step looks at them afresh.
void Component::FollowActivity() {
    const bool active = !destroyed && node->IsActive();
    if (!active)
        StopAllRoutines();

    const bool shouldLive = active && enabled && created && !creating && !destroyed;
    // `live` is written before the hook runs. An `OnEnable` that calls `SetEnabled(false)` comes
    // back in here, finds `live` true and gets its `OnDisable`.
    if (std::exchange(live, shouldLive) == shouldLive)
        return;
    auto& scheduler = Stage::Current().Get<ComponentScheduler>();
    if (live) {
        scheduler.Add(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        scheduler.Remove(*this);
        Log::Guard([this] { OnDisable(); });
    }
}

void Component::FinishDestruction() {
    if (std::exchange(created, false))
        Log::Guard([this] { OnDestroy(); });
}

}  // namespace Platform
