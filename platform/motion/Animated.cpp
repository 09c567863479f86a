/*
 * Drives the playing of clips in the motion phase and calls their events. `Step` hands the frame's
 * time to the subclass's `Advance`, which can pass the stretch it covered to `CallEvents`; that
 * finds the events in it and gives them to `Deliver`. `CheckClips` makes a dry run of the same
 * delivery.
 */
#include "platform/motion/Animated.h"

#include "platform/motion/Animatable.h"
#include "platform/scene/ComponentType.h"

namespace Platform {

void Animated::CheckClips() {
    Rig trial;
    for (const Clip* clip : Clips()) {
        // A separate rig, so that checking leaves `rig` as it is.
        trial.Bind(Owner(), *clip);
        for (const Clip::Event& event : clip->events)
            if (!Deliver(event, false))
                throw DataError(fmt::format("the clip {} calls {}, which nothing on {} receives", clip->name,
                                            event.call, Owner().Path()));
    }
}

void Animated::OnEnable() {
    Stage::Current().During(Phase::Motion).Add(this, &Animated::Step);
}

void Animated::OnDisable() {
    Stage::Current().During(Phase::Motion).Remove(this, &Animated::Step);
}

void Animated::CallEvents(const Clip& clip, Playhead from, float to) {
    if (clip.events.empty() || from.seconds == to)
        return;
    const int direction = to > from.seconds ? 1 : -1;
    // The start counts only while fresh, but the end does count, so two steps that meet at an
    // event call it once.
    const auto isPassed = [&](float time) {
        return time == from.seconds ? from.fresh
                                    : (time > from.seconds) == (direction > 0) && (to - time) * direction >= 0;
    };
    // Rounded down, so that backwards play works below 0: in a looping clip of 2 seconds, -0.5 is
    // in round -1, where an event at 1.5 falls.
    const auto roundOf = [&](float time) { return clip.loop ? Truncate(std::floor(time / clip.length)) : 0; };

    const uint32_t playing = playCount;
    for (int round = roundOf(from.seconds); round != roundOf(to) + direction; round += direction) {
        for (size_t i = 0; i < clip.events.size() && playing == playCount && !IsDestroyed(); ++i) {
            const Clip::Event& event = clip.events[direction > 0 ? i : clip.events.size() - 1 - i];
            if (isPassed(static_cast<float>(round) * clip.length + event.time) && !Deliver(event, true))
                Log::Error("The clip {} calls {}, which nothing on {} receives", clip.name, event.call, Owner().Path());
        }
    }
}

void Animated::Step() {
    Advance(unscaled ? Time::UnscaledDelta() : Time::Delta());
}

/// Returns whether the event has a receiver.
bool Animated::Deliver(const Clip::Event& event, bool call) {
    bool received = false;
    for (const ClipEventMethod& method : ClipEventMethod::Named(event.call)) {
        // By index, with the list fetched anew each time, because a called method may add or
        // remove components.
        for (size_t i = 0; i < Owner().Components().size(); ++i) {
            Component& component = *Owner().Components()[i];
            if (component.IsDestroyed() || !method.belongsTo(component))
                continue;
            received = true;
            if (call)
                Log::Guard([&] { method.call(component, event.argument); });
        }
    }
    return received;
}

}  // namespace Platform
