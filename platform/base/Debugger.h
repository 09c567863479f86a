/// Stops in the debugger that is attached to the process, for a developer who wants to look at a moment that is hard
/// to reach with a breakpoint (the first frame after a restart, say).
#pragma once

namespace Platform::Debugger {

/// Whether a debugger traces the process now.
bool IsAttached();
/// Stops in the attached debugger; without one the process must not end, so it logs a warning and goes on.
void Break();

}  // namespace Platform::Debugger
