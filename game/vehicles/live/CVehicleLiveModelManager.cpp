/*
 * Shows one vehicle model at a time under its own node. A spawn finds the vehicle's config, takes
 * a new request number and hands the model source a callback that carries it. The arrival destroys
 * the model shown before, then instantiates the template, scales it and starts its wheels and
 * effects, so the old model stays up until the new one is there.
 */
#include "game/vehicles/live/CVehicleLiveModelManager.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleLiveModelManager)

namespace {

/// The live view's wheels turn and every effect of the model plays.
constexpr VehicleAttributes liveAttributes{.canRotateWheels = true,
                                           .particleType = EParticleType::Smoke | EParticleType::FoamTrail,
                                           .useMotionBlurWheels = true};

}  // namespace

void CVehicleLiveModelManager::CBundleModels::LoadModel(const OrvelEngine::SBundleLink& link, Callback<Node*> arrived) {
    // Without bundles the request is still answered, with null, as the source's contract asks for
    // one call per load.
    if (!manager.bundles) {
        arrived(nullptr);
        return;
    }
    manager.bundles->LoadItemAsync<Node>(
        link, {&manager, [arrived](Node* original, const std::shared_ptr<void>&) { arrived(original); }});
}

void CVehicleLiveModelManager::Construct(CBaseGame* game) {
    bundles = game ? &game->BundleManager() : nullptr;
}

void CVehicleLiveModelManager::Init() {
    modelHolder = &Owner();
    // A source set through `UseModelSource` beforehand is kept; the bundles are just the default.
    if (!modelSource)
        modelSource = &bundleModels;
}

void CVehicleLiveModelManager::SpawnModel(ServerData::EVehicleId vehicleId) {
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigVehicle> vehicle = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr;
    if (!vehicle) {
        OrvelEngine::CDebug::LogError(fmt::format("The vehicle {} has no presentation", EnumName(vehicleId)));
        return;
    }
    SpawnModel(*vehicle);
}

void CVehicleLiveModelManager::SpawnModel(const CConfigVehicle& vehicle) {
    const OrvelEngine::SBundleLink& link = vehicle.MenuModel();
    if (!link.Object.IsAssigned())
        OrvelEngine::CDebug::LogError(fmt::format("The live model of {} in the bundle {} is not assigned",
                                                  EnumName(vehicle.Id()), link.BundleId));
    // A null source means that `Init` has not run yet, so the spawn runs it first.
    if (!modelSource)
        Init();
    // The number is raised before the load, because the source may call back at once and the
    // arrival must already match. If requests 1 and 2 are both under way, the count stands at 2:
    // arrival 1 is dropped and arrival 2 is shown, whichever comes first.
    const uint32_t request = ++currentRequest;
    const float scale = vehicle.VehicleLiveScale();
    modelSource->LoadModel(
        link, {this, [this, request, scale](Node* original) { OnModelArrived(request, original, scale); }});
}

void CVehicleLiveModelManager::OnModelArrived(uint32_t request, Node* original, float scale) {
    // A scene left meanwhile, or a later spawn or a dispose, has no use for it; nor has a second arrival.
    if (isDestroyed || !Owner().IsActive() || request != currentRequest || !original)
        return;
    DisposeShown();
    Node& model = Instantiate(*original, modelHolder.Get());
    model.SetLocalScale(Vec3(scale));
    instantiatedVehicleModel = &model;
    vehicleModelController = model.Get<CVehicleModelController>();
    if (vehicleModelController)
        vehicleModelController->Init(liveAttributes);
}

void CVehicleLiveModelManager::DisposeModel() {
    // Makes a load under way stale even when nothing is shown yet; `DisposeShown` alone would let
    // its model appear after the dispose.
    ++currentRequest;
    DisposeShown();
}

void CVehicleLiveModelManager::DisposeShown() {
    if (!instantiatedVehicleModel)
        return;
    // The wheel tweens loop without end, so they are killed while the controller and its wheels
    // still exist.
    if (vehicleModelController)
        vehicleModelController->StopWheels();
    instantiatedVehicleModel->Destroy();
    instantiatedVehicleModel = nullptr;
    vehicleModelController = nullptr;
}

}  // namespace Brinmoor
