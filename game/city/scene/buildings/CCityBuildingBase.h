/// The scene object of one placed building of the player's city: its model (one design variant in the visual stage
/// of its level), its place and turn on the grid, its touchable shapes, the scaffolding of a running upgrade and its
/// name tags. Every kind of building is one pooled template; the builder takes objects from the pool, places and
/// moves them and gives them back, and the building manager keeps the placed ones.
///
/// The city hall, the headquarters, the workshop and the warehouse derive from it; the vehicle buildings do not.
#pragma once

#include "engine/core/CPoolControllerBase.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/city/scene/CCityTypes.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/ICollisionHandler.h"
#include "game/ui/nametags/CNameTagData.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/City.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ServerData {
struct CConfigStaticCityBuildingItem;
}

namespace Brinmoor {

class CBuildingHammerController;
class CCityBuildingBatchBase;
class CCityBuildingManager;
class CCityBuildingScaffoldingManager;
class CCityBuildingVariant;
class CPlayerDataBuilding;
class CPlayerDataBuildingDecorator;
class CUiNameTagManagerCity;

/// A building's tag kept by its id: spawned when there is none, else updated; with no tag manager nothing is.
void SpawnOrUpdateNameTag(CUiNameTagManagerCity* tags, std::optional<int>& id, ENameTagType type,
                          const CNameTagDataBase& data);
/// Gives the tag back, when there is one and a manager to take it, and forgets its id either way.
void ReleaseNameTag(CUiNameTagManagerCity* tags, std::optional<int>& id);

/// One model of the template: which variant and visual stage it shows.
struct CCityBuildingData {
    ServerData::ECityBuildingVariant BuildingVariant = ServerData::ECityBuildingVariant::None;
    ServerData::EBuildingVisual BuildingVisual = ServerData::EBuildingVisual::None;
    OrvelEngine::SBundleLink ModelLink;
    FIELDS(BuildingVariant, BuildingVisual, ModelLink)
};

/// The cheap stand-in of a visual stage, shown while the real model loads.
struct CCityBuildingImpostor {
    ServerData::EBuildingVisual BuildingVisual = ServerData::EBuildingVisual::None;
    OrvelEngine::SBundleLink ModelLink;
    FIELDS(BuildingVisual, ModelLink)
};

/// Called with the model once it is shown; with null when the kind has no model for that variant and visual, which
/// leaves the impostor standing but still counts as loaded.
using COnBuildingVariantLoaded = Platform::Callback<CCityBuildingVariant*>;

/// A model asked for while another was loading.
struct CLoadBuildingVariantData {
    ServerData::ECityBuildingVariant Variant = ServerData::ECityBuildingVariant::None;
    ServerData::EBuildingVisual Visual = ServerData::EBuildingVisual::None;
    COnBuildingVariantLoaded OnLoadingDone;
    bool UseAsync = false;
};

class CCityBuildingBase : public Platform::Component, public ICollisionHandler, public OrvelEngine::IPoolable {
public:
    static constexpr float TranslationSpeed = 20.0f;
    static constexpr float RotationSpeed = 10.0f;
    static constexpr float VertexMovementSpeed = 10.0f;
    /// The lift of a held building.
    static constexpr Platform::Vec3 MovementOffset{0, 1, 0};
    /// Where name tags go while no model is shown: outside the city.
    static constexpr Platform::Vec3 NoNameTagPosition{1000, 1000, 1000};

    // The pool's hooks.
    void OnPoolInit() override;
    void OnReturnToPool() override;
    void OnGetFromPool() override {}

    /// Places the object at `gridPosition` and starts loading its model. `onComplete` runs inside this call, before
    /// the model loads; `onLoaded` once it is shown. A variant `None` picks one of the kind's variants.
    virtual void Init(CCityBuildingManager& manager, Platform::Int3 gridPosition,
                      ServerData::ECityBuildingVariant buildingVariant, std::optional<int> buildingUid,
                      COnBuildingVariantLoaded onLoaded, Platform::Action onComplete, bool async);
    /// Lets its name tags and scaffolding movements go.
    virtual void Release();
    void ReleaseResources();

    /// The builder's per-frame step while it holds the building: eases towards the targets and bends the model.
    void UpdateBuilding();
    void ChangeState(ECityBuildingState state);
    void UpdateBuildingPosition(Platform::Int3 deltaGrid);
    /// By 90, 180 or 270 degrees.
    void RotateBuilding(int deltaDegrees);
    void SetBuildingDataFromCache(Platform::Int3 gridPosition, int rotation, Platform::Vec3 geometryOffset);
    /// Snaps the object onto its targets.
    void RefreshBuildingData();
    void SetBuildingUid(int uid) { buildingUid = uid; }
    void SetHighwayConnection(bool state) { isConnectedToHighway = state; }
    /// Every collider of the shown model onto that layer.
    void SetLayer(int layer);
    /// Shows the stand-in of the level's visual until the first model arrives.
    void SetImpostor(int level);
    void OnBuildConfirm(Platform::Action onComplete) { PlaceBuilding(std::move(onComplete)); }
    void OnBuildCancel(Platform::Action onComplete) { ReturnBuilding(std::move(onComplete)); }
    void ReturnBuilding(Platform::Action onComplete);
    void Activate();

    void UpdateUpgrade(const CPlayerDataBuildingDecorator& buildingRecord);
    void OnLevelUpClaim();
    void BuildScaffolding(bool force);
    void UpdateUpgradeState(const CPlayerDataBuildingDecorator& buildingRecord);

    virtual void UpdateNameTag() { UpdateNameTagInternal(); }
    virtual void DisableNameTag();
    /// The state tag's id when one is spawned, else the approval tag's.
    std::optional<int> GetNameTagId() const { return stateNameTagId ? stateNameTagId : approvalNameTagId; }
    virtual bool UseCustomUpgradeNametag() const { return false; }
    /// The hammer's test: an upgrading building does not move.
    virtual bool IsMovementAvailable() const { return upgradeState == ECityBuildingUpgradeState::None; }
    /// For the build request: the record this object would be.
    std::shared_ptr<CPlayerDataBuilding> GetBuildingServerData() const;
    virtual std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const;

    /// The model of that variant and visual, loaded when needed, and `onLoaded` with it.
    void LoadBuildingVariant(ServerData::ECityBuildingVariant variant, ServerData::EBuildingVisual visual,
                             COnBuildingVariantLoaded onLoaded, bool async);
    /// Shows that model in place of the shown one; with `bake`, out of and back into the batches.
    void ChangeBuildingVariant(CCityBuildingVariant& variant, bool bake);

    void OnPointerClick() override;
    void OnPointerHold() override;

    /// The footprint as it is turned now, and as authored.
    Platform::Int2 Size() const;
    Platform::Int2 SizeStatic() const { return buildingSize; }
    /// The record's local level; 1 without a record.
    int Level() const;
    Platform::Vec3 NameTagPosition() const;
    Platform::Vec3 CenterPosition() const;
    Platform::Vec3 TargetPosition() const { return targetPosition; }
    Platform::Vec3 GeometryOffset() const { return geometryOffset; }
    Platform::Int3 GridPosition() const { return gridPosition; }
    int Rotation() const { return rotation; }
    int BuildingUid() const { return buildingUid; }
    ServerData::ECityBuildingId BuildingId() const { return cityBuildingId; }
    ECityBuildingUpgradeState UpgradeState() const { return upgradeState; }
    bool IsConnectedToHighway() const { return isConnectedToHighway; }
    std::optional<int> StateNameTagId() const { return stateNameTagId; }
    CCityBuildingManager* Manager() const { return manager; }
    bool IsBuildingMode() const;
    bool IsPackageAvailable() const;
    /// The design variant that the object shows at every level: chosen at `Init`, kept across upgrades.
    ServerData::ECityBuildingVariant DesignVariant() const { return designVariant; }
    ECityBuildingState State() const { return state; }
    ECityBuildingState PreviousState() const { return previousState; }
    CCityBuildingVariant* ActiveVariant() const { return activeVariant.Get(); }

    ServerData::ECityBuildingId cityBuildingId = ServerData::ECityBuildingId::None;
    std::vector<CCityBuildingData> buildingData;
    std::vector<CCityBuildingImpostor> impostorData;
    OrvelEngine::SBundleLink scaffoldings;

protected:
    virtual void UpdateNameTagInternal();
    /// What a tap does first on every kind: off the road it says so. False when the building reaches the highway.
    bool OnRoadErrorClick();
    /// Then, on all but the warehouse, a finished upgrade is claimed. False when none waits.
    bool OnApprovalClick();
    /// A tag of the building's own beside its state tags, through the city's tag manager.
    void SpawnOrUpdateNameTag(std::optional<int>& id, ENameTagType type, const CNameTagDataBase& data);
    void ReleaseNameTag(std::optional<int>& id);
    void PlaceBuilding(Platform::Action onComplete);
    void OnDestroy() override;

private:
    void RefreshBuildingPosition();
    void InterpolatePosition();
    void UpdateShaderUniforms();
    /// A model that is null (logged by the caller) keeps the impostor and still ends the load.
    void FinishLoad(CCityBuildingVariant* model, COnBuildingVariantLoaded onLoaded);
    void RemoveImpostor();
    /// The next queued load, one per finished load.
    void ProcessQueue();
    void ShowStateNameTag(ENameTagBuildingState tagState);
    void ReleaseStateNameTag();
    void ReleaseApprovalNameTag();
    void SpawnOrUpdateApprovalNameTag();
    Platform::Routine PlaceBuildingRoutine(Platform::Action onComplete);
    ServerData::ECityBuildingVariant PickVariant(ServerData::ECityBuildingVariant variant) const;

protected:
    friend class CCityBuildingManager;
    COMPONENT(CCityBuildingBase, Platform::Component, cityBuildingId, buildingData, impostorData, scaffoldings)

    // The rest is the building object's own; its owner fills it in.
    std::map<ServerData::ECityBuildingVariant, std::map<ServerData::EBuildingVisual, OrvelEngine::SBundleLink>>
        modelLinks;
    std::map<ServerData::ECityBuildingVariant,
             std::map<ServerData::EBuildingVisual, Platform::Ref<CCityBuildingVariant>>>
        buildingVariants;
    std::deque<CLoadBuildingVariantData> loadingQueue;
    Platform::Int3 gridPosition{};
    Platform::Int2 buildingSize{};
    Platform::Vec3 geometryOffset{};
    Platform::Vec3 targetPosition{};
    Platform::Vec3 targetDeltaMovement{};
    Platform::Quat targetRotation{1, 0, 0, 0};
    Platform::Vec3 geometryOffsetBase{};
    Platform::Vec3 geometryOffsetRotated{};
    int rotation = 0;
    int buildingUid = 0;
    bool isConnectedToHighway = false;
    std::optional<int> approvalNameTagId;
    std::optional<int> stateNameTagId;
    Platform::Ref<Platform::Node> impostor;
    ECityBuildingUpgradeState upgradeState = ECityBuildingUpgradeState::None;
    CCityBuildingManager* manager = nullptr;
    const ServerData::CConfigStaticCityBuildingItem* staticConfig = nullptr;
    Platform::Ref<CBuildingHammerController> hammerController;
    Platform::Ref<CCityBuildingScaffoldingManager> scaffoldingManager;
    ECityBuildingState state = ECityBuildingState::None;
    ECityBuildingState previousState = ECityBuildingState::None;
    Platform::Ref<CCityBuildingVariant> activeVariant;
    ServerData::ECityBuildingVariant designVariant = ServerData::ECityBuildingVariant::None;
    /// Counts the object's uses from its pool, so that a load asked for by an earlier use is not applied.
    int useGeneration = 0;
};

}  // namespace Brinmoor
