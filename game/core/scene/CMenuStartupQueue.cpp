/*
 * Holds two lists of actions and decides on each tick whether one of them may run. Ticks also come
 * from a finished load, a closed menu and a newly added action, so an action can run within the
 * call that adds it. Open menus and touches push one shared trigger time forward, and the delayed
 * list waits for it. Process then picks a single action from the chosen list.
 */
#include "game/core/scene/CMenuStartupQueue.h"

#include "game/core/camera/CPlayerStateMonitor.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

void CMenuStartupQueue::Construct(CPlayerDataProgressManager& progressManager, CPlayerStateMonitor& stateMonitor,
                                  IStartupQueueHighlight* highlight) {
    playerDataProgressManager = &progressManager;
    playerStateMonitor = &stateMonitor;
    tutorialHighlight = highlight;
}

void CMenuStartupQueue::Initialize() {
    initialized = true;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->LoadingScreen().OnLoadingDone.AddListener(this, &CMenuStartupQueue::Tick);
}

void CMenuStartupQueue::Dispose() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->LoadingScreen().OnLoadingDone.RemoveListenersOf(*this);
    // A manager may be gone before the queue, so its reference is tested before its event is
    // touched.
    for (const SMenuManager& registered : menuManagers)
        if (registered.manager)
            registered.manager->OnMenuClosedCallback.RemoveListenersOf(*this);
    menuManagers.clear();
}

void CMenuStartupQueue::AddMenuManager(OrvelEngine::CMenuManagerBase& manager, const IStartupQueueMenus& menus) {
    menuManagers.push_back({manager, &menus});
    manager.OnMenuClosedCallback.AddListener(this, &CMenuStartupQueue::OnMenuClosed);
}

void CMenuStartupQueue::RemoveMenuManager(OrvelEngine::CMenuManagerBase& manager) {
    manager.OnMenuClosedCallback.RemoveListenersOf(*this);
    std::erase_if(menuManagers, [&](const SMenuManager& registered) { return registered.manager.Get() == &manager; });
}

void CMenuStartupQueue::AddDelayedAction(std::shared_ptr<CStartupAction> action, float delay) {
    delayedActionsQueue.push_back(std::move(action));
    // The time is shared: a long delay for one action holds back the whole delayed list.
    SetTriggerTime(delay);
    Tick();
}

void CMenuStartupQueue::AddImmediateAction(std::shared_ptr<CStartupAction> action) {
    immediateActionsQueue.push_back(std::move(action));
    Tick();
}

void CMenuStartupQueue::DiscardAction(const Guid& guid) {
    for (Queue* queue : {&immediateActionsQueue, &delayedActionsQueue})
        for (size_t i = queue->size(); i-- > 0;)
            if ((*queue)[i]->Guid == guid) {
                // Returning at once matters, as the erase has shifted the list under the loop.
                queue->erase(queue->begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
}

bool CMenuStartupQueue::IsActionOfTypeQueued(EStartupActionType type) const {
    const auto ofType = [type](const std::shared_ptr<CStartupAction>& action) { return action->Type == type; };
    return std::ranges::any_of(immediateActionsQueue, ofType) || std::ranges::any_of(delayedActionsQueue, ofType);
}

void CMenuStartupQueue::SetTriggerTime(float delay) {
    // The time only moves later: with 10 stored and the clock at 9, a delay of 0.5 leaves 10,
    // while a delay of 2 gives 11.
    nextTriggerTime = std::max(nextTriggerTime, Time::Now() + delay);
}

bool CMenuStartupQueue::IsAnyFullscreenMenuOpened() const {
    if (tutorialHighlight && tutorialHighlight->IsActive())
        return true;
    // `menus` is a plain pointer to the same object as `manager`, so the reference must be tested
    // before the pointer is used.
    for (auto registered = menuManagers.rbegin(); registered != menuManagers.rend(); ++registered)
        if (registered->manager && registered->menus->IsAnyFullscreenMenuOpened())
            return true;
    return false;
}

void CMenuStartupQueue::Tick() {
    if (!initialized)
        return;
    const bool blocked = IsAnyFullscreenMenuOpened();
    if (blocked || !Input::Current().Touches().empty())
        SetTriggerTime(triggerDelaySeconds);
    // A touch does not hold an immediate action back.
    if (!blocked && !immediateActionsQueue.empty()) {
        // Delayed actions get a fresh wait after an immediate one. While the immediate list has
        // entries, even unavailable ones, the delayed list is not reached.
        SetTriggerTime(triggerDelaySeconds);
        Process(immediateActionsQueue);
        return;
    }
    if (Time::Now() < nextTriggerTime || !playerStateMonitor->IsPlayerFree())
        return;
    // A level-up that waits to be seen comes first, and the scene must have settled.
    if (playerDataProgressManager->Level() == playerDataProgressManager->LastSeenLevel() &&
        Time::SinceSceneLoad() >= triggerDelaySeconds)
        Process(delayedActionsQueue);
}

void CMenuStartupQueue::Process(Queue& queue) {
    if (queue.empty())
        return;
    // Sorting happens at each run, so adding an action needs no order. Entries that compare equal
    // keep their order of arrival, and the latest of them is tried first.
    std::ranges::stable_sort(queue, actionsComparer);
    // Walking backwards lets an entry be erased without moving those still to be visited.
    for (size_t i = queue.size(); i-- > 0;) {
        // This copy keeps the action alive once it has been erased from the list.
        const std::shared_ptr<CStartupAction> action = queue[i];
        // An invalid action is dropped for good, while an unavailable one stays queued for a later
        // tick. A missing IsValid counts as valid, but a missing IsAvailable counts as
        // unavailable.
        if (action->IsValid && !action->IsValid()) {
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (action->IsAvailable && action->IsAvailable()) {
            // Out of the list first: the pop-up may queue or discard others as it opens.
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            action->Action();
            return;
        }
    }
}

}  // namespace Brinmoor
