/// Strategies that play an animation on the menu's node: a clip of its clip player, forwards to open and backwards to
/// close; one state of its animator, driven forwards or backwards through a speed parameter; or separate opening and
/// closing states, where an interrupted one turns into the other from the mirrored point.
#pragma once

#include "engine/ui/CMenuStrategyBase.h"
#include "platform/base/Callback.h"
#include "platform/scene/Node.h"

namespace Platform {
class Animator;
class ClipPlayer;
}  // namespace Platform

namespace OrvelEngine {

class CMenuStrategySimpleAnimation : public CMenuStrategyBase {
public:
    bool IsOpened() const override;
    bool IsClosed() const override;
    std::string IsValid([[maybe_unused]] const CMenuBase& menu) const override { return {}; }
    void Validate(CMenuBase& menu) override;

    void OnStartOpening(CMenuBase& menu) override;
    void OnStopOpening(CMenuBase& menu) override;
    void OnStartClosing(CMenuBase& menu) override;
    void OnStopClosing(CMenuBase& menu) override;

    std::string animStateName = "Anim";
    DATA_ASSET(CMenuStrategySimpleAnimation, CMenuStrategyBase, animStateName)

private:
    void Play(CMenuBase& menu, float speed, float normalizedTime);

    Ref<ClipPlayer> anim;
};

/// What the two animator strategies share.
class CMenuAnimatorStrategy : public CMenuStrategyBase {
public:
    std::string IsValid([[maybe_unused]] const CMenuBase& menu) const override { return {}; }
    void Validate(CMenuBase& menu) override;
    void OnStopOpening([[maybe_unused]] CMenuBase& menu) override { Disable(); }
    void OnStopClosing([[maybe_unused]] CMenuBase& menu) override { Disable(); }

    static std::string GetAnimatorMissingState(std::string_view name);

protected:
    /// Takes and enables the menu's animator.
    Animator& Take(CMenuBase& menu);
    void Disable();

    Ref<Animator> anim;
    DERIVED_FIELDS(CMenuAnimatorStrategy, CMenuStrategyBase)
};

class CMenuStrategySimpleAnimator : public CMenuAnimatorStrategy {
public:
    static constexpr std::string_view SPEED_MULTIPLICATOR_PARAM = "SpeedMultiplicator";

    bool IsOpened() const override;
    bool IsClosed() const override;
    void OnStartOpening(CMenuBase& menu) override;
    void OnStartClosing(CMenuBase& menu) override;

    std::string AnimStateName = "Anim";
    DATA_ASSET(CMenuStrategySimpleAnimator, CMenuAnimatorStrategy, AnimStateName)
};

class CMenuStrategyComplexAnimator : public CMenuAnimatorStrategy {
public:
    bool IsOpened() const override { return IsAtEndOf(OpeningStateName); }
    bool IsClosed() const override { return IsAtEndOf(ClosingStateName); }
    void OnStartOpening(CMenuBase& menu) override { Enter(menu, OpeningStateName, ClosingStateName); }
    void OnStartClosing(CMenuBase& menu) override { Enter(menu, ClosingStateName, OpeningStateName); }
    void OpenRaw(CMenuBase& menu) override;

    std::string ClosingStateName = "Closing";
    std::string OpeningStateName = "Opening";
    DATA_ASSET(CMenuStrategyComplexAnimator, CMenuAnimatorStrategy, ClosingStateName, OpeningStateName)

private:
    bool IsAtEndOf(const std::string& state) const;
    /// Plays `state`, from the mirror of where `other` stood when that one was under way.
    void Enter(CMenuBase& menu, const std::string& state, const std::string& other);
};

/// Plays a group of animated elements and waits for all of them.
class CMenuAnimator {
public:
    class IAnimatedElement {
    public:
        virtual ~IAnimatedElement() = default;
        virtual bool IsActive() const = 0;
        virtual void Show(Component& host, std::string_view animName, std::optional<float> normalizedTime) = 0;
        virtual void Hide(Component& host, std::string_view animName) = 0;
        virtual void Stop() = 0;
    };

    using Elements = std::vector<Ref<IAnimatedElement>>;

    /// Shows (when `positive`) or hides every element, stops what `routine` held, and calls `onEnd` once none is
    /// active any more.
    static void PlayAnim(RoutineHandle& routine, Component& host, Action onStart, Action onEnd,
                         const Elements& elements, bool positive, std::string_view animName,
                         std::optional<float> normalizedTime = {});
    static void StopAnim(RoutineHandle& routine, const Elements& elements);
    static bool IsAnimPlaying(const Elements& elements);

private:
    static Routine WaitForAll(Elements elements, Action onEnd);
};

}  // namespace OrvelEngine
