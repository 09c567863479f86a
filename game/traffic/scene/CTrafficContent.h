/// The game's traffic content: vehicle rows, ambient kinds and trailer kinds from the resource tables, models from
/// their bundles, made ready to drive.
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
    Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent,
                                     ETrafficVehicleType type, bool ambient) override;
    std::vector<std::shared_ptr<const CConfigTrafficComponent>>
    GetComponentConfigs(ETrafficVehicleType type) const override;
    Platform::Node* InstantiateComponent(const CConfigTrafficComponent& config, Platform::Node& parent) override;
    std::vector<std::shared_ptr<const CConfigMaterial>> GetMaterialConfigs() const override;
    Platform::Node* InstantiateCargo(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override;
    Platform::Node* InstantiateParticle(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override;
    std::vector<Platform::Color> GetEnviroColors() const override;
    /// False, without asking the bundles, for one that the game does not know.
    bool IsBundleLoaded(int bundleId) const override;

private:
    /// The linked template's copy under `parent`; null for a link to nothing.
    Platform::Node* InstantiateLink(const OrvelEngine::SBundleLink& link, Platform::Node& parent);

    const CResources* resources;
    OrvelEngine::CBundleManagerBase* bundles;
};

}  // namespace Brinmoor
