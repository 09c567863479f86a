/// Works off the requests that the server asks the client to make next, which arrive with the modified data of
/// responses: one at a time, in the server's order.
#pragma once

#include "game/core/model/IPlayerDataPeers.h"
#include "game/core/model/IServerClientScreens.h"
#include "platform/base/Lifetime.h"
#include "serverdata/protocol/EHit.h"

#include <optional>
#include <span>
#include <vector>

namespace Brinmoor {

class CServerHits;

class CPlayerDataToRequestManager final : public Platform::Tracked {
public:
    void Construct(CServerHits& hits, IServerErrorDialogs& dialogs, IIapRefunds* iapRefundManager);

    /// Replaces the pending list and goes on with it, unless a request of it is running; that one's success then
    /// removes its own id, wherever the new list has it.
    void SyncData(std::span<const ServerData::EHit> hits);

    const std::vector<ServerData::EHit>& HitsToRequest() const { return hitsToRequest; }
    bool RequestIsRunning() const { return running.has_value(); }

private:
    void Process();
    void RequestRefunds();
    void OnFinished();
    void OnFailed(ServerData::EErrorState error);

    CServerHits* serverHits = nullptr;
    IServerErrorDialogs* errorDialogs = nullptr;
    IIapRefunds* iapRefundManager = nullptr;
    std::vector<ServerData::EHit> hitsToRequest;
    /// The id whose request is in flight.
    std::optional<ServerData::EHit> running;
};

}  // namespace Brinmoor
