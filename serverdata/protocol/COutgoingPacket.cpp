/*
 * Copies a handler under the mutex and calls the copy after releasing it, so a handler may call
 * `Cancel` without deadlock. A copy taken just before `Cancel` still runs.
 */
#include "serverdata/protocol/COutgoingPacket.h"

namespace ServerData {

void COutgoingPacket::RaiseOnComplete(std::shared_ptr<CAnyHit> response) {
    CompleteHandler handler;
    {
        const std::lock_guard lock(mutex);
        handler = onComplete;
    }
    if (handler)
        handler(std::move(response));
}

void COutgoingPacket::RaiseOnError(EErrorState error) {
    ErrorHandler handler;
    {
        const std::lock_guard lock(mutex);
        handler = onError;
    }
    if (handler)
        handler(error);
}

void COutgoingPacket::Cancel() {
    const std::lock_guard lock(mutex);
    onComplete = nullptr;
    onError = nullptr;
}

}  // namespace ServerData
