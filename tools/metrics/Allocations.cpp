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

#include <sanitizer/allocator_interface.h>

// The sanitizers have an allocator of their own. It calls a hook by the name `__sanitizer_malloc_hook` only where
// the program itself defines one, never this library's when it is a shared one, as in the test build, so the hook is
// installed when the library loads.
namespace {

void CountAllocation(const volatile void*, size_t) {
    ++allocations;
}

void IgnoreFree(const volatile void*) {}

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);

}  // namespace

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
