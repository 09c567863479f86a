/*
 * Lays a frame out over blocks borrowed from the shared pool and gathers it again. `BufferIndexes`
 * holds the blocks' byte offsets in frame order, and block 0 starts with the header. Outgoing
 * frames are filled in one call, while incoming ones grow as the reader takes blocks and advances
 * `ReadedBytes`. Disposing returns the blocks, so spans from `Block` must not be used after it.
 */
#include "serverdata/protocol/CPacketBase.h"

#include "serverdata/protocol/CSettings.h"

#include <cstring>

namespace ServerData {
namespace {

constexpr int blockSize = CSettings::BUFFER_BLOCK_SIZE;

int BlocksOf(int64_t totalLength) {
    // Rounds up: 409600 bytes need 1 block, 409601 need 2. The sum is 64-bit, so it cannot
    // overflow for lengths near the `int` limit.
    return static_cast<int>((totalLength + blockSize - 1) / blockSize);
}

}  // namespace

CPacketBase::CPacketBase(ByteStream* client, CBufferManager& bufferManager, Duration limit)
    : Client(client), bufferManager(bufferManager) {
    if (!GetNewBuffer(limit))
        throw std::runtime_error("No block of the buffer pool came free");
}

bool CPacketBase::GetNewBuffer(Duration limit) {
    const std::optional<int> offset = bufferManager.GetFreeIndex(limit);
    if (!offset)
        return false;
    BufferIndexes.push_back(*offset);
    CurrentBufferIndex = static_cast<int>(BufferIndexes.size()) - 1;
    return true;
}

void CPacketBase::Dispose() {
    for (const int offset : BufferIndexes)
        bufferManager.FreeBuffer(offset);
    // Emptying the list makes a second call harmless, as when the destructor follows an explicit
    // `Dispose`.
    BufferIndexes.clear();
    CurrentBufferIndex = -1;
    Client = nullptr;
}

std::span<uint8_t> CPacketBase::Block(int index) {
    // `at` throws `std::out_of_range` for a block that the packet does not hold, also after
    // `Dispose`.
    return {Buffer() + BufferIndexes.at(static_cast<size_t>(index)), static_cast<size_t>(blockSize)};
}

void CPacketBase::WriteInt(uint8_t* target, int offset, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Lowest byte first on any machine: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i)
        target[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

int32_t CPacketBase::GetInt(const uint8_t* source, int offset) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(source[offset + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

EErrorState COutPacket::WriteToOutPacket(std::span<const uint8_t> data, bool useCompression, EHit hit) {
    const int64_t total = static_cast<int64_t>(data.size()) + PREFIX_BYTES_LENGHT;
    // Judged before any block is taken, so that a frame too large for the pool cannot wait for ever.
    if (total > CSettings::MAX_MESSAGE_LENGTH || BlocksOf(total) - 1 > bufferManager.FreeCount())
        return EErrorState::TooLongData;
    DataToWriteLenght = static_cast<int32_t>(total);
    uint8_t* header = Block(0).data();
    WriteInt(header, HIT_LENGHT_INDEX, DataToWriteLenght);
    WriteInt(header, VERSION_INDEX, Version);
    WriteInt(header, HIT_TYPE_INDEX, static_cast<int32_t>(hit));
    header[DATA_COMPRESSION_INDEX] = useCompression ? 1 : 0;
    // The first block loses 13 bytes to the header. A payload of 500000 bytes makes a frame of
    // 500013: 409587 payload bytes go here and 90413 into a second block.
    size_t copied = std::min(data.size(), static_cast<size_t>(blockSize - PREFIX_BYTES_LENGHT));
    if (copied > 0)
        std::memcpy(header + PREFIX_BYTES_LENGHT, data.data(), copied);
    while (copied < data.size()) {
        // Other packets may have taken blocks since the count was checked, so this can still fail.
        if (!GetNewBuffer(Duration::zero()))
            return EErrorState::TooLongData;
        const size_t part = std::min(data.size() - copied, static_cast<size_t>(blockSize));
        std::memcpy(Block(CurrentBufferIndex).data(), data.data() + copied, part);
        copied += part;
    }
    return EErrorState::Ok;
}

int CInPacket::ReadedBytesInBufferBlock() const {
    // At 409600 bytes this is 0, the start of the next block, which must have been taken by then.
    return ReadedBytes % blockSize;
}

bool CInPacket::IsInputValid() {
    // At least one payload byte is required, so a bare 13-byte header is invalid. The first test
    // also ensures that the length field has arrived before it is read.
    return ReadedBytes >= PREFIX_BYTES_LENGHT + 1 && ReadedBytes >= GetDataLenght();
}

std::vector<uint8_t> CPacketBase::MergeBlocks(int total) {
    // A negative total gives an empty array, and bytes beyond the held blocks stay zero.
    std::vector<uint8_t> merged(static_cast<size_t>(std::max(total, 0)));
    for (int i = 0; i < static_cast<int>(BufferIndexes.size()) && i * blockSize < total; ++i)
        std::memcpy(merged.data() + static_cast<size_t>(i) * blockSize, Block(i).data(),
                    static_cast<size_t>(std::min(blockSize, total - i * blockSize)));
    return merged;
}

}  // namespace ServerData
