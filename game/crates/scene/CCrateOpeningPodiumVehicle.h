/// The vehicle turntable's podium. It shows a large model of the vehicle in front while the player browses, loaded
/// from its bundle once the player has stayed on it for a moment, and drops answers for a vehicle already left behind;
/// after the burst it shows the won vehicle. A won vehicle that the player owns already dissolves into the screws that
/// replace it, and the compensation's showcase opens; on the way back to the wheel a vehicle forms out of the dissolve.
///
/// The models' materials are shared with the traffic and the turntable, so the podium draws its model with copies of
/// its own, on which alone the dissolve is written, and gives the screws it borrows their own material back.
#pragma once

#include "game/crates/scene/CCrateOpeningPodiumBase.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/motion/Animator.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <set>
#include <span>
#include <vector>

namespace Platform {
class Material;
class MeshRenderer;
}  // namespace Platform

namespace Brinmoor {

class CConfigVehicle;
class CVehicleModelController;

class CCrateOpeningPodiumVehicle : public CCrateOpeningPodiumBase {
public:
    static constexpr float VehicleDissolveDuration = 2.0f;
    static constexpr float ScrewDissolveDuration = 2.0f;
    static constexpr float VehicleLoadingDelay = 0.2f;
    static constexpr float WonVehicleYaw = 45;
    static constexpr std::string_view AnimatorSingleState = "Single";
    static constexpr std::string_view AnimatorDoubleState = "Double";
    static constexpr std::string_view AnimatorResetState = "Reset";
    /// The material whose copies draw the podium's models.
    static constexpr std::string_view DissolveMaterial = "dissolve";
    /// The shader of the materials that the dissolve stands for; others are kept as they are.
    static constexpr std::string_view LitShader = "lit";

    void ChangeState(ECrateOpeningState state) override;
    void Release() override;
    void OnMiddleItemChange(CCrateOpeningItemBase* item) override;
    void Preload() override;
    void ReleaseReward() override;
    void SetPodiumVehicle(ServerData::EVehicleId vehicle, Platform::Action onComplete) override;

    void ReleaseVehicle();
    void SetPodiumScrewCompensation();
    void ResetScrewCompensation();
    void UpdateVehicleDissolveUniforms(float slider, float intensity);
    void UpdateScrewDissolveUniforms(float intensity);

    ServerData::EVehicleId LoadedVehicle() const { return loadedVehicle; }
    bool IsFinalVehicle() const { return isFinalVehicle; }
    bool IsLoading() const { return isLoading; }
    Platform::Node* VehicleModel() const;
    /// The copies that draw the model, on which the dissolve is written.
    const std::vector<std::shared_ptr<Platform::Material>>& VehicleMaterials() const { return vehicleMaterials; }
    std::span<const Platform::Ref<Platform::Node>> CompensationScrews() const { return screwCompensationRewards; }

protected:
    /// The vehicle's presentation; none without the root object's resources.
    virtual std::shared_ptr<CConfigVehicle> GetVehicleConfig(ServerData::EVehicleId vehicle) const;
    /// The model's template, kept in the bundles' cache: at once, or on a later frame when `async`.
    virtual void LoadModel(ServerData::EVehicleId vehicle, bool async, Platform::Callback<Platform::Node*> arrived);
    /// A new copy of the dissolve material; none where the content has no such material.
    virtual std::shared_ptr<Platform::Material> MakeDissolveMaterial() const;
    /// The podium's dissolving stand-in for a material drawn with `lit`, with that material's values: made the first
    /// time the material is met and reused by every later model, so that browsing makes no material. None for a
    /// material that the dissolve cannot stand for.
    std::shared_ptr<Platform::Material> DissolveCopy(const std::shared_ptr<const Platform::Material>& original);

    Platform::OptionalRef<Platform::Animator> screwCompensationAnimator;
    Platform::OptionalRef<Platform::Node> screwCompensationSingleTransform;
    std::vector<Platform::Ref<Platform::Node>> screwCompensationDoubleTransforms;
    /// How far from the podium's axis a vehicle may reach, in the podium's units: as it turns, nothing of it may pass
    /// the top's rim nor the glass of the pedestal behind. A model that reaches further is shown smaller; 0 lets every
    /// vehicle keep its scale.
    float maxVehicleReach = 0;
    COMPONENT(CCrateOpeningPodiumVehicle, CCrateOpeningPodiumBase, screwCompensationAnimator,
              screwCompensationSingleTransform, screwCompensationDoubleTransforms, maxVehicleReach)

private:
    struct SRequest {
        std::optional<Platform::Quat> rotation;
        Platform::Action onComplete;
        bool async = true;
        bool force = false;
    };

    void SetPodiumVehicleInternal(ServerData::EVehicleId vehicle, SRequest request);
    void Load(ServerData::EVehicleId vehicle, SRequest request);
    void OnModelArrived(ServerData::EVehicleId vehicle, SRequest request, Platform::Node* original);
    Platform::Routine WaitAndLoad(ServerData::EVehicleId vehicle, SRequest request);
    Platform::Routine DissolveVehicle();
    Platform::Routine VehicleDissolve();
    Platform::Routine ScrewDissolve();
    Platform::Routine ResetDissolve();
    std::vector<ServerData::SCurrency> CompensationList() const;
    bool IsCompensated() const;
    void PlayCompensationState(std::string_view state, float normalizedTime = 0);
    void ShowScrews(bool state);
    void PlayDecompose(int stage) const;

    Platform::Ref<CVehicleModelController> vehicleReward;
    Platform::Ref<Platform::Node> vehicleNode;
    std::vector<Platform::Ref<Platform::MeshRenderer>> vehicleRenderers;
    std::vector<std::shared_ptr<Platform::Material>> vehicleMaterials;
    std::vector<Platform::Ref<Platform::Node>> screwCompensationRewards;
    Platform::Ref<Platform::MeshRenderer> screwCompensationRenderer;
    /// The borrowed screw's own material, given back as the screw goes.
    std::shared_ptr<Platform::Material> screwOwnMaterial;
    std::shared_ptr<Platform::Material> screwMaterial;
    struct SDissolveCopy {
        /// Held, so that no other material comes to stand at its address.
        std::shared_ptr<const Platform::Material> original;
        std::shared_ptr<Platform::Material> copy;
    };
    /// One for each material met so far; the vehicles' models share few.
    std::vector<SDissolveCopy> dissolveCopies;
    std::set<ServerData::EVehicleId> preloadedVehicles;
    ServerData::EVehicleId loadedVehicle = ServerData::EVehicleId::None;
    ServerData::EVehicleId requestVehicle = ServerData::EVehicleId::None;
    bool isFinalVehicle = false;
    bool isLoading = false;
    Platform::RoutineHandle waitingRoutine;
};

}  // namespace Brinmoor
