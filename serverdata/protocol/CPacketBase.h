/// One frame while it is written to or read from a connection, kept in blocks of the pool. A frame is a 13-byte
/// header (total length, version, message id, compressed flag; integers little-endian) and the payload.
#pragma once

#include "platform/net/Tcp.h"
#include "serverdata/protocol/CBufferManager.h"
#include "serverdata/protocol/EErrorState.h"
#include "serverdata/protocol/EHit.h"

#include <span>
#include <vector>

namespace ServerData {

/// Holds at least one block from birth, and returns all of them when disposed or destroyed.
class CPacketBase {
public:
    static constexpr int HIT_LENGHT_INDEX = 0;
    static constexpr int VERSION_INDEX = 4;
    static constexpr int HIT_TYPE_INDEX = 8;
    static constexpr int DATA_COMPRESSION_INDEX = 12;
    static constexpr int PREFIX_BYTES_LENGHT = 13;

    /// Throws `std::runtime_error` when no block comes free within the limit.
    CPacketBase(ByteStream* client, CBufferManager& bufferManager, Duration limit);
    CPacketBase(const CPacketBase&) = delete;
    CPacketBase& operator=(const CPacketBase&) = delete;
    ~CPacketBase() { Dispose(); }

    /// Takes one more block; false when none came free within the limit.
    bool GetNewBuffer(Duration limit);
    void Dispose();

    uint8_t* Buffer() { return bufferManager.Buffer(); }
    bool HasMultipleBuffers() const { return CurrentBufferIndex > 0; }
    int GetCurrentBufferOffset() const { return BufferIndexes[static_cast<size_t>(CurrentBufferIndex)]; }
    /// The bytes of frame block `index`.
    std::span<uint8_t> Block(int index);

    /// The first `total` bytes of the frame in one array.
    std::vector<uint8_t> MergeBlocks(int total);

    static void WriteInt(uint8_t* target, int offset, int32_t value);
    static int32_t GetInt(const uint8_t* source, int offset);

    ByteStream* Client;
    std::vector<int> BufferIndexes;
    int CurrentBufferIndex = -1;

protected:
    CBufferManager& bufferManager;
};

class COutPacket final : public CPacketBase {
public:
    static constexpr int32_t Version = 1;

    using CPacketBase::CPacketBase;

    /// `TooLongData` when the frame needs more blocks than the pool can give.
    EErrorState WriteToOutPacket(std::span<const uint8_t> data, bool useCompression, EHit hit);
    /// The whole frame in one array.
    std::vector<uint8_t> GetMergedData() { return MergeBlocks(DataToWriteLenght); }

    int32_t DataToWriteLenght = 0;
};

class CInPacket final : public CPacketBase {
public:
    using CPacketBase::CPacketBase;

    /// The announced total length, header included.
    int32_t GetDataLenght() { return GetInt(Block(0).data(), HIT_LENGHT_INDEX); }
    EHit HitType() { return static_cast<EHit>(GetInt(Block(0).data(), HIT_TYPE_INDEX)); }
    bool IsCompressed() { return Block(0)[DATA_COMPRESSION_INDEX] != 0; }
    int ReadedBytesInBufferBlock() const;
    bool LenghtReaded() const { return ReadedBytes > 3; }
    bool IsInputValid();
    /// The whole frame in one array, as long as it was announced.
    std::vector<uint8_t> GetMergedData() { return MergeBlocks(GetDataLenght()); }

    int32_t ReadedBytes = 0;
};

}  // namespace ServerData
