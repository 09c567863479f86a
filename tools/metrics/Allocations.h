/// Counts heap allocations in any program that links it.
#pragma once

#include <cstdint>

namespace Tools {

/// How many the calling thread has made so far.
uint64_t AllocationCount();

}  // namespace Tools
