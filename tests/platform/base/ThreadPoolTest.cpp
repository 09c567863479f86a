/*
 * Checks that a pool being destroyed first finishes its queue, including work queued by other
 * work, and logs what a task throws.
 */
#include "platform/base/ThreadPool.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(ThreadPool, FinishesWorkThatFailsOrBreedsBeforeItGoes) {
    const Testing::LogCapture log;
    std::atomic<int> done = 0;
    {
        ThreadPool pool(2);
        pool.Queue([] { throw std::runtime_error("failed"); });
        // Each outer task queues an inner one, perhaps while the pool is already being destroyed.
        for (int i = 0; i < 100; ++i)
            pool.Queue([&] { pool.Queue([&] { ++done; }); });
    }
    EXPECT_EQ(done, 100);
    EXPECT_THAT(log.Errors(), testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace Platform
