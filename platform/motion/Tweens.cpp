/*
 * Builds tweens and looks up running ones. A property tween goes through `OfChannels`, while
 * rotations, jumps, punches and shakes give `Starting` a function that reads the start value and
 * returns the step to call with the progress. Punches and shakes share `Around`, which returns the
 * value to its start. The calls that kill, complete or ask all visit the current stage's
 * `TweenPlayer` through `ForEach` and pick tweens with `Matches`, by owner or by id.
 */
#include "platform/motion/Tweens.h"

#include "platform/base/VisualRandom.h"
#include "platform/motion/TweenPlayer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <numbers>

namespace Platform::Tweens {
namespace {

/// `makeStep` runs when the tween starts, so that the step can hold the values of that moment.
Tween Starting(const Tracked& owner, float seconds, std::function<FunctionTween::Step()> makeStep) {
    return Tween(std::make_shared<FunctionTween>(owner, seconds, std::move(makeStep)));
}

/// Adds `offset(progress)` to the start value, and ends exactly on that value.
template <class Offset>
Tween Around(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, float seconds,
             Offset offset) {
    // Two lambdas, one inside the other: the outer calls `get()` when the tween starts, and the
    // inner keeps that result as `start` for every step.
    const auto makeStep = [=] {
        return [=, start = get()](float progress) {
            set(progress > 0 && progress < 1 ? start + offset(progress) : start);
        };
    };
    // Linear, because the offset shapes its own timing and another ease on top would warp it.
    return Starting(owner, seconds, makeStep).SetEase(Ease::Linear);
}

// Each swing is half a sine wave, and the wave shrinks by 1 / `swings` after each. With 4 swings,
// progress 0.375 gives phase 1.5, a sine of -1 and a factor of 0.75, so -0.75; an elasticity of
// 0.5 makes that -0.375. A single swing has no later ones to fade into, so it slows down by its
// ease instead.
float SwingAt(float progress, float swings, float elasticity) {
    const float phase = Eased(swings == 1 ? Ease::OutSine : Ease::Linear, progress) * swings;
    const float wave = std::sin(phase * std::numbers::pi_v<float>) * (1 - std::floor(phase) / swings);
    return wave < 0 ? wave * elasticity : wave;
}

/// The points that a shake passes through, from no offset to no offset.
std::vector<Vec3> Jolts(Vec3 strength, float seconds, Shake shake) {
    // A vibrato of 10 over 0.5 seconds gives 5 steps and so 6 points, of which the first and last
    // stay zero. The lower bound of 2 leaves at least one point between them that moves.
    const int count = std::clamp(Truncate(static_cast<float>(shake.vibrato) * seconds), 2, 1000);
    std::vector<Vec3> jolts(count + 1, Vec3(0));
    float heading = VisualRandom::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // Half a turn from the last heading, give or take the randomness, so that the jolts go
        // from side to side.
        heading += 180 + VisualRandom::Range(-shake.randomness, shake.randomness);
        const Vec3 direction =
            FromEuler({0, VisualRandom::Range(-shake.randomness, shake.randomness), heading}) * Vec3(1, 0, 0);
        // The first jolt has full strength. With 5 steps the four jolts are scaled by 1, 0.8, 0.6
        // and 0.4.
        jolts[i] =
            direction * strength * (shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1);
    }
    return jolts;
}

bool Matches(const TweenState& tween, const Tracked& owner) {
    return tween.owner.Identity() == owner.Lifetime().Identity();
}

// An empty id matches nothing, so a call with one leaves the tweens that have no id alone.
bool Matches(const TweenState& tween, std::string_view id) {
    return !id.empty() && tween.id == id;
}

/// Looking makes no player, for this is also called while the stage is being torn down.
template <class Visitor>
void ForEach(Visitor visit) {
    // Without a player there is nothing to visit: killing and completing do nothing, and
    // `IsTweening` answers false.
    if (TweenPlayer* player = Stage::Current().Find<TweenPlayer>())
        player->ForEach(visit);
}

template <class Key>
void KillMatching(const Key& key) {
    ForEach([&](TweenState& tween) { tween.ended = Matches(tween, key); });
}

template <class Key>
void CompleteMatching(const Key& key, bool callBack = true) {
    ForEach([&](TweenState& tween) {
        if (Matches(tween, key))
            tween.Complete(callBack);
    });
}

template <class Key>
bool AnyMatching(const Key& key) {
    bool found = false;
    ForEach([&](const TweenState& tween) { found |= Matches(tween, key); });
    return found;
}

}  // namespace

Tween OfChannels(const Tracked& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                 float seconds) {
    return Tween(std::make_shared<ValueTween>(owner, seconds, std::move(get), std::move(set), end));
}

Tween Run(const Tracked& owner, float seconds, std::function<void(float)> step) {
    // There is no start value to read, so the outer function just hands out the caller's step.
    return Starting(owner, seconds, [step = std::move(step)] { return step; });
}

Tween Wait(const Tracked& owner, float seconds) {
    return Sequence(owner).AppendInterval(seconds);
}

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
    return Of(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveLocal(Node& node, Vec3 position, float seconds) {
    return Of(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween MoveLocalAxis(Node& node, int axis, float position, float seconds) {
    // Reads the position afresh at each step and replaces one component. A whole vector kept from
    // the start would undo what a tween of another axis has done meanwhile. `axis` indexes the
    // vector directly, so it must be 0, 1 or 2.
    const auto set = [&node, axis](float value) {
        Vec3 moved = node.LocalPosition();
        moved[axis] = value;
        node.SetLocalPosition(moved);
    };
    return To(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, position, seconds);
}

Tween Scale(Node& node, Vec3 scale, float seconds) {
    return Of(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Rotate(Node& node, Quat worldRotation, float seconds) {
    // A rotation does not go through `Of`, which works on separate channels: `slerp` turns at an
    // even rate and keeps the quaternion at unit length.
    return Starting(node, seconds, [=, &node] {
        return [=, &node, start = node.Rotation()](float t) { node.SetRotation(glm::slerp(start, worldRotation, t)); };
    });
}

Tween RotateLocal(Node& node, Quat rotation, float seconds) {
    return Starting(node, seconds, [=, &node] {
        return [=, &node, start = node.LocalRotation()](float t) {
            node.SetLocalRotation(glm::slerp(start, rotation, t));
        };
    });
}

Tween RotateBy(Node& node, Vec3 degrees, float seconds) {
    return Starting(node, seconds, [=, &node] {
        return [=, &node, start = node.LocalRotation()](float t) {
            // Scales the angles and not a finished quaternion, so that whole turns count: 720
            // degrees at t = 0.25 is a turn of 180, whereas the quaternion of 720 degrees is no
            // turn at all. Multiplying on the right turns about the node's own axes.
            node.SetLocalRotation(start * FromEuler(degrees * t));
        };
    });
}

Tween Jump(Node& node, Vec3 worldPosition, float height, int jumps, float seconds) {
    const auto makeStep = [=, &node] {
        return [=, &node, start = node.Position()](float t) {
            // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) peaks at 1 halfway.
            // With 2 jumps of height 3, t = 0.125 gives arc 0.25 and a lift of 2.25, and t = 0.25
            // gives the full 3. At t = 1 the fraction is 0, so the node lands on the target.
            const float arc = glm::fract(t * static_cast<float>(std::max(1, jumps)));
            node.SetPosition(glm::mix(start, worldPosition, t) + Vec3(0, 4 * height * arc * (1 - arc), 0));
        };
    };
    return Starting(node, seconds, makeStep).SetEase(Ease::Linear);
}

Tween PunchValue(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                 float seconds, Punch punch) {
    // Whole swings only, so that the last one closes at zero: 10 a second for 0.25 seconds gives
    // 2.
    const float swings = std::max(1.0f, std::floor(static_cast<float>(punch.vibrato) * seconds));
    return Around(owner, std::move(get), std::move(set), seconds,
                  [=](float progress) { return strength * SwingAt(progress, swings, punch.elasticity); });
}

Tween ShakeValue(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                 float seconds, Shake shake) {
    return Around(owner, std::move(get), std::move(set), seconds,
                  [jolts = Jolts(strength, seconds, shake)](float progress) {
                      // The points are drawn when the tween is made, not when it starts. With 6
                      // points, progress 0.5 is place 2.5, halfway between points 2 and 3. The
                      // index stops at the last point but one, so that `index + 1` stays inside
                      // the vector.
                      const float place = progress * static_cast<float>(jolts.size() - 1);
                      const size_t index = std::min(static_cast<size_t>(place), jolts.size() - 2);
                      return glm::mix(jolts[index], jolts[index + 1], place - static_cast<float>(index));
                  });
}

Tween PunchPosition(Node& node, Vec3 strength, float seconds, Punch punch) {
    return PunchValue(node, std::bind_front(&Node::LocalPosition, &node),
                      std::bind_front(&Node::SetLocalPosition, &node), strength, seconds, punch);
}

Tween PunchScale(Node& node, Vec3 strength, float seconds, Punch punch) {
    return PunchValue(node, std::bind_front(&Node::LocalScale, &node), std::bind_front(&Node::SetLocalScale, &node),
                      strength, seconds, punch);
}

Tween ShakePosition(Node& node, Vec3 strength, float seconds, Shake shake) {
    return ShakeValue(node, std::bind_front(&Node::LocalPosition, &node),
                      std::bind_front(&Node::SetLocalPosition, &node), strength, seconds, shake);
}

void Kill(const Tracked& owner) {
    KillMatching(owner);
}

void Kill(std::string_view id) {
    KillMatching(id);
}

void KillAll() {
    ForEach([](TweenState& tween) { tween.ended = true; });
}

void Complete(const Tracked& owner, bool callBack) {
    CompleteMatching(owner, callBack);
}

void Complete(std::string_view id) {
    CompleteMatching(id);
}

bool IsTweening(const Tracked& owner) {
    return AnyMatching(owner);
}

bool IsTweening(std::string_view id) {
    return AnyMatching(id);
}

void Reserve(int count) {
    Stage::Current().Get<TweenPlayer>().Reserve(count);
}

}  // namespace Platform::Tweens
