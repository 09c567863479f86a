/// Loads the shown vehicle's model into the live scene and destroys it again. A model comes a frame or more after it
/// is asked for, so an arrival that a later spawn or a dispose has superseded is dropped.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace Brinmoor {

class CBaseGame;
class CConfigVehicle;
class CVehicleModelController;

/// Where the models come from: the game's bundles, or a test's templates.
class IVehicleModelSource {
public:
    /// `arrived` is called once, at once or on a later frame, with the template or null.
    virtual void LoadModel(const OrvelEngine::SBundleLink& link, Platform::Callback<Platform::Node*> arrived) = 0;

protected:
    ~IVehicleModelSource() = default;
};

class CVehicleLiveModelManager final : public Platform::Component {
public:
    /// The models come from the game's bundles.
    void Construct(CBaseGame* game);
    /// Takes the models from `source` instead of the bundles.
    void UseModelSource(IVehicleModelSource& source) { modelSource = &source; }

    void Init();
    /// Looks the vehicle's presentation up; a vehicle without one logs an error and shows nothing.
    void SpawnModel(ServerData::EVehicleId vehicleId);
    void SpawnModel(const CConfigVehicle& vehicle);
    void DisposeModel();

    Platform::Node* InstantiatedVehicleModel() const { return instantiatedVehicleModel.Get(); }
    CVehicleModelController* VehicleModelController() const { return vehicleModelController.Get(); }

private:
    class CBundleModels final : public IVehicleModelSource {
    public:
        explicit CBundleModels(CVehicleLiveModelManager& owner) : manager(owner) {}
        void LoadModel(const OrvelEngine::SBundleLink& link, Platform::Callback<Platform::Node*> arrived) override;

    private:
        CVehicleLiveModelManager& manager;
    };

    void OnDestroy() override { isDestroyed = true; }
    void OnModelArrived(uint32_t request, Platform::Node* original, float scale);
    void DisposeShown();

    COMPONENT(CVehicleLiveModelManager, Component)

    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    CBundleModels bundleModels{*this};
    IVehicleModelSource* modelSource = nullptr;
    Platform::Ref<Platform::Node> modelHolder;
    Platform::Ref<Platform::Node> instantiatedVehicleModel;
    Platform::Ref<CVehicleModelController> vehicleModelController;
    bool isDestroyed = false;
    /// Counts the spawns and disposes; an arrival for an earlier count is stale.
    uint32_t currentRequest = 0;
};

}  // namespace Brinmoor
