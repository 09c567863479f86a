#include "tools/metrics/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

uint64_t Tools::AllocationCount() {
    return allocations;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers have an allocator of their own, which calls this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* const memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
