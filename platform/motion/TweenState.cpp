/*
 * Moves tweens along their time lines. `GoTo` turns a time into a pass and a time within it, plays
 * out the passes between, and leaves the effect to `Show`. A `ValueTween` writes numbers there,
 * while a `SequenceTween` calls `GoTo` on its parts, so sequences can nest. Callbacks and setters
 * may end a tween or its owner, which is why `HasEnded` is asked again between steps.
 */
#include "platform/motion/TweenState.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {

double TweenState::Duration() const {
    return passes < 0 ? HUGE_VAL : delay + length * passes;
}

void TweenState::GoTo(double time) {
    // The position moves on even when the next test returns, or the delay would never run out.
    const bool forwards = time >= std::exchange(position, time);
    const double elapsed = time - delay;
    // Moving back into the delay matters only once begun, when the tween must return to its start.
    // The last part keeps a finished tween from completing again while it stays at its end.
    if (HasEnded() || (elapsed < 0 && (forwards || !begun)) || (atEnd && time >= Duration()))
        return;
    if (!std::exchange(begun, true)) {
        Notify(onStart);
        if (HasEnded())
            return;
        // The start value is taken after `onStart`, so it includes what that callback changed.
        // This happens once; later replays reuse it.
        Begin();
    }

    atEnd = time >= Duration();
    // With a delay of 0.5 and passes of 1 second, time 1.75 has 1.25 elapsed: pass 1, 0.25 within.
    // With `YoYo` that pass runs back and shows 0.75. A length of 0 skips the division.
    const int64_t target = atEnd ? passes - 1 : length > 0 ? Truncate<int64_t>(std::max(0.0, elapsed) / length) : 0;
    MoveToPass(target);
    const double within = atEnd ? length : std::min(length, elapsed - length * static_cast<double>(pass));
    if (!HasEnded())
        Show(IsOnTheWayBack(pass) ? length - within : within);

    if (forwards)
        Notify(onUpdate);
    if (atEnd && forwards && !HasEnded()) {
        ended = !sequence;  // before the callback, which may ask; a sequence may play its parts again
        if (!quiet)
            Log::Guard(onComplete);
    }
}

void TweenState::Complete(bool callBack) {
    // Lets an endless tween end with its round. In pass 2, `Restart` makes it 3 passes, and `YoYo`
    // makes it (2 | 1) + 1 = 4, so that it finishes the way back.
    if (passes < 0)
        passes = static_cast<int>(loop == Loop::YoYo ? (pass | 1) + 1 : pass + 1);
    // The flag is shared by all tweens, so it silences the parts of a sequence too, and a nested
    // call cannot turn callbacks on again.
    const bool wasQuiet = std::exchange(quiet, quiet || !callBack);
    GoTo(Duration());
    quiet = wasQuiet;
}

void TweenState::MakeFrom() {
    throw std::logic_error("This kind of tween cannot run from its value");
}

void TweenState::MakeRelative() {
    throw std::logic_error("This kind of tween has no relative form");
}

float TweenState::ProgressAt(double time) const {
    // A length of 0 never reaches the division, because any time from 0 on already counts as the
    // end.
    const float t = time < 0 ? 0 : time >= length ? 1 : static_cast<float>(time / length);
    return curve.IsEmpty() ? Eased(ease, t) : curve.Evaluate(t);
}

/// Plays out the passes in between, so that a sequence's callbacks come once for each.
void TweenState::MoveToPass(int64_t target) {
    constexpr int64_t mostToCatchUp = 1000;
    // After a long gap only the last 1000 passes are played out. Moving backwards, `pass` drops
    // straight to the target.
    pass = std::clamp(pass, target - mostToCatchUp, target);
    while (pass < target && !HasEnded()) {
        // Brings the pass to its end, which on the way back lies before its beginning. `Restart`
        // then rewinds with a negative time, so that the parts of a sequence can play again.
        Show(IsOnTheWayBack(pass) ? -1 : length);
        ++pass;
        if (loop == Loop::Restart && !HasEnded())
            Show(-1);
    }
}

void TweenState::Notify(const Action& action) const {
    if (!HasEnded() && !quiet)
        Log::Guard(action);
}

void ValueTween::MakeFrom() {
    from = true;
    // The given value becomes the start and the present one the end. At 5 and given 2, it goes
    // from 2 to 5, or from 7 to 5 when relative.
    start = std::exchange(end, get());
    if (relative)
        start += end;
    set(start);
}

void ValueTween::MakeRelative() {
    // Makes `Relative` after `From` give the same as the other order, and a second call changes
    // nothing.
    if (!std::exchange(relative, true) && from)
        set(start += end);
}

void ValueTween::Begin() {
    if (from)
        return;
    start = get();
    if (relative)
        end += start;
}

void ValueTween::Show(double time) {
    const float progress = ProgressAt(time);
    set(progress == 1 ? end : start + (end - start) * progress);
}

SequenceTween::~SequenceTween() {
    for (const Entry& entry : entries) {
        // A handle may keep a part alive longer than the sequence, so its pointer back must be
        // cleared. Ending the part also keeps it from being taken as a free tween.
        entry.tween->sequence = nullptr;
        entry.tween->ended = true;
    }
}

void SequenceTween::Insert(double time, std::shared_ptr<TweenState> tween) {
    if (tween->sequence || tween->passes < 0 || tween.get() == this)
        throw std::logic_error("A sequence takes no tween that is endless or in a sequence already");
    tween->sequence = this;
    length = std::max(length, time + tween->Duration());
    // Parts with the same start stay in the order in which they were inserted.
    entries.insert(std::ranges::upper_bound(entries, time, {}, &Entry::start), {time, std::move(tween)});
}

void SequenceTween::Show(double time) {
    // Backwards, the later entries go first, so that the earliest has the last word on a value they share.
    const bool forwards = time >= std::exchange(shown, time);
    // A part's callback may move this sequence to another time; the loop then stops, since its own
    // time is out of date.
    for (size_t i = 0; i < entries.size() && shown == time; ++i) {
        const Entry& entry = entries[forwards ? i : entries.size() - 1 - i];
        // Rounding must not keep the last entry a hair short of its end.
        entry.tween->GoTo(time >= length ? entry.tween->Duration() : time - entry.start);
    }
}

}  // namespace Platform
