#include "game/tutorial/world/CTutorialPhaseWorld4.h"

#include "game/core/base/EGameMode.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/services/model/CAnalytics.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerWorld, CTutorialPhaseWorld4);
TUTORIAL_STEP(CTutorialPhaseWorld4, GoToCity);

namespace {

// The way into the city sits in the screen's bottom right corner: the caption goes above it and to its left, clear of
// the button and on the screen.
const CTutorialTextTooltip::STutorialTooltipData goToCity{
    "Tutorial.Arrow.GoToCity", true, {-300, 340}, {-50, 40}, 0, ETutorialVoice::TooltipGoToCity};

}  // namespace

void CTutorialPhaseWorld4::Dispose() {
    if (levelUpClosed)
        controller.UnBindFromLevelUpClosed(levelUpClosed);
    levelUpClosed = nullptr;
}

void CTutorialPhaseWorld4::OnLoadingStart(EGameMode mode) {
    if (pointing) {
        HideTutorialHighlight(0.1f);
        if (mode == EGameMode::City) {
            CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickGoToCity);
            return;
        }
        // Somewhere else, a crate's opening or another continent: the map's next load points at the city again.
        StopStep();
        pointing = false;
        phaseStarted = false;
        return;
    }
    // The way into the city takes taps while the dialogue runs. A player who takes it has done what the dialogue asks,
    // and a commentator taken along would hold the city's own tutorial: it closes here, and the next load of the map
    // at this state begins the dialogue again.
    CloseCommentator(true);
    Dispose();
    StopStep();
    levelUpHold.reset();
    controller.UnlockUi();
    phaseStarted = false;
}

void CTutorialPhaseWorld4::GoToCity() {
    if (phaseStarted)
        return;
    phaseStarted = true;
    pointing = false;
    ListenOnce(controller.SceneLoader().OnLoadingStart(), [this](EGameMode mode) { OnLoadingStart(mode); });
    const auto begin = [this] {
        if (dialogueHeard) {
            PointAtCity();
            return;
        }
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ShowVuzirGoodWork1);
        OpenCommentator("Tutorial.GoToCity1", true, ETutorialBubblePosition::Top,
                        {this, &CTutorialPhaseWorld4::ShowSecondText}, ETutorialVoice::Tutorial_GoToCity1);
    };
    const CPlayerDataProgressManager& progress = controller.PlayerDataProgressManager();
    if (progress.Level() == progress.LastSeenLevel()) {
        BringMaterialsMenu();
        WhenAllMenusClosed(begin);
        return;
    }
    // The level's menu first: the dialogue waits until it has closed and nothing else is open.
    levelUpHold = std::make_unique<CHold>();
    levelUpClosed = Platform::Action(levelUpHold.get(), [this, begin] {
        controller.UnBindFromLevelUpClosed(levelUpClosed);
        levelUpClosed = nullptr;
        BringMaterialsMenu();
        WhenAllMenusClosed(begin);
    });
    controller.BindToLevelUpClosed(levelUpClosed);
}

void CTutorialPhaseWorld4::BringMaterialsMenu() {
    // The way to the city is the materials menu's. A level that was claimed as the map opened leaves the map without
    // it, and without it the map counts as covered, so that the dialogue would never come.
    CMenuManagerWorld& menus = controller.MenuManagerWorld();
    if (!menus.IsActive())
        menus.OpenMaterialMenu();
}

void CTutorialPhaseWorld4::ShowSecondText() {
    CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ShowVuzirGoodWork2);
    SetCommentatorText("Tutorial.GoToCity2", true, ETutorialBubblePosition::Top,
                       {this, &CTutorialPhaseWorld4::PointAtCity}, ETutorialVoice::Tutorial_GoToCity2);
}

void CTutorialPhaseWorld4::PointAtCity() {
    CloseCommentator(true);
    auto* materials = controller.MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    auto* button = materials ? materials->GoToCityButtonTransform().Get<Platform::RectTransform>() : nullptr;
    ShowTutorialHighlight(button, {200, 200}, 0);
    if (button && controller.TooltipsPool())
        controller.TooltipsPool()->AddTextTooltip(goToCity, *button, 0.2f);
    pointing = true;
    dialogueHeard = true;
}

}  // namespace Brinmoor
