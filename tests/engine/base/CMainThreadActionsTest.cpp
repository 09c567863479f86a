/*
 * Queues actions from another thread, joined first, and runs them on the test's own thread.
 */
#include "engine/base/CMainThreadActions.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace OrvelEngine {
namespace {

TEST(CMainThreadActions, RunsEachActionOnceWhateverTheOthersDo) {
    const Testing::LogCapture log;
    CMainThreadActions queue;
    std::string calls;
    std::jthread([&] {
        queue.AddAction(Unowned([&] { calls += 'a'; }));
        queue.AddAction(nullptr);
        queue.AddAction(Unowned([&] { queue.AddAction(Unowned([&] { calls += 'c'; })); }));
        queue.AddAction(Unowned([] { throw std::runtime_error("failed"); }));
        queue.AddAction(Unowned([&] { calls += 'b'; }));
    }).join();

    // The throwing action is logged and `b` still runs; `c`, queued during this run, waits for the
    // second, and the third finds nothing.
    queue.Run();
    EXPECT_EQ(calls, "ab");
    queue.Run();
    queue.Run();
    EXPECT_EQ(calls, "abc");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace OrvelEngine
