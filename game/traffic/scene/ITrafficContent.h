/// What traffic reads of the game's presentation content: each vehicle's client row (its traffic type and model), the
/// ambient kinds of a traffic type, and copies of their models. The game reads them from its resource tables and
/// bundles (`CTrafficContent`); a test gives its own.
#pragma once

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
    /// A copy of the model under `parent`, or null when it does not load.
    virtual Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent) = 0;
};

}  // namespace Brinmoor
