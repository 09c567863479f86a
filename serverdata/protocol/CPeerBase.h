/// What both ends of an exchange share: the block pool, the payload codec, and reads and writes of whole frames with a
/// time limit on each step.
#pragma once

#include "serverdata/protocol/CDataPreparer.h"

#include <memory>

namespace ServerData {

struct SDataTransferResult {
    EErrorState ErrorState = EErrorState::Ok;
    int TransferedDataCount = 0;
};

class CPeerBase {
public:
    /// The pool has 2 * `maxConnections` + 20 blocks.
    CPeerBase(int maxConnections, std::shared_ptr<const ICrypt> crypt, int timeoutInSecs);
    virtual ~CPeerBase() = default;

    /// One whole frame into the packet. The announced length is judged before any of the body is read.
    EErrorState ReadClientInput(ByteStream& stream, CInPacket& inPacket);
    /// The packet's whole frame.
    EErrorState Write(ByteStream& stream, COutPacket& outPacket);

    /// One read of at most `count` bytes. A connection that the peer has closed gives `Ok` with 0 bytes at once.
    SDataTransferResult Read(ByteStream& stream, uint8_t* buffer, int count);
    EErrorState Write(ByteStream& stream, const uint8_t* buffer, int count);

    /// The result code of a failed transfer, which it also logs.
    static EErrorState GetErrorFromFailure(const NetTransfer& failure);
    /// Codes of failures that are common enough to be logged as warnings.
    static bool IsDisableLogErrorCode(int code);

    Duration TimeoutTime() const { return timeoutTime; }
    CBufferManager& BufferManager() { return bufferManager; }

protected:
    CBufferManager bufferManager;
    CIncomingDataPreparer inDataPreparer;
    COutgoingDataPreparer outDataPreparer;
    int maxConnections;
    Duration timeoutTime;
};

}  // namespace ServerData
