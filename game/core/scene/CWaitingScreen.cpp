/*
 * Flips `active` at once on `Show` and `Hide` and lets the fade follow, so a repeated call does
 * nothing and a reversal in mid-fade starts from the present opacity. Input stays blocked through
 * the fade-out, because only `HideInstant`, its completion, releases it.
 */
#include "game/core/scene/CWaitingScreen.h"

#include "game/services/model/CAnalytics.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;

void CWaitingScreen::Init() {
    active = false;
    group = Owner().Get<CanvasGroup>();
    HideInstant();
}

void CWaitingScreen::Show() {
    if (active)
        return;
    active = true;
    FadeIn();
}

void CWaitingScreen::Hide() {
    if (!active)
        return;
    active = false;
    FadeOut();
}

void CWaitingScreen::FadeIn() {
    // The running fade may be a fade-out, whose completion would hide the screen again.
    fade.Kill();
    CAnalytics::ShowServerWaitingScreen();
    SetSpinning(true);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    fade = Tweens::FadeTo(*group, 1, fadeSeconds).OnComplete({this, [this] { fade = {}; }});
}

void CWaitingScreen::FadeOut() {
    fade.Kill();
    fade = Tweens::FadeTo(*group, 0, fadeSeconds).OnComplete({this, [this] { HideInstant(); }});
}

void CWaitingScreen::HideInstant() {
    fade.Kill();
    fade = {};
    active = false;
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    SetSpinning(false);
}

void CWaitingScreen::SetSpinning(bool spinning) {
    // `FadeIn` can come while the propeller still turns from the last show; a second rotation must
    // not start on top of it.
    if (spinning && spin.IsDone() && propeller) {
        spin = Tweens::RotateBy(propeller->Owner(), Vec3(0, 0, -360), spinSeconds)
                   .SetEase(Ease::Linear)
                   .SetLoops(forever, Loop::Restart);
    } else if (!spinning) {
        spin.Kill();
        spin = {};
    }
}

DEFINE_COMPONENT(CWaitingScreen)

}  // namespace Brinmoor
