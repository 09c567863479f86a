/*
 * Turns log entries into lines of the process's log, and passes that log's warnings and errors on
 * to a crash reporter. `Write` only formats; the listener from `EnableCrashReportLogs` sees the
 * finished line, as it does those of the rest of the process. The report is made on a pool thread,
 * under a flag of that thread's own.
 */
#include "engine/base/CLogger.h"

#include "platform/base/ThreadPool.h"

#include <optional>
#include <stdexcept>

namespace OrvelEngine {
namespace {

/// What the reporter logs while it reports must not be reported in turn.
thread_local bool reporting = false;

// `Fatal` is logged as an error. `None` gives nothing, and `Write` then drops the entry.
std::optional<Log::Severity> SeverityOf(ELogLevel level) {
    switch (level) {
    case ELogLevel::Info: return Log::Severity::Info;
    case ELogLevel::Warning: return Log::Severity::Warning;
    case ELogLevel::Error:
    case ELogLevel::Fatal: return Log::Severity::Error;
    default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Log::Listener> CVaunaLoggerBase::EnableCrashReportLogs(std::shared_ptr<ICrashReporter> reporter) {
    return std::make_unique<Log::Listener>([reporter](Log::Severity severity, std::string_view text) {
        OnLogMessageReceived(reporter, text, {}, severity);  // the log records no stack traces
    });
}

void CVaunaLoggerBase::Write(std::string_view message, ELogLevel level, std::string_view category,
                             std::string_view context) {
    const std::optional<Log::Severity> severity = SeverityOf(level);
    if (!severity)
        return;
    fmt::memory_buffer text;  // on the stack, so that threads do not share it
    // Category "Shop", message "No price" and context "Item3" give "Shop | No price [Item3]".
    if (!category.empty())
        fmt::format_to(fmt::appender(text), "{} | ", category);
    text.append(message);
    if (!context.empty())
        fmt::format_to(fmt::appender(text), " [{}]", context);
    Log::Write(*severity, {text.data(), text.size()});
}

void CVaunaLoggerBase::OnLogMessageReceived(const std::shared_ptr<ICrashReporter>& reporter, std::string_view condition,
                                            std::string_view stackTrace, Log::Severity severity) {
    if (severity != Log::Severity::Info && !reporting)
        SendCrashReportData(reporter, condition, stackTrace);
}

void CVaunaLoggerBase::SendCrashReportData(std::shared_ptr<ICrashReporter> reporter, std::string_view condition,
                                           std::string_view stackTrace) {
    // The text is built before queueing, since the views may be gone when the task runs. The
    // task's own pointer keeps the reporter alive.
    ThreadPool::Shared().Queue([reporter, text = fmt::format("{0}\n{1}", condition, stackTrace)] {
        reporting = true;
        // `Guard` logs what the reporter throws, so the flag must stay set until it returns, or
        // that entry would queue another report.
        Log::Guard([&] { reporter->LogException(std::runtime_error(text)); });
        reporting = false;
    });
}

}  // namespace OrvelEngine
