/*
 * Stages one building: its model under a holder node, a ring of road and a camera rig. A spawn
 * clears the stage, asks the model source for a template, then places the holder, the rig and the
 * ring without waiting for the answer. The template's arrival instantiates the model under the
 * holder and frames the camera to its height. The request counter ties an arrival to the spawn
 * that asked for it, and the rig's rest position, read by Init, is the base for its later moves.
 */
#include "game/city/live/CBuildingLiveModelManager.h"

#include "engine/base/CDebug.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/city/live/CBuildingLiveRoadBuilder.h"
#include "game/core/camera/CCameraMovementLive.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingLiveModelManager)

void CBuildingLiveModelManager::CBundleModels::LoadModel(const OrvelEngine::SBundleLink& link,
                                                         Callback<Node*> arrived) {
    // The caller is owed an answer even with no bundles; OnModelArrived drops a null template, and
    // the ring is still built.
    if (!manager.bundles) {
        arrived(nullptr);
        return;
    }
    manager.bundles->LoadItemAsync<Node>(
        link, {&manager, [arrived](Node* original, const std::shared_ptr<void>&) { arrived(original); }});
}

void CBuildingLiveModelManager::Construct(CBaseGame* game) {
    bundles = game ? &game->BundleManager() : nullptr;
}

void CBuildingLiveModelManager::Init() {
    if (!modelSource)
        modelSource = &bundleModels;
    if (isInitialised)
        return;
    isInitialised = true;
    roadBuilder->Init();
    // Read once, before a spawn has moved the rig. SpawnModel calls Init each time, and a second
    // reading would take the shifted place for the default.
    defaultCameraRigPosition = cameraRig->LocalPosition();
}

void CBuildingLiveModelManager::SpawnModel(ServerData::ECityBuildingId cityBuildingId) {
    const ServerData::CConfigStaticCityBuildingItem* const config =
        ServerData::CConfigStatic::CityBuildings().GetBuilding(cityBuildingId);
    const CResources* const resources = CResources::Instance();
    const std::shared_ptr<CConfigCityBuilding> look =
        resources ? resources->CityBuildings().GetConfig(cityBuildingId) : nullptr;
    if (!config || !look) {
        OrvelEngine::CDebug::LogError(
            fmt::format("The building {} has no footprint or no look to show", EnumName(cityBuildingId)));
        return;
    }
    SpawnModel(*config, *look);
}

void CBuildingLiveModelManager::SpawnModel(const ServerData::CConfigStaticCityBuildingItem& config,
                                           const CConfigCityBuilding& look) {
    // Init comes first, because until it has run Dispose leaves the holder, the rig and the ring
    // as they are.
    Init();
    Dispose();
    const OrvelEngine::SBundleLink& link = look.FinalBuildingUpgradeLink();
    if (!link.Object.IsAssigned())
        OrvelEngine::CDebug::LogError(fmt::format("The final model in the bundle {} of the building {} is not assigned",
                                                  link.BundleId, EnumName(config.Id)));
    // Taken before the load, since a source may answer inside the call. On a fresh manager Dispose
    // raises the count to 1 and this makes it 2; the next spawn makes it 4, so a late arrival
    // carrying 2 is dropped.
    const uint32_t request = ++currentRequest;
    modelSource->LoadModel(link, {this, [this, request](Node* original) { OnModelArrived(request, original); }});

    const EBuildingDirection direction = look.BuildingDirection();
    // This puts the rig back to its default height, so a model that came inside LoadModel has to
    // be framed again afterwards.
    RotateAndMoveBuilding(direction, {config.Size.x, config.Size.y});
    roadBuilder->BuildRoads(config, direction == EBuildingDirection::West || direction == EBuildingDirection::East);
}

void CBuildingLiveModelManager::OnModelArrived(uint32_t request, Node* original) {
    // A scene left meanwhile, or a later spawn or a dispose, has no use for it; nor has a second arrival.
    if (isDestroyed || !Owner().IsActive() || request != currentRequest || !original)
        return;
    DestroyShown();
    Node& model = Instantiate(*original, modelHolder.Get());
    model.SetLocalPosition({0, 0, 0});
    model.SetLocalRotation(noRotation);
    model.SetLocalScale(Vec3(modelScale));
    instantiatedBuildingModel = &model;
    FrameCamera();
}

void CBuildingLiveModelManager::FrameCamera() {
    if (!instantiatedBuildingModel)
        return;
    Bounds bounds;
    for (const MeshRenderer* renderer : instantiatedBuildingModel->GetAllInChildren<MeshRenderer>())
        bounds.Encapsulate(renderer->WorldBounds());
    if (bounds.IsEmpty())
        return;
    // Measured up from the holder, so parts below it do not count. With the default distance, a
    // height of 10 asks for a rig height of 4.5, or the default if that is higher, and a zoom
    // target of -24.
    const float height = bounds.max.y - modelHolder->Position().y;
    Vec3 rig = cameraRig->LocalPosition();
    rig.y = std::max(defaultCameraRigPosition.y, height * 0.45f);
    cameraRig->SetLocalPosition(rig);
    if (CCameraMovementLive* const movement = cameraRig->Get<CCameraMovementLive>())
        movement->SetTargetZoom(-height * distancePerHeight);
}

void CBuildingLiveModelManager::RotateAndMoveBuilding(EBuildingDirection direction, Int2 size) {
    const bool sideways = direction == EBuildingDirection::West || direction == EBuildingDirection::East;
    // `size` is the footprint before turning: 3 by 5 is 3 deep when sideways and moves back 1.5,
    // otherwise 5 deep and moves back 2.5.
    const float depth = static_cast<float>(sideways ? size.x : size.y);
    const Vec3 back{0, 0, -depth * 0.5f};
    modelHolder->SetLocalEuler({0, static_cast<float>(int(direction)) * -90.f, 0});
    modelHolder->SetLocalPosition(back);
    cameraRig->SetLocalPosition(defaultCameraRigPosition + back);
}

void CBuildingLiveModelManager::ResetBuildingPosition() {
    modelHolder->SetLocalRotation(noRotation);
    modelHolder->SetLocalPosition({0, 0, 0});
    cameraRig->SetLocalPosition(defaultCameraRigPosition);
}

void CBuildingLiveModelManager::Dispose() {
    // Makes a load still under way stale, even if the stage was never initialised.
    ++currentRequest;
    DestroyShown();
    // Before Init the stored rest position is still zero, and a reset would move the rig there.
    if (!isInitialised)
        return;
    ResetBuildingPosition();
    roadBuilder->ClearRoads();
}

void CBuildingLiveModelManager::DestroyShown() {
    if (!instantiatedBuildingModel)
        return;
    instantiatedBuildingModel->Destroy();
    instantiatedBuildingModel = nullptr;
}

}  // namespace Brinmoor
