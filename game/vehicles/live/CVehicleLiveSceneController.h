/// One transport type's live scene: it registers with the live mode, and while the mode shows its vehicle it holds the
/// model, lends the game camera to its rig, plays the vehicle's sound and takes the back key.
#pragma once

#include "game/core/ui/CGameModeControllerVehicleLive.h"
#include "game/core/ui/IGameScenes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace OrvelEngine {
class CStaticBatcherScene;
class IAudioSourceHandler;
}  // namespace OrvelEngine

namespace Brinmoor {

class CAudioController;
class CCameraController;
class CCameraMovementLive;
class CGameModeManager;
class CVehicleLiveModelManager;

class CVehicleLiveSceneController final : public Platform::Component,
                                          public Platform::IInitializable,
                                          public IVehicleLiveSceneController,
                                          public IEscapeHandler {
public:
    void Construct(CCameraMovementLive& movement, CCameraController& camera, IEscapeHandlers& escape,
                   CGameModeManager& modes, CGameModeControllerVehicleLive& liveMode, CAudioController* audio);
    void Initialize() override;

    ESceneId SceneId() const override { return sceneId; }
    void OnSceneActivated(const CSceneData& sceneData) override;
    void OnSceneDeactivated() override;
    void DisableCameraMovement();
    /// Only while the live mode is the active one.
    bool ProcessEscape() override;
    void BackToPreviousScene();
    /// The vehicle's sound while it plays.
    OrvelEngine::IAudioSourceHandler* PlayingSound() const { return audioSourceWrapper; }

    ESceneId sceneId = ESceneId::None;
    Platform::Ref<CVehicleLiveModelManager> vehicleLiveModelManager;
    Platform::OptionalRef<OrvelEngine::CStaticBatcherScene> staticBatcherScene;

private:
    void OnDestroy() override;
    /// Lends the game camera to the rig, which starts at its first pose; gives the rig's root, which the sound follows.
    Platform::Node* EnableVehicleLiveMovement();
    void StopSound();
    void OnSoundStopped(OrvelEngine::IAudioSourceHandler* stopped);

    COMPONENT(CVehicleLiveSceneController, Component, sceneId, vehicleLiveModelManager, staticBatcherScene)

    CCameraMovementLive* cameraMovement = nullptr;
    CCameraController* cameraController = nullptr;
    IEscapeHandlers* escapeController = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    CGameModeControllerVehicleLive* gameModeControllerVehicleLive = nullptr;
    CAudioController* audioController = nullptr;
    OrvelEngine::IAudioSourceHandler* audioSourceWrapper = nullptr;
    bool isEscapeHandler = false;
};

}  // namespace Brinmoor
