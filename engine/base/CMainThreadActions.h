/// Carries work from any thread to the main one, whose owner runs it when the time suits.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Callback.h"

#include <mutex>
#include <vector>

namespace OrvelEngine {

class CMainThreadActions {
public:
    /// From any thread. It never waits for a running action.
    void AddAction(Action action);

    /// Runs what has been handed over so far, in order; what arrives meanwhile waits for the next call. An exception
    /// ends only the action that threw, and is logged.
    void Run();

    /// Drops the waiting actions, and all that come later.
    void Close();

private:
    std::mutex lockObject;
    std::vector<Action> actionsToExecute;
    bool closed = false;
};

}  // namespace OrvelEngine
