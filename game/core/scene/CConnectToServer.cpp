/*
 * Runs the connect step as a routine on the host component. It sets up the server hits, waits for
 * the server address, sends the connect hit and waits again until a callback has reported. The
 * callbacks write into a CConnectionResult shared with the routine, which then copies the outcome
 * into the CServerConnection that the caller polls. Both callbacks have to mark the result done on
 * every path, or the routine would wait without end.
 */
#include "game/core/scene/CConnectToServer.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/COrvelServer.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CConfigServer.h"
#include "game/core/scene/CConnectionScreen.h"
#include "game/core/scene/CSceneManager.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/ICrypt.h"

namespace Brinmoor {

using namespace Platform;
using Flow = EFirstTechnicalFlow;
using OrvelEngine::COrvelServer;
using ServerData::CServerData;
using ServerData::EErrorState;

namespace {

using OrvelEngine::TextOrKey;

// Empty when there is no version asset.
std::string GameVersion() {
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    return version ? version->version : "";
}

}  // namespace

// The routine holds its own share of the connection, so the object outlives a caller that drops
// the returned pointer while connecting is still under way.
std::shared_ptr<CConnectToServer::CServerConnection> CConnectToServer::CServerConnection::Begin(Component& host) {
    auto connection = std::make_shared<CServerConnection>();
    host.Start(Connect(connection));
    return connection;
}

Routine CConnectToServer::CServerConnection::Connect(std::shared_ptr<CServerConnection> self) {
    CBaseGame& game = *CBaseGame::Instance();
    const CConfigServer& config = *CConfigServer::Instance();
    CAnalytics::FirstTechnicalFlow(Flow::ServerConectionStarted);
    game.ConnectionScreen().SetLoadingText(TextOrKey("Server.InfoText.Connecting"));

    CServerHits& hits = game.ServerHits();
    hits.Init({.doCrypt = config.doCrypt,
               .serverType = config.serverType,
               .localServer = config.localServer,
               .overrideTimeoutTimeInSecs = config.overrideTimeoutTimeInSecs,
               .crypt = std::make_shared<ServerData::CClientCrypt>(
                   ServerData::CCipherSettings::LoadOrCreate(DataFolder::Current().Path()))},
              GameVersion());
    hits.deletePlayer = config.deletePlayer;
    // The settings and the remote values are read when this is called, not here, so the request
    // carries what they hold at that moment.
    hits.connectionData = [&game] {
        return CConfigServer::Instance()->ConnectionData.GetTransportData(*game.Firebase().RemoteConfig);
    };
    hits.startAttribution = [&game](const std::string& publicUid) { game.TryInitAppsflyer(publicUid); };
    CAnalytics::FirstTechnicalFlow(Flow::ServerHitsInited);

    const COrvelServer::CDesiredServerConfig desired(
        CServerData::MasterServerPorts.MainServer, CServerData::DevelopServerPorts.MainServer,
        std::string(CServerData::DevelopHostName), GameVersion(), config.localServer, config.serverType);
    CAnalytics::FirstTechnicalFlow(Flow::ServerConfigInited);

    const std::shared_ptr<COrvelServer::CServerIpConfigFetch> fetch =
        COrvelServer::CServerIpConfigFetch::Begin(desired, game, game.RealtimeDatabase());
    // The condition holds a share of the fetch, which keeps it alive across the suspension.
    co_await Until([fetch] { return fetch->IsDone(); });
    std::shared_ptr<const OrvelEngine::CServerConfig> chosen = fetch->IsSuccess() ? fetch->ServerConfig() : nullptr;
    // A failed fetch does not end the connect step: the master host and its main port are used
    // instead, whatever serverType the config names. MasterHostName must be an address that Parse
    // accepts, because its result is dereferenced directly.
    if (!chosen)
        chosen = std::make_shared<const OrvelEngine::CServerConfig>(
            *OrvelEngine::SIpAddress::Parse(CServerData::MasterHostName), CServerData::MasterServerPorts.MainServer,
            OrvelEngine::EServerDb::Master, OrvelEngine::EServerSubType::Main);
    CAnalytics::FirstTechnicalFlow(Flow::ServerIpFetched);
    // The address is set before ConnectHit, so that the request goes to the server chosen above.
    hits.ServerClient()->SetServersConfig(chosen);

    // Called here for the request itself, and once more in OnConnected after the answer may have
    // brought a new token.
    hits.InitAuthService();
    CAnalytics::FirstTechnicalFlow(Flow::AuthInited);

    CAnalytics::FirstTechnicalFlow(Flow::ConnectHitSend);
    // Shared by both callbacks and the wait below, since the callbacks may run after this routine
    // has been suspended.
    auto result = std::make_shared<CConnectionResult>();
    hits.ConnectHit(
        Unowned([result](const ServerData::CHitConnectResponse& response) { OnConnected(response, *result); }),
        Unowned([result](EErrorState state) { OnFailed(state, *result); }), false);
    co_await Until([result] { return result->IsDone(); });
    // Success is written before done, so whoever sees IsDone can rely on WasSuccess.
    self->wasSuccess = result->IsSuccess();
    self->isDone = true;
}

// Takes in the answer in a fixed order: token, sign-in service, remote values, player, then what
// depends on the player. An exception from any of these steps ends in the catch, which reports
// failure and shows the message in a dialog.
void CConnectToServer::CServerConnection::OnConnected(const ServerData::CHitConnectResponse& response,
                                                      CConnectionResult& result) {
    CBaseGame& game = *CBaseGame::Instance();
    try {
        CAnalytics::FirstTechnicalFlow(Flow::ConnectHitResponded);
        // An answer without a token leaves the stored one as it is.
        if (response.AuthTokenService)
            CAuthToken::SetAuthToken(*response.AuthTokenService, true);
        game.ServerHits().InitAuthService();
        // Both levels are checked because Profile is read through UserInfo further down. The throw
        // goes to the catch below; a token that came with the same answer has been stored by then
        // and stays.
        if (!response.UserInfo || !response.UserInfo->Profile)
            throw std::runtime_error("The connect answer holds no player");
        // An answer without overrides passes a default record, so SetServerValues runs for every
        // answer that holds a player.
        game.RemoteConfig().SetServerValues(response.RemoteConfigOverrides.value_or(ServerData::CRemoteConfigDto{}));
        game.InitPlayer(response.UserInfo);
        game.InitAfterPlayerData(response.UserInfo->Profile->PlayerId);
        result.SetIsSuccess(true);
        CAnalytics::FirstTechnicalFlow(Flow::ConnectHitProcessed);
    } catch (const std::exception& exception) {
        result.SetIsSuccess(false);
        game.ErrorManager().ShowError(std::string_view(exception.what()));
        OrvelEngine::CDebug::LogError(fmt::format("The connect answer could not be taken in: {}", exception.what()));
    }
    // Placed after the try block so that success and failure both end the wait in Connect.
    result.SetIsDone(true);
}

void CConnectToServer::CServerConnection::OnFailed(EErrorState state, CConnectionResult& result) {
    CBaseGame& game = *CBaseGame::Instance();
    game.ConnectionScreen().SetLoadingText(TextOrKey("Server.InfoText.ConnectingError"));
    // Only a rejected connection gives the dialog an action: it loads the connection screen again.
    if (state == EErrorState::ConnectionRejected) {
        game.ErrorManager().ShowError(state,
                                      Unowned([] { CBaseGame::Instance()->SceneManager().LoadConnectionScreen(); }));
    } else {
        // The stored token is dropped, so that a later attempt does not present the one that
        // failed validation.
        if (state == EErrorState::InvalidServiceValidation) {
            CAuthToken::ClearAuthToken();
            CAnalytics::AuthTokenCleared(state);
        }
        game.ErrorManager().ShowError(state);
    }
    result.SetIsSuccess(false);
    result.SetIsDone(true);
}

}  // namespace Brinmoor
