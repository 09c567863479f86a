/*
 * Records log entries while a capture lives, and counts the live captures so that the test
 * program's own listener knows when a logged error is expected.
 */
#include "tests/support/LogCapture.h"

#include <atomic>

namespace Testing {

using Platform::Log::Severity;

namespace {

std::atomic<int> watchers = 0;

}  // namespace

// The listener is the last member, so it is destroyed before the mutex and the entries that its
// callback uses.
LogCapture::LogCapture()
    : listener([this](Severity severity, std::string_view text) {
          const std::lock_guard lock(mutex);
          entries.emplace_back(severity, text);
      }) {
    ++watchers;
}

LogCapture::~LogCapture() {
    --watchers;
}

bool LogCapture::IsAnyWatching() {
    return watchers > 0;
}

std::vector<std::string> LogCapture::Texts(Severity severity) const {
    const std::lock_guard lock(mutex);
    std::vector<std::string> texts;
    for (const auto& [itsSeverity, text] : entries)
        if (itsSeverity == severity)
            texts.push_back(text);
    return texts;
}

}  // namespace Testing
