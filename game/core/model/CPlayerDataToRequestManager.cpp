/*
 * Keeps the list of requests that the server wants made and works from its front, with one in
 * flight at a time. Process drops the ids it cannot serve and starts the first that it can;
 * OnFinished removes the served id and calls Process again, so each success drives the list on. A
 * failure shows its error and leaves the list alone until the next SyncData.
 */
#include "game/core/model/CPlayerDataToRequestManager.h"

#include "game/core/model/CServerHits.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Brinmoor {

using ServerData::EHit;

void CPlayerDataToRequestManager::Construct(CServerHits& hits, IServerErrorDialogs& dialogs, IIapRefunds* refunds) {
    serverHits = &hits;
    errorDialogs = &dialogs;
    iapRefundManager = refunds;
}

void CPlayerDataToRequestManager::SyncData(std::span<const EHit> hits) {
    hitsToRequest.assign(hits.begin(), hits.end());
    Process();
}

void CPlayerDataToRequestManager::Process() {
    // For an unknown id followed by a refund request, the first pass drops the unknown id and the
    // second starts the refund.
    while (!running && !hitsToRequest.empty()) {
        const EHit first = hitsToRequest.front();
        if (first == EHit::GetIpsToRefundRequest && iapRefundManager) {
            RequestRefunds();
            return;
        }
        // Nothing here can ask for it, and it must not hold up the ids behind it.
        Platform::Log::Error("Nemim naložit s hitem {0}", first);
        hitsToRequest.erase(hitsToRequest.begin());
    }
}

void CPlayerDataToRequestManager::RequestRefunds() {
    running = EHit::GetIpsToRefundRequest;
    serverHits->Hit(ServerData::CHitGetIapsToRefundRequest(), false)
        .SuccessCallback({this,
                          [this](const ServerData::CHitGetIapsToRefundResponse& response) {
                              iapRefundManager->OnRefundResponse(response,
                                                                 {this, &CPlayerDataToRequestManager::OnFinished},
                                                                 {this, &CPlayerDataToRequestManager::OnFailed});
                          }})
        .ErrorCallback({this, &CPlayerDataToRequestManager::OnFailed})
        .Go();
}

void CPlayerDataToRequestManager::OnFinished() {
    // Emptied first, or Process below would still see a request running and do nothing.
    const EHit finished = *std::exchange(running, std::nullopt);
    // A delta that arrived meanwhile replaced the list, which may no longer hold this id first, or at all.
    const auto done = std::ranges::find(hitsToRequest, finished);
    if (done != hitsToRequest.end())
        hitsToRequest.erase(done);
    Process();
}

void CPlayerDataToRequestManager::OnFailed(ServerData::EErrorState error) {
    // The failed id stays in the list, but nothing retries it here: the next SyncData replaces the
    // list and starts on the new one.
    running.reset();
    errorDialogs->ShowError(error);
}

}  // namespace Brinmoor
