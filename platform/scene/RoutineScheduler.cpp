/*
 * Starts routines and steps them when their waits are over. `Start` runs a routine up to its first
 * wait; after that `RunFrame` or `RunEndOfFrame` resumes it, depending on that wait. Stopped
 * routines stay in the list until the next `RunFrame`.
 */
#include "platform/scene/RoutineScheduler.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

namespace Platform {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    routine.frame.promise().state = state.get();
    state->owner = &owner;
    // Takes the frame from `routine`, whose destructor would otherwise destroy it.
    state->outermost = state->innermost = std::exchange(routine.frame, nullptr);
    ++owner.runningRoutines;
    routines.push_back(state);
    Step(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (size_t i = 0, count = routines.size(); i < count && owner.runningRoutines > 0; ++i)
        if (routines[i]->owner == &owner)
            routines[i]->Stop();
}

void RoutineScheduler::RunFrame() {
    std::erase_if(routines, [](const auto& state) { return state->stopped; });
    const int64_t frame = Time::Frame();
    // Routines started during the loop are appended beyond `count`. One that began to wait in
    // frame 7 is first asked in frame 8.
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState& state = *routines[i];
            !state.stopped && !state.wait->atEndOfFrame && state.waitingSince < frame)
            Step(state);
}

void RoutineScheduler::RunEndOfFrame() {
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (RoutineState& state = *routines[i]; !state.stopped && state.wait->atEndOfFrame)
            Step(state);
}

void RoutineScheduler::Step(RoutineState& state) {
    state.executing = true;
    // Asking may itself stop the routine, so `stopped` is checked afterwards.
    if ((!state.wait || state.wait->isDone(*state.wait)) && !state.stopped) {
        state.innermost.resume();
        state.waitingSince = Time::Frame();
    }
    state.executing = false;

    // Must come before `Stop`, which destroys the frame that holds the error.
    if (const std::exception_ptr error = Routine::Frame::from_address(state.outermost.address()).promise().error)
        Log::Guard([&] { std::rethrow_exception(error); });
    if (state.stopped || state.outermost.done())
        state.Stop();
}

}  // namespace Platform
