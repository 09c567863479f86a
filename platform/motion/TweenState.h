/// What stands behind a `Tween`: its time line, and what it does along it.
#pragma once

#include "platform/base/Curve.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"

#include <functional>
#include <vector>

namespace Platform {

class TweenState {
public:
    TweenState(Life owner, float seconds) : owner(std::move(owner)), length(std::max(0.0f, seconds)) {}
    virtual ~TweenState() = default;

    bool HasEnded() const { return ended || !owner.IsAlive() || (sequence && sequence->HasEnded()); }
    /// Infinite for an endless tween.
    double Duration() const;

    /// Moves to a time since the start of the delay. Only moving forwards calls back.
    void GoTo(double time);
    /// Without callbacks, also none of the tweens inside a sequence calls back.
    void Complete(bool callBack = true);

    // Each throws for a tween that has no such form.
    virtual void MakeFrom();
    virtual void MakeRelative();

    Life owner;
    std::string id;
    /// Of one pass.
    double length;
    double delay = 0;
    double position = 0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    Curve curve;
    Action onStart, onUpdate, onComplete;
    const TweenState* sequence = nullptr;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;

protected:
    /// Takes the start value.
    virtual void Begin() {}
    /// Shows a time within one pass. A negative time is before the pass.
    virtual void Show(double time) = 0;

    /// The eased share of the way at a time within one pass.
    float ProgressAt(double time) const;

private:
    bool IsOnTheWayBack(int64_t index) const { return loop == Loop::YoYo && index % 2 == 1; }
    void MoveToPass(int64_t target);
    void Notify(const Action& action) const;

    int64_t pass = 0;
    bool begun = false;
    bool atEnd = false;
    /// While a completion without callbacks runs.
    static inline bool quiet = false;
};

/// Calls a function with the eased progress, which it has made at its start.
class FunctionTween final : public TweenState {
public:
    using Step = std::function<void(float progress)>;

    FunctionTween(const Tracked& owner, float seconds, std::function<Step()> makeStep)
        : TweenState(owner.Lifetime(), seconds), makeStep(std::move(makeStep)) {}

private:
    void Begin() override { step = makeStep(); }
    void Show(double time) override { step(ProgressAt(time)); }

    std::function<Step()> makeStep;
    Step step;
};

/// Moves up to four numbers in a straight line.
class ValueTween final : public TweenState {
public:
    ValueTween(const Tracked& owner, float seconds, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end)
        : TweenState(owner.Lifetime(), seconds), get(std::move(get)), set(std::move(set)), end(end) {}

    void MakeFrom() override;
    void MakeRelative() override;

private:
    void Begin() override;
    void Show(double time) override;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 start{};
    Vec4 end;
    bool from = false;
    bool relative = false;
};

class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(Life owner) : TweenState(std::move(owner), 0) {}
    ~SequenceTween() override;

    void Insert(double time, std::shared_ptr<TweenState> tween);

    double lastAppendedAt = 0;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    void Show(double time) override;

    /// By start time.
    std::vector<Entry> entries;
    double shown = -1;
};

}  // namespace Platform
