/*
 * Runs the live view through the steps of its game mode. Activation spawns the building, resets
 * the orbit camera, frames the model, lends the game camera to the rig, and then opens the menu
 * and takes the back key. Deactivation clears the stage, stops the movement and gives the camera
 * back, but the back key stays registered until the controller is destroyed.
 */
#include "game/city/live/CBuildingLiveSceneController.h"

#include "game/city/live/CBuildingLiveModelManager.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraMovementLive.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "game/core/ui/CModeSteps.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

#include <typeinfo>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingLiveSceneController)

SCENE_OBJECT(BuildingLive, CBuildingLiveSceneController);

MODE_STEP(BuildingLive, Initialize, CBuildingLiveSceneController, Init);
MODE_STEP(BuildingLive, Enabled, CBuildingLiveSceneController, OnSceneActivated);
MODE_STEP(BuildingLive, Disabled, CBuildingLiveSceneController, OnSceneDeactivated);

void CBuildingLiveSceneController::Init() {
    cameraMovement->Init();
    // The rig's rest position is read and the road pool made here, ahead of the first spawn.
    buildingLiveModelManager->Init();
}

void CBuildingLiveSceneController::OnSceneActivated(const std::shared_ptr<CGameModeDataBase>& data) {
    const auto* const building = dynamic_cast<const CGameModeDataBuildingLive*>(data.get());
    // Null data ends here too, as the cast of a null pointer gives null. Nothing has been changed
    // yet at this point.
    if (!building)
        throw std::bad_cast();
    buildingLiveModelManager->SpawnModel(building->BuildingId());
    Node* root = nullptr;
    Node* holder = nullptr;
    cameraMovement->ResetCameraMovement(root, holder);
    // A model that came at once is framed again, after the reset; one that comes later frames itself.
    buildingLiveModelManager->FrameCamera();
    // The flag keeps a second activation without a deactivation between from lending the camera
    // twice.
    if (holder && !isCameraLent) {
        cameraController->SetCameraForVehicleLive(*holder);
        isCameraLent = true;
    }
    menuManager->OpenBuildingLiveMenu(building->BuildingId());
    escapeController->SetActiveEscapeHandler(*this);
    isEscapeHandler = true;
}

void CBuildingLiveSceneController::OnSceneDeactivated() {
    buildingLiveModelManager->Dispose();
    cameraMovement->DisableMovement();
    // The flag is cleared as it is read, so a repeated deactivation does not give the camera back
    // again.
    if (std::exchange(isCameraLent, false))
        cameraController->ResetCameraFromVehicleLive();
}

bool CBuildingLiveSceneController::ProcessEscape() {
    // The handler can still be registered after the mode has gone; false then tells the caller
    // that the key was not used here.
    if (gameModeManager->ActiveGameMode() != EGameMode::BuildingLive)
        return false;
    BackToPreviousScene();
    return true;
}

void CBuildingLiveSceneController::BackToPreviousScene() {
    gameModeManager->LoadPreviousGameMode(nullptr);
}

void CBuildingLiveSceneController::OnDestroy() {
    // The base scene's back key outlives the live scene, which comes and goes with the mode.
    if (isEscapeHandler && escapeController)
        escapeController->RemoveHandler(*this);
}

}  // namespace Brinmoor
