#include "game/core/ui/CGameModeControllerWorld.h"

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

EGameMode CGameModeControllerWorld::CActiveMode::ActiveGameMode() const {
    return controller.Manager().ActiveGameMode();
}

void CGameModeControllerWorld::SetWorldScene(IJumpToWorld* jumps, IWorldMap* map, IWorldScene* scene) {
    jumpToWorld = jumps;
    worldMap = map;
    worldScene = scene;
}

void CGameModeControllerWorld::Initialize() {
    if (worldScene)
        worldScene->Init();
    menuManagerWorld->Init();
    if (jumpToWorld)
        jumpToWorld->Init(*this);
    if (audioWorldAmbient && audioController)
        audioWorldAmbient->Init(*audioController, cameraController->RootTransform(), activeMode,
                                {&loadingScreen->LoadingStarted(), &loadingScreen->LoadingDone()});
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerWorld::Dispose() {
    OnGameModeEnabledEarlyEvent.RemoveAllListeners();
    OnGameModeEnabledLateEvent.RemoveAllListeners();
    OnGameModeDisabledEvent.RemoveAllListeners();
    if (worldScene)
        worldScene->Dispose();
}

void CGameModeControllerWorld::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    const EContinent continent = CGameModeDataWorld::ContinentToShow(data.get());
    if (worldScene)
        worldScene->EnableContinent(continent);
    OnGameModeEnabledEarlyEvent.Invoke();
    WorldSceneClosing = false;
    if (worldScene)
        worldScene->SpawnNameTags();
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
}

void CGameModeControllerWorld::OnGameModeEnabledLate([[maybe_unused]] const std::shared_ptr<CGameModeDataBase>& data) {
    OnGameModeEnabledLateEvent.Invoke();
    movement->EnableMovement();
    if (jumpToWorld)
        jumpToWorld->HandleGoTo(data);
    else if (data)
        RunGoToOnLoadingDone(data->GoToData());
}

void CGameModeControllerWorld::OnGameModeDisabled() {
    OnGameModeDisabledEvent.Invoke();
    CGameModeControllerBase::OnGameModeDisabled();
    WorldSceneClosing = true;
    if (worldScene)
        worldScene->ReleaseNameTags();
    movement->OnGameModeDisabled();
    menuManagerWorld->KillAllMenus();
    if (worldScene)
        worldScene->DisableContinent();
}

void CGameModeControllerWorld::AddWorldInputLock(bool blockCameraMovement) {
    if (worldScene)
        worldScene->AddInputLock(inputLock);
    if (blockCameraMovement || progressManager->TutorialState() != ServerData::ETutorialState::Done)
        movement->AddInputLock(inputLock);
}

void CGameModeControllerWorld::RemoveWorldInputLock() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        return;
    movement->RemoveInputLock(inputLock);
    if (worldScene)
        worldScene->RemoveInputLock(inputLock);
}

void CGameModeControllerWorld::ClearCurrentWorldAction() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        CurrentWorldAction = ECurrentWorldAction::None;
}

}  // namespace Brinmoor
