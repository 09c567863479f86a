/// Loggers, which stand between `CDebug` and the process's log. `Category` is the enum that sorts a game's entries.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"
#include "platform/base/Log.h"

#include <exception>
#include <memory>
#include <string_view>

namespace OrvelEngine {

ENUM(ELogLevel, None = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4);

template <class Category>
class CLogger {
public:
    virtual ~CLogger() = default;

    /// Called on any thread. `context` names the object that the entry is about, or is empty.
    virtual void Log(std::string_view message, ELogLevel level, Category category, std::string_view context,
                     bool logStacktrace) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Records a failure that the game survived. Called on pool threads, perhaps on several at once.
    virtual void LogException(const std::exception& exception) = 0;
};

/// The part of `CVaunaLogger` that is the same for every category type.
class CVaunaLoggerBase {
public:
    /// For as long as the result lives, every warning and error of the process is also reported.
    [[nodiscard]] static std::unique_ptr<Platform::Log::Listener>
    EnableCrashReportLogs(std::shared_ptr<ICrashReporter> reporter);

    static void Write(std::string_view message, ELogLevel level, std::string_view category, std::string_view context);

private:
    static void OnLogMessageReceived(const std::shared_ptr<ICrashReporter>& reporter, std::string_view condition,
                                     std::string_view stackTrace, Platform::Log::Severity severity);
    static void SendCrashReportData(std::shared_ptr<ICrashReporter> reporter, std::string_view condition,
                                    std::string_view stackTrace);
};

/// Writes to the process's log, with the category's name in front unless it is the default one.
template <class Category>
class CVaunaLogger : public CLogger<Category>, public CVaunaLoggerBase {
public:
    void Log(std::string_view message, ELogLevel level, Category category, std::string_view context, bool) override {
        Write(message, level, category == Category{} ? std::string() : EnumName(category), context);
    }
};

}  // namespace OrvelEngine
