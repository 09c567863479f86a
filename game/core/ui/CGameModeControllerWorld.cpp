/*
 * Drives the world map's mode and tells its listeners through three events: early and late while
 * enabling, and one at the start of disabling. The camera movement is placed in the enabling phase
 * and released to the player in the late one. World scene objects are lent through SetWorldScene
 * and may be absent, so their uses are guarded. One input lock object serves both the scene and
 * the movement, and the current world action decides whether it may be taken off.
 */
#include "game/core/ui/CGameModeControllerWorld.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IJumpToWorld.h"
#include "game/core/ui/IWorldScene.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::EContinent;

DEFINE_COMPONENT(CGameModeControllerWorld)

SCENE_OBJECT(World, CGameModeControllerWorld);

void CGameModeControllerWorld::Construct(CMenuManagerWorld& menuManager, CMovement& cameraMovement,
                                         CPlayerDataContractsManager& contracts, CPlayerDataProgressManager& progress,
                                         CCameraController& camera, ILoadingScreen& loading, CAudioController* audio) {
    menuManagerWorld = &menuManager;
    movement = &cameraMovement;
    contractsManager = &contracts;
    progressManager = &progress;
    cameraController = &camera;
    loadingScreen = &loading;
    audioController = audio;
}

// Asks the manager at each call, so the ambience sees the mode that is active now and not this
// controller's own.
EGameMode CGameModeControllerWorld::CActiveMode::ActiveGameMode() const {
    return controller.Manager().ActiveGameMode();
}

// Replaces all three together, so passing nulls takes the world scene away again.
void CGameModeControllerWorld::SetWorldScene(IJumpToWorld* jumps, IWorldMap* map, IWorldScene* scene) {
    jumpToWorld = jumps;
    worldMap = map;
    worldScene = scene;
}

void CGameModeControllerWorld::Initialize() {
    CModeStepRun steps = Steps(EModePhase::Initialize);
    steps.Before("CMenuManagerWorld.Init");
    menuManagerWorld->Init();
    // Only a jump controller that SetWorldScene lent before this point is initialised here.
    steps.Before("CJumpToWorldController.Init");
    if (jumpToWorld)
        jumpToWorld->Init(*this);
    steps.Before("CAudioWorldAmbient.Init");
    if (audioWorldAmbient && audioController)
        audioWorldAmbient->Init(*audioController, cameraController->RootTransform(), activeMode,
                                {&loadingScreen->LoadingStarted(), &loadingScreen->LoadingDone()});
    steps.Before("CGameModeControllerBase.Initialize");
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerWorld::Dispose() {
    CModeStepRun steps = Steps(EModePhase::Dispose);
    // Feature steps placed here still find the listeners attached; those left to Rest run after
    // they are gone.
    steps.Before("CEvent.RemoveAllListeners");
    OnGameModeEnabledEarlyEvent.RemoveAllListeners();
    OnGameModeEnabledLateEvent.RemoveAllListeners();
    OnGameModeDisabledEvent.RemoveAllListeners();
    steps.Rest();
}

void CGameModeControllerWorld::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CModeStepRun steps = Steps(EModePhase::Enabled, data);
    steps.Before("CGameModeControllerBase.OnGameModeEnabled");
    CGameModeControllerBase::OnGameModeEnabled(data);
    steps.Before("OnGameModeEnabledEarlyEvent");
    OnGameModeEnabledEarlyEvent.Invoke();
    // Cleared after the early event, so on a return to the world its listeners still read the true
    // that the last disabling left.
    WorldSceneClosing = false;
    steps.Before("CMovement.OnGameModeEnabled");
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
    steps.Rest();
}

void CGameModeControllerWorld::OnGameModeEnabledLate(const std::shared_ptr<CGameModeDataBase>& data) {
    CModeStepRun steps = Steps(EModePhase::EnabledLate, data);
    steps.Before("OnGameModeEnabledLateEvent");
    OnGameModeEnabledLateEvent.Invoke();
    movement->EnableMovement();
    steps.Before("CJumpToWorldController.HandleGoTo");
    // The jump controller gets the data even when it is null and handles any request itself; only
    // without one does the request wait for the loading screen.
    if (jumpToWorld)
        jumpToWorld->HandleGoTo(data);
    else if (data)
        RunGoToOnLoadingDone(data->GoToData());
    steps.Rest();
}

void CGameModeControllerWorld::OnGameModeDisabled() {
    CModeStepRun steps = Steps(EModePhase::Disabled);
    steps.Before("OnGameModeDisabledEvent");
    OnGameModeDisabledEvent.Invoke();
    CGameModeControllerBase::OnGameModeDisabled();
    // Set before KillAllMenus, since the closing menus read it; the disabled event above still
    // runs with the old value and with IsActive not yet cleared.
    WorldSceneClosing = true;
    steps.Before("CMovement.OnGameModeDisabled");
    movement->OnGameModeDisabled();
    steps.Before("CMenuManagerWorld.KillAllMenus");
    menuManagerWorld->KillAllMenus();
    steps.Rest();
}

void CGameModeControllerWorld::AddWorldInputLock(bool blockCameraMovement) {
    if (worldScene)
        worldScene->AddInputLock(inputLock);
    if (blockCameraMovement || progressManager->TutorialState() != ServerData::ETutorialState::Done)
        movement->AddInputLock(inputLock);
}

// During a move to another building both locks stay, so the action has to be cleared before this
// call for it to take effect. The movement is asked to drop the lock even if AddWorldInputLock
// gave it only to the scene.
void CGameModeControllerWorld::RemoveWorldInputLock() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        return;
    movement->RemoveInputLock(inputLock);
    if (worldScene)
        worldScene->RemoveInputLock(inputLock);
}

// Takes off no lock by itself; RemoveWorldInputLock has to follow.
void CGameModeControllerWorld::ClearCurrentWorldAction() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        CurrentWorldAction = ECurrentWorldAction::None;
}

}  // namespace Brinmoor
