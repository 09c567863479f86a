#include "game/tutorial/building/CCityBuildingTutorialPhase.h"

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/ui/build/CMenuBuildBuilding.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/city/ui/roads/CBuildRoadMenu.h"
#include "game/core/base/EGameMode.h"
#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CResourceIds.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/services/model/CAnalytics.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerCityBuildingCity, CCityBuildingTutorialPhase);
TUTORIAL_PHASE(CTutorialControllerCityBuildingWorld, CCityBuildingTutorialPhaseWorld);

using ServerData::ETutorialStateCityBuilding;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr bool rightSide = true;
constexpr auto bubbleTop = ETutorialBubblePosition::Top;
constexpr float hideSeconds = 0.1f;

// Our buildings button sits at the bottom of the HUD and the road button at the right of its menu: both captions go
// towards the middle of the screen, so that they stay on it.
const Tooltip buildingsButton{"Tutorial.Arrow.CityBuildingButton",      true, {-450, 220}, {-65, 45}, 30,
                              ETutorialVoice::TooltipCityBuildingButton};
// The road button stands at the top of its menu: the arrow points up at it from below, counted from its middle, and
// the caption stays to the left of the arrow.
const Tooltip buildRoadButton{"Tutorial.Arrow.BuildRoad",       true, {-373, -140}, {0, -55}, 180,
                              ETutorialVoice::TooltipBuildRoad, true};
// The first card's arrow stands on its button, which builds it free, and leaves the button's word readable.
const Tooltip firstBuilding{"", true, {0, 0}, {0, -205}, 0, ETutorialVoice::None};
// The go-to-city button sits at the bottom right of the map: the caption goes above it and to its left.
const Tooltip goToCity{"Tutorial.Arrow.GoToCity", true, {-450, 220}, {-50, 40}, 0, ETutorialVoice::TooltipGoToCity};

void Report(ETutorialBuildingCity step) {
    CAnalytics::CityBuildingProgress(step);
}

Platform::RectTransform* RectOf(Platform::Node* node) {
    return node ? node->Get<Platform::RectTransform>() : nullptr;
}

}  // namespace

// The city's steps.

void CCityBuildingTutorialPhase::Dispose() {
    // The blocker is the HUD's: a lock left there would hold every touch after the city has gone.
    UnlockMenus();
}

CBuildingsMenu* CCityBuildingTutorialPhase::BuildingsMenu() const {
    return controller.MenuManagerCity().GetMenu<CBuildingsMenu>(int(ECityMenuId::Buildings));
}

CMenuBuildBuilding* CCityBuildingTutorialPhase::BuildBuildingMenu() const {
    return controller.MenuManagerCity().GetMenu<CMenuBuildBuilding>(int(ECityMenuId::BuildBuilding));
}

void CCityBuildingTutorialPhase::LockMenus() {
    if (CUiInputBlocker* blocker = controller.InputBlocker()) {
        blocker->AddLock(buildRoadsInputLock);
        holdsMenus = true;
    }
}

void CCityBuildingTutorialPhase::UnlockMenus() {
    if (CUiInputBlocker* blocker = controller.InputBlocker(); blocker && holdsMenus)
        blocker->RemoveLock(buildRoadsInputLock);
    holdsMenus = false;
}

void CCityBuildingTutorialPhase::BindToStart() {
    if (tutorialStarted)
        return;
    tutorialStarted = true;
    WhenAllMenusClosed([this] { StartTutorial(); });
}

void CCityBuildingTutorialPhase::StartTutorial() {
    Report(ETutorialBuildingCity::StartTutorial);
    OpenCommentator("Tutorial.CityBuilding1", rightSide, bubbleTop, {this, &CCityBuildingTutorialPhase::ShowSecondText},
                    ETutorialVoice::CityBuilding1);
}

void CCityBuildingTutorialPhase::ShowSecondText() {
    Report(ETutorialBuildingCity::ShowVuzir1);
    SetCommentatorText("Tutorial.CityBuilding2", rightSide, bubbleTop,
                       {this, &CCityBuildingTutorialPhase::PointAtBuildingsButton}, ETutorialVoice::CityBuilding2);
}

void CCityBuildingTutorialPhase::PointAtBuildingsButton() {
    Report(ETutorialBuildingCity::ShowVuzir2);
    CloseCommentator(rightSide);
    CMainMenu* hud = controller.MainMenu();
    if (Platform::RectTransform* button = RectOf(hud ? hud->BuildingButtonRect() : nullptr)) {
        ShowTutorialHighlight(button, {110, 110}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(buildingsButton, *button, 0);
    }
    CBuildingsMenu* menu = BuildingsMenu();
    if (!menu)
        return;
    ListenOnce(menu->OnMenuOpenEnd, [this] { OnBuildingsMenuOpened(); });
    ListenOnce(menu->OnMenuOpenStart, [this] {
        Report(ETutorialBuildingCity::ClickBuildingMenuIcon);
        HideTutorialHighlight(hideSeconds);
    });
}

void CCityBuildingTutorialPhase::OnBuildingsMenuOpened() {
    switch (controller.PlayerDataProgressManager().TutorialStateCityBuilding()) {
    case ETutorialStateCityBuilding::Started: GoBuildRoad(); break;
    case ETutorialStateCityBuilding::RoadBuilded: OnRoadBuilded(); break;
    default: break;
    }
}

void CCityBuildingTutorialPhase::GoBuildRoad() {
    CBuildingsMenu* menu = BuildingsMenu();
    auto* roads = controller.MenuManagerCity().GetMenu<CBuildRoadMenu>(int(ECityMenuId::BuildRoads));
    if (!menu || !roads)
        return;
    ListenOnce(roads->OnMenuOpenEnd, [this] { OnBuildRoadsMenuOpened(); });
    // The highlight lets touches through on the road button only, and the back key keeps the buildings menu open
    // while the tutorial runs: the menu closes on the way to the road builder alone. Until that has opened, nothing
    // else may be touched.
    ListenOnce(menu->OnMenuCloseStart, [this] {
        LockMenus();
        HideTutorialHighlight(hideSeconds);
    });
    if (Platform::RectTransform* button = RectOf(menu->BuildRoadButtonTrans())) {
        ShowTutorialHighlight(button, {250, 550}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(buildRoadButton, *button, 0);
    }
}

void CCityBuildingTutorialPhase::OnBuildRoadsMenuOpened() {
    UnlockMenus();
    HideTutorialHighlight(hideSeconds);
    if (CBuildingsMenu* menu = BuildingsMenu())
        ListenOnce(menu->OnMenuOpenStart, [this] { HideTutorialHighlight(hideSeconds); });
    controller.RoadBuilder().StartTutorial(Platform::Action(this, [this] { OnRoadTutorialDone(); }));
}

void CCityBuildingTutorialPhase::OnRoadTutorialDone() {
    // Accepting the road opens the buildings menu again, on its buildings.
    if (CBuildingsMenu* menu = BuildingsMenu())
        ListenOnce(menu->OnMenuOpenEnd, [this] { OnRoadBuilded(); });
    controller.PlayerDataProgressManager().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::RoadBuilded);
}

void CCityBuildingTutorialPhase::OnRoadBuilded() {
    CBuildingsMenu* menu = BuildingsMenu();
    if (!menu)
        return;
    ListenOnce(menu->OnMenuCloseStart, [this] {
        Report(ETutorialBuildingCity::ClickSelectBuilding);
        LockMenus();
        HideTutorialHighlight(hideSeconds);
    });
    // The build-building menu first: made now, it sets out its own tutorial state, which clears every tooltip, and
    // would take the card's arrow with them.
    if (CMenuBuildBuilding* build = BuildBuildingMenu()) {
        ListenOnce(build->OnMenuOpenStart, [this] { OnBuildBuildingMenuOpenStart(); });
        ListenOnce(build->OnMenuOpenEnd, [this] { UnlockMenus(); });
    }
    if (Platform::RectTransform* card = menu->GetFirstItem()) {
        ShowTutorialHighlight(card, {350, 600}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(firstBuilding, *card, 0.15f);
    }
}

void CCityBuildingTutorialPhase::OnBuildBuildingMenuOpenStart() {
    LockMenus();
    controller.BuildingBuilder().StartTutorial(Platform::Action(this, [this] { OnBuildingBuilt(); }));
}

void CCityBuildingTutorialPhase::OnBuildingBuilt() {
    controller.PlayerDataProgressManager().SetTutorialStateCityBuilding(ETutorialStateCityBuilding::Done);
    controller.MenuManagerGlobal().OpenDescriptionMenu(EMenuDescriptionId::CityBuilding, false);
    if (CMovement* movement = controller.Movement())
        movement->UpdateZoomInBoundingBox(finalZoomShare);
    Report(ETutorialBuildingCity::FinishTutorial);
}

// The map's step.

void CCityBuildingTutorialPhaseWorld::BindToStart() {
    if (isBinded)
        return;
    isBinded = true;
    WhenAllMenusClosed([this] { StartPhase(); });
}

void CCityBuildingTutorialPhaseWorld::Unbind() {
    isBinded = false;
    // Also a start still queued: the next binding queues its own.
    StopStep();
    loadingStart = nullptr;
}

void CCityBuildingTutorialPhaseWorld::StartPhase() {
    if (controller.GameModeManager().ActiveGameMode() != EGameMode::World)
        return;
    auto* materials = controller.MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    if (Platform::RectTransform* button = materials ? RectOf(&materials->GoToCityButtonTransform()) : nullptr) {
        ShowTutorialHighlight(button, {200, 200}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(goToCity, *button, 0.2f);
    }
    loadingStart = ListenOnce(controller.SceneLoader().OnLoadingStart(), [this] {
        loadingStart = nullptr;
        HideTutorialHighlight(hideSeconds);
    });
}

}  // namespace Brinmoor
