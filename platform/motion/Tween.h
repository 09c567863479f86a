/// A change of a value over time. Tweens.h makes them; they start by themselves with the next motion phase.
///
///     Tweens::Scale(icon, Vec3(1.2f), 0.3f).SetEase(Ease::OutBack).OnComplete({this, &CBadge::Settle});
///     co_await Sequence(*this).Append(Tweens::MoveLocal(card, home, 0.4f)).AppendInterval(1);
///
/// Every tween has an owner, which is the object that it changes. It ends, without completing, when the owner dies,
/// but not when the owner is merely deactivated. A `Tween` is only a handle: dropping it lets the tween run on, and
/// everything can be called on an empty handle or after the end.
#pragma once

#include "platform/base/Callback.h"
#include "platform/motion/Ease.h"

#include <memory>
#include <string>

namespace Platform {

class Curve;
class TweenState;

enum class Loop { Restart, YoYo };
inline constexpr int forever = -1;

class Tween {
public:
    Tween() = default;
    /// Hands a new tween to the stage.
    explicit Tween(std::shared_ptr<TweenState> newState);

    // Set these before the tween starts.

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// There and back are two passes. Any negative count is `forever`.
    Tween SetLoops(int passes, Loop mode = Loop::Restart) const;
    /// Runs in real time, whatever the time scale. Inside a sequence only the sequence's setting counts.
    Tween Unscaled(bool unscaled = true) const;
    /// Jumps to the given value now, and goes from there to the present one.
    Tween From() const;
    /// The given value is added to the one that the tween finds when it starts.
    Tween Relative() const;
    Tween SetId(std::string id) const;
    /// After the delay.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    void Pause() const;
    void Resume() const;
    /// Ends it where it is, with no callback.
    void Kill() const;
    /// Jumps to the end, with all callbacks on the way. An endless tween ends with its current round.
    void Complete() const;

    /// Whether it has completed or was killed, or there is none.
    bool IsDone() const;
    bool IsActive() const { return !IsDone(); }
    /// Active and not paused.
    bool IsPlaying() const;
    /// With its delay and all of its passes.
    float Duration() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenState> state;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence from then on: it is played,
/// paused and killed only with it. Each takes its start value when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked& owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float atSeconds, Action action) const;

private:
    /// A tween of no length that only calls back.
    Tween Moment(Action action) const;
};

}  // namespace Platform
