/// A local server on a thread of its own with one player connected, whose stored state a test may set up directly and
/// read back.
#pragma once

#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/server/CServerOnThread.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

namespace LocalServer {

class CConnectedPlayer {
public:
    /// Connected with what `data` says of the device.
    explicit CConnectedPlayer(CConnectionDataDto data = {.DeviceId = "phone"}) {
        server.Start({.dataDir = folder / "data", .timeoutInSecs = 10});
        token = server->Answer(*MakeHit(CHitConnectRequest{.ConnectionData = std::move(data)}))
                    ->As<CHitConnectResponse>()
                    ->CommunicationToken;
    }

    /// Changes the stored state as the handlers never would.
    void Edit(const std::function<void(CTransportUserInfoDto& state)>& change) {
        CDatabase database(Database());
        const std::shared_ptr<CTransportUserInfoDto> state = CPlayerStates(database).Find(player);
        change(*state);
        CPlayerStates(database).Save(player, *state);
    }

    std::shared_ptr<CTransportUserInfoDto> Stored() {
        CDatabase database(Database());
        return CPlayerStates(database).Find(player);
    }

    /// With the player's token.
    template <class Request>
    typename Request::Response Send(Request request) {
        request.CommunicationToken = token;
        return *server->Answer(*MakeHit(std::move(request)))->template As<typename Request::Response>();
    }

private:
    std::filesystem::path Database() const { return folder / "data" / CServer::databaseName; }

    static constexpr int64_t player = 1;
    ::Testing::TemporaryFolder folder;
    CServerOnThread server;
    std::string token;
};

}  // namespace LocalServer
