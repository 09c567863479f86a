/// The live view's stage: the model of a building's last level, turned as the building faces in the city, its ring of
/// road, and the camera rig, which moves with the model so that the camera turns about its middle. A model comes a
/// frame or more after it is asked for, so an arrival that a later spawn, a dispose or the scene's end has superseded
/// is dropped.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/resources/CConfigBuildings.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/City.h"

#include <cstdint>

namespace OrvelEngine {
class CBundleManagerBase;
}

namespace ServerData {
struct CConfigStaticCityBuildingItem;
}

namespace Brinmoor {

class CBaseGame;
class CBuildingLiveRoadBuilder;

/// Where the models come from: the game's bundles, or a test's templates.
class IBuildingLiveModelSource {
public:
    /// `arrived` is called once, at once or on a later frame, with the template or null.
    virtual void LoadModel(const OrvelEngine::SBundleLink& link, Platform::Callback<Platform::Node*> arrived) = 0;

protected:
    ~IBuildingLiveModelSource() = default;
};

class CBuildingLiveModelManager final : public Platform::Component {
public:
    /// The models come from the game's bundles.
    void Construct(CBaseGame* game);
    /// Takes the models from `source` instead of the bundles.
    void UseModelSource(IBuildingLiveModelSource& source) { modelSource = &source; }

    void Init();
    /// Shows the building, on a stage cleared first; a kind without a footprint or a look logs an error and shows
    /// nothing, one whose model is not assigned logs an error and shows its ring.
    void SpawnModel(ServerData::ECityBuildingId cityBuildingId);
    void SpawnModel(const ServerData::CConfigStaticCityBuildingItem& config, const CConfigCityBuilding& look);
    /// Turns the model by the direction and moves it and the camera rig back by half its depth, so that its front
    /// stands at the stage's middle line.
    void RotateAndMoveBuilding(EBuildingDirection direction, Platform::Int2 size);
    void ResetBuildingPosition();
    /// Once the model shows: the camera turns about a point a little below half its height and stands back far enough
    /// that the whole of it is in view, however tall it is. Nothing before the model comes.
    void FrameCamera();
    /// Destroys the model, resets the stage and returns the ring's pieces.
    void Dispose();

    Platform::Node* InstantiatedBuildingModel() const { return instantiatedBuildingModel.Get(); }
    Platform::Vec3 DefaultCameraRigPosition() const { return defaultCameraRigPosition; }

    Platform::Ref<CBuildingLiveRoadBuilder> roadBuilder;
    Platform::Ref<Platform::Node> modelHolder;
    Platform::Ref<Platform::Node> cameraRig;
    /// The models are drawn at four units a cell, the stage at one.
    float modelScale = 0.25f;
    /// How far back the camera stands for each unit of the model's height.
    float distancePerHeight = 2.4f;

private:
    class CBundleModels final : public IBuildingLiveModelSource {
    public:
        explicit CBundleModels(CBuildingLiveModelManager& owner) : manager(owner) {}
        void LoadModel(const OrvelEngine::SBundleLink& link, Platform::Callback<Platform::Node*> arrived) override;

    private:
        CBuildingLiveModelManager& manager;
    };

    void OnDestroy() override { isDestroyed = true; }
    void OnModelArrived(uint32_t request, Platform::Node* original);
    void DestroyShown();

    COMPONENT(CBuildingLiveModelManager, Platform::Component, roadBuilder, modelHolder, cameraRig, modelScale,
              distancePerHeight)

    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    CBundleModels bundleModels{*this};
    IBuildingLiveModelSource* modelSource = nullptr;
    Platform::Vec3 defaultCameraRigPosition{};
    Platform::Ref<Platform::Node> instantiatedBuildingModel;
    bool isInitialised = false;
    bool isDestroyed = false;
    /// Counts the spawns and disposes; an arrival for an earlier count is stale.
    uint32_t currentRequest = 0;
};

}  // namespace Brinmoor
