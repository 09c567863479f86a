/*
 * Keeps one online flag from the platform's answer and a timed probe. Each frame, a platform
 * without a network settles it at once; otherwise a probe starts when the interval for the present
 * status has passed, and reports back through `SetStatus`.
 */
#include "engine/core/CNetworkReachability.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace OrvelEngine {

void CNetworkReachability::OnUpdate() {
    if (platformReachability() == ENetworkReachability::NotReachable) {
        SetStatus(false);
        return;
    }
    const float now = Time::RealNow();
    if (now <= lastRequestTime + (status ? onlineInterval : offlineInterval))
        return;
    lastRequestTime = now;
    currentRequestRoutine.Stop();
    if (NetworkAuthorityUrl.empty())
        SetStatus(true);
    else
        currentRequestRoutine = Start(Probe(NetworkAuthorityUrl));
}

Routine CNetworkReachability::Probe(std::string url) {
    const std::shared_ptr<HttpRequest> request =
        HttpRequest::Get(std::move(url), {.time = std::chrono::seconds(static_cast<int>(probeTimeoutSeconds))});
    // The request keeps its own limit; this one holds even where the platform's does not.
    const float deadline = Time::RealNow() + probeTimeoutSeconds;
    co_await Until([&] { return request->IsDone() || Time::RealNow() > deadline; });
    const bool reached = request->IsDone() && request->Response().result == HttpResult::Success;
    request->Abort();
    // Cleared before the status is set, so that a listener already finds `IsProbing()` false.
    currentRequestRoutine = {};
    SetStatus(reached);
}

void CNetworkReachability::SetStatus(bool state) {
    if (state == status)
        return;
    // Stored before the event, so that a listener that reads `Status()` gets the new value.
    status = state;
    OnStatusChanged.Invoke(state);
}

DEFINE_COMPONENT(CNetworkReachability)

}  // namespace OrvelEngine
