/// Delayed and repeated actions as routines of any component. Like all routines they end, without a call, when the
/// component is destroyed or its node is deactivated.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Callback.h"
#include "platform/scene/Routine.h"

namespace OrvelEngine::CComponentTimerExtensions {

/// Calls the action once. The current frame counts towards the delay; with a delay of 0 the call is made at once.
RoutineHandle Timer(Component& component, Action action, float delay, bool useTimeScale = true);
void StopTimer(RoutineHandle& timer);

/// Calls the action after the delay, and then again after each pause: `count` times in all, or for ever.
Routine Invoker(Action action, float delay, int count, float pause, bool useTimeScale, bool infinite);

float GetDeltaTime(bool useTimeScale);

}  // namespace OrvelEngine::CComponentTimerExtensions
