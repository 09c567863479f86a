/// A test fails when it logs an error, unless it is watching the log with one of these.
#pragma once

#include "platform/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Errors() const { return Texts(Platform::Log::Severity::Error); }
    std::vector<std::string> Warnings() const { return Texts(Platform::Log::Severity::Warning); }
    std::vector<std::string> Infos() const { return Texts(Platform::Log::Severity::Info); }

    static bool IsAnyWatching();

private:
    std::vector<std::string> Texts(Platform::Log::Severity severity) const;

    mutable std::mutex mutex;
    std::vector<std::pair<Platform::Log::Severity, std::string>> entries;
    Platform::Log::Listener listener;
};

}  // namespace Testing
