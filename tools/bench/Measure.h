/// The loop that most benchmarks share.
#pragma once

#include "tools/metrics/Allocations.h"

#include <benchmark/benchmark.h>

namespace Tools {

/// Times `work` after a few runs to warm up, and reports its heap allocations per run as "allocations".
template <class Work>
void Measure(benchmark::State& state, Work&& work) {
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        work();
    uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const uint64_t before = AllocationCount();
        work();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

}  // namespace Tools
