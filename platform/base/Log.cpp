/*
 * Prints log entries to stderr and passes them to listeners, all under the one lock of a shared
 * State. An entry that reaches the threshold is printed first; the registered listeners then hear
 * it whatever its severity, unless it was written from inside a listener. Listeners add and remove
 * themselves under the same lock.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

struct State {
    // Recursive because a listener runs with the lock held and may itself log or create a listener
    // on that thread.
    std::recursive_mutex mutex;
    std::vector<const Listener*> listeners;
    Severity printThreshold = Severity::Warning;
    bool notifying = false;
};

State& TheState() {
    static State& state = *new State;  // never destroyed: destructors of other statics may still log
    return state;
}

const char* Label(Severity severity) {
    switch (severity) {
    case Severity::Info: return "info";
    case Severity::Warning: return "warning";
    case Severity::Error: break;
    }
    return "error";
}

void Print(Severity severity, std::string_view text) {
    std::fprintf(stderr, "%s: %.*s\n", Label(severity), static_cast<int>(text.size()), text.data());
}

}  // namespace

void Write(Severity severity, std::string_view text) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    if (severity >= state.printThreshold)
        Print(severity, text);

    // What a listener logs is printed but not heard, or the two would feed each other for ever.
    if (std::exchange(state.notifying, true))
        return;
    // By index, since a listener created during the loop may move the vector's storage; it then
    // hears this entry too.
    for (size_t i = 0; i < state.listeners.size(); ++i)
        Guard([&] { state.listeners[i]->hear(severity, text); });
    state.notifying = false;
}

std::string CurrentExceptionText() {
    try {
        // Rethrown to find its type, so an exception must be in flight here; without one this ends
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An exception of an unknown type was thrown";
    }
}

Severity SetPrintThreshold(Severity least) {
    const std::lock_guard lock(TheState().mutex);
    return std::exchange(TheState().printThreshold, least);
}

Listener::Listener(std::function<void(Severity, std::string_view)> hear) : hear(std::move(hear)) {
    const std::lock_guard lock(TheState().mutex);
    TheState().listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(TheState().mutex);
    std::erase(TheState().listeners, this);
}

}  // namespace Platform::Log
