/*
 * Shows the transport pass tutorial's pointers in the city and on the map. Both phases wait until
 * all menus are closed, frame a button and listen for the event that ends the step: in the city
 * the pass menu starting to open, on the map a scene load. Only the city's end writes `Done`,
 * locally and to the server. The controllers may unbind a phase at any point of this, which drops
 * whatever it is waiting for.
 */
#include "game/tutorial/pass/CTransportPassTutorialPhase.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/IGameScenes.h"
#include "game/pass/ui/CTransportPassMenu.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "game/world/ui/CMaterialMenu.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/protocol/messages/Pass.h"

namespace Brinmoor {

TUTORIAL_PHASE(CTutorialControllerTransportPassCity, CTransportPassTutorialPhaseCity);
TUTORIAL_PHASE(CTutorialControllerTransportPassWorld, CTransportPassTutorialPhaseWorld);

using ServerData::ETutorialStateTransportPass;
using Tooltip = CTutorialTextTooltip::STutorialTooltipData;

namespace {

constexpr bool leftSide = true;
constexpr float hideSeconds = 0.1f;

// The pass's button stands at the bottom right of the HUD: its caption goes above it and towards the middle.
const Tooltip passButton{"Tutorial.Arrow.TransportPass",      true, {-500, 50}, {-40, 45}, 0,
                         ETutorialVoice::TooltipTransportPass};
// The go-to-city button sits at the bottom right of the map: the caption goes above it and to its left.
const Tooltip goToCity{"Tutorial.Arrow.GoToCity", true, {-450, 220}, {-50, 40}, 0, ETutorialVoice::TooltipGoToCity};

// Passes null on, so callers test once for a missing node or rect.
Platform::RectTransform* RectOf(Platform::Node* node) {
    return node ? node->Get<Platform::RectTransform>() : nullptr;
}

}  // namespace

// The city's steps.

void CTransportPassTutorialPhaseCity::BindToStart() {
    // The controller can call this at each change of the seen level. The flag stays set from the
    // queued start until the pass opens or `Unbind` clears it.
    if (bound)
        return;
    bound = true;
    WhenAllMenusClosed([this] { DoStart(); });
}

void CTransportPassTutorialPhaseCity::Unbind() {
    // Also a start still queued and the wait for the pass: the next binding queues its own.
    StopStep();
    bound = false;
}

void CTransportPassTutorialPhaseCity::DoStart() {
    OpenCommentator("Tutorial.TransportPass", leftSide, ETutorialBubblePosition::Top,
                    {this, &CTransportPassTutorialPhaseCity::PointAtPassButton},
                    ETutorialVoice::Tutorial_TransportPass);
}

void CTransportPassTutorialPhaseCity::PointAtPassButton() {
    CloseCommentator(leftSide);
    CMainMenu* hud = controller.MainMenu();
    // A missing HUD or button costs only the frame and caption; the listener below is still set,
    // since opening the pass by any way completes the tutorial.
    if (Platform::RectTransform* button = RectOf(hud ? hud->TransportPassButtonRect() : nullptr)) {
        ShowTutorialHighlight(button, {280, 160}, 0, {-30, 0});
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(passButton, *button, 0.6f);
    }
    auto* menu = controller.MenuManagerCity().GetMenu<CTransportPassMenu>(int(ECityMenuId::TransportPass));
    if (!menu)
        return;
    ListenOnce(menu->OnMenuOpenStart, [this] { OnPassOpening(); });
}

void CTransportPassTutorialPhaseCity::OnPassOpening() {
    // The steps are over; from here the state written below, not this flag, decides whether they
    // can start again.
    bound = false;
    HideTutorialHighlight(hideSeconds);
    // Written before the request goes out, so the controller's next check does not depend on the
    // server's answer.
    controller.PlayerDataProgressManager().SetTutorialStateStateTransportPass(ETutorialStateTransportPass::Done);
    ServerData::CHitSetTransportPassTutorialStateRequest request;
    request.State = ETutorialStateTransportPass::Done;
    controller.Hits().Hit(std::move(request), false).Go();
}

// The map's step.

void CTransportPassTutorialPhaseWorld::BindToStart() {
    WhenAllMenusClosed([this] { StartPhase(); });
}

void CTransportPassTutorialPhaseWorld::Unbind() {
    StopStep();
}

void CTransportPassTutorialPhaseWorld::StartPhase() {
    auto* materials = controller.MenuManagerWorld().GetMenu<CMaterialMenu>(int(EWorldMenuId::Materials));
    if (Platform::RectTransform* button = materials ? RectOf(&materials->GoToCityButtonTransform()) : nullptr) {
        ShowTutorialHighlight(button, {200, 200}, 0);
        if (CTutorialTextTooltipsPool* tooltips = controller.TooltipsPool())
            tooltips->AddTextTooltip(goToCity, *button, 0.2f);
    }
    // Any load ends the step, wherever it leads. The tutorial's state is not changed here, so the
    // map's step can come back on a later visit while the tutorial is unfinished.
    ListenOnce(controller.SceneLoader().OnLoadingStart(), [this] { HideTutorialHighlight(hideSeconds); });
}

}  // namespace Brinmoor
