/*
 * Logs through the debug classes and compares what a capture collects by severity. The tests cover
 * the text format, logging from pool threads while the logger is replaced, and a crash reporter
 * that itself fails. Work queued on the shared pool has to finish before results are read.
 */
#include "engine/base/CDebug.h"

#include "platform/base/ThreadPool.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace OrvelEngine {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

ENUM(ETopic, None = 0, Network = 1);

// A category precedes the text, a context follows in brackets, and `{0}` stays as written. `Fatal`
// lands among the errors.
TEST(CDebug, WritesAtTheMatchingSeverityEvenBeforeInit) {
    const Testing::LogCapture log;
    CDebug::LogConsole("plain {0}");
    CDebugBase<ETopic>::LogWarning("slow", ETopic::Network);
    CDebug::LogError("broken", ELogCategory::None, "Menu/Close");
    CBqVaunaLogger().Log("fatal", ELogLevel::Fatal, ELogCategory::None, {}, false);
    CBqVaunaLogger().Log("silent", ELogLevel::None, ELogCategory::None, {}, true);
    EXPECT_THAT(log.Infos(), ElementsAre("plain {0}"));
    EXPECT_THAT(log.Warnings(), ElementsAre("Network | slow"));
    EXPECT_THAT(log.Errors(), ElementsAre("broken [Menu/Close]", "fatal"));
}

TEST(CDebug, ThreadsDoNotMixTheirEntries) {
    const Testing::LogCapture log;
    const std::string texts[] = {std::string(40, 'a'), std::string(900, 'b')};
    for (int i = 0; i < 200; ++i) {
        ThreadPool::Shared().Queue([&text = texts[i % 2]] { CDebug::LogConsole(text); });
        CDebug::Init(std::make_shared<CBqVaunaLogger>());
    }
    // The tasks hold references to `texts`, so they must end before the array does; 200
    // alternating entries make 100 of each.
    ThreadPool::Shared().WaitUntilIdle();
    for (const std::string& text : texts)
        EXPECT_EQ(std::ranges::count(log.Infos(), text), 100);
}

// Records the report before it throws, so a failed report still leaves a trace.
struct CFailingReporter : ICrashReporter {
    void LogException(const std::exception& exception) override {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        const std::lock_guard lock(mutex);
        reports.push_back(exception.what());
        throw std::runtime_error("the disk is full");
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::string> reports;
};

TEST(CDebug, ReportsWarningsAndErrorsButNotTheReportersOwn) {
    const Testing::LogCapture log;
    const auto reporter = std::make_shared<CFailingReporter>();
    const auto forwarding = CBqVaunaLogger::EnableCrashReportLogs(reporter);
    CDebug::LogConsole("fine");
    CDebug::LogWarning("odd");
    CEngineDebug::LogError("wrong");
    // Reports arrive from other threads, hence the wait before the unlocked read. A report of the
    // reporter's own exception would be a third entry.
    ThreadPool::Shared().WaitUntilIdle();
    EXPECT_THAT(reporter->reports, UnorderedElementsAre("odd\n", "wrong\n"));
}

}  // namespace
}  // namespace OrvelEngine
