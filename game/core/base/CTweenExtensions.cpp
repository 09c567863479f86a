/*
 * Builds scale punches and pulse sequences for nodes, and picks which one of several elements may
 * draw attention. The named punches differ in vector and duration and share one builder, while a
 * pulse lives in the caller's data so that repeated calls get the same sequence back. The
 * controller works in two passes: it gathers the elements that decline, then walks its list in
 * order and activates the first that did not.
 */
#include "game/core/base/CTweenExtensions.h"

#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"

namespace Brinmoor {

using namespace Platform;

namespace {

constexpr Punch standardPunch{.vibrato = CTweenExtensions::DefaultVibrato,
                              .elasticity = CTweenExtensions::DefaultElasticity};

}  // namespace

Tween CTweenExtensions::MakePunchScaleXY(Node& transform, Vec3 punch, bool relative, float duration) {
    Tweens::Complete(transform, false);
    const Tween tween = Tweens::PunchScale(transform, punch, duration, standardPunch);
    return relative ? tween.Relative() : tween;
}

Tween CTweenExtensions::DoSmallPunchScaleXY(Node& transform, bool relative, float duration) {
    return MakePunchScaleXY(transform, SmallPunchScaleXY, relative, duration);
}

Tween CTweenExtensions::DoReverseSmallPunchScaleXY(Node& transform, bool relative, float duration) {
    return MakePunchScaleXY(transform, ReverseSmallPunchScaleXY, relative, duration);
}

Tween CTweenExtensions::DoHugePunchScaleXY(Node& transform, bool relative) {
    return MakePunchScaleXY(transform, HugePunchScaleXY, relative, DefaultTweenDuration);
}

Sequence CTweenUtilities::DoPulse(CPulseData& pulseData, Action onComplete) {
    // While the data holds a sequence, this call's `onComplete` is not attached and changed
    // settings have no effect; a new pulse needs the field to be empty.
    if (pulseData.Sequence)
        return *pulseData.Sequence;
    Node& transform = *pulseData.Transform;
    Sequence sequence = Sequence(transform).AppendInterval(pulseData.InitialWaitInterval);
    // With a wait of 1 s, 3 repetitions and punches of 0.5 s the sequence lasts 2.5 s; with the
    // default of 0 repetitions it is only the wait.
    for (int punch = 0; punch < pulseData.PunchRepetitions; ++punch)
        sequence.Append(Tweens::PunchScale(transform, pulseData.PunchScale, pulseData.PunchDuration, standardPunch));
    if (onComplete)
        sequence.OnComplete(std::move(onComplete));
    pulseData.Sequence = sequence;
    return sequence;
}

DEFINE_COMPONENT(CTweenFirstNeededController)

void CTweenFirstNeededController::OnCreate() {
    // Elements of the wrong type are reported here, because both passes below skip them silently.
    for (const Ref<Component>& element : behaviorTweens)
        if (element && !element.As<ITweenFirstNeeded>())
            Log::Error("{} has not implemented ITweenJustOne interface", element->Owner().Path());
}

std::unordered_set<const ITweenFirstNeeded*> CTweenFirstNeededController::GetDisabledTweens() const {
    std::unordered_set<const ITweenFirstNeeded*> disabled;
    for (const Ref<Component>& element : behaviorTweens)
        if (const ITweenFirstNeeded* const tween = element.As<ITweenFirstNeeded>(); tween && !tween->RequestTween())
            disabled.insert(tween);
    return disabled;
}

void CTweenFirstNeededController::SetTweens(const std::unordered_set<const ITweenFirstNeeded*>& disabled) {
    bool given = false;
    for (const Ref<Component>& element : behaviorTweens) {
        ITweenFirstNeeded* const tween = element.As<ITweenFirstNeeded>();
        if (!tween)
            continue;
        // If the first of three elements declines, they get false, true, false. The losers are
        // told as well, so an effect left from an earlier pass is switched off.
        const bool first = !given && !disabled.contains(tween);
        given = given || first;
        tween->SetTweenActive(first);
    }
}

}  // namespace Brinmoor
