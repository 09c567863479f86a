/// The city's transport hubs, the airport, the seaport and the train and transfer stations: they stand at fixed places
/// of the city scene, never move and always reach the highway, and change their whole model at every level. Each is
/// a `CCityVehicleBuildingBase` of the scene with one model per level (`CCityVehicleBuildingVariant`); the manager
/// finds their records and hands them the city's upgrade, claim and tag events.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/city/scene/CCityTypes.h"
#include "game/core/ui/ICollisionHandler.h"
#include "game/ui/nametags/CNameTagData.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/City.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Platform {
class ParticleSystem;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

class CCityBuildingBatchBase;
class CCityBuildingScaffoldingManager;
class CCityVehicleBuildingManager;
class CPlayerDataBuildingDecorator;

/// One level's model.
class CCityVehicleBuildingVariant : public Platform::Component {
public:
    /// Finds its batch base and renderers, all off.
    void Init();
    void SetState(bool enabled);
    void PlayUpgradeParticle();
    int Level() const { return level; }
    Platform::Vec3 NameTagPosition() const;
    CCityBuildingBatchBase* BatchBase() const { return batchBase; }

    int level = 0;
    Platform::OptionalRef<Platform::Node> nameTagTransform;
    std::vector<Platform::Ref<Platform::ParticleSystem>> upgradeParticleSystems;

private:
    COMPONENT(CCityVehicleBuildingVariant, Platform::Component, level, nameTagTransform, upgradeParticleSystems)

    std::vector<Platform::MeshRenderer*> renderers;
    CCityBuildingBatchBase* batchBase = nullptr;
};

/// The model of one level.
struct CBuildingData {
    int Level = 0;
    OrvelEngine::SBundleLink Component;
    FIELDS(Level, Component)
};

class CCityVehicleBuildingBase : public Platform::Component, public ICollisionHandler {
public:
    static constexpr int DataSize = 3;

    void Init(CCityVehicleBuildingManager& manager, int uid);
    /// Starts loading the level's model once; `onComplete` when it is there.
    void InitComponent(int level, Platform::Action onComplete);
    void UpdateUpgrade(const CPlayerDataBuildingDecorator& record);
    void UpdateUpgradeState(const CPlayerDataBuildingDecorator& record);
    /// Swaps to the model of the record's level, once it is there.
    void UpdateComponent();
    void OnLevelUpClaim();
    void OnCityGameModeEnabled();
    void OnCityGameModeDisabled();
    void EnableNameTag() { UpdateBuildingNameTag(); }
    void DisableNameTag() { ReleaseNameTags(); }
    void ReleaseNameTags();
    void ReleaseNameTag(ENameTagType type);

    void OnPointerClick() override;
    /// These buildings never move: a long press does nothing.
    void OnPointerHold() override {}
    /// Deaf to taps up to level 12, as the city's other structures are.
    bool IsCityStructure() const override { return true; }
    virtual std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    ServerData::ECityBuildingId CityBuildingId() const { return cityBuildingId; }
    int BuildingUid() const { return buildingUid; }
    ECityBuildingUpgradeState UpgradeState() const { return upgradeState; }
    CCityVehicleBuildingVariant* ActiveVariant() const { return activeVariant.Get(); }

    ServerData::ECityBuildingId cityBuildingId = ServerData::ECityBuildingId::None;
    std::vector<CBuildingData> buildingData;
    OrvelEngine::SBundleLink scaffoldings;

private:
    void UpdateBuildingNameTag();
    void ShowNameTag(ENameTagType type, const CNameTagDataBase& payload);
    const CPlayerDataBuildingDecorator* Record() const;
    void Activate(int level);

    COMPONENT(CCityVehicleBuildingBase, Platform::Component, cityBuildingId, buildingData, scaffoldings)

    std::set<int> availableLevels;
    /// At most one: the kind changes with the upgrade's state.
    std::map<ENameTagType, std::optional<int>> nameTagIds;
    std::map<int, Platform::Ref<CCityVehicleBuildingVariant>> buildingComponents;
    Platform::Ref<CCityVehicleBuildingVariant> activeVariant;
    CCityVehicleBuildingManager* manager = nullptr;
    Platform::Ref<CCityBuildingScaffoldingManager> scaffoldingManager;
    int buildingUid = 0;
    ECityBuildingUpgradeState upgradeState = ECityBuildingUpgradeState::None;
};

}  // namespace Brinmoor
