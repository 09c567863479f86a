/*
 * Points the game at a server through the discovery record, then loads the connection scene, whose
 * start-up does the rest. The caller runs frames and asks two questions in between: whether the
 * game can be played yet, and whether an exchange is still on the wire. Both may be asked before
 * the root object exists; the answers are then "not ready" and "nothing to wait for".
 */
#include "game/core/scene/CGameLaunch.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/COrvelServer.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigServer.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/assets/Assets.h"
#include "platform/base/Value.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <thread>

namespace Brinmoor {

using namespace Platform;

void SetGameServer(const std::string& ip, int port) {
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    if (!version)
        throw std::runtime_error("the build's configuration is missing");
    // Dots are written as dashes in the record.
    std::string dashed = ip;
    std::ranges::replace(dashed, '.', '-');
    Services::Current().backEnd->WriteDatabase(
        OrvelEngine::COrvelServer::ConfigPathOf(version->version),
        Value(Value::Map{{"Ip", Value(dashed)}, {"Port", Value(port)}, {"IsApproval", Value(false)}}));
}

void LaunchGame(const SGameLaunch& launch) {
    const std::shared_ptr<CConfigServer> server = CConfigServer::Instance();
    if (!server)
        throw std::runtime_error("the build's configuration is missing");
    // The record and the preset are set before the scene is loaded, so that both are in place
    // whenever its start-up looks for them.
    SetGameServer(launch.serverIp, launch.serverPort);
    server->ConnectionData.ManualPlayerPreset = launch.preset;
    Assets::Current().OpenForScene(connectionSceneName);
    Stage::Current().Get<Scenes>().Load(std::string(connectionSceneName), LoadMode::Single);
}

bool IsGameReady() {
    if (CBaseGame::IsNull())
        return false;
    CBaseGame& game = *CBaseGame::Instance();
    // An inactive loading screen is not enough by itself: it does not tell whether a player has
    // been received or whether a scene change is still running.
    return game.GetPlayerDataInternal() && game.SceneManager().IsIdle() && !game.LoadingScreen().IsActive();
}

bool AwaitServerExchange() {
    if (CBaseGame::IsNull())
        return true;
    CServerClient* const client = CBaseGame::Instance()->ServerHits().ServerClient();
    // Without a client there can be no exchange in flight, which counts as answered.
    if (!client)
        return true;
    // Only the wire is waited for: what follows an answer or a failure happens on the main thread, in frames.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(CServerClient::defaultTimeoutInSecs + 5);
    // The limit lies five seconds beyond the client's default timeout, which leaves the client
    // time to give up first. A steady clock keeps changes of the wall clock out of the measure.
    while (client->IsExchangeOnWire()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Brinmoor
