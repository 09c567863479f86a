/*
 * Gives the waits their clocks and passes control between nested routines. Awaiting a routine
 * links its frame to the caller and jumps into it; its end jumps back. Both keep `innermost` at
 * the frame to be resumed next.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

namespace Platform {

WaitSeconds::WaitSeconds(float seconds) : end(Stage::Current().Times().now + seconds) {}

bool WaitSeconds::IsDone() const {
    return Stage::Current().Times().now >= end;
}

WaitRealSeconds::WaitRealSeconds(float seconds) : end(Stage::Current().Times().unscaledNow + seconds) {}

bool WaitRealSeconds::IsDone() const {
    return Stage::Current().Times().unscaledNow >= end;
}

void RoutineState::Stop() {
    if (!std::exchange(stopped, true))
        --owner->runningRoutines;
    // A running routine cannot destroy its own frame. `Step` calls `Stop` again once it is
    // suspended, and the exchange above keeps that second call from lowering the count twice.
    if (!executing && outermost)
        std::exchange(outermost, nullptr).destroy();  // takes the nested routines with it
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // After a stop the caller does not go on, unless it has to receive an exception.
    if (!promise.caller || (promise.state->stopped && !promise.error))
        return std::noop_coroutine();
    return promise.state->innermost = promise.caller;
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Frame waiting) const {
    RoutineState* const shared = waiting.promise().state;
    if (shared->stopped)
        return std::noop_coroutine();
    routine.frame.promise().state = shared;
    routine.frame.promise().caller = waiting;
    return shared->innermost = routine.frame;
}

void Routine::promise_type::NestedAwaiter::await_resume() const {
    if (routine.frame.promise().error)
        std::rethrow_exception(routine.frame.promise().error);
}

}  // namespace Platform
