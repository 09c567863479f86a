/*
 * Implements the handles through which tweens are set up and controlled. A new tween goes to the
 * stage's `TweenPlayer` at once, and the setters then change the shared state through `With`,
 * which does nothing on an empty or ended one. A `Sequence` places tweens on its own time line;
 * once it has taken one, the player lets go of it.
 */
#include "platform/motion/Tween.h"

#include "platform/motion/TweenPlayer.h"
#include "platform/scene/Stage.h"

namespace Platform {
namespace {

SequenceTween& AsSequence(TweenState& state) {
    // The cast is unchecked. It holds because a `Sequence` gets its state only from its own
    // constructor, which makes a `SequenceTween`.
    return static_cast<SequenceTween&>(state);
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> newState) : state(std::move(newState)) {
    Stage::Current().Get<TweenPlayer>().Add(state);
}

template <class Change>
Tween Tween::With(Change change) const {
    const Tween kept = *this;  // a callback may overwrite this handle
    if (IsActive())
        change(*kept.state);
    return kept;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With([&](TweenState& tween) { tween.curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int passes, Loop mode) const {
    return With([&](TweenState& tween) {
        // No passes at all would leave nothing to play, so 0 counts as 1. Negative counts stay as
        // they are and mean endless.
        tween.passes = passes == 0 ? 1 : passes;
        tween.loop = mode;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::From() const {
    // Takes effect during this call, unlike the plain settings, and throws for a kind of tween
    // that has no such form.
    return With([](TweenState& tween) { tween.MakeFrom(); });
}

Tween Tween::Relative() const {
    return With([](TweenState& tween) { tween.MakeRelative(); });
}

Tween Tween::SetId(std::string id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    // For a tween inside a sequence this leaves `ended` false, so the sequence keeps its part.
    With([](TweenState& tween) { tween.ended = !tween.sequence; });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        if (!tween.sequence)
            tween.Complete();
    });
}

bool Tween::IsDone() const {
    // `HasEnded` also covers a dead owner and an ended sequence, so a handle can become done
    // without a call to it.
    return !state || state->HasEnded();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state->paused;
}

float Tween::Duration() const {
    return state ? static_cast<float>(state->Duration()) : 0;
}

Sequence::Sequence(const Tracked& owner) : Tween(std::make_shared<SequenceTween>(owner.Lifetime())) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The present end becomes the place for this tween and for later joins. After tweens of 0.4
    // and 0.3 seconds, the second starts at 0.4, a `Join` starts there too, and the next `Append`
    // starts at 0.7 or after the joined one, if that ends later.
    With([](TweenState& self) { AsSequence(self).lastAppendedAt = self.length; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    // A tween that is empty or has ended is passed over quietly, while an endless one makes
    // `SequenceTween::Insert` throw.
    if (IsActive() && tween.IsActive())
        AsSequence(*state).Insert(AsSequence(*state).lastAppendedAt, tween.state);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive())
        AsSequence(*state).Insert(std::max(0.0f, atSeconds), tween.state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& self) {
        // The pause counts as the last thing appended. With a length of 0.4 and a pause of 1, a
        // `Join` starts at 0.4, along with the pause, and an `Append` at 1.4.
        AsSequence(self).lastAppendedAt = std::exchange(self.length, self.length + std::max(0.0f, seconds));
    });
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return Append(Moment(std::move(action)));
}

Sequence Sequence::InsertCallback(float atSeconds, Action action) const {
    return Insert(atSeconds, Moment(std::move(action)));
}

Tween Sequence::Moment(Action action) const {
    // An empty sequence serves as a tween of no length, whose completion is the callback. It
    // shares the owner, so the callback is dropped when the owner dies. On an inactive sequence
    // the empty handle makes `Append` and `Insert` do nothing.
    return IsActive() ? Tween(std::make_shared<SequenceTween>(state->owner)).OnComplete(std::move(action)) : Tween();
}

}  // namespace Platform
