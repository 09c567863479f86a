/*
 * Times the protocol in two parts: turning a request into a frame and back, in memory, and
 * receiving a large frame over a real local socket. In the first, the outgoing preparer fills a
 * packet, its bytes pass through an in-memory stream, and the peer reads them into an incoming
 * packet that is then decoded. The second leaves out encoding and decoding, so it shows the cost
 * of the transport alone.
 */
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/messages/Account.h"
#include "tools/bench/Measure.h"

#include <thread>

namespace Tools {
namespace {

using namespace ServerData;
using std::chrono::seconds;

// The client's and the server's crypt are both built from this one value; with different settings
// the server could not decipher what the client wrote.
const CCipherSettings settings = CCipherSettings::Random();

/// A request whose JSON text is about `bytes` long, of letters that compress about as badly as a snapshot's numbers.
std::shared_ptr<CAnyHit> RequestOf(size_t bytes) {
    std::string text;
    // The seed wraps modulo 2^32, which is well defined for unsigned numbers, and the text is the
    // same on every run. Its top byte picks the letter because the low bits of such a generator
    // repeat soon: seed 1 gives 'a', the next seed, 1015568748, has top byte 60, and 60 % 26 = 8
    // gives 'i'.
    for (uint32_t seed = 1; text.size() < bytes; seed = seed * 1664525 + 1013904223)
        text += static_cast<char>('a' + (seed >> 24) % 26);
    return MakeHit(CHitCreatePresetRequest{.PresetId = std::move(text)});
}

/// Hands out one frame.
class FrameSource final : public ByteStream {
public:
    explicit FrameSource(std::vector<uint8_t> frame) : frame(std::move(frame)) {}

    // Reads continue where the last one stopped: a frame of 10 bytes read 4 at a time gives 4, 4
    // and 2, then a count of 0 with Closed. The position never rewinds, so a stream serves one
    // frame.
    NetTransfer Read(std::span<uint8_t> into, Duration) override {
        const size_t count = std::min(into.size(), frame.size() - position);
        std::copy_n(frame.data() + position, count, into.data());
        position += count;
        return {.result = count > 0 ? NetResult::Ok : NetResult::Closed, .count = count};
    }
    NetTransfer Write(std::span<const uint8_t> bytes, Duration) override { return {.count = bytes.size()}; }

private:
    std::vector<uint8_t> frame;
    size_t position = 0;
};

/// What one request costs both sides besides the wire: the client writes its frame, the server reads it.
void WriteAndReadRequest(benchmark::State& state, bool doCrypt) {
    CPeerBase peer(1, nullptr, 1);
    const COutgoingDataPreparer out(std::make_shared<CClientCrypt>(settings));
    const CIncomingDataPreparer in(std::make_shared<CServerCrypt>(settings));
    const std::shared_ptr<CAnyHit> request = RequestOf(static_cast<size_t>(state.range(0)));
    Measure(state, [&] {
        COutPacket outPacket(nullptr, peer.BufferManager(), seconds(0));
        out.PrepareOutgoingData(*request, outPacket, doCrypt, false, false);
        // The stream owns its bytes, so the outgoing packet can be disposed of before they are
        // read.
        FrameSource stream(outPacket.GetMergedData());
        outPacket.Dispose();
        CInPacket inPacket(&stream, peer.BufferManager(), seconds(0));
        peer.ReadClientInput(stream, inPacket);
        benchmark::DoNotOptimize(in.DecodeIncomingHit(inPacket, doCrypt, false, false));
    });
    // Throughput is counted in the length of the request's text, not of the frame, so plain and
    // ciphered runs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK_CAPTURE(WriteAndReadRequest, plain, false)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteAndReadRequest, ciphered, true)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

/// A frame of one whole block over a loopback connection, read as the transport reads it.
void ReadFrameOverLoopback(benchmark::State& state) {
    // Port 0 lets the system choose a free port, which the client then asks the listener for.
    TcpListener listener(0);
    NetTransfer outcome;
    const std::unique_ptr<TcpConnection> client =
        TcpConnection::Connect("127.0.0.1", listener.Port(), seconds(1), outcome);
    const std::unique_ptr<TcpConnection> server = listener.Accept(seconds(1));
    CPeerBase peer(1, nullptr, 5);
    std::vector<uint8_t> frame(409600);
    // The frame starts with its length, and that length includes the bytes of the number itself.
    CPacketBase::WriteInt(frame.data(), 0, static_cast<int32_t>(frame.size()));
    Measure(state, [&] {
        // The writer needs a thread of its own: a frame of 409,600 bytes may not fit the socket's
        // buffers, and a write on the reading thread could then wait for a reader that never
        // comes. Joining it ends the iteration with the frame fully sent; starting the thread is
        // part of the measured time.
        std::thread writer([&] { server->Write(frame, seconds(5)); });
        CInPacket packet(client.get(), peer.BufferManager(), seconds(0));
        benchmark::DoNotOptimize(peer.ReadClientInput(*client, packet));
        writer.join();
    });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(frame.size()));
}
BENCHMARK(ReadFrameOverLoopback)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
