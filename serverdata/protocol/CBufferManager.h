/// The blocks that frames are kept in while they are written and read: one array, allocated once, handed out a block
/// at a time. The most recently returned block goes out first. Any thread may use it.
#pragma once

#include "platform/base/Clock.h"
#include "serverdata/Namespace.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ServerData {

class CBufferManager {
public:
    explicit CBufferManager(int maxBufferBlock);

    /// The start of a free block, waiting up to `limit` (by the real clock) for one; none when it ran out.
    std::optional<int> GetFreeIndex(Duration limit);
    void FreeBuffer(int offset);

    int FreeCount() const;
    uint8_t* Buffer() { return BufferBlock.get(); }

private:
    std::unique_ptr<uint8_t[]> BufferBlock;
    std::vector<int> freeIndexPool;
    mutable std::mutex mutex;
    std::condition_variable returned;
};

}  // namespace ServerData
