#include "platform/base/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform {

void TuneHeap() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the heap from raising it each time such a block is freed.
    constexpr int largeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
    constexpr int arenas = 2;
    mallopt(M_ARENA_MAX, arenas);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Platform
