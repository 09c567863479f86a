/// A few threads for work that must not hold up a frame. Any thread may hand work over.
#pragma once

#include <functional>
#include <memory>

namespace Platform {

class ThreadPool {
public:
    /// The pool of the process. It finishes its work when the process exits.
    static ThreadPool& Shared();

    /// Threads are started only when there is work for them.
    explicit ThreadPool(size_t maxThreads);
    /// Finishes all the work that was handed over.
    ~ThreadPool();

    /// Work starts in the order of hand-over. An exception ends only the work that threw, and is logged.
    void Queue(std::function<void()> work);
    /// Returns once nothing is queued or running. Not to be called by the pool's own work.
    void WaitUntilIdle();

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace Platform
