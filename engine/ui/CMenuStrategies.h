/// The stock ways of opening and closing a menu: a fade, a scale with a fade along curves, and a slide up from below
/// the screen. Each works on the menu's canvas group or transform and keeps its progress between uses.
#pragma once

#include "engine/ui/CMenuStrategyBase.h"
#include "platform/base/Curve.h"
#include "platform/scene/Node.h"

namespace Platform {
class CanvasGroup;
class RectTransform;
}  // namespace Platform

namespace OrvelEngine {

/// What the fade, the scale and the slide share: a time step in scaled or unscaled time.
/// All of them need a canvas group on the menu.
class CMenuTimedStrategy : public CMenuStrategyBase {
public:
    std::string IsValid(const CMenuBase& menu) const override;
    void Validate(CMenuBase& menu) override;

protected:
    float DeltaTime() const;

    bool ignoreTimescale = false;
    DERIVED_FIELDS(CMenuTimedStrategy, CMenuStrategyBase, ignoreTimescale)
};

/// Fades through the menu's canvas group. The alpha goes on from wherever the last opening or closing left it.
class CMenuStrategyBlend : public CMenuTimedStrategy {
public:
    bool IsOpened() const override { return alpha >= 1; }
    bool IsClosed() const override { return alpha <= 0; }

    void OnStartOpening(CMenuBase& menu) override;
    void OnUpdateOpening(CMenuBase& menu) override;
    void OnUpdateClosing(CMenuBase& menu) override;

    float speed = 1;
    /// Before the opening fades in; closing has none.
    float delay = 0;
    DATA_ASSET(CMenuStrategyBlend, CMenuTimedStrategy, speed, delay)

private:
    void Write();

    Ref<CanvasGroup> canvasGroup;
    float alpha = 0;
    float currentDelay = 0;
};

/// Where the closing curves are read: from 1 at the start down to 0 at the end.
float ClosingCurveTime(float progress, float duration);

/// Plays one animation of `Anim` forwards to open and another backwards to close, each for its `duration`.
template <class Anim>
class CMenuCurveStrategy : public CMenuTimedStrategy {
public:
    bool IsOpened() const override { return currentProgress >= openAnim.duration; }
    bool IsClosed() const override { return currentProgress >= closeAnim.duration; }

    void OnUpdateOpening([[maybe_unused]] CMenuBase& menu) override {
        currentProgress += DeltaTime();
        Show(openAnim, std::clamp(currentProgress / openAnim.duration, 0.f, 1.f));
    }
    void OnUpdateClosing([[maybe_unused]] CMenuBase& menu) override {
        currentProgress += DeltaTime();
        Show(closeAnim, ClosingCurveTime(currentProgress, closeAnim.duration));
    }

    Anim openAnim;
    Anim closeAnim;
    DERIVED_FIELDS(CMenuCurveStrategy, CMenuTimedStrategy, openAnim, closeAnim)

protected:
    virtual void Show(const Anim& anim, float t) = 0;

    float currentProgress = 0;
};

struct SMenuScaleAnim {
    Curve scaleAnimCurve;
    Curve alphaAnimCurve;
    float duration = 0.25f;
    FIELDS(scaleAnimCurve, alphaAnimCurve, duration)
};

/// Scales and fades the menu's root transform along curves over [0, 1]. Closing uses the canvas group and transform
/// of the last opening.
class CMenuStrategyScaleBlend : public CMenuCurveStrategy<SMenuScaleAnim> {
public:
    using CMenuAnim = SMenuScaleAnim;

    void OnStartOpening(CMenuBase& menu) override;
    void OnStartClosing([[maybe_unused]] CMenuBase& menu) override { currentProgress = 0.01f; }
    DATA_ASSET(CMenuStrategyScaleBlend, CMenuCurveStrategy<SMenuScaleAnim>)

private:
    void Show(const CMenuAnim& anim, float t) override;

    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
};

struct SMenuSlideAnim {
    float duration = 0.2f;
    Curve positionYMotionCurve;
    FIELDS(duration, positionYMotionCurve)
};

/// Slides the menu's own node up from a screen's height below its place.
class CMenuStrategySlideIn : public CMenuCurveStrategy<SMenuSlideAnim> {
public:
    using CAnimData = SMenuSlideAnim;

    void OnStartOpening(CMenuBase& menu) override;
    void OnStartClosing([[maybe_unused]] CMenuBase& menu) override { currentProgress = 0; }
    DATA_ASSET(CMenuStrategySlideIn, CMenuCurveStrategy<SMenuSlideAnim>)

private:
    void Show(const CAnimData& anim, float t) override;

    Ref<Node> rectTransform;
};

}  // namespace OrvelEngine
