/*
 * Plays a menu's opening and closing through a clip player or an animator. CMenuBase calls a start
 * hook, polls IsOpened or IsClosed once a frame and then calls the stop hook; the component taken
 * at the start stays in `anim` for those later calls. While `anim` is empty a strategy counts as
 * finished, so the menu does not wait for it. CMenuAnimator is separate: it starts a group of
 * elements and waits for them in a routine.
 */
#include "engine/ui/CMenuAnimationStrategies.h"

#include "engine/ui/CMenuBase.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/scene/AssetType.h"

namespace OrvelEngine {

bool CMenuStrategySimpleAnimation::IsOpened() const {
    return !anim || anim->NormalizedTime() >= 1;
}

bool CMenuStrategySimpleAnimation::IsClosed() const {
    return !anim || anim->NormalizedTime() <= 0;
}

void CMenuStrategySimpleAnimation::Validate(CMenuBase& menu) {
    menu.Owner().GetOrAdd<ClipPlayer>();
}

// Without a clip player `anim` ends up empty, and both IsOpened and IsClosed then hold at once.
void CMenuStrategySimpleAnimation::Play(CMenuBase& menu, float speed, float normalizedTime) {
    anim = menu.Owner().Get<ClipPlayer>();
    if (!anim)
        return;
    anim->SetEnabled(true);
    anim->speed = speed;
    anim->Play(animStateName, normalizedTime);
}

void CMenuStrategySimpleAnimation::OnStartOpening(CMenuBase& menu) {
    Play(menu, 1, 0);
}

void CMenuStrategySimpleAnimation::OnStopOpening([[maybe_unused]] CMenuBase& menu) {
    if (!anim)
        return;
    anim->Stop();
    anim->SetEnabled(false);
}

// Runs the clip from 1 down to 0, which is why IsClosed tests for 0. The start is 1 even if an
// opening was interrupted earlier in the clip.
void CMenuStrategySimpleAnimation::OnStartClosing(CMenuBase& menu) {
    Play(menu, -1, 1);
}

void CMenuStrategySimpleAnimation::OnStopClosing([[maybe_unused]] CMenuBase& menu) {
    if (anim)
        anim->SetEnabled(false);
}

void CMenuAnimatorStrategy::Validate(CMenuBase& menu) {
    menu.Owner().GetOrAdd<Animator>();
}

std::string CMenuAnimatorStrategy::GetAnimatorMissingState(std::string_view name) {
    return fmt::format("V animátoru není state {}", name);
}

// Enables the animator again, since the end of the previous run disabled it.
Animator& CMenuAnimatorStrategy::Take(CMenuBase& menu) {
    anim = menu.Owner().Require<Animator>();
    anim->SetEnabled(true);
    return *anim;
}

void CMenuAnimatorStrategy::Disable() {
    if (anim)
        anim->SetEnabled(false);
}

bool CMenuStrategySimpleAnimator::IsOpened() const {
    return !anim || anim->NormalizedTime() >= 1;
}

bool CMenuStrategySimpleAnimator::IsClosed() const {
    return !anim || anim->NormalizedTime() <= 0;
}

void CMenuStrategySimpleAnimator::OnStartOpening(CMenuBase& menu) {
    Animator& animator = Take(menu);
    animator.SetFloat(std::string(SPEED_MULTIPLICATOR_PARAM), 1);
    animator.Play(AnimStateName, 0, 0);
    // No time passes in this step, but RunStrategy asks IsOpened straight afterwards, in the same
    // frame.
    animator.Advance(0);
}

void CMenuStrategySimpleAnimator::OnStartClosing(CMenuBase& menu) {
    Animator& animator = Take(menu);
    animator.SetFloat(std::string(SPEED_MULTIPLICATOR_PARAM), -1);
    // An opening interrupted at 0.4 closes from 0.4 back to 0; from another state the closing
    // starts at the end.
    const float start = animator.CurrentState() == AnimStateName ? animator.NormalizedTime() : 1;
    animator.Play(AnimStateName, 0, start);
    animator.Advance(0);
}

bool CMenuStrategyComplexAnimator::IsAtEndOf(const std::string& state) const {
    // The time alone is not enough, as it could belong to the opposite state.
    return !anim || (anim->CurrentState() == state && anim->NormalizedTime() >= 1);
}

void CMenuStrategyComplexAnimator::Enter(CMenuBase& menu, const std::string& state, const std::string& other) {
    Animator& animator = Take(menu);
    float start = 0;
    if (animator.CurrentState() == other) {
        const float reached = animator.NormalizedTime();
        // With the other state at 0.3 this one starts at 0.7; with it finished, at 1 or beyond, at
        // 0. The cap keeps the start from falling below 0.
        start = reached > 0 ? 1 - std::min(reached, 1.f) : 1;
    }
    animator.Play(state, 0, start);
    animator.Advance(0);
}

void CMenuStrategyComplexAnimator::OpenRaw(CMenuBase& menu) {
    Animator& animator = Take(menu);
    // Starting at 1 shows the menu fully open without playing the opening.
    animator.Play(OpeningStateName, 0, 1);
    animator.Advance(0);
}

void CMenuAnimator::PlayAnim(RoutineHandle& routine, Component& host, Action onStart, Action onEnd,
                             const Elements& elements, bool positive, std::string_view animName,
                             std::optional<float> normalizedTime) {
    if (onStart)
        onStart();
    for (const Ref<IAnimatedElement>& element : elements)
        if (element) {
            if (positive)
                element->Show(host, animName, normalizedTime);
            else
                element->Hide(host, animName);
        }
    // Ends the wait of an earlier call, whose `onEnd` is then not called if it was still pending.
    routine.Stop();
    routine = host.Start(WaitForAll(elements, std::move(onEnd)));
}

// Takes the elements by value because the coroutine outlives the call that started it. They are
// waited for in turn, so the wait lasts about as long as the slowest; an element that is gone is
// passed over.
Routine CMenuAnimator::WaitForAll(Elements elements, Action onEnd) {
    for (const Ref<IAnimatedElement>& element : elements)
        while (element && element->IsActive())
            co_await NextFrame();
    if (onEnd)
        onEnd();
}

void CMenuAnimator::StopAnim(RoutineHandle& routine, const Elements& elements) {
    for (const Ref<IAnimatedElement>& element : elements)
        if (element)
            element->Stop();
    // Stopping the wait as well keeps `onEnd` from being called for an animation that was cut
    // short.
    routine.Stop();
}

bool CMenuAnimator::IsAnimPlaying(const Elements& elements) {
    return std::ranges::any_of(elements,
                               [](const Ref<IAnimatedElement>& element) { return element && element->IsActive(); });
}

DEFINE_ASSET(CMenuStrategySimpleAnimation)
DEFINE_ASSET(CMenuStrategySimpleAnimator)
DEFINE_ASSET(CMenuStrategyComplexAnimator)

}  // namespace OrvelEngine
