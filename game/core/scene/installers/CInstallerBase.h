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
class CCameraController;
class CCameraEffectController;
class CCurrenciesSidebar;
class CEscapeController;
class CFogController;
class CGameModeManager;
class CGoToController;
class CHintArrowController;
class CInputController;
class CKeysCurrencyDisplay;
class CLevelUpLocker;
class CMainMenu;
class CMenuManagerGlobal;
class CMenuUnderlay;
class CNativeRateUsDialog;
class CPlayerDataManagers;
class CPlainTextHintBubble;
class CPulseController;
class CStoryProgressionButton;
class CPlayerDataTimer;
class CSwipeController;
class CTextValidationQuenta;
class CTrafficManager;
class CTutorialHighlight;
class CTutorialTextTooltipsPool;
class CTutorialTextTooltipsPoolForDispatchersButton;
class CUiInputBlocker;
class CUiIntroScreen;
class CUiFloatingTextManager;
class CUiNameTagManagerGlobal;
class CUiToastManager;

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
    Platform::OptionalRef<CEscapeController> escapeController;
    Platform::OptionalRef<CCameraEffectController> cameraEffectController;
    Platform::OptionalRef<CUiToastManager> toastManager;
    Platform::OptionalRef<CMainMenu> mainMenu;
    Platform::OptionalRef<CTextValidationQuenta> textValidation;
    Platform::OptionalRef<CUiNameTagManagerGlobal> nameTagManagerGlobal;
    Platform::OptionalRef<CAdsManagerFacade> adsFacade;
    Platform::OptionalRef<CTutorialHighlight> tutorialHighlight;
    Platform::OptionalRef<CPlainTextHintBubble> hintBubble;
    Platform::OptionalRef<CGoToController> goToController;
    Platform::OptionalRef<CHintArrowController> hintArrowController;
    Platform::OptionalRef<CAnimaRenderer> animaRenderer;
    Platform::OptionalRef<CUiIntroScreen> introScreen;
    Platform::OptionalRef<CNativeRateUsDialog> nativeRateUsDialog;
    Platform::OptionalRef<CTutorialTextTooltipsPool> tutorialTooltips;
    Platform::OptionalRef<CTutorialTextTooltipsPoolForDispatchersButton> tutorialTooltipsForDispatchersButton;
    Platform::OptionalRef<CUiFloatingTextManager> floatingTextManager;
    Platform::OptionalRef<CFogController> fogController;
    Platform::OptionalRef<CCurrenciesSidebar> currenciesSidebar;
    Platform::OptionalRef<CPulseController> pulseController;
    Platform::OptionalRef<CStoryProgressionButton> storyProgressionButton;
    Platform::OptionalRef<CKeysCurrencyDisplay> keysCurrencyDisplay;
    Platform::OptionalRef<CTrafficManager> trafficManager;
    Platform::OptionalRef<CLevelUpLocker> levelUpLocker;
    COMPONENT(CInstallerBase, CObjectListInstaller, menuManagerGlobal, inputController, swipeController,
              gameModeManager, cameraController, playerDataTimer, menuUnderlay, inputBlocker, escapeController,
              cameraEffectController, toastManager, mainMenu, textValidation, nameTagManagerGlobal, adsFacade,
              tutorialHighlight, hintBubble, goToController, hintArrowController, animaRenderer, introScreen,
              nativeRateUsDialog, tutorialTooltips, tutorialTooltipsForDispatchersButton, floatingTextManager,
              fogController, currenciesSidebar, storyProgressionButton, keysCurrencyDisplay, pulseController,
              trafficManager, levelUpLocker)
};

}  // namespace Brinmoor
