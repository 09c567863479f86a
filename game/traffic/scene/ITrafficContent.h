/// What traffic reads of the game's presentation content: each vehicle's client row (its traffic type and model), the
/// ambient kinds of a traffic type, and copies of their models. The game reads them from its resource tables and
/// bundles (`CTrafficContent`); a test gives its own.
#pragma once

#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CConfigVehicle.h"

#include <memory>
#include <vector>

namespace Platform {
class Node;
}

namespace Brinmoor {

class ITrafficContent {
public:
    virtual ~ITrafficContent() = default;
    /// Null for a vehicle without a row.
    virtual std::shared_ptr<const CConfigVehicle> GetVehicleConfig(ServerData::EVehicleId vehicle) const = 0;
    virtual std::shared_ptr<const CConfigTrafficEnviro> GetEnviroConfig(ETrafficEnviroType type) const = 0;
    /// The ambient kinds whose traffic type is `type`, in the table's order.
    virtual std::vector<std::shared_ptr<const CConfigTrafficEnviro>>
    GetEnviroConfigs(ETrafficVehicleType type) const = 0;
    /// A copy of a vehicle's model under `parent`, ready to drive as a vehicle of `type`, or null when it does not
    /// load.
    virtual Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent,
                                             ETrafficVehicleType type, bool ambient) = 0;
    /// The kinds of trailers and wagons whose parts are those of `type`'s vehicles.
    virtual std::vector<std::shared_ptr<const CConfigTrafficComponent>>
    GetComponentConfigs(ETrafficVehicleType type) const = 0;
    /// Every material's row, with the cargo that each traffic type shows of it.
    virtual std::vector<std::shared_ptr<const CConfigMaterial>> GetMaterialConfigs() const = 0;
    /// A copy of a cargo template under `parent`, or null when it does not load.
    virtual Platform::Node* InstantiateCargo(const OrvelEngine::SBundleLink& link, Platform::Node& parent) = 0;
    /// A copy of a material's particle template under `parent`, or null when it does not load.
    virtual Platform::Node* InstantiateParticle(const OrvelEngine::SBundleLink& link, Platform::Node& parent) = 0;
    /// A copy of the kind's part under `parent`, or null when it does not load.
    virtual Platform::Node* InstantiateComponent(const CConfigTrafficComponent& config, Platform::Node& parent) = 0;
    /// The paints of which ambient vehicles are given one at random.
    virtual std::vector<Platform::Color> GetEnviroColors() const = 0;
    /// Whether a bundle is there, such as the one of a vehicle that comes in a bundle of its own.
    virtual bool IsBundleLoaded(int bundleId) const = 0;
};

}  // namespace Brinmoor
