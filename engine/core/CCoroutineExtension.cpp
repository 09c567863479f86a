#include "engine/core/CCoroutineExtension.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

namespace OrvelEngine::CCoroutineExtension {
namespace {

Routine CatchFailure(Routine routine, std::exception_ptr& error) {
    try {
        co_await std::move(routine);
    } catch (...) {
        Log::Error("Coroutine threw exception {0}", Log::CurrentExceptionText());
        error = std::current_exception();
    }
}

/// The catching is a routine of its own, so that one that is stopped and then throws does not get as far as `done`.
Routine ReportEnd(Routine routine, Callback<std::exception_ptr> done) {
    std::exception_ptr error;
    co_await CatchFailure(std::move(routine), error);
    done(error);
}

}  // namespace

RoutineHandle StartExtendedCoroutine(Component& component, Routine routine, Callback<std::exception_ptr> done) {
    return component.Start(ReportEnd(std::move(routine), std::move(done)));
}

void StopExtendedCoroutine(RoutineHandle& started) {
    started.Stop();
}

}  // namespace OrvelEngine::CCoroutineExtension
