/// Small looping animations that designers put on objects without code: a pulse, a bob, a spin. A definition is a data
/// asset; a `CTweener` on the object plays its own copy of it.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Callback.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Asset.h"

#include <optional>

namespace Platform {
class Image;
class Material;
class Node;
}  // namespace Platform

namespace OrvelEngine {

class CTweener;

class CTween : public DataAsset {
public:
    virtual void Init(CTweener& owner) { tweener = &owner; }
    virtual void Tween(Action completed);
    virtual void SetPause(bool status);
    virtual void Complete();
    virtual void Stop();
    virtual void Destroy() { onComplete = nullptr; }
    virtual void Reset() {}

    /// The tweener's node.
    Node& Target() const;
    bool IsPaused() const { return paused; }

    /// Playing and not paused.
    bool IsTweening = false;
    CTweener* tweener = nullptr;
    Action onComplete;

    DERIVED_FIELDS(CTween, DataAsset)

private:
    bool paused = false;
};

/// One animation of the tweening library, over `timeSeconds`.
class SimpleTween : public CTween {
public:
    virtual float Delay() const { return 0; }
    virtual float TimeSeconds() const { return timeSeconds; }
    virtual bool IgnoreTimescale() const { return true; }
    virtual bool ResetOnEnd() const { return true; }

    void SetPause(bool status) override;
    void Complete() override;
    void Stop() override;

    float timeSeconds = 0.6f;
    DERIVED_FIELDS(SimpleTween, CTween, timeSeconds)

protected:
    /// Delay, ease, loops, clock and completion, in that order; then keeps the animation.
    void Begin(const Platform::Tween& animation, std::optional<Ease> ease, int repeatCount, bool pingPong);
    /// Ends the animation without completing it.
    virtual void KillAnimation() { tweenerAnimation.Kill(); }

    Platform::Tween tweenerAnimation;
};

/// A colour of the object, from `startColor` to `endColor`.
class CColorTweenBase : public SimpleTween {
public:
    void Tween(Action completed) override;
    void Reset() override;
    bool ResetOnEnd() const override { return resetOnEnd; }

    Color startColor = Color::white;
    Color endColor = Color::white;
    Ease ease = Ease::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;
    Color originalColor;
    DERIVED_FIELDS(CColorTweenBase, SimpleTween, startColor, endColor, ease, repeatCount, pingPong, resetOnEnd)

protected:
    /// Whether `Init` found what has the colour.
    virtual bool HasColor() const = 0;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// The colour of the object's UI image.
class CColorTween : public CColorTweenBase {
public:
    void Init(CTweener& owner) override;

    Platform::Image* tweenerImage = nullptr;
    DATA_ASSET(CColorTween, CColorTweenBase)

protected:
    bool HasColor() const override { return tweenerImage != nullptr; }
    Color GetColor() const override;
    void SetColor(Color color) override;
};

/// The colour "_TintColor" of the object's own material.
class CMaterialColorTween : public CColorTweenBase {
public:
    static constexpr std::string_view TintColor = "_TintColor";

    void Init(CTweener& owner) override;

    /// The renderer's own copy.
    Platform::Material* material = nullptr;
    DATA_ASSET(CMaterialColorTween, CColorTweenBase)

protected:
    bool HasColor() const override { return material != nullptr; }
    Color GetColor() const override;
    void SetColor(Color color) override;
};

/// Tweens of the pose, which stop by killing every tween of the node.
class CPoseTween : public SimpleTween {
public:
    DERIVED_FIELDS(CPoseTween, SimpleTween)

protected:
    void KillAnimation() override;
};

class CMoveTween : public CPoseTween {
public:
    void Tween(Action completed) override;
    void Reset() override;
    bool ResetOnEnd() const override { return resetOnEnd; }

    Vec3 startPositionOffset{0};
    Vec3 endPositionOffset{0};
    Ease ease = Ease::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;
    Vec3 originalLocalPosition{0};
    DATA_ASSET(CMoveTween, CPoseTween, startPositionOffset, endPositionOffset, ease, repeatCount, pingPong, resetOnEnd)
};

class CRotateTween : public CPoseTween {
public:
    void Tween(Action completed) override;
    void Reset() override;
    bool ResetOnEnd() const override { return resetOnEnd; }

    /// Euler angles.
    Vec3 startRotation{0};
    Vec3 endRotation{0};
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;
    Quat originalLocalRotation = noRotation;
    DATA_ASSET(CRotateTween, CPoseTween, startRotation, endRotation, repeatCount, pingPong, resetOnEnd)
};

/// A spin by `rotationSpeed` degrees a pass, beyond 360, in scaled time. It never resets by itself.
class CRotateTweenOneDimensional : public CPoseTween {
public:
    void Tween(Action completed) override;
    void Reset() override;
    bool ResetOnEnd() const override { return false; }

    Vec3 startRotation{0};
    Vec3 rotationSpeed{0};
    int repeatCount = -1;
    Quat originalLocalRotation = noRotation;
    DATA_ASSET(CRotateTweenOneDimensional, CPoseTween, startRotation, rotationSpeed, repeatCount)
};

class CScaleTween : public CPoseTween {
public:
    void Tween(Action completed) override;
    void Reset() override;
    bool ResetOnEnd() const override { return resetOnEnd; }

    Vec3 startScale{1};
    Vec3 endScale{1};
    Ease ease = Ease::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;
    Vec3 originalLocalScale{1};
    DATA_ASSET(CScaleTween, CPoseTween, startScale, endScale, ease, repeatCount, pingPong, resetOnEnd)
};

}  // namespace OrvelEngine
