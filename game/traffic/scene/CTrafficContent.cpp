#include "game/traffic/scene/CTrafficContent.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

std::shared_ptr<const CConfigVehicle> CTrafficContent::GetVehicleConfig(ServerData::EVehicleId vehicle) const {
    return resources->Vehicles().GetConfig(vehicle, false);
}

std::shared_ptr<const CConfigTrafficEnviro> CTrafficContent::GetEnviroConfig(ETrafficEnviroType type) const {
    return resources->TrafficEnviro().GetConfig(type);
}

std::vector<std::shared_ptr<const CConfigTrafficEnviro>>
CTrafficContent::GetEnviroConfigs(ETrafficVehicleType type) const {
    std::vector<std::shared_ptr<const CConfigTrafficEnviro>> configs;
    for (const std::shared_ptr<CConfigTrafficEnviro>& config : resources->TrafficEnviro().GetAllConfigs())
        if (config->TrafficType() == type)
            configs.push_back(config);
    return configs;
}

Platform::Node* CTrafficContent::InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent) {
    if (!link.Object.IsAssigned())
        return nullptr;
    return bundles->Instantiate<Platform::Node>(link, &parent);
}

}  // namespace Brinmoor
