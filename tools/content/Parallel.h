/// Spreads the builder's slow steps over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Tools {

/// Calls `work(item)` for every item, in no order, and returns when all have ended. Passes on an exception.
template <class Items, class Work>
void ForEachInParallel(Items& items, Work work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::clamp<size_t>(std::thread::hardware_concurrency(), 1, items.size() + 1));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < items.size(); i = next++)
                work(items[i]);
        });
    }
    for (std::future<void>& worker : workers)
        worker.get();
}

}  // namespace Tools
