/// The game's traffic content: vehicle rows and ambient kinds from the resource tables, models from their bundles.
#pragma once

#include "game/traffic/scene/ITrafficContent.h"

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CResources;

class CTrafficContent final : public ITrafficContent {
public:
    CTrafficContent(const CResources& resources, OrvelEngine::CBundleManagerBase& bundles)
        : resources(&resources), bundles(&bundles) {}

    std::shared_ptr<const CConfigVehicle> GetVehicleConfig(ServerData::EVehicleId vehicle) const override;
    std::shared_ptr<const CConfigTrafficEnviro> GetEnviroConfig(ETrafficEnviroType type) const override;
    std::vector<std::shared_ptr<const CConfigTrafficEnviro>> GetEnviroConfigs(ETrafficVehicleType type) const override;
    Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override;

private:
    const CResources* resources;
    OrvelEngine::CBundleManagerBase* bundles;
};

}  // namespace Brinmoor
