#include "game/core/ui/CGameModeControllerWorld.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerWorld.h"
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

void CGameModeControllerWorld::SetWorldScene(IJumpToWorld* jumps, IWorldMap* map) {
    jumpToWorld = jumps;
    worldMap = map;
}

void CGameModeControllerWorld::Initialize() {
    // TODO(world): the contracts' positions start here.
    menuManagerWorld->Init();
    // TODO(world): the world's name tags, the contracts' name tags, the moving props and the jump to the world start
    // here.
    if (audioWorldAmbient && audioController)
        audioWorldAmbient->Init(*audioController, cameraController->RootTransform(), activeMode,
                                {&loadingScreen->LoadingStarted(), &loadingScreen->LoadingDone()});
    CGameModeControllerBase::Initialize();
}

void CGameModeControllerWorld::Dispose() {
    OnGameModeEnabledEarlyEvent.RemoveAllListeners();
    OnGameModeEnabledLateEvent.RemoveAllListeners();
    OnGameModeDisabledEvent.RemoveAllListeners();
    // TODO(world): the world buildings and the contracts' positions go.
}

void CGameModeControllerWorld::OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) {
    CGameModeControllerBase::OnGameModeEnabled(data);
    [[maybe_unused]] const EContinent continent = CGameModeDataWorld::ContinentToShow(data.get());
    // TODO(world): the continent manager shows `continent`.
    OnGameModeEnabledEarlyEvent.Invoke();
    WorldSceneClosing = false;
    // TODO(world): the world buildings' and the contracts' name tags appear, and the moving props take their places.
    movement->OnGameModeEnabled(data ? data->CameraWorldPosition() : std::nullopt);
}

void CGameModeControllerWorld::OnGameModeEnabledLate([[maybe_unused]] const std::shared_ptr<CGameModeDataBase>& data) {
    OnGameModeEnabledLateEvent.Invoke();
    movement->EnableMovement();
    if (data)
        RunGoToOnLoadingDone(data->GoToData());
    // TODO(world): the jump to the world opens the materials menu when nothing else shows, or shows the data's
    // contract, building or materials.
}

void CGameModeControllerWorld::OnGameModeDisabled() {
    OnGameModeDisabledEvent.Invoke();
    CGameModeControllerBase::OnGameModeDisabled();
    WorldSceneClosing = true;
    // TODO(world): the world buildings' and the contracts' name tags go.
    movement->OnGameModeDisabled();
    menuManagerWorld->KillAllMenus();
    // TODO(world): the continent manager hides the continent.
}

void CGameModeControllerWorld::AddWorldInputLock(bool blockCameraMovement) {
    // TODO(world): the world's collision detection and name tags take the lock too.
    if (blockCameraMovement || progressManager->TutorialState() != ServerData::ETutorialState::Done)
        movement->AddInputLock(inputLock);
}

void CGameModeControllerWorld::RemoveWorldInputLock() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        return;
    movement->RemoveInputLock(inputLock);
    // TODO(world): and from the world's collision detection and name tags.
}

void CGameModeControllerWorld::ClearCurrentWorldAction() {
    if (CurrentWorldAction == ECurrentWorldAction::MovingToDifferentWorldBuilding)
        CurrentWorldAction = ECurrentWorldAction::None;
}

}  // namespace Brinmoor
