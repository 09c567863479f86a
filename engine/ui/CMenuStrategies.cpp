/*
 * Moves a menu between its closed and opened looks a little each frame. The fade steps an alpha up
 * or down and is done when it reaches 1 or 0. The scale and the slide share a base that adds up
 * elapsed time and passes a curve position to their Show, which writes to the targets fetched when
 * opening starts.
 */
#include "engine/ui/CMenuStrategies.h"

#include "engine/ui/CMenuBase.h"
#include "platform/input/Screen.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace OrvelEngine {

// For a duration of 0.2, a progress of 0.05 gives 0.75, and anything from 0.2 on gives 0.
float ClosingCurveTime(float progress, float duration) {
    const float t = progress / duration;
    return t <= 0 ? 1 : 1 - std::min(t, 1.f);
}

float CMenuTimedStrategy::DeltaTime() const {
    return ignoreTimescale ? Time::UnscaledDelta() : Time::Delta();
}

std::string CMenuTimedStrategy::IsValid(const CMenuBase& menu) const {
    if (menu.Owner().Get<CanvasGroup>())
        return {};
    return fmt::format("Na menu není {0}", TypeName<CanvasGroup>());
}

void CMenuTimedStrategy::Validate(CMenuBase& menu) {
    menu.Owner().GetOrAdd<CanvasGroup>();
}

void CMenuStrategyBlend::OnStartOpening(CMenuBase& menu) {
    canvasGroup = menu.GetCanvasGroup();
    // Only the delay restarts; alpha is kept, so reopening halfway through a fade-out continues
    // from there.
    currentDelay = 0;
}

void CMenuStrategyBlend::OnUpdateOpening([[maybe_unused]] CMenuBase& menu) {
    if (currentDelay < delay) {
        currentDelay += DeltaTime();
        // The frame that completes the delay still returns here, so the fade begins one update
        // later.
        return;
    }
    // Speed is alpha per second: 4 takes a full fade through in a quarter of a second.
    alpha = std::clamp(alpha + DeltaTime() * speed, 0.f, 1.f);
    Write();
}

void CMenuStrategyBlend::OnUpdateClosing([[maybe_unused]] CMenuBase& menu) {
    alpha = std::clamp(alpha - DeltaTime() * speed, 0.f, 1.f);
    Write();
}

void CMenuStrategyBlend::Write() {
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
}

void CMenuStrategyScaleBlend::OnStartOpening(CMenuBase& menu) {
    canvasGroup = menu.GetCanvasGroup();
    rectTransform = menu.RootTransform();
    currentProgress = 0;
}

void CMenuStrategyScaleBlend::Show(const CMenuAnim& anim, float t) {
    if (canvasGroup)
        canvasGroup->SetAlpha(anim.alphaAnimCurve.Evaluate(t));
    if (rectTransform)
        rectTransform->Owner().SetLocalScale(Vec3(anim.scaleAnimCurve.Evaluate(t)));
}

void CMenuStrategySlideIn::OnStartOpening(CMenuBase& menu) {
    rectTransform = menu.Owner();
    // Opening and closing share this counter, so a value left by the last closing could count as
    // already opened.
    currentProgress = 0;
}

void CMenuStrategySlideIn::Show(const CAnimData& anim, float t) {
    // Not clamped: a curve that rises above 1 overshoots.
    const float f = anim.positionYMotionCurve.Evaluate(t);
    const Vec3 below(0, -static_cast<float>(Screen::Current().Height()), 0);
    // On a screen 1080 high, a curve value of 0 puts the node at -1080, 0.25 at -810 and 1 at its
    // local origin.
    if (rectTransform)
        rectTransform->SetLocalPosition(below + (Vec3(0) - below) * f);
}

DEFINE_ASSET(CMenuStrategyBlend)
DEFINE_ASSET(CMenuStrategyScaleBlend)
DEFINE_ASSET(CMenuStrategySlideIn)

}  // namespace OrvelEngine
