/*
 * Lends out blocks of one array as byte offsets, with a mutex around the list of free ones and a
 * condition variable for those who wait.
 */
#include "serverdata/protocol/CBufferManager.h"

#include "serverdata/protocol/CSettings.h"

namespace ServerData {

CBufferManager::CBufferManager(int maxBufferBlock)
    : BufferBlock(std::make_unique_for_overwrite<uint8_t[]>(static_cast<size_t>(maxBufferBlock) *
                                                            CSettings::BUFFER_BLOCK_SIZE)) {
    // Three blocks give the offsets 0, 1 and 2 times the block size; the list is used from its
    // end, so the highest goes out first.
    for (int block = 0; block < maxBufferBlock; ++block)
        freeIndexPool.push_back(block * CSettings::BUFFER_BLOCK_SIZE);
}

std::optional<int> CBufferManager::GetFreeIndex(Duration limit) {
    std::unique_lock lock(mutex);
    if (!returned.wait_for(lock, limit, [&] { return !freeIndexPool.empty(); }))
        return std::nullopt;
    const int offset = freeIndexPool.back();
    freeIndexPool.pop_back();
    return offset;
}

void CBufferManager::FreeBuffer(int offset) {
    {
        const std::lock_guard lock(mutex);
        // Must be an offset from `GetFreeIndex`, returned once; otherwise two frames would share a
        // block.
        freeIndexPool.push_back(offset);
    }
    returned.notify_one();
}

int CBufferManager::FreeCount() const {
    const std::lock_guard lock(mutex);
    return static_cast<int>(freeIndexPool.size());
}

}  // namespace ServerData
