#include "game/core/scene/CGameLaunch.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/COrvelServer.h"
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

namespace Brinmoor {

using namespace Platform;

void LaunchGame(const SGameLaunch& launch) {
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    const std::shared_ptr<CConfigServer> server = CConfigServer::Instance();
    if (!version || !server)
        throw std::runtime_error("the build's configuration is missing");
    // The discovery record that a phone would read from the realtime database: dots are written as dashes.
    std::string ip = launch.serverIp;
    std::ranges::replace(ip, '.', '-');
    Services::Current().backEnd->WriteDatabase(
        OrvelEngine::COrvelServer::ConfigPathOf(version->version),
        Value(Value::Map{{"Ip", Value(ip)}, {"Port", Value(launch.serverPort)}, {"IsApproval", Value(false)}}));
    server->ConnectionData.ManualPlayerPreset = launch.preset;
    Assets::Current().OpenForScene(connectionSceneName);
    Stage::Current().Get<Scenes>().Load(std::string(connectionSceneName), LoadMode::Single);
}

bool IsGameReady() {
    if (CBaseGame::IsNull())
        return false;
    CBaseGame& game = *CBaseGame::Instance();
    return game.GetPlayerDataInternal() && game.SceneManager().IsIdle() && !game.LoadingScreen().IsActive();
}

}  // namespace Brinmoor
