/*
 * Connects a game mode's controller to the mode manager, the scene loader and the music.
 * `Construct` must run before `Initialize`, which uses the manager and the loader unchecked.
 * `Initialize` registers the controller and waits for one finished loading to set up static
 * batching. `Release` takes the controller off the manager again.
 */
#include "game/core/ui/CGameModeControllerBase.h"

#include "engine/core/rendering/CStaticBatcher.h"
#include "game/core/model/CGoToData.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/IGameScenes.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

namespace Brinmoor {

using namespace Platform;

void CGameModeControllerBase::Construct(CGameModeManager& manager, ISceneLoader& scenes, CAudioBackgroundMusic* music,
                                        ILoadingScreen* loading, IGoToActions* goTo) {
    gameModeManager = manager;
    sceneLoader = &scenes;
    backgroundMusic = music;
    loadingScreen = loading;
    goToActions = goTo;
}

// The closure shares ownership of the request, so it lasts until loading is done. With no request,
// no actions or no loading screen, nothing is queued.
void CGameModeControllerBase::RunGoToOnLoadingDone(std::shared_ptr<const IGoToData> request) {
    if (!request || !goToActions || !loadingScreen)
        return;
    loadingScreen->AddActionToOneTimeExecuteOnLoadingDone(
        {this, [goTo = goToActions, request = std::move(request)] { goTo->DoAction(request); }});
}

CModeStepRun CGameModeControllerBase::Steps(EModePhase phase) {
    // Static, so the empty pointer is still there after this call for the run that is returned.
    static const std::shared_ptr<CGameModeDataBase> none;
    return Steps(phase, none);
}

CModeStepRun CGameModeControllerBase::Steps(EModePhase phase, const std::shared_ptr<CGameModeDataBase>& data,
                                            const IGameModeSignal* signal) {
    static constexpr SModeStepOrder noSteps{};
    const SModeStepOrder* const order = StepOrder();
    Scene* const scene = Owner().GetScene();
    // Without a step order the run gets an empty one, and outside a scene it gets null services.
    // The entry of `stepsRun` is chosen by the phase's number.
    return CModeStepRun(order ? *order : noSteps, phase, scene ? &scene->Services() : nullptr,
                        {.controller = *this, .data = data, .signal = signal}, stepsRun[int(phase)]);
}

void CGameModeControllerBase::Initialize() {
    gameModeManager->ConnectController(*this);
    sceneLoader->OnLoadingDone().AddListener(this, &CGameModeControllerBase::OnFirstLoadingDone);
}

void CGameModeControllerBase::OnFirstLoadingDone() {
    // Unsubscribes on the first call, so later loadings do not batch the scene again.
    sceneLoader->OnLoadingDone().RemoveListener(this, &CGameModeControllerBase::OnFirstLoadingDone);
    // Batched once, when the scene's geometry is all there.
    staticBatcherScene = Owner().Get<OrvelEngine::CStaticBatcherScene>();
    if (staticBatcherScene)
        staticBatcherScene->Init();
}

void CGameModeControllerBase::OnGameModeEnabled([[maybe_unused]] const std::shared_ptr<CGameModeDataBase>& data) {
    IsActive = true;
    // The live view of a vehicle plays the vehicle's own sound alone.
    if (backgroundMusic && GameMode() != EGameMode::VehicleLive)
        backgroundMusic->TryPlayBackgroundMusic();
}

void CGameModeControllerBase::Release() {
    // Without a manager there is nothing to release from, and the call does nothing.
    if (gameModeManager)
        gameModeManager->ReleaseController(*this);
}

}  // namespace Brinmoor
