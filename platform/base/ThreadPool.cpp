/*
 * Runs queued work on threads that are started on demand, up to a limit. One mutex guards the
 * queue, the thread list and the count of unfinished work; Queue raises that count, and Serve
 * lowers it after the work has run, waking those who wait for idleness.
 */
#include "platform/base/ThreadPool.h"

#include "platform/base/Log.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

struct ThreadPool::State {
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // Gives the predicate's result even after a stop request, so a thread leaves only once the
        // queue is empty.
        while (workQueued.wait(lock, stop, [this] { return !queue.empty(); })) {
            std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            Log::Guard(work);
            work = nullptr;  // what it captured is gone by the time the pool counts as idle
            lock.lock();
            if (--unfinished == 0)
                becameIdle.notify_all();
        }
    }

    size_t maxThreads = 0;
    std::mutex mutex;
    std::condition_variable_any workQueued;
    std::condition_variable becameIdle;
    std::deque<std::function<void()>> queue;
    // Work that is queued or running.
    size_t unfinished = 0;
    /// Last, so that they are joined while the rest still stands.
    std::vector<std::jthread> threads;
};

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(3);
    return pool;
}

ThreadPool::ThreadPool(size_t maxThreads) : state(std::make_unique<State>()) {
    state->maxThreads = maxThreads;
}

ThreadPool::~ThreadPool() {
    WaitUntilIdle();
}

void ThreadPool::Queue(std::function<void()> work) {
    const std::lock_guard lock(state->mutex);
    // A thread is added only when the unfinished work already occupies all the others: with two
    // threads and one unfinished piece, the idle thread takes the new one.
    if (state->threads.size() <= state->unfinished && state->threads.size() < state->maxThreads)
        state->threads.emplace_back([served = state.get()](std::stop_token stop) { served->Serve(stop); });
    state->queue.push_back(std::move(work));
    ++state->unfinished;
    state->workQueued.notify_one();
}

void ThreadPool::WaitUntilIdle() {
    std::unique_lock lock(state->mutex);
    state->becameIdle.wait(lock, [this] { return state->unfinished == 0; });
}

}  // namespace Platform
