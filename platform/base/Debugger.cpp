#include "platform/base/Debugger.h"

#include "platform/base/Log.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Platform::Debugger {

bool IsAttached() {
    // The kernel names the tracing process in the status file; 0 is none.
    std::ifstream status("/proc/self/status");
    constexpr std::string_view field = "TracerPid:";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stol(line.substr(field.size())) != 0;
    return false;
}

void Break() {
    if (!IsAttached()) {
        Log::Warning("A break into the debugger was asked for, but no debugger is attached");
        return;
    }
    std::raise(SIGTRAP);
}

}  // namespace Platform::Debugger
