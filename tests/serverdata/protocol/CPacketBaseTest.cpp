/*
 * Tests how frames are laid out in pooled blocks and how a peer reads and writes them. A packet
 * takes its first block from the CBufferManager when it is made, takes more as the frame grows and
 * gives them back on destruction. Reading goes through a memory stream that can deliver in small
 * pieces, writing through a stream that fails with a chosen code. Each test has its own pool, so
 * the counts of free blocks are exact.
 */
#include "serverdata/protocol/CPacketBase.h"

#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/CSettings.h"
#include "tests/serverdata/protocol/MemoryStream.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ServerData {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int block = CSettings::BUFFER_BLOCK_SIZE;

// A pattern in which neighbouring bytes differ by 7 modulo 256, so shifted or swapped bytes show
// up. It runs through all 256 values before it repeats.
std::vector<uint8_t> Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(COutPacket, APayloadFillsBlocksBehindTheHeader) {
    CBufferManager pool(4);
    // The header shares the first block: 409587 + 13 = 409600 bytes just fill it, and one byte
    // more needs a second. An empty payload still takes a block for its header.
    for (const auto& [payload, blocks] : {std::pair(0, 1), std::pair(409587, 1), std::pair(409588, 2)}) {
        const std::vector<uint8_t> data = Bytes(static_cast<size_t>(payload));
        COutPacket packet(nullptr, pool, 0s);
        ASSERT_EQ(packet.WriteToOutPacket(data, payload > 0, EHit::RefreshTokenRequest), EErrorState::Ok);
        EXPECT_EQ(packet.DataToWriteLenght, payload + 13);
        EXPECT_EQ(packet.BufferIndexes.size(), static_cast<size_t>(blocks));
        // The header holds the length of the whole frame, itself included, at offset 0, the number
        // 1 at 4, the message id at 8 and the compression byte at 12.
        const uint8_t* header = packet.Block(0).data();
        EXPECT_EQ(CPacketBase::GetInt(header, 0), payload + 13);
        EXPECT_EQ(CPacketBase::GetInt(header, 4), 1);
        EXPECT_EQ(CPacketBase::GetInt(header, 8), 52);
        EXPECT_EQ(header[12], payload > 0 ? 1 : 0);
        if (blocks == 2)
            EXPECT_EQ(packet.Block(1)[0], data.back()) << "the second block holds the last byte";
    }
}

TEST(CBufferManager, HandsOutTheLastReturnedBlockFirst) {
    // Three blocks at offsets 0, block and 2 * block. Indexes handed out are such byte offsets and
    // not 0, 1, 2.
    CBufferManager pool(3);
    EXPECT_EQ(pool.GetFreeIndex(0s), 2 * block) << "the highest block goes first";
    {
        // The constructor takes the middle block, GetNewBuffer the lowest, and the pool is empty.
        // The inner scope ends the packet's life so that its blocks come back.
        CInPacket packet(nullptr, pool, 0s);
        EXPECT_EQ(packet.GetCurrentBufferOffset(), block);
        ASSERT_TRUE(packet.GetNewBuffer(0s));
        EXPECT_FALSE(packet.GetNewBuffer(10ms)) << "an empty pool makes the taker wait only as long as it allows";
        EXPECT_EQ(pool.FreeCount(), 0);
    }
    // Two and not three, as the block taken directly from the pool at the start is still out.
    EXPECT_EQ(pool.FreeCount(), 2) << "a packet returns all of its blocks";
    EXPECT_EQ(pool.GetFreeIndex(0s), 0) << "the last of them to be returned";
}

TEST(COutPacket, AFrameLargerThanThePoolIsRefusedAtOnce) {
    CBufferManager pool(2);
    COutPacket packet(nullptr, pool, 0s);
    // Two full blocks of payload and the header need three blocks, more than the pool owns. One
    // block stays free, which shows that the refusal came before a second was taken.
    EXPECT_EQ(packet.WriteToOutPacket(Bytes(2 * block), false, EHit::None), EErrorState::TooLongData);
    EXPECT_EQ(pool.FreeCount(), 1);
}

struct Reader : testing::Test {
    std::pair<EErrorState, std::vector<uint8_t>> Read(std::string input, size_t pieceSize = SIZE_MAX) {
        Testing::MemoryStream stream(std::move(input), pieceSize);
        CInPacket packet(&stream, peer.BufferManager(), 0s);
        const EErrorState result = peer.ReadClientInput(stream, packet);
        // Has to be read while the packet lives. It keeps the count of the latest Read only.
        blocksTaken = packet.BufferIndexes.size();
        return {result, result == EErrorState::Ok ? packet.GetMergedData() : std::vector<uint8_t>()};
    }

    // No cipher is needed, because ReadClientInput only collects the raw bytes of a frame.
    CPeerBase peer{1, nullptr, 1};
    size_t blocksTaken = 0;
};

TEST_F(Reader, ReadsAFrameInAsManyBlocksAsItNeeds) {
    for (const auto& [payload, blocks] : {std::pair(409587, 1u), std::pair(409588, 2u), std::pair(1, 1u)}) {
        const std::vector<uint8_t> data = Bytes(static_cast<size_t>(payload));
        const std::string frame = Testing::Frame(5, {reinterpret_cast<const char*>(data.data()), data.size()}, 2);
        // With at most 100000 bytes a read, a full block takes several reads, so the peer has to
        // go on until the announced length is reached.
        const auto [result, merged] = Read(frame, 100000);
        ASSERT_EQ(result, EErrorState::Ok);
        EXPECT_EQ(blocksTaken, blocks);
        EXPECT_EQ(std::string(merged.begin(), merged.end()), frame);
    }
}

TEST_F(Reader, JudgesTheAnnouncedLengthBeforeTheBody) {
    const Testing::LogCapture log;
    const std::string body(100, 'x');
    // The first two inputs end within the header. The third announces 113 bytes and stops after
    // 50. The rest announce a length that is refused as it stands: above the message limit, beyond
    // the pool, negative, or 13, which leaves no payload.
    const std::pair<std::string, EErrorState> cases[] = {
        {"", EErrorState::InvalidPrefix},
        {"\x20\x00", EErrorState::InvalidPrefix},
        {Testing::Frame(5, body).substr(0, 50), EErrorState::UnexpectedEndOfReadStream},
        {Testing::Frame(5, body, 0, CSettings::MAX_MESSAGE_LENGTH + 1), EErrorState::TooLongData},
        {Testing::Frame(5, body, 0, 30 * block), EErrorState::TooLongData},
        {Testing::Frame(5, body, 0, -5), EErrorState::DataTransferError},
        {Testing::Frame(5, "", 0, 13), EErrorState::DataTransferError},
    };
    for (const auto& [input, result] : cases)
        EXPECT_EQ(Read(input).first, result) << input.size();
    // Read again on its own, since the later cases have overwritten blocksTaken.
    Read(Testing::Frame(5, body, 0, 30 * block));
    EXPECT_EQ(blocksTaken, 1u) << "a frame too long for the pool takes none of its blocks";
    EXPECT_EQ(Read(Testing::Frame(5, body, 0, 10)).first, EErrorState::DataTransferError);
    // The log prints the first ten bytes as decimals without separators: 10 0 0 0, 1 0 0 0 and 5 0
    // run together as 10000100050.
    EXPECT_THAT(log.Errors().back(),
                HasSubstr("Invalid input - prefix lenght:13, readed:10, total data lenght 10, data: 10000100050"));
}

/// Fails every write as it is told.
struct FailingStream final : ByteStream {
    NetTransfer Read(std::span<uint8_t>, Duration) override { return {.result = NetResult::Closed}; }
    NetTransfer Write(std::span<const uint8_t>, Duration) override { return failure; }

    NetTransfer failure;
};

TEST(CPeerBase, AFailedWriteIsReportedAndLoggedByItsCode) {
    const Testing::LogCapture log;
    // Each row holds the failure, the expected result, a text the log must contain and whether it
    // is logged as an error. An empty text means that the log is not checked for that row. The
    // codes ECONNRESET and 10054 give different results, so they must not be merged into one case.
    const std::tuple<NetTransfer, EErrorState, std::string, bool> cases[] = {
        {{.result = NetResult::TimedOut}, EErrorState::ConnectionTimeout, "", false},
        {{.result = NetResult::Failed, .code = ETIMEDOUT}, EErrorState::ConnectionTimeout, "timed out", false},
        {{.result = NetResult::Failed, .code = 10054}, EErrorState::ConnectionResetByPeer, "", false},
        {{.result = NetResult::Failed, .code = 10035}, EErrorState::UnableToReadDatFromTransportConnection, "", false},
        {{.result = NetResult::Failed, .code = ECONNRESET}, EErrorState::DataTransferError, "| 104", false},
        {{.result = NetResult::Failed, .code = EPIPE}, EErrorState::DataTransferError, "| 32", false},
        {{.result = NetResult::Failed, .code = ENOSPC}, EErrorState::DataTransferError, "No space", true},
    };
    CPeerBase peer(1, nullptr, 1);
    FailingStream stream;
    const uint8_t byte = 0;
    for (const auto& [failure, result, logged, isError] : cases) {
        stream.failure = failure;
        EXPECT_EQ(peer.Write(stream, &byte, 1), result) << failure.code;
        if (!logged.empty())
            EXPECT_THAT(isError ? log.Errors() : log.Warnings(), testing::Contains(HasSubstr(logged))) << logged;
    }
    // Only the full disk counts as an error; the other failures must stay below that level.
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace ServerData
