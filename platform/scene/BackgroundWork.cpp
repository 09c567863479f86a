/*
 * Runs each job on a thread of its own, and in the loading phase takes finished ones off the list
 * and calls their `finish`.
 */
#include "platform/scene/BackgroundWork.h"

#include "platform/scene/Stage.h"

namespace Platform {

BackgroundWork::BackgroundWork() {
    Stage::Current().During(Phase::Loading).Add(this, &BackgroundWork::HandOver);
}

BackgroundWork::~BackgroundWork() {
    // All are asked before any is waited for, so they wind down side by side.
    for (Job& job : jobs)
        job.stop.request_stop();
    for (const Job& job : jobs)
        job.running.wait();
}

std::stop_source BackgroundWork::Start(std::function<void(std::stop_token)> work, std::function<void()> finish) {
    std::stop_source stop;
    jobs.push_back({stop, std::async(std::launch::async, std::move(work), stop.get_token()), std::move(finish)});
    return stop;
}

void BackgroundWork::HandOver() {
    // `earlier` counts the jobs present at the start, so one that a `finish` adds waits for a
    // later call; `i` steps over unfinished ones.
    for (size_t i = 0, earlier = jobs.size(); earlier > 0; --earlier) {
        if (!awaited && jobs[i].running.wait_for(Duration::zero()) != std::future_status::ready) {
            ++i;
            continue;
        }
        // Taken out of the list first, since `finish` may call `Start`, which can move the
        // elements.
        Job job = std::move(jobs[i]);
        jobs.erase(jobs.begin() + static_cast<ptrdiff_t>(i));
        Log::Guard([&] { job.running.get(); });
        Log::Guard(job.finish);
    }
}

}  // namespace Platform
