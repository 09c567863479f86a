/// Whether the internet is usable, kept up to date once a frame: the platform says whether there is a network, and a
/// probe of a web page confirms it now and then. A probe that takes too long counts as a failure.
#pragma once

#include "engine/base/CEvent.h"
#include "platform/base/Enum.h"
#include "platform/net/Http.h"
#include "platform/scene/Component.h"

#include <functional>

namespace OrvelEngine {

ENUM(ENetworkReachability, NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2);

class CNetworkReachability : public Component {
public:
    /// Between probes while online, and while offline.
    static constexpr float onlineInterval = 10;
    static constexpr float offlineInterval = 2;
    static constexpr float probeTimeoutSeconds = 5;

    bool Status() const { return status; }
    /// Whether a probe is under way.
    bool IsProbing() const { return currentRequestRoutine.IsRunning(); }

    /// The page that confirms connectivity. Without one the platform's answer is final.
    std::string NetworkAuthorityUrl;
    /// Raised with the new status on every change.
    CEvent<bool> OnStatusChanged;
    /// The platform's answer; the desktop has a local network.
    std::function<ENetworkReachability()> platformReachability = [] {
        return ENetworkReachability::ReachableViaLocalAreaNetwork;
    };

private:
    void OnUpdate() override;
    void OnDestroy() override { OnStatusChanged.RemoveAllListeners(); }
    void SetStatus(bool state);
    Routine Probe(std::string url);

    COMPONENT(CNetworkReachability, Component, NetworkAuthorityUrl)

    bool status = true;
    float lastRequestTime = 0;
    RoutineHandle currentRequestRoutine;
};

}  // namespace OrvelEngine
