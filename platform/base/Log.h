/// The process's log. Any thread may write to it; entries go to stderr and to whoever listens.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace Platform::Log {

enum class Severity { Info, Warning, Error };

void Write(Severity severity, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Severity::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Severity::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Severity::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// The text of the exception that is being handled.
std::string CurrentExceptionText();

/// Runs `work`. An exception ends only that, and is logged as an error.
template <class Work>
void Guard(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        Write(Severity::Error, CurrentExceptionText());
    }
}

/// Entries below this severity are not printed; listeners still hear them. Returns the previous threshold.
Severity SetPrintThreshold(Severity least);

/// Hears every entry for as long as it lives, on the thread that wrote it and never on two threads at once.
class Listener {
public:
    explicit Listener(std::function<void(Severity, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Severity, std::string_view);

    std::function<void(Severity, std::string_view)> hear;
};

}  // namespace Platform::Log
