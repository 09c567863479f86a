/// Any number of delayed actions, each under an id by which it can be stopped or asked about. They die with the
/// component, uncalled, and wait while its node is inactive.
#pragma once

#include "engine/base/CNonAllocArray.h"
#include "engine/base/CSlotMap.h"
#include "platform/base/Callback.h"
#include "platform/base/Guid.h"
#include "platform/scene/Component.h"

#include <optional>

namespace OrvelEngine {

class CTimer : public Component {
public:
    /// Never calls the action at once, not even for a delay of 0. An exception ends only the action that threw.
    Guid AddTimer(Action action, float delay, bool useTimescale = true);
    /// Does nothing for an id that is absent, unknown or used up.
    void StopTimer(std::optional<Guid> guid);
    void Clear();

    /// In seconds; 0 when it is not pending.
    float GetRemainingTime(Guid guid) const;
    bool IsRunning() const { return IsEnabled(); }

    using Component::SetEnabled;
    /// Enables the component exactly when something is pending, so that an idle timer costs nothing.
    void SetEnabled();

private:
    struct SQueuedAction {
        Platform::Action Action;
        float ExecutionTime = 0;
        bool UseTimescale = true;
    };

    void OnCreate() override { SetEnabled(); }
    void OnUpdate() override;
    void OnDestroy() override { Clear(); }

    void CollectDueActions();
    void Execute(Guid guid);

    COMPONENT(CTimer, Component)

    CSlotMap<Guid, SQueuedAction> actions;
    CStructNonAllocArray<Guid> actionsToExecute{10};
};

}  // namespace OrvelEngine
