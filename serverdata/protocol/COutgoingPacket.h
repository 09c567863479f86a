/// A request on its way, with what is to happen to its answer. The exchange runs on a pool thread while the owner may
/// cancel it from another, so the handlers are guarded.
#pragma once

#include "serverdata/protocol/CAnyHit.h"

#include <functional>
#include <mutex>

namespace ServerData {

class COutgoingPacket {
public:
    using CompleteHandler = std::function<void(std::shared_ptr<CAnyHit> response)>;
    using ErrorHandler = std::function<void(EErrorState error)>;

    COutgoingPacket(std::shared_ptr<CAnyHit> hit, CompleteHandler onComplete, ErrorHandler onError)
        : Hit(std::move(hit)), onComplete(std::move(onComplete)), onError(std::move(onError)) {}

    /// Each runs the handler, if it is still there, outside the lock.
    void RaiseOnComplete(std::shared_ptr<CAnyHit> response);
    void RaiseOnError(EErrorState error);
    /// Whatever the exchange does afterwards reaches nobody.
    void Cancel();

    const std::shared_ptr<CAnyHit> Hit;

private:
    std::mutex mutex;
    CompleteHandler onComplete;
    ErrorHandler onError;
};

}  // namespace ServerData
