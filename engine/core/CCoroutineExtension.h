/// Routines whose starter wants to hear how they ended.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Callback.h"
#include "platform/scene/Routine.h"

#include <exception>

namespace OrvelEngine::CCoroutineExtension {

/// `done` gets the exception that ended the routine, which is also logged, or null when it ran to its end. It is not
/// called for a routine that was stopped.
RoutineHandle StartExtendedCoroutine(Component& component, Routine routine, Callback<std::exception_ptr> done = {});
void StopExtendedCoroutine(RoutineHandle& started);

}  // namespace OrvelEngine::CCoroutineExtension
