/*
 * Carries the fog from the city scene's start to its end. Init decides by the tutorial's state
 * whether the fog is needed, gives its renderers materials of their own and listens for tutorial
 * and mode changes. Both lead to ProcessCityReveal, which starts the Reveal routine once its
 * conditions meet. Release undoes it all, whether it comes from the finished routine, from Dispose
 * or from a city switched off mid-reveal.
 */
#include "game/world/scene/fog/CCityFogController.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CModeSteps.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::ETutorialStateCityBuilding;

DEFINE_COMPONENT(CCityFogController)

SCENE_OBJECT(City, CCityFogController);
MODE_STEP(City, Initialize, CCityFogController, Init);
MODE_STEP(City, Dispose, CCityFogController, Dispose);

namespace {
const ShaderName revealIntensity(CCityFogController::RevealIntensityProperty);
}

void CCityFogController::Construct(CPlayerDataProgressManager& progress, CGameModeManager& modes, CMovement& movement,
                                   CMainMenu* mainMenu) {
    progressManager = &progress;
    gameModeManager = &modes;
    cameraMovement = &movement;
    hud = mainMenu;
}

// The divisor equals p * p + (1 - p) * (1 - p), so it is never below a half. A share of 0.25 gives
// 0.0625 / 0.625 = 0.1, 0.5 gives 0.5 and 0.75 gives 0.9.
float CCityFogController::RevealIntensityAt(float share) {
    const float p = std::clamp(share, 0.0f, 1.0f);
    return p * p / (2 * (p * p - p) + 1);
}

void CCityFogController::Init() {
    inputBlocker = hud ? &hud->InputBlocker() : nullptr;
    isActive = progressManager->TutorialStateCityBuilding() < ETutorialStateCityBuilding::Started;
    if (fog)
        fog->SetActive(isActive);
    if (!isActive)
        return;
    // Each renderer melts with a material of its own, so that the shared one stays as the content made it.
    if (fog)
        for (MeshRenderer* renderer : fog->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            // The shared material is noted before OwnMaterial replaces it; Release puts it back
            // from here.
            renderers.push_back({renderer, renderer->material});
            renderer->OwnMaterial();
        }
    SetIntensity(0);
    listening.Add(progressManager->OnTutorialStateCityBuildingUpgradeChanged, this,
                  &CCityFogController::OnTutorialStateChanged);
    listening.Add(gameModeManager->OnGameModeChange, this, &CCityFogController::OnGameModeChanged);
    // The tutorial may have started while the city scene was still loading.
    ProcessCityReveal();
}

void CCityFogController::ProcessCityReveal() {
    // Init and both listeners come here, so a call during a reveal must not start a second one.
    if (!isActive || IsRevealing())
        return;
    if (gameModeManager->ActiveGameMode() == EGameMode::City &&
        progressManager->TutorialStateCityBuilding() == ETutorialStateCityBuilding::Started)
        revealing = Start(Reveal());
}

Routine CCityFogController::Reveal() {
    TakeInput();
    cameraMovement->MoveToWorldPosition(TargetPosition);
    for (float t = 0; t < RevealDuration; t += Time::Delta()) {
        SetIntensity(RevealIntensityAt(t / RevealDuration));
        co_await NextFrame();
    }
    // The loop ends at the first t of 4 or more without setting a value for it, so the end value
    // is set here.
    SetIntensity(1);
    GiveInputBack();
    Release();
}

void CCityFogController::SetIntensity(float intensity) {
    for (const SFogRenderer& entry : renderers)
        if (entry.renderer)
            entry.renderer->OwnMaterial().SetFloat(revealIntensity, intensity);
}

void CCityFogController::TakeInput() {
    inputTaken = true;
    if (inputBlocker)
        inputBlocker->AddLock(inputLock);
    cameraMovement->AddInputLock(inputLock);
}

// The flag lets the locks be removed only once, though a finished reveal comes here twice: by
// itself and through Release.
void CCityFogController::GiveInputBack() {
    if (!std::exchange(inputTaken, false))
        return;
    if (inputBlocker)
        inputBlocker->RemoveLock(inputLock);
    cameraMovement->RemoveInputLock(inputLock);
}

void CCityFogController::Release() {
    // A release mid-reveal must not leave the player without input.
    revealing.Stop();
    GiveInputBack();
    if (!std::exchange(isActive, false))
        return;
    if (fog)
        fog->SetActive(false);
    for (const SFogRenderer& entry : renderers)
        if (entry.renderer)
            entry.renderer->material = entry.shared;
    renderers.clear();
    listening.Stop();
}

void CCityFogController::OnDisable() {
    // A fog that still waits stays in use with its listeners, so the reveal can come on a later
    // visit.
    if (inputTaken)
        Release();
}

}  // namespace Brinmoor
