/// Work that runs off the main thread and hands over its result at the start of a later frame:
/// `Stage::Current().Get<BackgroundWork>()`.
#pragma once

#include "platform/base/Lifetime.h"

#include <functional>
#include <future>
#include <stop_token>
#include <vector>

namespace Platform {

class BackgroundWork : public Tracked {
public:
    BackgroundWork();
    /// Asks all work to stop and waits for it. Nothing more is handed over.
    ~BackgroundWork();

    /// `work` runs on a thread of its own, and then `finish` on the main thread, even when the work was asked to stop
    /// through the result. An exception in either is logged.
    std::stop_source Start(std::function<void(std::stop_token)> work, std::function<void()> finish);

    /// Makes every frame wait for the work that was started before it, so that a run does not depend on the machine's
    /// speed. For tests and the driver.
    bool awaited = false;

private:
    struct Job {
        std::stop_source stop;
        std::future<void> running;
        std::function<void()> finish;
    };

    void HandOver();

    std::vector<Job> jobs;
};

}  // namespace Platform
