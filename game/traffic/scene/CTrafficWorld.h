/// A world's traffic in its scene: the city's and each continent's scene hold one. It names the world and its network,
/// and carries what belongs to the scene: the graphics of signals and bridges. When the scene loads it registers with
/// the traffic manager; the network is made the first time and kept, and a later registration binds only graphics.
#pragma once

#include "game/traffic/network/STrafficNetworkAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <memory>
#include <vector>

namespace Brinmoor {

class CTrafficManager;
class ITrafficInjectRequired;
struct STrafficWorldData;

class CTrafficWorld final : public Platform::Component, public Platform::IInitializable {
public:
    /// `manager` is none where the scene is shown without the game around it.
    void Construct(CTrafficManager* manager) { trafficManager = manager; }
    void Initialize() override;

    ETrafficWorld TrafficWorld() const { return trafficWorld; }
    const std::shared_ptr<STrafficNetworkAsset>& Network() const { return network; }
    /// The world's stations of the type; the empty record when it has none.
    const STrafficWorldData& GetStationData(ETrafficVehicleType type) const;
    /// The node whose children, named by each signal's key, are the signals' lamps, barriers and decks; null when
    /// the scene has none.
    Platform::Node* SignalsNode() const;
    /// Those of its objects that take graphics injected later.
    const std::vector<std::pair<Platform::Component*, ITrafficInjectRequired*>>& InjectData() const {
        return injectData;
    }

    ETrafficWorld trafficWorld = ETrafficWorld::None;
    std::shared_ptr<STrafficNetworkAsset> network;

private:
    COMPONENT(CTrafficWorld, Platform::Component, trafficWorld, network)

    CTrafficManager* trafficManager = nullptr;
    std::vector<std::pair<Platform::Component*, ITrafficInjectRequired*>> injectData;
};

}  // namespace Brinmoor
