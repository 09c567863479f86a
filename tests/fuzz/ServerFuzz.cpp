// Requests of every kind, as the server takes them once their frames have decoded, answered by the real handlers on a
// real database for a signed-in player of level 30. The first two bytes of the input choose the message among those
// that the server knows (the top bit keeps the token that the text holds, else the player's own is put in); the rest is
// its JSON. Whatever the request, the server answers, and its answer writes.
//
// With BRINMOOR_FUZZ_SEEDS=FOLDER set, the program writes there, instead, an input for every request that it knows.

#include "engine/base/CDebug.h"
#include "platform/base/Files.h"
#include "server/CServer.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/messages/Account.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace ServerData;

namespace {

/// Refusals are expected by the thousand; logging them would only slow the search.
class Quiet final : public CLogger<ELogCategory> {
public:
    void Log(std::string_view, ELogLevel, ELogCategory, std::string_view, bool) override {}
};

std::vector<EHit> Requests() {
    std::vector<EHit> requests;
    for (const EHit id : CConfigIncomingDataPreparer::RegisteredIds())
        if (Platform::EnumName(id).ends_with("Request"))
            requests.push_back(id);
    return requests;
}

struct Game {
    Game() {
        std::string pattern = std::filesystem::temp_directory_path() / "brinmoor-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder = pattern;
        server = std::make_unique<LocalServer::CServer>(
            LocalServer::SServerOptions{.dataDir = folder, .develop = true, .servedDir = {}});
        SignIn();
    }
    ~Game() {
        server.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    /// A new device's player of level 30; again whenever a request has deleted it or let its token go.
    void SignIn() {
        CHitConnectRequest connect;
        connect.ConnectionData.DeviceId = fmt::format("fuzz-{}", ++devices);
        connect.ConnectionData.ManualPlayerPreset = "level30";
        const std::shared_ptr<CAnyHit> answer = server->Answer(*MakeHit(std::move(connect)));
        token = answer->As<CHitConnectResponse>()->CommunicationToken;
    }

    std::filesystem::path folder;
    std::unique_ptr<LocalServer::CServer> server;
    const std::vector<EHit> requests = Requests();
    std::string token;
    int devices = 0;
};

Game& TheGame() {
    static Game game;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    CDebug::Init(std::make_shared<Quiet>());
    if (const char* seeds = std::getenv("BRINMOOR_FUZZ_SEEDS")) {
        const std::vector<EHit> requests = Requests();
        for (size_t i = 0; i < requests.size(); ++i) {
            const std::string text =
                CConfigIncomingDataPreparer::Serialize(*CConfigIncomingDataPreparer::GetIncomingEmptyHit(requests[i]));
            const char index[2] = {static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)};
            Platform::Files::Write(std::filesystem::path(seeds) / Platform::EnumName(requests[i]),
                                   std::string(index, 2) + text);
        }
        std::exit(0);
    }
    TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    Game& game = TheGame();
    const size_t choice = (data[0] | (data[1] << 8)) & 0x7FFF;
    const bool ownToken = data[1] & 0x80;
    const std::shared_ptr<CAnyHit> request =
        CConfigIncomingDataPreparer::GetIncomingEmptyHit(game.requests[choice % game.requests.size()]);
    try {
        CConfigIncomingDataPreparer::Fill(*request,
                                          std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    } catch (const std::exception&) {
        return 0;  // the server's reading of the frame refuses it before any handler
    }
    // A message whose `Hit` key names another id travels under that id, and so is another message.
    if (request->As<CHitBase>()->Hit != request->Id())
        return 0;
    if (auto* based = request->As<CHitRequestTokenBased>(); based && !ownToken)
        based->CommunicationToken = game.token;
    const std::shared_ptr<CAnyHit> answer = game.server->Answer(*request);
    if (!answer)
        std::abort();
    CConfigIncomingDataPreparer::Serialize(*answer);
    // A request that deleted the player, or refreshed its token, leaves the next ones without a player.
    if (const auto* base = answer->As<CHitResponseBase>();
        !ownToken && base && base->Error == EErrorState::InvalidCommunicationToken)
        game.SignIn();
    return 0;
}
