/*
 * Stores each action with its absolute due time and runs the due ones in two steps per update:
 * their ids are collected first, then each is looked up again and called. Actions may therefore
 * add, stop or clear timers as they run, and one added then waits for a later update.
 */
#include "engine/core/CTimer.h"

#include "platform/scene/ComponentType.h"

namespace OrvelEngine {
namespace {

float Now(bool useTimescale) {
    return useTimescale ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

DEFINE_COMPONENT(CTimer)

Guid CTimer::AddTimer(Action action, float delay, bool useTimescale) {
    const Guid guid = Guid::New();
    // The due time belongs to the chosen clock and is later compared with that clock alone: a
    // delay of 2 added at 10 is due at 12.
    actions.Add(guid, {std::move(action), Now(useTimescale) + delay, useTimescale});
    SetEnabled();
    return guid;
}

void CTimer::StopTimer(std::optional<Guid> guid) {
    if (!guid)
        return;
    actions.Remove(*guid);
    SetEnabled();
}

void CTimer::Clear() {
    actions.Clear();
    SetEnabled();
}

float CTimer::GetRemainingTime(Guid guid) const {
    const SQueuedAction* const queued = actions.Find(guid);
    return queued ? std::max(0.0f, queued->ExecutionTime - Now(queued->UseTimescale)) : 0;
}

void CTimer::SetEnabled() {
    SetEnabled(!actions.IsEmpty());
}

void CTimer::OnUpdate() {
    CollectDueActions();
    for (const Guid guid : actionsToExecute)
        Execute(guid);
    SetEnabled();
}

void CTimer::CollectDueActions() {
    const float scaledNow = Now(true);
    const float unscaledNow = Now(false);
    actionsToExecute.Clear();
    actions.ForEach([&](Guid guid, const SQueuedAction& queued) {
        if ((queued.UseTimescale ? scaledNow : unscaledNow) >= queued.ExecutionTime)
            actionsToExecute.Add(guid, true);
    });
}

void CTimer::Execute(Guid guid) {
    const SQueuedAction* const queued = actions.Find(guid);
    if (!queued)
        return;  // an earlier action of this frame stopped it

    const Action action = queued->Action;  // the entry may move or go while it runs
    Log::Guard(action);
    // Removed after the call, so GetRemainingTime gives the running action 0 because its time is
    // up.
    actions.Remove(guid);
}

}  // namespace OrvelEngine
