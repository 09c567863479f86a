/// Registers the city scene's vehicle buildings under their kind, gives each its record's uid, and hands them the
/// city's upgrade, claim, level and menu events; their tags come and go with the city mode and the builders.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Callback.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/City.h"

#include <map>
#include <vector>

namespace OrvelEngine {
class CBundleManagerBase;
class CMenuBase;
}  // namespace OrvelEngine

namespace Brinmoor {

class CBuildingBuilder;
class CCityBuildingBatcher;
class CCityVehicleBuildingBase;
class CCityVehicleBuildingVariant;
class CMenuManagerCity;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;
class CPlayerDataProgressManager;
class CRoadBuilder;
class CUiNameTagManagerCity;

/// Where the level models' templates come from: the bundles in the game, the test's own templates in a test.
class ICityVehicleBuildingModels {
public:
    virtual ~ICityVehicleBuildingModels() = default;
    /// Calls back, a later frame or at once, with null when there is none.
    virtual void LoadAsync(const OrvelEngine::SBundleLink& link,
                           Platform::Callback<CCityVehicleBuildingVariant*> done) = 0;
};

class CCityVehicleBuildingManager : public Platform::Component {
public:
    static constexpr int DataSize = 4;

    void Construct(CUiNameTagManagerCity& nameTagManager, CPlayerDataCityManager& cityManager,
                   CMenuManagerCity* menuManagerCity, CBuildingBuilder* buildingBuilder, CRoadBuilder* roadBuilder,
                   CPlayerDataProgressManager& progressManager, CCityBuildingBatcher* buildingBatcher);
    void Init();
    void Dispose();
    void OnCityGameModeEnabled();
    void OnCityGameModeDisabled();
    void EnableNameTags();
    void DisableNameTags();
    int GetVehicleBuildingUid(ServerData::ECityBuildingId cityBuildingId) const;
    CCityVehicleBuildingBase* GetVehicleBuilding(ServerData::ECityBuildingId cityBuildingId) const;

    /// Above level 11.
    bool IsCityAvailable() const;
    /// While the builder or the road builder is active.
    bool IsBuildingMode() const;

    CUiNameTagManagerCity& NameTagManager() const { return *nameTagManager; }
    CPlayerDataCityManager& CityManager() const { return *cityManager; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    CCityBuildingBatcher* BuildingBatcher() const { return buildingBatcher; }
    /// Null where no bundles are loaded, as in a test that builds the models by hand.
    OrvelEngine::CBundleManagerBase* Bundles() const { return bundles; }
    /// Where the level models come from instead of the bundles, as in a test; null for the bundles.
    ICityVehicleBuildingModels* Models() const { return models; }
    void SetModels(ICityVehicleBuildingModels* pModels) { models = pModels; }

    std::vector<Platform::Ref<CCityVehicleBuildingBase>> vehicleBuildingData;

private:
    void InitVehicleBuildings();
    void UpdateBuildingUpgrade(CPlayerDataBuildingDecorator& record);
    void OnBuildingLevelUpClaim(CPlayerDataBuildingDecorator& record);
    void OnMenuClosed(OrvelEngine::CMenuBase& menu);
    void OnLevelChanged(int level);

    COMPONENT(CCityVehicleBuildingManager, Platform::Component, vehicleBuildingData)

    std::map<ServerData::ECityBuildingId, Platform::Ref<CCityVehicleBuildingBase>> vehicleBuildings;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CBuildingBuilder* buildingBuilder = nullptr;
    CRoadBuilder* roadBuilder = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CCityBuildingBatcher* buildingBatcher = nullptr;
    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    ICityVehicleBuildingModels* models = nullptr;
};

}  // namespace Brinmoor
