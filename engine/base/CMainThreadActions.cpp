#include "engine/base/CMainThreadActions.h"

#include "engine/base/CGenericListsPool.h"
#include "platform/base/Log.h"

namespace OrvelEngine {

void CMainThreadActions::AddAction(Action action) {
    const std::lock_guard lock(lockObject);
    if (!closed)
        actionsToExecute.push_back(std::move(action));
}

void CMainThreadActions::Run() {
    SBorrowedList<Action> tempActions;  // not a member, for an action may destroy the queue
    if (const std::lock_guard lock(lockObject); !actionsToExecute.empty())
        tempActions.items.swap(actionsToExecute);
    for (const Action& action : tempActions.items)
        Log::Guard(action);
}

void CMainThreadActions::Close() {
    std::vector<Action> dropped;  // destroyed once the lock is free
    const std::lock_guard lock(lockObject);
    dropped.swap(actionsToExecute);
    closed = true;
}

}  // namespace OrvelEngine
