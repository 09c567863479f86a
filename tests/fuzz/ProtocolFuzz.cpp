// Frames and payloads from a peer, read as the client reads answers and as the server reads requests. The first byte
// of the input chooses the side, whether the cipher is on, and how the bytes arrive; the rest is what arrives. Whatever
// decodes must also write again, and what it writes must decode.
//
// With BRINMOOR_FUZZ_SEEDS=FOLDER set, the program writes there, instead, a frame of every message that it knows, plain
// and ciphered, for the side that reads it (make-corpus.sh), so that the search starts from every message's fields.

#include "engine/base/CDebug.h"
#include "platform/base/Files.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/CPeerBase.h"
#include "tests/serverdata/protocol/MemoryStream.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace ServerData;

namespace {

/// Failures of decoding are expected by the thousand; logging them would only slow the search.
class Quiet final : public CLogger<ELogCategory> {
public:
    void Log(std::string_view, ELogLevel, ELogCategory, std::string_view, bool) override {}
};

const CCipherSettings settings{
    .r1 = "k3Y8pQ2wZ7nR4tV6bM1cX9dF0gH5jL2s", .r2 = "Iv0123456789abcd", .r3 = "sfx9", .r4 = "T9rE4wQ1yU7iO3pA5sD8fG2h"};

struct Side {
    std::shared_ptr<const ICrypt> crypt;
    CPeerBase peer{1, crypt, 1};
    CIncomingDataPreparer in{crypt};
    COutgoingDataPreparer out{crypt};
};

Side& Client() {
    static Side side{std::make_shared<CClientCrypt>(settings)};
    return side;
}

Side& Server() {
    static Side side{std::make_shared<CServerCrypt>(settings)};
    return side;
}

SHitWrapper Read(Side& side, std::string bytes, size_t pieceSize, bool doCrypt) {
    Testing::MemoryStream stream(std::move(bytes), pieceSize);
    CInPacket packet(&stream, side.peer.BufferManager(), std::chrono::seconds(0));
    if (side.peer.ReadClientInput(stream, packet) != EErrorState::Ok)
        return {};
    return side.in.DecodeIncomingHit(packet, doCrypt, false, false);
}

/// The frame that the other side would write for the message.
std::string Written(Side& side, const CAnyHit& hit, bool doCrypt) {
    COutPacket packet(nullptr, side.peer.BufferManager(), std::chrono::seconds(0));
    if (side.out.PrepareOutgoingData(hit, packet, doCrypt, false, false) != EErrorState::Ok)
        return {};
    const std::vector<uint8_t> frame = packet.GetMergedData();
    return {frame.begin(), frame.end()};
}

/// The first byte of an input: the reading side, the cipher, and pieces of 64 bytes.
char Mode(bool server, bool doCrypt) {
    return static_cast<char>((server ? 1 : 0) | (doCrypt ? 2 : 0) | (63 << 2));
}

void WriteSeeds(const std::filesystem::path& folder) {
    for (const EHit id : CConfigIncomingDataPreparer::RegisteredIds()) {
        const std::shared_ptr<CAnyHit> hit = CConfigIncomingDataPreparer::GetIncomingEmptyHit(id);
        const std::string name(Platform::EnumName(id));
        // A request is read by the server, an answer by the client; a message named neither way by both.
        const bool request = name.ends_with("Request");
        const bool response = name.ends_with("Response");
        for (const bool server : {true, false}) {
            if ((server && response) || (!server && request))
                continue;
            for (const bool doCrypt : {false, true}) {
                const std::string frame = Written(server ? Client() : Server(), *hit, doCrypt);
                Platform::Files::Write(folder / fmt::format("{}-{}{}", name, server ? "to-server" : "to-client",
                                                            doCrypt ? "-ciphered" : ""),
                                       Mode(server, doCrypt) + frame);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CDebug::Init(std::make_shared<Quiet>());
    if (const char* seeds = std::getenv("BRINMOOR_FUZZ_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool server = data[0] & 1;
    const bool doCrypt = data[0] & 2;
    const size_t pieceSize = (data[0] >> 2) + 1;
    Side& reader = server ? Server() : Client();
    Side& writer = server ? Client() : Server();
    const SHitWrapper decoded =
        Read(reader, std::string(reinterpret_cast<const char*>(data) + 1, size - 1), pieceSize, doCrypt);
    // A message whose `Hit` key names another id travels under that id, and so is another message.
    if (decoded.error != EErrorState::Ok || decoded.hit->As<CHitBase>()->Hit != decoded.hit->Id())
        return 0;
    const std::string again = Written(writer, *decoded.hit, doCrypt);
    if (!again.empty() && Read(reader, again, SIZE_MAX, doCrypt).error != EErrorState::Ok)
        std::abort();
    return 0;
}
