/*
 * Sets one raycaster's enabled flag from two sources: the start of a load clears it, and the end
 * of a load or a direct call works it out afresh from the mode list.
 */
#include "game/core/camera/CGraphicRaycasterActivityHandler.h"

#include "game/core/camera/ICameraPeers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"

namespace Brinmoor {

DEFINE_COMPONENT(CGraphicRaycasterActivityHandler)

void CGraphicRaycasterActivityHandler::OnStart() {
    raycaster = Owner().Get<Platform::GraphicRaycaster>();
    // Without a loading screen nothing is listened to, and only direct calls of
    // HandleActivityInGameMode change the raycaster.
    if (!loadingScreen)
        return;
    loadingScreen->LoadingStarted().AddListener(this, &CGraphicRaycasterActivityHandler::OnLoadingStart);
    loadingScreen->LoadingDone().AddListener(this, &CGraphicRaycasterActivityHandler::OnLoadingDone);
}

void CGraphicRaycasterActivityHandler::OnDestroy() {
    if (!loadingScreen)
        return;
    loadingScreen->LoadingStarted().RemoveListenersOf(*this);
    loadingScreen->LoadingDone().RemoveListenersOf(*this);
}

void CGraphicRaycasterActivityHandler::OnLoadingStart() {
    if (raycaster)
        raycaster->SetEnabled(false);
}

void CGraphicRaycasterActivityHandler::OnLoadingDone() {
    // Without a mode source the mode counts as None, so hit testing comes back unless None itself
    // is listed.
    HandleActivityInGameMode(gameModeManager ? gameModeManager->ActiveGameMode() : EGameMode::None);
}

void CGraphicRaycasterActivityHandler::HandleActivityInGameMode(EGameMode mode) {
    if (raycaster)
        raycaster->SetEnabled(std::ranges::find(gameModesWithDisabledRaycaster, mode) ==
                              gameModesWithDisabledRaycaster.end());
}

}  // namespace Brinmoor
