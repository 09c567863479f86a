/*
 * Shows a hand that moves from one point to another over and over, as a hint to drag. ShowAt
 * starts the Loop routine, which waits, converts both points and hands over to an endless
 * sequence; Release stops both and fades the hand out. The outer canvas group shows or hides the
 * whole, while the inner one fades the hand in each round. Init must run before these calls, as it
 * finds the outer group.
 */
#include "game/ui/tutorial/CTutorialHand.h"

#include "game/core/camera/CCameraController.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

DEFINE_COMPONENT(CTutorialHand)

void CTutorialHand::Init() {
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    canvas = Owner().GetInParents<Platform::Canvas>();
    SetGroup(*canvasGroup, false);
    SetGroup(*handCanvasGroup, false);
}

void CTutorialHand::SetGroup(Platform::CanvasGroup& group, bool on) {
    group.SetAlpha(on ? 1.0f : 0.0f);
    group.SetInteractable(on);
    group.SetBlocksRaycasts(on);
}

void CTutorialHand::SetState(bool enabled) {
    IsActive = enabled;
    // A fade still running from an earlier release would otherwise finish later and switch off the
    // group that has just been shown.
    releaseTween.Kill();
    releaseTween = {};
    if (enabled) {
        SetGroup(*canvasGroup, true);
        if (handAnimator)
            handAnimator->SetEnabled(true);
        return;
    }
    // Only the alpha changes during the 0.2 seconds; the group stops taking raycasts, and the
    // animator stops, when the fade completes.
    releaseTween = Platform::Tweens::FadeTo(*canvasGroup, 0, 0.2f).OnComplete({this, [this] {
                                                                                   SetGroup(*canvasGroup, false);
                                                                                   if (handAnimator)
                                                                                       handAnimator->SetEnabled(false);
                                                                                   releaseTween = {};
                                                                               }});
}

void CTutorialHand::Release() {
    // A second call during the fade ends here and does not start the fade anew.
    if (!IsActive)
        return;
    ReleaseMovement();
    SetState(false);
}

void CTutorialHand::ReleaseMovement() {
    movement.Kill();
    movement = {};
    waiting.Stop();
    waiting = {};
}

void CTutorialHand::ShowAt(Platform::Vec3 origin, Platform::Vec3 target, float delay) {
    SetState(true);
    // An earlier wait or loop has to go first, or two of them would move the same hand.
    ReleaseMovement();
    // The hand stays invisible through the delay. The loop later raises its alpha alone, so it
    // remains closed to input.
    SetGroup(*handCanvasGroup, false);
    waiting = Start(Loop(origin, target, delay));
}

Platform::Vec3 CTutorialHand::OnCanvas(Platform::Vec3 worldPoint) const {
    // Without a camera controller or canvas, the point is used unconverted as the local position.
    return cameraController && canvas ? cameraController->ConvertWorldToScreenLocal(worldPoint, *canvas) : worldPoint;
}

Platform::Routine CTutorialHand::Loop(Platform::Vec3 origin, Platform::Vec3 target, float delay) {
    co_await Platform::WaitSeconds(delay);
    // Once: a camera that moves later does not move the hand.
    const Platform::Vec3 from = OnCanvas(origin);
    const Platform::Vec3 to = OnCanvas(target);
    const auto play = [this](const std::string& state, float at) {
        if (handAnimator && handAnimator->HasState(state))
            handAnimator->Play(state, 0, at);
    };
    // The delay comes before the first round only. Each round then lasts AnimationDuration plus
    // twice FadeDuration, and its first callback puts the hand back at the start while it is
    // invisible.
    movement =
        Platform::Sequence(*this)
            .AppendCallback({this,
                             [this, from, play] {
                                 Owner().SetLocalPosition(from);
                                 handCanvasGroup->SetAlpha(0);
                                 play(AnimatorReleaseState, 1);
                             }})
            .Append(Platform::Tweens::FadeTo(*handCanvasGroup, 1, FadeDuration))
            .AppendCallback({this, [play] { play(AnimatorClickState, 0); }})
            .Append(Platform::Tweens::MoveLocal(Owner(), to, AnimationDuration).SetEase(Platform::Ease::InOutQuad))
            .AppendCallback({this, [play] { play(AnimatorReleaseState, 0); }})
            .Append(Platform::Tweens::FadeTo(*handCanvasGroup, 0, FadeDuration))
            .SetLoops(Platform::forever);
    waiting = {};
}

}  // namespace Brinmoor
