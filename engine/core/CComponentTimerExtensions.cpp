/*
 * Runs an action after a delay, and again at intervals if asked, as a routine that adds up frame
 * times.
 */
#include "engine/core/CComponentTimerExtensions.h"

#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace OrvelEngine::CComponentTimerExtensions {

RoutineHandle Timer(Component& component, Action action, float delay, bool useTimeScale) {
    return component.Start(Invoker(std::move(action), delay, 1, 0, useTimeScale, false));
}

void StopTimer(RoutineHandle& timer) {
    timer.Stop();
}

// The action runs at least once, even for a `count` of 0, and a `delay` of 0 runs it without
// waiting for a frame.
Routine Invoker(Action action, float delay, int count, float pause, bool useTimeScale, bool infinite) {
    float currentTimer = 0;
    while (currentTimer < delay) {
        currentTimer += GetDeltaTime(useTimeScale);
        co_await NextFrame();
    }
    action();

    currentTimer = 0;
    // The first call is already counted. With a `pause` of 0 the action runs once a frame.
    for (int64_t calls = 1; calls < count || infinite;) {
        if (currentTimer < pause) {
            currentTimer += GetDeltaTime(useTimeScale);
        } else {
            ++calls;
            currentTimer = 0;
            action();
        }
        co_await NextFrame();
    }
}

float GetDeltaTime(bool useTimeScale) {
    return useTimeScale ? Time::Delta() : Time::UnscaledDelta();
}

}  // namespace OrvelEngine::CComponentTimerExtensions
