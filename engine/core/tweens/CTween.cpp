/*
 * Plays data-asset tweens on a node through a `CTweener`. The tweener stops the current tween,
 * looks up its own copy of the requested definition, made and initialised on first use, and starts
 * it. A concrete tween saves the original value, sets the start value and builds a platform
 * animation whose completion calls `Complete`. That runs the caller's callback, whereas `Stop`
 * ends the animation without it; both restore the original value when `ResetOnEnd` says so.
 */
#include "engine/core/tweens/CTween.h"

#include "engine/core/tweens/CTweener.h"
#include "platform/motion/Tweens.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"

namespace OrvelEngine {

// The base

void CTween::Tween(Action completed) {
    onComplete = std::move(completed);
    IsTweening = true;
    paused = false;
}

void CTween::SetPause(bool status) {
    IsTweening = !status;
    paused = status;
}

// The callback comes last: if it starts this tween again, the flags set by `Tween` are not
// overwritten.
void CTween::Complete() {
    IsTweening = false;
    paused = false;
    onComplete();
}

void CTween::Stop() {
    IsTweening = false;
    paused = false;
}

Node& CTween::Target() const {
    return tweener->Owner();
}

void SimpleTween::SetPause(bool status) {
    CTween::SetPause(status);
    if (status)
        tweenerAnimation.Pause();
    else
        tweenerAnimation.Resume();
}

// Resetting before the callback matters when the callback starts another tween, which then saves
// the original value and not the end value.
void SimpleTween::Complete() {
    if (ResetOnEnd())
        Reset();
    CTween::Complete();
}

void SimpleTween::Stop() {
    CTween::Stop();
    // The member is emptied before the reset and the kill, so `tweenerAnimation` no longer refers
    // to the stopped animation while they run.
    const Platform::Tween running = std::exchange(tweenerAnimation, {});
    if (ResetOnEnd())
        Reset();
    running.Kill();
    KillAnimation();
}

void SimpleTween::Begin(const Platform::Tween& animation, std::optional<Ease> ease, int repeatCount, bool pingPong) {
    animation.SetDelay(Delay());
    // `CRotateTween` passes no ease, which leaves the animation's ease as it was created.
    if (ease)
        animation.SetEase(*ease);
    // There and back are two loops: a `repeatCount` of 3 gives 6 loops and ends at the start
    // value.
    if (pingPong)
        animation.SetLoops(2 * repeatCount, Loop::YoYo);
    else
        animation.SetLoops(repeatCount, Loop::Restart);
    animation.Unscaled(IgnoreTimescale());
    animation.OnComplete({tweener, [this] { Complete(); }});
    tweenerAnimation = animation;
}

void CPoseTween::KillAnimation() {
    Tweens::Kill(Target());
}

// The concrete tweens

void CColorTweenBase::Tween(Action completed) {
    SimpleTween::Tween(std::move(completed));
    // Without an image or material the tween counts as playing, but no animation begins and so
    // none completes.
    if (!HasColor())
        return;
    // Saved before the start colour is applied, because `Reset` returns to it.
    originalColor = GetColor();
    SetColor(startColor);
    Begin(
        Tweens::To(
            *tweener, [this] { return GetColor(); }, [this](Color color) { SetColor(color); }, endColor, TimeSeconds()),
        ease, repeatCount, pingPong);
}

// `Stop` also resets a tween that found nothing to colour, hence the test.
void CColorTweenBase::Reset() {
    if (HasColor())
        SetColor(originalColor);
}

void CColorTween::Init(CTweener& owner) {
    SimpleTween::Init(owner);
    tweenerImage = owner.Owner().Get<Image>();
}

Color CColorTween::GetColor() const {
    return tweenerImage->GetColor();
}

void CColorTween::SetColor(Color color) {
    tweenerImage->SetColor(color);
}

void CMaterialColorTween::Init(CTweener& owner) {
    SimpleTween::Init(owner);
    MeshRenderer* const renderer = owner.Owner().Get<MeshRenderer>();
    material = renderer ? &renderer->OwnMaterial() : nullptr;
}

Color CMaterialColorTween::GetColor() const {
    return material->GetColor(TintColor);
}

void CMaterialColorTween::SetColor(Color color) {
    material->SetColor(TintColor, color);
}

void CMoveTween::Tween(Action completed) {
    SimpleTween::Tween(std::move(completed));
    // Both offsets count from this position: at x = 5, offsets of -1 and 2 move the node from 4 to
    // 7.
    originalLocalPosition = Target().LocalPosition();
    Target().SetLocalPosition(originalLocalPosition + startPositionOffset);
    Begin(Tweens::MoveLocal(Target(), originalLocalPosition + endPositionOffset, TimeSeconds()), ease, repeatCount,
          pingPong);
}

void CMoveTween::Reset() {
    Target().SetLocalPosition(originalLocalPosition);
}

void CRotateTween::Tween(Action completed) {
    SimpleTween::Tween(std::move(completed));
    originalLocalRotation = Target().LocalRotation();
    // The start rotation replaces the current one, unlike the offsets of `CMoveTween`, which are
    // added.
    Target().SetLocalEuler(startRotation);
    Begin(Tweens::Rotate(Target(), FromEuler(endRotation), TimeSeconds()), std::nullopt, repeatCount, pingPong);
}

void CRotateTween::Reset() {
    Target().SetLocalRotation(originalLocalRotation);
}

void CRotateTweenOneDimensional::Tween(Action completed) {
    SimpleTween::Tween(std::move(completed));
    originalLocalRotation = Target().LocalRotation();
    Target().SetLocalEuler(startRotation);
    // Built without `Begin`: linear and restarting, so the speed stays even from pass to pass, and
    // with neither `Delay` nor `IgnoreTimescale` applied. A `rotationSpeed` of 720 over 2 seconds
    // turns 360 degrees a second.
    const Platform::Tween spin = Tweens::RotateBy(Target(), rotationSpeed, TimeSeconds());
    spin.SetEase(Ease::Linear).SetLoops(repeatCount, Loop::Restart);
    spin.OnComplete({tweener, [this] { Complete(); }});
    tweenerAnimation = spin;
}

// `Complete` and `Stop` pass this by, since `ResetOnEnd` is false; it takes effect only when
// called directly.
void CRotateTweenOneDimensional::Reset() {
    Target().SetLocalRotation(originalLocalRotation);
}

void CScaleTween::Tween(Action completed) {
    SimpleTween::Tween(std::move(completed));
    originalLocalScale = Target().LocalScale();
    // Scales are absolute: a node of scale 2 with the default start scale jumps to 1 first.
    Target().SetLocalScale(startScale);
    Begin(Tweens::Scale(Target(), endScale, TimeSeconds()), ease, repeatCount, pingPong);
}

void CScaleTween::Reset() {
    Target().SetLocalScale(originalLocalScale);
}

// The tweener

void CTweener::Tween(const std::shared_ptr<CTween>& definition, Action completed) {
    // The old tween ends before the new one reads the node. If the old one resets, the new one
    // saves the original value and not one from halfway. A null definition therefore just stops.
    Stop();
    actualTween = definition ? GetTweenInstance(definition) : nullptr;
    if (actualTween)
        actualTween->Tween(std::move(completed));
}

// A tween that has completed is left alone, so it is not reset a second time.
void CTweener::Stop() {
    // A paused tween still holds its animation, which would otherwise resume with the next play.
    if (actualTween && (actualTween->IsTweening || actualTween->IsPaused()))
        actualTween->Stop();
}

void CTweener::SetPause(bool state) {
    if (actualTween)
        actualTween->SetPause(state);
}

std::shared_ptr<CTween> CTweener::GetTweenInstance(const std::shared_ptr<CTween>& definition) {
    // A new key yields an empty entry, which is filled in place through the reference; later plays
    // of the same definition reuse that copy. Play state such as the saved original stays out of
    // the shared asset.
    std::shared_ptr<CTween>& copy = tweenInstanceDictionary[definition.get()];
    if (!copy) {
        copy = std::static_pointer_cast<CTween>(CopyDataAsset(*definition));
        copy->Init(*this);
    }
    return copy;
}

void CTweener::OnMenuOpenStart() {
    if (pauseTweenWhenMenuCloses)
        SetPause(false);
}

void CTweener::OnMenuCloseEnd() {
    if (pauseTweenWhenMenuCloses)
        SetPause(true);
}

void CTweener::OnCreate() {
    if (autoActive)
        Tween(tween, nullptr);
}

// Each enabling restarts the tween. If `OnCreate` has already started it, `Tween` stops that run
// first.
void CTweener::OnEnable() {
    if (autoActive)
        Tween(tween, nullptr);
}

void CTweener::OnDestroy() {
    // A running animation calls back into the tween on completion, so it is ended before the
    // callback is dropped.
    Stop();
    if (actualTween)
        actualTween->Destroy();
}

DEFINE_ASSET(CColorTween)
DEFINE_ASSET(CMaterialColorTween)
DEFINE_ASSET(CMoveTween)
DEFINE_ASSET(CRotateTween)
DEFINE_ASSET(CRotateTweenOneDimensional)
DEFINE_ASSET(CScaleTween)
DEFINE_COMPONENT(CTweener)

}  // namespace OrvelEngine
