/// Confirms to the server the store refunds that it lists: each refunded purchase is reported to attribution and
/// analytics, then the transactions are confirmed in one request.
#pragma once

#include "game/core/model/CServerHits.h"
#include "game/core/model/IPlayerDataPeers.h"

namespace Brinmoor {

class CAppsFlyerBase;
class CPurchasingBq;

class CIapRefundManager final : public IIapRefunds, public Platform::Tracked {
public:
    void Construct(CServerHits& hits, CPurchasingBq& purchasing, CAppsFlyerBase* attribution);
    /// Only the first phone platform's store refunds here; on another the caller is told of success at once, so that
    /// its queue of requests moves on.
    void OnRefundResponse(const ServerData::CHitGetIapsToRefundResponse& response, Platform::Action onDone,
                          Platform::Callback<ServerData::EErrorState> onFailed) override;

private:
    CServerHits* hits = nullptr;
    CPurchasingBq* purchasing = nullptr;
    CAppsFlyerBase* attribution = nullptr;
};

}  // namespace Brinmoor
