/*
 * Answers the traffic's requests for configuration rows and models from the game's resource tables
 * and bundles. Row getters filter or copy a table and hand the rows out as read-only shared
 * pointers, while the Instantiate methods put a copy of a linked template under the given parent.
 * A link to nothing gives null rather than an error, so callers have to test the result. It holds
 * only pointers to the resources and the bundle manager, which must outlive it.
 */
#include "game/traffic/scene/CTrafficContent.h"

#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CResources.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace Brinmoor {

std::shared_ptr<const CConfigVehicle> CTrafficContent::GetVehicleConfig(ServerData::EVehicleId vehicle) const {
    return resources->Vehicles().GetConfig(vehicle, false);
}

// The type is passed straight to the table; GetEnviroConfigs is the one that selects by vehicle
// type.
std::shared_ptr<const CConfigTrafficEnviro> CTrafficContent::GetEnviroConfig(ETrafficEnviroType type) const {
    return resources->TrafficEnviro().GetConfig(type);
}

std::vector<std::shared_ptr<const CConfigTrafficEnviro>>
CTrafficContent::GetEnviroConfigs(ETrafficVehicleType type) const {
    std::vector<std::shared_ptr<const CConfigTrafficEnviro>> configs;
    // Keeps the table's order; a vehicle type without ambient kinds gives an empty list.
    for (const std::shared_ptr<CConfigTrafficEnviro>& config : resources->TrafficEnviro().GetAllConfigs())
        if (config->TrafficType() == type)
            configs.push_back(config);
    return configs;
}

Platform::Node* CTrafficContent::InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent,
                                                  ETrafficVehicleType, bool) {
    if (!link.Object.IsAssigned())
        return nullptr;
    // The content builder made the model a vehicle of its type, with its parts (tools/content/Models.cpp).
    return bundles->Instantiate<Platform::Node>(link, &parent);
}

std::vector<std::shared_ptr<const CConfigTrafficComponent>>
CTrafficContent::GetComponentConfigs(ETrafficVehicleType type) const {
    // Trucks' kinds count from 100, trains' from 1.
    const bool trucks = type == ETrafficVehicleType::Truck;
    std::vector<std::shared_ptr<const CConfigTrafficComponent>> configs;
    // Without this return a ship or plane would pass the number test below as "not a truck" and be
    // given the trains' kinds.
    if (type != ETrafficVehicleType::Truck && type != ETrafficVehicleType::Train)
        return configs;
    // Kind 101 is taken for trucks and kind 3 for trains. None is ruled out by name, because the
    // number test alone would put it in one of the two groups.
    for (const std::shared_ptr<CConfigTrafficComponent>& config : resources->TrafficComponents().GetAllConfigs())
        if (config->Id() != ETrafficComponentType::None && (int(config->Id()) >= 100) == trucks)
            configs.push_back(config);
    return configs;
}

Platform::Node* CTrafficContent::InstantiateComponent(const CConfigTrafficComponent& config, Platform::Node& parent) {
    if (!config.Component().Object.IsAssigned())
        return nullptr;
    return bundles->Instantiate<Platform::Node>(config.Component(), &parent);
}

}  // namespace Brinmoor

namespace Brinmoor {

std::vector<std::shared_ptr<const CConfigMaterial>> CTrafficContent::GetMaterialConfigs() const {
    const std::vector<std::shared_ptr<CConfigMaterial>> all = resources->Materials().GetAllConfigs();
    return {all.begin(), all.end()};
}

bool CTrafficContent::IsBundleLoaded(int bundleId) const {
    const std::vector<int> known = bundles->GetAllBundleIds();
    // The order matters: the second test is reached only for a known id. With bundles 3 and 7
    // known, 9 gives false at once.
    return std::ranges::find(known, bundleId) != known.end() && bundles->IsBundleLoaded(bundleId);
}

std::vector<Platform::Color> CTrafficContent::GetEnviroColors() const {
    std::vector<Platform::Color> colors;
    // Without a colour configuration the list stays empty, so callers must allow for having no
    // colour to choose from.
    if (const std::shared_ptr<CConfigColors>& config = resources->ConfigColors())
        for (const SColor& color : config->TrafficEnviro())
            colors.push_back(color.Color());
    return colors;
}

Platform::Node* CTrafficContent::InstantiateCargo(const OrvelEngine::SBundleLink& link, Platform::Node& parent) {
    return InstantiateLink(link, parent);
}

Platform::Node* CTrafficContent::InstantiateParticle(const OrvelEngine::SBundleLink& link, Platform::Node& parent) {
    return InstantiateLink(link, parent);
}

Platform::Node* CTrafficContent::InstantiateLink(const OrvelEngine::SBundleLink& link, Platform::Node& parent) {
    if (!link.Object.IsAssigned())
        return nullptr;
    return bundles->Instantiate<Platform::Node>(link, &parent);
}

}  // namespace Brinmoor
