/*
 * Switches a live scene on and off in a fixed order. Activation wakes the node, asks for the
 * model, moves the camera and starts the sound on the root that the camera step returns;
 * deactivation drops the model, gives the camera back, stops the sound and puts the node to sleep
 * last. The playing sound is a plain pointer, cleared by `StopSound` or by the sound's own end
 * event. The back key handler is not given up on deactivation but on destruction.
 */
#include "game/vehicles/live/CVehicleLiveSceneController.h"

#include "engine/core/audio/IAudioSourceHandler.h"
#include "engine/core/rendering/CStaticBatcher.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraMovementLive.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IGameScenes.h"
#include "game/vehicles/live/CVehicleLiveModelManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CVehicleLiveSceneController)

SCENE_OBJECT(VehicleLiveAir, CVehicleLiveSceneController);
SCENE_OBJECT(VehicleLiveSpecific, CVehicleLiveSceneController);

void CVehicleLiveSceneController::Construct(CCameraMovementLive& movement, CCameraController& camera,
                                            IEscapeHandlers& escape, CGameModeManager& modes,
                                            CGameModeControllerVehicleLive& liveMode, CAudioController* audio) {
    cameraMovement = &movement;
    cameraController = &camera;
    escapeController = &escape;
    gameModeManager = &modes;
    gameModeControllerVehicleLive = &liveMode;
    audioController = audio;
}

void CVehicleLiveSceneController::Initialize() {
    gameModeControllerVehicleLive->RegisterVehicleLiveSceneController(*this);
    if (staticBatcherScene)
        staticBatcherScene->Init();
    cameraMovement->Init();
    vehicleLiveModelManager->Init();
}

void CVehicleLiveSceneController::OnSceneActivated(const CSceneData& sceneData) {
    const ServerData::CConfigStaticVehicleItem& vehicle = sceneData.VehicleStaticData;
    // Goes before the spawn: a source may answer at once, and the model manager drops an arrival
    // while its own node is inactive.
    Owner().SetActive(true);
    vehicleLiveModelManager->SpawnModel(vehicle.VehicleId);
    Node* const root = EnableVehicleLiveMovement();
    // Ends the sound of an earlier activation that no deactivation followed, before its pointer is
    // overwritten.
    StopSound();
    if (audioController && root)
        audioSourceWrapper = audioController->PlayClipOnVehicleLive(vehicle.Type, *root);
    if (audioSourceWrapper)
        audioSourceWrapper->OnStoppedPlaying().AddListener(this, &CVehicleLiveSceneController::OnSoundStopped);
    escapeController->SetActiveEscapeHandler(*this);
    // Lets `OnDestroy` remove the handler only if this scene ever took the back key.
    isEscapeHandler = true;
}

Node* CVehicleLiveSceneController::EnableVehicleLiveMovement() {
    Node* root = nullptr;
    Node* holder = nullptr;
    // Both pointers are filled in by the call. Without a holder the camera is left as it is, and
    // without a root no sound starts.
    cameraMovement->ResetCameraMovement(root, holder);
    if (holder)
        cameraController->SetCameraForVehicleLive(*holder);
    return root;
}

void CVehicleLiveSceneController::OnSceneDeactivated() {
    vehicleLiveModelManager->DisposeModel();
    DisableCameraMovement();
    cameraController->ResetCameraFromVehicleLive();
    StopSound();
    Owner().SetActive(false);
}

void CVehicleLiveSceneController::StopSound() {
    // The field is cleared and the listener removed before `StopPlaying`, so a stop event raised
    // by that call finds nothing of this view left to change.
    OrvelEngine::IAudioSourceHandler* const playing = std::exchange(audioSourceWrapper, nullptr);
    if (!playing)
        return;
    playing->OnStoppedPlaying().RemoveListener(this, &CVehicleLiveSceneController::OnSoundStopped);
    playing->StopPlaying();
}

void CVehicleLiveSceneController::OnSoundStopped(OrvelEngine::IAudioSourceHandler* stopped) {
    // A pooled source that stopped by itself may soon play another sound, which is not this view's to stop.
    if (stopped == audioSourceWrapper)
        audioSourceWrapper = nullptr;
}

void CVehicleLiveSceneController::DisableCameraMovement() {
    cameraMovement->DisableMovement();
}

bool CVehicleLiveSceneController::ProcessEscape() {
    // The handler stays registered after deactivation, so the mode is tested here; in another mode
    // the key is left unhandled.
    if (gameModeManager->ActiveGameMode() != EGameMode::VehicleLive)
        return false;
    BackToPreviousScene();
    return true;
}

void CVehicleLiveSceneController::BackToPreviousScene() {
    gameModeManager->LoadPreviousGameMode(nullptr);
}

void CVehicleLiveSceneController::OnDestroy() {
    // The base scene's back key outlives the live scenes, which come and go with the mode.
    if (isEscapeHandler && escapeController)
        escapeController->RemoveHandler(*this);
}

}  // namespace Brinmoor
