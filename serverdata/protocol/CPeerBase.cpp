/*
 * Moves frames between a stream and pool blocks, and turns transport results into `EErrorState`.
 * Reading takes the four length bytes first, judges the announced total, then fills block after
 * block and checks the finished frame. Writing sends the blocks in order. The time limit applies
 * to each single transfer or wait for a block, so a whole frame may take longer. The first error
 * ends the work, possibly with part of a frame already transferred.
 */
#include "serverdata/protocol/CPeerBase.h"

#include "engine/base/CDebug.h"
#include "serverdata/protocol/CSettings.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace ServerData {
namespace {

constexpr int blockSize = CSettings::BUFFER_BLOCK_SIZE;

}  // namespace

CPeerBase::CPeerBase(int maxConnections, std::shared_ptr<const ICrypt> crypt, int timeoutInSecs)
    : bufferManager(2 * maxConnections + 20),
      inDataPreparer(crypt),
      outDataPreparer(crypt),
      maxConnections(maxConnections),
      timeoutTime(std::chrono::seconds(timeoutInSecs)) {}

bool CPeerBase::IsDisableLogErrorCode(int code) {
    // The first is this system's reset by the peer, the next five are other systems' codes, and the last is a write
    // to a connection that the peer has closed.
    constexpr std::array noLogsCodes{104, 10035, 10050, 10057, 10058, 10051, EPIPE};
    return std::ranges::find(noLogsCodes, code) != noLogsCodes.end();
}

EErrorState CPeerBase::GetErrorFromFailure(const NetTransfer& failure) {
    // The code counts only for a `Failed` result; for others it is taken as 0, which matches none
    // of the special cases below.
    const int code = failure.result == NetResult::Failed ? failure.code : 0;
    if (failure.result == NetResult::TimedOut || code == ETIMEDOUT || code == 10060) {
        CDebug::LogWarning(failure.Describe());
        return EErrorState::ConnectionTimeout;
    }
    if (code == 10035 || code == 10054) {
        CDebug::LogWarning(failure.Describe());
        return code == 10035 ? EErrorState::UnableToReadDatFromTransportConnection : EErrorState::ConnectionResetByPeer;
    }
    if (IsDisableLogErrorCode(code))
        CDebug::LogWarning(fmt::format("{} | {}", failure.Describe(), code));
    else
        CDebug::LogError(failure.Describe());
    return EErrorState::DataTransferError;
}

SDataTransferResult CPeerBase::Read(ByteStream& stream, uint8_t* buffer, int count) {
    const NetTransfer transfer = stream.Read({buffer, static_cast<size_t>(count)}, timeoutTime);
    switch (transfer.result) {
    case NetResult::Ok: return {.TransferedDataCount = static_cast<int>(transfer.count)};
    case NetResult::Closed: return {};
    // Returned without logging, whereas `Failed` goes on to `GetErrorFromFailure`, which logs.
    case NetResult::TimedOut: return {.ErrorState = EErrorState::ConnectionTimeout};
    case NetResult::Failed: break;
    }
    return {.ErrorState = GetErrorFromFailure(transfer)};
}

EErrorState CPeerBase::Write(ByteStream& stream, const uint8_t* buffer, int count) {
    const NetTransfer transfer = stream.Write({buffer, static_cast<size_t>(count)}, timeoutTime);
    if (transfer.result == NetResult::Ok)
        return EErrorState::Ok;
    if (transfer.result == NetResult::TimedOut)
        return EErrorState::ConnectionTimeout;
    // A `Closed` result also ends here: its code counts as 0, so it is logged as an error and
    // becomes `DataTransferError`.
    return GetErrorFromFailure(transfer);
}

EErrorState CPeerBase::Write(ByteStream& stream, COutPacket& outPacket) {
    // A frame of 500013 bytes goes out as 409600 and then 90413. Before `WriteToOutPacket` has set
    // the length it is 0, so nothing is sent and the result is `Ok`.
    for (int block = 0; block * blockSize < outPacket.DataToWriteLenght; ++block) {
        const int count = std::min(blockSize, outPacket.DataToWriteLenght - block * blockSize);
        if (const EErrorState result = Write(stream, outPacket.Block(block).data(), count); result != EErrorState::Ok)
            return result;
    }
    return EErrorState::Ok;
}

EErrorState CPeerBase::ReadClientInput(ByteStream& stream, CInPacket& inPacket) {
    // The stream may deliver the length in pieces, say 1 byte and then 3, so reading repeats until
    // all four are there. Asking for no more than the missing bytes leaves the body for the second
    // loop.
    while (inPacket.ReadedBytes < CSettings::SIZE_OF_DATA_LENGHT) {
        const SDataTransferResult read = Read(stream, inPacket.Block(0).data() + inPacket.ReadedBytes,
                                              CSettings::SIZE_OF_DATA_LENGHT - inPacket.ReadedBytes);
        if (read.ErrorState != EErrorState::Ok)
            return read.ErrorState;
        // The peer closed before the length was complete, whether it had sent nothing or up to
        // three bytes.
        if (read.TransferedDataCount == 0)
            return EErrorState::InvalidPrefix;
        inPacket.ReadedBytes += read.TransferedDataCount;
    }
    const int total = inPacket.GetDataLenght();
    // Judged before the body is read: a frame that is too long, or needs more blocks than the pool will ever have
    // free, would otherwise wait for blocks that nobody returns.
    const int64_t blocks = (static_cast<int64_t>(total) + blockSize - 1) / blockSize;
    // The packet already holds its first block, hence the minus one: the longest frame, 16384000
    // bytes, needs 39 more.
    if (total > CSettings::MAX_MESSAGE_LENGTH || blocks - 1 > bufferManager.FreeCount())
        return EErrorState::TooLongData;
    // A total of 4 or less, even a negative one, skips this loop and is turned down by
    // `IsInputValid`.
    while (inPacket.ReadedBytes < total) {
        const int inBlock = inPacket.ReadedBytesInBufferBlock();
        // Each read stops at the end of the block or of the frame, whichever is nearer, because
        // neighbouring blocks in the pool may belong to other packets.
        const SDataTransferResult read = Read(stream, inPacket.Block(inPacket.CurrentBufferIndex).data() + inBlock,
                                              std::min(blockSize - inBlock, total - inPacket.ReadedBytes));
        if (read.ErrorState != EErrorState::Ok)
            return read.ErrorState;
        if (read.TransferedDataCount == 0)
            return EErrorState::UnexpectedEndOfReadStream;
        inPacket.ReadedBytes += read.TransferedDataCount;
        // With a total of 500013, the second block is taken once 409600 bytes are in, as 409600 /
        // 409600 = 1 exceeds index 0. A frame of exactly 409600 bytes takes none, since nothing is
        // left to read.
        if (inPacket.ReadedBytes < total && inPacket.ReadedBytes / blockSize > inPacket.CurrentBufferIndex &&
            !inPacket.GetNewBuffer(timeoutTime))
            return EErrorState::TooLongData;
    }
    if (!inPacket.IsInputValid()) {
        // The loop has read at least `total` bytes, so a frame can only be invalid here by being
        // shorter than 14 bytes. The logged part therefore lies within block 0.
        const std::span<const uint8_t> frame = inPacket.Block(0).first(static_cast<size_t>(inPacket.ReadedBytes));
        CDebug::LogError(fmt::format("Invalid input - prefix lenght:{0}, readed:{1}, total data lenght {2}, data: {3}",
                                     CPacketBase::PREFIX_BYTES_LENGHT, inPacket.ReadedBytes, total,
                                     fmt::join(frame, "")));
        return EErrorState::DataTransferError;
    }
    return EErrorState::Ok;
}

}  // namespace ServerData
