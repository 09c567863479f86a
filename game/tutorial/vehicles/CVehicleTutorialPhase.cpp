/*
 * Runs the upgrade lesson as a chain of callbacks: each step shows its text or highlight and
 * registers the step that follows, so no step index is kept. The commentator's callbacks lead
 * through the texts, the opening of the vehicles menu and of the detail menu leads from screen to
 * screen, and vehicle changes drive the last part. Control enters at BindToStart and ends in
 * EndUpgrades, which both the bubble's opening callback and a vehicle change can reach. The stored
 * state is written only at these two ends, as Started and as Done.
 */
#include "game/tutorial/vehicles/CVehicleTutorialPhase.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicle.h"
#include "game/tutorial/vehicles/CTutorialControllerUpgradeVehicleBubble.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CTutorialHighlight.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/ui/tutorial/CUiMenuTutorialCommentator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenuItem.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

// Both concrete controllers name this phase in the phaseOrder they inherit, so it is registered
// once for each of them.
TUTORIAL_PHASE(CTutorialControllerUpgradeVehicleCity, CVehicleTutorialPhase);
TUTORIAL_PHASE(CTutorialControllerUpgradeVehicleWorld, CVehicleTutorialPhase);

using ServerData::ETutorialStateVehicleUpgrade;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr bool rightSide = true;
constexpr auto bubbleTop = ETutorialBubblePosition::Top;
constexpr float hideSeconds = 0.1f;
/// How long the detail has to settle before the bubble comes.
constexpr float bubbleDelaySeconds = 0.4f;

// The HUD's buttons sit at the bottom of the screen: the caption goes above the button, on the screen.
const Tooltip openVehicles{"Tutorial.Arrow.OpenVehicles",      true, {100, 220}, {-48, 35}, 0,
                           ETutorialVoice::TooltipOpenVehicles};
const Tooltip detailButton{"", true, {0, 0}, {60, -100}, 0, ETutorialVoice::None};
const Tooltip upgradeButton{"", true, {0, 0}, {110, 50}, -90, ETutorialVoice::None};

void Report(ETutorialVehicleUpgrade step) {
    CAnalytics::VehicleUpgradeProgress(step);
}

}  // namespace

CVehiclesMenu* CVehicleTutorialPhase::VehiclesMenu() const {
    return controller.MenuManagerGlobal().GetMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
}

CVehicleDetailMenu* CVehicleTutorialPhase::DetailMenu() const {
    return controller.MenuManagerGlobal().GetMenu<CVehicleDetailMenu>(int(EGlobalMenuId::VehicleDetail));
}

void CVehicleTutorialPhase::Dispose() {
    // Without the game object the menus are not touched at all. Otherwise the bubble is closed
    // only if it exists and is active, since the phase may go before ShowBubble was ever reached.
    if (CBaseGame::IsNull())
        return;
    if (auto* bubble = controller.MenuManagerGlobal().GetExistingMenu<CTutorialControllerUpgradeVehicleBubble>(
            int(EGlobalMenuId::VehicleTutorialBubble));
        bubble && bubble->IsActive())
        bubble->CloseThisMenu();
}

void CVehicleTutorialPhase::BindToStart() {
    if (tutorialStarted)
        return;
    // Written before the wait for the menus: a level or contract event that arrives while a menu
    // is still open then fails CanStart, and the flag turns away a second direct call. Setting
    // them in StartSteps instead would let such events queue the steps again.
    SetTutorialState(ETutorialStateVehicleUpgrade::Started);
    tutorialStarted = true;
    WhenAllMenusClosed([this] { StartSteps(); });
}

void CVehicleTutorialPhase::StartSteps() {
    Report(ETutorialVehicleUpgrade::ShowVuzirVehicles1);
    // Opens the commentator for the first text. The second text replaces this one in place through
    // SetCommentatorText, and PointAtVehiclesButton closes the commentator when the player has to
    // act.
    OpenCommentator("Tutorial.UpgradeVehicle1", rightSide, bubbleTop, {this, &CVehicleTutorialPhase::ShowSecondText},
                    ETutorialVoice::Tutorial_UpgradeVehicle1);
}

void CVehicleTutorialPhase::ShowSecondText() {
    Report(ETutorialVehicleUpgrade::ShowVuzirVehicles2);
    SetCommentatorText("Tutorial.UpgradeVehicle2", rightSide, bubbleTop,
                       {this, &CVehicleTutorialPhase::PointAtVehiclesButton}, ETutorialVoice::Tutorial_UpgradeVehicle2);
}

void CVehicleTutorialPhase::PointAtVehiclesButton() {
    CloseCommentator(rightSide);
    CMainMenu* hud = controller.MainMenu();
    Platform::Node* node = hud ? hud->VehiclesButtonRect() : nullptr;
    // The highlight and the tooltip are only aids: without a HUD or a button rectangle they are
    // left out, and the step still goes on to listen for the vehicles menu.
    if (auto* button = node ? node->Get<Platform::RectTransform>() : nullptr) {
        ShowTutorialHighlight(button, {110, 110}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(openVehicles, *button, 0);
    }
    CVehiclesMenu* menu = VehiclesMenu();
    if (!menu)
        return;
    // The opening is used in two halves. At its start the highlight over the HUD button is hidden,
    // so that it does not lie over the arriving menu; at its end the commentator returns, when the
    // cards it speaks about are in view. Each listener serves one opening only, so opening the
    // menu again later does not repeat the step.
    ListenOnce(menu->OnMenuOpenStart, [this] {
        Report(ETutorialVehicleUpgrade::ClickVehiclesButton);
        HideTutorialHighlight(hideSeconds);
    });
    ListenOnce(menu->OnMenuOpenEnd, [this] { OnVehiclesMenuOpenEnd(); });
}

void CVehicleTutorialPhase::OnVehiclesMenuOpenEnd() {
    Report(ETutorialVehicleUpgrade::ShowVuzirCargoInfo1);
    // Opened anew rather than given a new text, because PointAtVehiclesButton closed the
    // commentator before the player went to the menu.
    OpenCommentator("Tutorial.UpgradeVehicle3", rightSide, bubbleTop, {this, &CVehicleTutorialPhase::PointAtCapacity},
                    ETutorialVoice::Tutorial_UpgradeVehicle3);
}

void CVehicleTutorialPhase::PointAtCapacity() {
    CVehiclesMenu* menu = VehiclesMenu();
    // The first card serves here and again in PointAtDetailButton, so the explanation and the
    // button to press refer to the same place in the list. With no card the highlight is skipped,
    // while the texts still go on.
    if (CVehiclesMenuItem* card = menu ? menu->GetFirstItem() : nullptr)
        ShowTutorialHighlight(card->VehicleCapacityTransform(), {200, 200}, 0);
    // The commentator goes on speaking over the highlight: its bubble takes the taps that go on.
    const auto* commentator =
        controller.MenuManagerGlobal().GetExistingMenu<CUiMenuTutorialCommentator>(int(GetCommentatorMenu(rightSide)));
    if (CTutorialHighlight* highlight = controller.TutorialHighlight(); highlight && commentator)
        if (auto* bubble = commentator->TooltipBubble().Owner().Get<Platform::RectTransform>())
            highlight->AddAdditionalTargetRect(*bubble);
    Report(ETutorialVehicleUpgrade::ShowVuzirCargoInfo2);
    SetCommentatorText("Tutorial.UpgradeVehicle4", rightSide, bubbleTop, {this, &CVehicleTutorialPhase::ShowFifthText},
                       ETutorialVoice::Tutorial_UpgradeVehicle4);
}

void CVehicleTutorialPhase::ShowFifthText() {
    Report(ETutorialVehicleUpgrade::ShowVuzirCargoInfo3);
    SetCommentatorText("Tutorial.UpgradeVehicle5", rightSide, bubbleTop, {this, &CVehicleTutorialPhase::ShowSixthText},
                       ETutorialVoice::Tutorial_UpgradeVehicle5);
}

void CVehicleTutorialPhase::ShowSixthText() {
    Report(ETutorialVehicleUpgrade::ShowVuzirCargoInfo4);
    SetCommentatorText("Tutorial.UpgradeVehicle6", rightSide, bubbleTop,
                       {this, &CVehicleTutorialPhase::PointAtDetailButton}, ETutorialVoice::Tutorial_UpgradeVehicle6);
}

void CVehicleTutorialPhase::PointAtDetailButton() {
    // From here progress depends on the detail menu's opening and no longer on the commentator, so
    // the commentator goes before the card's button is framed.
    CloseCommentator(rightSide);
    CVehiclesMenu* menu = VehiclesMenu();
    if (CVehiclesMenuItem* card = menu ? menu->GetFirstItem() : nullptr)
        if (Platform::RectTransform* button = card->ButtonRectTransform()) {
            ShowTutorialHighlight(button, {400, 400}, 0);
            if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
                tooltips->AddTextTooltip(detailButton, *button, 0);
        }
    CVehicleDetailMenu* detail = DetailMenu();
    if (!detail)
        return;
    // The same split as for the vehicles menu: the start of the opening clears the highlight, the
    // end leads to the bubble.
    ListenOnce(detail->OnMenuOpenStart, [this] {
        Report(ETutorialVehicleUpgrade::ClickUpgradeVehicleMenu);
        HideTutorialHighlight(hideSeconds);
    });
    ListenOnce(detail->OnMenuOpenEnd, [this] { OnDetailMenuOpenEnd(); });
}

void CVehicleTutorialPhase::OnDetailMenuOpenEnd() {
    After(bubbleDelaySeconds, [this] { ShowBubble(); });
}

void CVehicleTutorialPhase::ShowBubble() {
    // Looked up again, because the delay has passed since the menu finished opening and the menu
    // may have gone in the meantime.
    CVehicleDetailMenu* detail = DetailMenu();
    if (!detail)
        return;
    if (Platform::RectTransform* button = detail->UpgradeButtonTransform()) {
        // The frame reaches left over the step's prices, so that its edge cuts through none of them, and stays
        // between the capacity's row and the caption of the next upgrade above them.
        ShowTutorialHighlight(button, {700, 170}, 0.6f, {-150, 5});
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(upgradeButton, *button, 0.9f);
    }
    // The hold has to be set before the bubble is asked for. EndUpgrades returns at once while it
    // is null, so if the bubble opened immediately with a count of 0, its callback could not end
    // the tutorial. Listening this early also catches an upgrade that is bought while the bubble
    // is still opening.
    upgrades = Listen(controller.PlayerDataVehiclesManager().OnVehicleChanged, [this] {
        Report(ETutorialVehicleUpgrade::ClickUpgradeVehicleDetail);
        CVehicleDetailMenu* menu = DetailMenu();
        // The count is asked for again at every change instead of being lowered by one. With
        // counts of 2, 1 and 0 after three changes, the bubble shows "2x", "1x" and "0x", and the
        // last one ends the tutorial. If there is no detail menu, the count is taken as 0 and
        // leads to the same end.
        const int count =
            menu ? controller.PlayerDataVehiclesManager().GetAvailableUpgradesCount(menu->InspectedVehicle()) : 0;
        // The bubble may not be there yet when a change arrives; its opening callback then writes
        // the current count itself.
        if (auto* bubble = Bubble())
            bubble->SetRemainingUpgradesCount(count);
        if (count == 0)
            EndUpgrades();
    });
    // The bubble's opening is the phase's: it does nothing once the phase has gone.
    controller.MenuManagerGlobal().OpenMenu<CTutorialControllerUpgradeVehicleBubble>(
        int(EGlobalMenuId::VehicleTutorialBubble),
        Platform::Callback<CTutorialControllerUpgradeVehicleBubble*>(
            this, [this, detail = Platform::Ref<CVehicleDetailMenu>(*detail)](
                      CTutorialControllerUpgradeVehicleBubble* bubble) {
                // Either may be missing by the time the bubble has opened, so the detail is
                // captured as a Ref that can be tested and not as a plain pointer.
                if (!bubble || !detail)
                    return;
                if (Platform::RectTransform* target = detail->UpgradeButtonTransform())
                    bubble->SetUpgradeButtonPosition(*target);
                // The first value has to be written here, since the listener above writes only
                // when a vehicle changes. It is counted now and not before the opening, so a
                // purchase made in between is included.
                const int count =
                    controller.PlayerDataVehiclesManager().GetAvailableUpgradesCount(detail->InspectedVehicle());
                bubble->SetRemainingUpgradesCount(count);
                // With nothing to pay the frame would hold the player on a grey button, waiting for a change that
                // no tap can make: the count is at its end already.
                if (count == 0)
                    EndUpgrades();
            }));
}

CTutorialControllerUpgradeVehicleBubble* CVehicleTutorialPhase::Bubble() const {
    return controller.MenuManagerGlobal().GetExistingMenu<CTutorialControllerUpgradeVehicleBubble>(
        int(EGlobalMenuId::VehicleTutorialBubble));
}

void CVehicleTutorialPhase::EndUpgrades() {
    // The hold doubles as the guard of the ending. Both the listener and the bubble's opening
    // callback can find a count of 0, and whichever comes second returns here.
    if (!upgrades)
        return;
    Forget(upgrades);
    // Cleared before the bubble is closed and the state is written, so that nothing set off by
    // those calls can run the ending twice.
    upgrades = nullptr;
    HideTutorialHighlight(hideSeconds);
    if (auto* bubble = Bubble())
        bubble->CloseThisMenu();
    SetTutorialState(ETutorialStateVehicleUpgrade::Done);
}

}  // namespace Brinmoor
