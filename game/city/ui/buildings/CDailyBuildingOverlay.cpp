/*
 * Decides when a daily offer is covered and runs the cover's look. Init, SetActive and the end of
 * a fade lead to Refresh, which asks IsAvailable and sets the two canvas groups, the pulse and the
 * badge from the answer. A tap goes through OnButtonClick to the city manager and then to FadeOut.
 * While fadeOutTween is active Refresh does nothing, so an update in between does not cut the fade
 * short.
 */
#include "game/city/ui/buildings/CDailyBuildingOverlay.h"

#include "engine/core/CExtension.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/input/Input.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
namespace CExtension = OrvelEngine::CExtension;

DEFINE_COMPONENT(CDailyBuildingOverlay)

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float punchSeconds = 0.5f;
// One pulse cycle is two punches and this rest: 0.5 + 0.5 + 1 = 2 seconds.
constexpr float pulsePause = 1;
constexpr Vec3 punchStrength{0.1f, 0.1f, 0};

}  // namespace

void CDailyBuildingOverlay::Init(const std::string& guid) {
    if (!inited) {
        canvasGroup = Owner().Get<CanvasGroup>();
        button = Owner().Get<Button>();
        if (button)
            CButtonDebugger::OnClickAddListener(*button, {this, &CDailyBuildingOverlay::OnButtonClick});
        inited = true;
    }
    offerGuid = guid;
    Refresh();
}

void CDailyBuildingOverlay::SetActive(bool state) {
    isActive = state;
    Refresh();
}

// False without a manager as well as without an offer for the guid. OnButtonClick relies on this
// before it uses cityManager unchecked.
bool CDailyBuildingOverlay::IsAvailable() const {
    const CDailyBuilding* offer = cityManager ? cityManager->GetDailyBuilding(offerGuid) : nullptr;
    if (!offer)
        return false;
    // A live event's offer is its own reward: nothing covers it.
    const CConfigStaticDailyBuilding* config = CConfigStatic::DailyBuildings().GetBuilding(offer->Id);
    if (config && config->LiveEvent != ELiveEvent::None)
        return false;
    return !offer->Revealed;
}

// Before Init the canvas group is not known yet, and during a fade the tween drives its alpha. The
// fade's end calls back here to catch up on what was skipped.
void CDailyBuildingOverlay::Refresh() {
    if (!inited || fadeOutTween.IsActive())
        return;
    const bool available = IsAvailable();
    if (canvasGroup)
        CExtension::SetEnableCanvas(*canvasGroup, available);
    if (obscuredCG)
        CExtension::SetEnableCanvas(*obscuredCG, !available);
    SetPulse(available && isActive);
    RefreshMarker();
}

int CDailyBuildingOverlay::MarkerValue() const {
    return isActive && !fadeOutTween.IsActive() && IsAvailable() ? 1 : 0;
}

void CDailyBuildingOverlay::RefreshMarker() {
    if (mainMenu)
        mainMenu->MarkerManager().SetMarker([this] { return MarkerValue(); }, marker, markerHolder->Owner(),
                                            EUiMarkerType::Critical, EUiMarkerTextType::ExclamationMark);
}

// Refresh calls this each time it runs, so a pulse that is already going is left alone rather than
// started over.
void CDailyBuildingOverlay::SetPulse(bool state) {
    if (state && !textPulse.IsActive()) {
        Node& text = textTransform->Owner();
        const Punch flat{.vibrato = 0, .elasticity = 0};
        textPulse = Sequence(text)
                        .Append(Tweens::PunchScale(text, punchStrength, punchSeconds, flat))
                        .Append(Tweens::PunchScale(text, punchStrength, punchSeconds, flat))
                        .AppendInterval(pulsePause);
        textPulse.SetLoops(forever);
    } else if (!state && textPulse.IsActive()) {
        textPulse.Complete();
        textPulse.Kill();
        // A pulse stopped halfway could leave the text enlarged, so the scale is put back to 1 by
        // hand.
        textTransform->Owner().SetLocalScale(Vec3(1));
        textPulse = {};
    }
}

void CDailyBuildingOverlay::MoveSparkUnderPointer() {
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const std::optional<Vec2> local = RectTransform::Of(Owner()).ScreenToLocal(
        Input::Current().PointerPosition(), canvas ? canvas->EventCamera() : nullptr);
    // Without a local point the spark stays where it last was.
    if (local)
        particleStart->Owner().SetPosition(Owner().ToWorld(Vec3(*local, 0)));
}

void CDailyBuildingOverlay::OnButtonClick() {
    if (fadeOutTween.IsActive() || !IsAvailable())
        return;
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ClaimChallenges);
    // The reward flies out from under the finger.
    MoveSparkUnderPointer();
    (void)cityManager->RequestRevealDailyBuildingOffer(offerGuid, CParticleSource(particleStart.Get()));
    FadeOut();
}

void CDailyBuildingOverlay::FadeOut() {
    fadeOut.Invoke();
    if (!canvasGroup) {
        Refresh();
        return;
    }
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    // The obscured content is shown from the start of the fade, so that it comes through as the
    // cover thins. Refresh cannot do this, as it waits for the fade's end.
    if (obscuredCG)
        CExtension::SetEnableCanvas(*obscuredCG, true);
    fadeOutTween = Tweens::Of(*canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, fadeSeconds)
                       .OnComplete({this, [this] {
                                        // Cleared first: Refresh tests this handle, and a tween
                                        // still held as active would make it return with nothing
                                        // done.
                                        fadeOutTween = {};
                                        Refresh();
                                    }});
    // These two are called directly because Refresh returns early now that fadeOutTween is set.
    // MarkerValue gives 0 for the same reason, which takes the badge's claim away at once.
    SetPulse(false);
    RefreshMarker();
}

void CDailyBuildingOverlay::OnDestroy() {
    if (!inited)
        return;
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CDailyBuildingOverlay::OnButtonClick});
    fadeOut.RemoveAllListeners();
}

}  // namespace Brinmoor
