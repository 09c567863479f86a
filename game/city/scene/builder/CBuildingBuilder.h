/// Runs the city's build mode and the city's first appearance. In build mode the player places a new building, places
/// one from the stash, or picks a placed one up to move it, turn it or stash it; the builder owns the request being
/// edited, the place the building had before a move, the grey-out of the rest of the city, the building particles
/// and the messages that tell the server. At start it builds every placed building of the player data.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/city/scene/CCityTypes.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Material;
}

namespace Brinmoor {

class CBuildingBuilder;
class CBuildingBuilderTutorial;
class CBuildingParticleSystem;
class CCameraController;
class CCityBuildingBase;
class CCityBuildingBatcher;
class CCityBuildingManager;
class CCityGrid;
class CMenuManagerCity;
class CMovement;
class CPlayerDataCityManager;
class CPlayerDataProgressManager;
class CPoolHolderCity;

/// A part of build mode that the builder drives: the pointer movement, the ranges, the arrows and the pedestals.
class IBuildingBuilderComponent {
public:
    virtual ~IBuildingBuilderComponent() = default;
    virtual void Init(CBuildingBuilder& builder) = 0;
    virtual void InitData() = 0;
    virtual void ChangeState(EBuildBuildingState state) = 0;
    virtual void Release() = 0;
    virtual void UpdateComponent() = 0;
};

/// Keeps the builder; the rest does nothing until a component needs it.
class CBuildingBuilderComponent : public Platform::Component, public IBuildingBuilderComponent {
public:
    void Init(CBuildingBuilder& pBuilder) override { builder = &pBuilder; }
    void InitData() override {}
    void ChangeState([[maybe_unused]] EBuildBuildingState state) override {}
    void Release() override {}
    void UpdateComponent() override {}

protected:
    CBuildingBuilder* builder = nullptr;

    COMPONENT(CBuildingBuilderComponent, Platform::Component)
};

struct SBuildingBuilderRequest {
    EBuilderRequestType Type = EBuilderRequestType::None;
    Platform::Ref<CCityBuildingBase> Building;
    std::string OfferGuid;
};

/// Where a moved building stood before.
struct SBuildingBuilderCache {
    Platform::Int3 PositionGrid{};
    int Rotation = 0;
    Platform::Vec3 GeometryOffset{};
};

/// A free place for a new building, and whether it fits only turned.
struct SBuildingEmptyPosition {
    Platform::Int3 Position{};
    bool Turned = false;
    bool IsValid = false;
};

class CBuildingBuilder : public Platform::Component, public Platform::ITickable {
public:
    static constexpr std::string_view ConstructionKeyword = "_SCROLL";
    static constexpr std::string_view DesaturateKeyword = "_DESATURATE";
    static constexpr std::string_view DesaturationAmount = "_DesaturationAmount";
    static constexpr float DesaturationSeconds = 0.4f;
    /// Where every new building of the city's tutorial appears, in its second variant, free of charge.
    static constexpr Platform::Int3 TutorialPosition{3, 0, -5};

    void Construct(CPlayerDataCityManager* cityManager, CPlayerDataProgressManager* progressManager,
                   CCameraController* cameraController, CCityGrid* cityGrid, CCityBuildingBatcher* buildingBatcher,
                   CPoolHolderCity* pools, CCityBuildingManager* buildingManager, CMenuManagerCity* menuManagerCity,
                   CMovement* cameraMovement);

    void Init();
    void Dispose();
    void Tick() override;

    /// A new building of that kind, bought or claimed from the daily offer `offerGuid`.
    void Build(ServerData::ECityBuildingId building, const std::string& offerGuid);
    /// The stashed building with that uid, back into the city.
    void Build(int buildingId);
    /// Picks a placed building up; nothing while another is held.
    void Edit(CCityBuildingBase& building);
    void AcceptEdit(Platform::Action onComplete);
    void CancelEdit(Platform::Action onComplete);
    /// Only a placed building goes into the stash; one that has not been placed yet is cancelled.
    void StashEdit(Platform::Action onComplete);
    void CancelGlobal();
    void ChangeState(EBuildBuildingState state);
    void UpdateAcceptButton();
    bool IsBuildingPositionValid() const;
    bool IsBuildingMovementValid(Platform::Int3 position, Platform::Int2 size) const;
    void PlayParticleSystem(EBuildingParticleType type, const CCityBuildingBase& target);
    /// Builds every placed building of the player data, a step a frame, and tells the city manager when all are in.
    Platform::Routine BuildBuildingsServer();
    static ServerData::EBuildingRotation ConvertBuildingRotationServer(int rotation);
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    /// The place nearest to where the camera looks: beside a road, else turned, else anywhere free, else the grid's
    /// fallback (not valid).
    SBuildingEmptyPosition FindEmptyPosition(ServerData::ECityBuildingId building) const;
    static SBuildingEmptyPosition FindEmptyPosition(const CCityGrid& grid, Platform::Vec3 aimedAt, Platform::Int2 size);
    /// Where the search starts for a footprint of `size` when the camera looks at `aimedAt`.
    static Platform::Int3 SearchTarget(Platform::Vec3 aimedAt, Platform::Int2 size);

    bool IsActive() const { return isActive; }
    EBuildBuildingState ActiveState() const { return activeState; }
    const SBuildingBuilderRequest& ActiveRequest() const { return activeRequest; }
    CBuildingBuilderTutorial* Tutorial() const { return tutorial.Get(); }
    /// The city-building tutorial's guided placement of its first building; `onComplete` once it stands.
    void StartTutorial(Platform::Action onComplete);
    CMovement* CameraMovement() const { return cameraMovement; }
    CMenuManagerCity* MenuManagerCity() const { return menuManagerCity; }
    /// The held building's position, after each change the movement makes.
    OrvelEngine::CEvent<Platform::Int3> OnBuildingPositionChange;

    std::vector<Platform::Ref<CBuildingParticleSystem>> particleSystems;
    OrvelEngine::SBundleLink constructionMaterialLink;
    OrvelEngine::SBundleLink buildingMaterialLink;

private:
    void BuildRequest(ServerData::ECityBuildingId kind, EBuilderRequestType type, const std::string& offerGuid,
                      std::optional<int> uid);
    void OnNewBuildingLoaded(CCityBuildingBase& building, bool turned);
    void InitData();
    void Release();
    /// The server's part of an accepted edit, by the request's type; a move back to where it started sends nothing.
    void UpdateServerBuildBuilding(CCityBuildingBase& building);
    void UpdateServerMoveBuilding(CCityBuildingBase& building);
    void UpdateServerMoveBuildingFromStash(CCityBuildingBase& building);
    /// The building's construction material off, back into its chunk, and the request done.
    void Settle(CCityBuildingBase& building);
    void ReturnToPool(CCityBuildingBase& building);
    bool IsTutorialDone() const;
    void Desaturate(bool state);
    Platform::Routine DesaturateRoutine(bool state, std::shared_ptr<Platform::Material> material);

    COMPONENT(CBuildingBuilder, Platform::Component, particleSystems, constructionMaterialLink, buildingMaterialLink)

    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CCameraController* cameraController = nullptr;
    CCityGrid* cityGrid = nullptr;
    CCityBuildingBatcher* buildingBatcher = nullptr;
    CPoolHolderCity* poolHolder = nullptr;
    CCityBuildingManager* buildingManager = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CMovement* cameraMovement = nullptr;

    std::vector<IBuildingBuilderComponent*> components;
    std::map<EBuildingParticleType, Platform::Ref<CBuildingParticleSystem>> particles;
    Platform::Ref<CBuildingBuilderTutorial> tutorial;
    std::shared_ptr<Platform::Material> constructionMaterial;
    Platform::RoutineHandle desaturation;
    SBuildingBuilderRequest activeRequest;
    std::optional<SBuildingBuilderCache> cache;
    EBuildBuildingState activeState = EBuildBuildingState::None;
    bool isActive = false;
};

}  // namespace Brinmoor
