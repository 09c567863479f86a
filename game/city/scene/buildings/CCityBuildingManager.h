/// The city's register of placed building objects, by the grid corner of their footprint and by uid. It decides
/// whether each reaches the highway, turns the city's upgrade, claim and road events into changes of the objects,
/// refreshes the name tags of all buildings when something that bears on them happens, and opens the menus that a
/// building's tap leads to. It owns the shared model loader. The builder adds and removes the objects.
#pragma once

#include "game/city/model/ICityPeers.h"
#include "game/city/scene/CCityTypes.h"
#include "game/city/scene/buildings/CCityBuildingLoader.h"
#include "game/ui/nametags/ICityBuildings.h"
#include "platform/base/Math.h"
#include "platform/render/ShaderValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace OrvelEngine {
class CMenuBase;
}

namespace Platform {
class Material;
}

namespace Brinmoor {

class CBuildingBuilder;
class CCameraController;
class CCityBuildingBase;
class CCityBuildingBatcher;
class CCityBuildingPackageManager;
class CCityRoadManager;
class CGameModeControllerCity;
class CInputController;
class CMenuManagerCity;
class CMenuManagerGlobal;
class CPlayerDataBuildingDecorator;
class CPlayerDataCityManager;
class CPlayerDataEvolutionManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CRoadBuilder;
class CUiBuildingHammer;
class CUiNameTagManagerCity;

class CCityBuildingManager : public Platform::Component,
                             public Platform::IDisposable,
                             public ICityBuildings,
                             public ICityBuildingObjects {
public:
    static constexpr int BufferSize = 100;

    /// The city manager and the progress are the model's and always there; of the scene's objects, those that the
    /// scene lacks are null, and what needs them is skipped.
    void Construct(CPlayerDataCityManager& cityManager, CPlayerDataProgressManager& progressManager,
                   CBuildingBuilder* buildingBuilder = nullptr, CMenuManagerGlobal* menuManagerGlobal = nullptr,
                   CInputController* inputController = nullptr, CRoadBuilder* roadBuilder = nullptr,
                   CCityBuildingBatcher* buildingBatcher = nullptr, CCityRoadManager* roadManager = nullptr,
                   CUiNameTagManagerCity* nameTagManager = nullptr, CMenuManagerCity* menuManagerCity = nullptr,
                   CCameraController* cameraController = nullptr, CPlayerDataProfileManager* profileManager = nullptr,
                   CPlayerDataEvolutionManager* evolutionManager = nullptr, CUiBuildingHammer* buildingHammer = nullptr,
                   CGameModeControllerCity* controllerCity = nullptr);
    void Init();
    void Dispose() override;
    void OnCityGameModeEnabled();
    void OnCityGameModeDisabled();

    void EnableNameTags();
    void DisableNameTags();
    void UpdateAllNameTags();

    CCityBuildingManager();

    CCityBuildingBase* GetBuilding(int uid) const;
    CCityBuildingBase* GetBuilding(Platform::Int3 gridPosition) const;
    const std::unordered_map<Platform::Int3, CCityBuildingBase*, SCellHash>& GetBuildings() const {
        return cityBuildings;
    }
    /// Refused, with a logged error, for a corner or a uid already held.
    void AddBuilding(CCityBuildingBase& building);
    void RemoveBuilding(CCityBuildingBase& building);

    /// Whether a cell that shares a side with the footprint is a road that reaches the highway.
    bool GetBuildingHighwayConnection(Platform::Int3 gridPosition, Platform::Int2 size) const;
    /// The object's flag from the roads as drawn now, and its tags.
    void UpdateBuildingHighwayConnectionRealtime(CCityBuildingBase& building);
    /// The record's flag from the object's, and the city's bonuses when it changed.
    void UpdateBuildingHighwayConnectionData(CCityBuildingBase& building);
    /// Feeds the construction material's bend.
    void SetShaderUniforms(Platform::Vec3 vertexDeltaMovement, float intensity);
    /// The builder's material for a held building, which the bend is written on.
    void SetConstructionMaterial(std::shared_ptr<Platform::Material> material) {
        constructionMaterial = std::move(material);
    }

    void OpenBuildingUpgradeMenu(int uid);
    void OpenCityHallMenu();
    void OpenWarehouseMenu();
    void OpenWorkshopMenu(int uid);
    /// For the go-to: the state tag's rectangle, else the approval tag's; none without either.
    std::optional<Platform::Rect> GetBuildingNametagRectTransform(int uid) const;

    /// While the builder or the road builder is active.
    bool IsBuildingMode() const;

    // For the city's tags.
    void TapBuilding(int uid) override;
    void TryClaimPackage(int uid, std::optional<Platform::Rect> sourceRect);
    /// The tag's tap: the claim takes the rectangle alone, whatever point of the tag was tapped.
    void TryClaimPackage(int uid, Platform::Vec3 worldPoint, std::optional<Platform::Rect> sourceRect) override;
    /// For the city manager's population lines.
    std::string DescribeObject(int uid) const override;

    CCityBuildingLoader& BuildingLoader() { return buildingLoader; }
    CCityBuildingPackageManager* PackageManager() const { return packageManager; }
    CPlayerDataCityManager& CityManager() const { return *cityManager; }
    CPlayerDataProgressManager& ProgressManager() const { return *progressManager; }
    CPlayerDataProfileManager& ProfileManager() const { return *profileManager; }
    CInputController& InputController() const { return *inputController; }
    CBuildingBuilder& BuildingBuilder() const { return *buildingBuilder; }
    CUiBuildingHammer& BuildingHammer() const { return *buildingHammer; }
    CUiNameTagManagerCity& NameTagManager() const { return *nameTagManager; }
    CRoadBuilder& RoadBuilder() const { return *roadBuilder; }
    CCameraController& CameraController() const { return *cameraController; }
    CCityBuildingBatcher& BuildingBatcher() const { return *buildingBatcher; }
    /// Null until `Construct`, or while the scene lacks it; the city manager too.
    CCityBuildingBatcher* Batcher() const { return buildingBatcher; }
    CPlayerDataCityManager* City() const { return cityManager; }
    CBuildingBuilder* Builder() const { return buildingBuilder; }
    CUiNameTagManagerCity* NameTags() const { return nameTagManager; }
    /// For a building that a test places without the rest of the city.
    void UseBatcher(CCityBuildingBatcher& batcher) { buildingBatcher = &batcher; }
    void UseRoads(CCityRoadManager& roads) { roadManager = &roads; }
    CPlayerDataEvolutionManager& EvolutionManager() const { return *evolutionManager; }
    CGameModeControllerCity& ControllerCity() const { return *controllerCity; }

private:
    void UpdateBuildingUpgrade(CPlayerDataBuildingDecorator& record);
    void OnBuildingLevelUpClaim(CPlayerDataBuildingDecorator& record);
    void OnHighwayConnectionChangeRealtime();
    void OnHighwayConnectionChangeData();
    void OnMenuClosed(OrvelEngine::CMenuBase& menu);
    void OnLevelChanged(int level);

    COMPONENT(CCityBuildingManager, Platform::Component)

    // The rest is the manager's own; its owner fills it in.
    std::unordered_map<Platform::Int3, CCityBuildingBase*, SCellHash> cityBuildings;
    std::unordered_map<int, CCityBuildingBase*> cityBuildingsId;
    CCityBuildingLoader buildingLoader;
    CCityBuildingPackageManager* packageManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CCityRoadManager* roadManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CInputController* inputController = nullptr;
    CBuildingBuilder* buildingBuilder = nullptr;
    CUiBuildingHammer* buildingHammer = nullptr;
    CUiNameTagManagerCity* nameTagManager = nullptr;
    CRoadBuilder* roadBuilder = nullptr;
    CCameraController* cameraController = nullptr;
    CCityBuildingBatcher* buildingBatcher = nullptr;
    CPlayerDataEvolutionManager* evolutionManager = nullptr;
    CGameModeControllerCity* controllerCity = nullptr;
    std::shared_ptr<Platform::Material> constructionMaterial;
    Platform::ShaderName shaderObjectMovementId{"_ObjectMovement"};
    Platform::ShaderName shaderObjectMovementIntensityId{"_ObjectMovementIntensity"};
};

}  // namespace Brinmoor
