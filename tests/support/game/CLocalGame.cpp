#include "tests/support/game/CLocalGame.h"

#include "game/core/model/CSerializedPurchaseStorage.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/net/StoreReceipts.h"
#include "platform/services/Services.h"
#include "server/CDatabase.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Account.h"

#include <fmt/format.h>

#include <thread>

namespace Brinmoor::Testing {

using namespace std::chrono_literals;
using namespace ServerData;

CLocalGame::CLocalGame(std::string preset, bool serverInItsOwnProcess) : preset(std::move(preset)) {
    // A new installation: no payment that an earlier game of this test left unconfirmed is reported to this server.
    const std::filesystem::path device = Platform::DataFolder::Current().Path();
    std::filesystem::remove(device / "store-payments.json");
    std::filesystem::remove(device / CSerializedPurchaseStorage::SerializedPurchasesFilename);
    // The game and its own server share the installation's secrets: the client reads the cipher strings from the
    // server's folder below, and its store signs receipts with the server's key.
    Platform::StoreReceipts::LoadOrCreateSecret(folder / "server");
    std::filesystem::copy_file(folder / "server" / Platform::StoreReceipts::secretFileName,
                               Platform::DataFolder::Current().Path() / Platform::StoreReceipts::secretFileName,
                               std::filesystem::copy_options::overwrite_existing);
    if (serverInItsOwnProcess) {
        process = std::make_unique<CKillableServer>(folder / "server", 0);
    } else {
        server = std::make_unique<LocalServer::CServer>(
            LocalServer::SServerOptions{.dataDir = folder / "server", .develop = true});
        running = std::async(std::launch::async, [this] { return server->Run(); });
    }
    Connect();
}

CLocalGame::~CLocalGame() {
    if (hits)
        hits->OnApplicationQuit();
    hits.reset();
    retired.clear();
    if (server) {
        server->Stop();
        running.wait();
    }
    process.reset();
    CServerData::SetTimeOffsetInSecs(-timePassed);
    CBaseRequestData::SetToken({});
    Platform::Services::ResetToDesktop();
}

bool CLocalGame::Connect() {
    snapshot = nullptr;
    if (hits)
        retired.push_back(std::move(hits));
    hits = std::make_unique<CServerHits>(SServerClientBindings{.dialogs = &refusals});
    hits->connectionData = [this] {
        CConnectionDataDto data;
        data.DeviceId = CServerHits::GetDeviceId();
        if (!preset.empty())
            data.ManualPlayerPreset = preset;
        data.RemoteConfig = remoteConfig;
        return data;
    };
    hits->Init({.doCrypt = true,
                .ip = "127.0.0.1",
                .port = ServerPort(),
                .crypt = std::make_shared<CClientCrypt>(CCipherSettings::LoadOrCreate(folder / "server"))},
               "1.0.0");
    hits->InitAuthService();
    bool answered = false;
    std::optional<EErrorState> failure;
    hits->ConnectHit(Platform::Unowned([this, &answered](const CHitConnectResponse& response) {
                         snapshot = response.UserInfo;
                         answered = true;
                     }),
                     Platform::Unowned([&answered, &failure](EErrorState error) {
                         failure = error;
                         answered = true;
                     }));
    PumpUntil([&] { return answered; });
    // A server that the test has just killed is expected to fail a connect.
    if (failure && process && process->IsKilled())
        Log::Info("The local game could not connect to its killed server: {}", *failure);
    else if (failure)
        Log::Error("The local game could not connect: {}", *failure);
    return snapshot != nullptr;
}

int CLocalGame::ServerPort() const {
    return server ? server->Port() : process->Port();
}

std::shared_ptr<CAnyHit> CLocalGame::Answer(const CAnyHit& request) {
    if (!server)
        throw std::logic_error("The local game's server runs in a process of its own");
    return server->Answer(request);
}

void CLocalGame::KillServer() {
    if (process)
        process->Kill();
}

bool CLocalGame::RestartServer() {
    if (!process)
        return false;
    process.reset();
    process = std::make_unique<CKillableServer>(folder / "server", timePassed);
    return process->Port() != 0;
}

std::shared_ptr<CTransportUserInfoDto> CLocalGame::Reconnect() {
    Settle();
    hits->OnApplicationQuit();
    CBaseRequestData::SetToken({});
    Connect();
    return snapshot;
}

void CLocalGame::PassTime(int64_t seconds) {
    timePassed += seconds;
    CServerData::SetTimeOffsetInSecs(seconds);
    // A killed server learns the clock when it starts again.
    if (process && !process->MoveClock(seconds) && !process->IsKilled())
        Log::Error("The local game's server did not move its clock");
    // The client learns the server's time as a game that comes back does, from the server.
    hits->ServerTime().OnTimestampReceived(CServerData::UnixTimestampInMs());
}

void CLocalGame::EditState(const std::function<void(CTransportUserInfoDto& state)>& edit) {
    Settle();
    EditStoredState(folder / "server", edit);
}

void CLocalGame::EditStorage(const std::function<void(LocalServer::CDatabase& database)>& edit) {
    Settle();
    LocalServer::CDatabase database(folder / "server" / LocalServer::CServer::databaseName);
    edit(database);
}

void CLocalGame::EditStoredState(const std::filesystem::path& serverFolder,
                                 const std::function<void(CTransportUserInfoDto& state)>& edit) {
    LocalServer::CDatabase database(serverFolder / LocalServer::CServer::databaseName);
    LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
    if (!select.Step())
        throw std::logic_error("The local game has no player yet");
    const int64_t player = select.Int(0);
    LocalServer::CPlayerStates states(database);
    const std::shared_ptr<CTransportUserInfoDto> state = states.Find(player);
    edit(*state);
    states.Save(player, *state);
}

bool CLocalGame::PumpUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 2500; ++step) {
        hits->Update();
        if (condition())
            return true;
        std::this_thread::sleep_for(2ms);
    }
    return condition();
}

bool CLocalGame::Settle() {
    // A batch that waits for more requests of its kind goes out now.
    if (CServerClient* client = hits->ServerClient())
        client->ExecuteMultiHit();
    const auto idle = [this] { return hits->HitsInQueue() == 0 && hits->ProcessingHits() == 0; };
    // An answer is handed to the main thread before the count of those in flight drops, so one more step applies
    // it; what that step sends is waited for as well.
    return PumpUntil([&] {
        if (!idle())
            return false;
        hits->Update();
        return idle();
    });
}

}  // namespace Brinmoor::Testing
