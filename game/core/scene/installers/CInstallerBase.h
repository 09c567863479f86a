/// The base scene's installer. It builds the player-data managers from the root object's player data, in the order of
/// the base list, binds them and the root object's services, and binds the base scene's objects after them.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

#include <memory>

namespace OrvelEngine {
class CAssetsPool;
}

namespace Brinmoor {

class CAdsManagerFacade;
class CAnimaRenderer;
class CBaseScreens;
class CCameraController;
class CGameModeManager;
class CGoToController;
class CHintArrowController;
class CInputController;
class CMenuManagerGlobal;
class CMenuUnderlay;
class CPlayerDataManagers;
class CPlainTextHintBubble;
class CPlayerDataTimer;
class CSwipeController;
class CTutorialHighlight;
class CUiInputBlocker;

class CInstallerBase final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;
    void GetObjectsToBindInterfacesTo(CObjectList& list) override;

private:
    Platform::OptionalRef<CMenuManagerGlobal> menuManagerGlobal;
    Platform::OptionalRef<CInputController> inputController;
    Platform::OptionalRef<CSwipeController> swipeController;
    Platform::OptionalRef<CGameModeManager> gameModeManager;
    Platform::OptionalRef<CCameraController> cameraController;
    Platform::OptionalRef<CPlayerDataTimer> playerDataTimer;
    Platform::OptionalRef<CMenuUnderlay> menuUnderlay;
    Platform::OptionalRef<CUiInputBlocker> inputBlocker;
    Platform::OptionalRef<CAdsManagerFacade> adsFacade;
    Platform::OptionalRef<CTutorialHighlight> tutorialHighlight;
    Platform::OptionalRef<CPlainTextHintBubble> hintBubble;
    Platform::OptionalRef<CGoToController> goToController;
    Platform::OptionalRef<CHintArrowController> hintArrowController;
    Platform::OptionalRef<CAnimaRenderer> animaRenderer;
    COMPONENT(CInstallerBase, CObjectListInstaller, menuManagerGlobal, inputController, swipeController,
              gameModeManager, cameraController, playerDataTimer, menuUnderlay, inputBlocker, adsFacade,
              tutorialHighlight, hintBubble, goToController, hintArrowController, animaRenderer)
};

}  // namespace Brinmoor
