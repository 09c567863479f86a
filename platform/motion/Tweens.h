/// Makes tweens (Tween.h), and finds running ones by their owner or id. The node is the owner of a tween of its pose.
#pragma once

#include "platform/base/Math.h"
#include "platform/motion/Tween.h"

#include <functional>
#include <string_view>

namespace Platform {

class Node;

/// A value of up to four numbers as a vector, and back.
template <class T>
Vec4 ToChannels(const T& value) {
    if constexpr (std::same_as<T, Color>)
        return value.ToVector();
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else if constexpr (std::same_as<T, Vec3>)
        return {value, 0};
    else
        return Vec4(value);
}

template <class T>
T FromChannels(Vec4 channels) {
    if constexpr (std::same_as<T, Color>)
        return Color::FromVector(channels);
    else if constexpr (std::same_as<T, bool>)
        return channels.x >= 0.5f;
    else if constexpr (std::integral<T>)
        return Truncate<T>(std::round(channels.x));
    else if constexpr (std::floating_point<T>)
        return channels.x;
    else
        return T(channels);
}

/// A kick that swings back to where it began.
struct Punch {
    /// Swings a second. There is always at least one, out and back.
    int vibrato = 10;
    /// How far it swings through to the other side, from 0 to 1.
    float elasticity = 1;
};

/// A trembling that ends where it began.
struct Shake {
    /// Jolts a second.
    int vibrato = 10;
    /// By how many degrees a jolt may miss the direction opposite to the last.
    float randomness = 90;
    bool fadeOut = true;
};

namespace Tweens {

Tween OfChannels(const Tracked& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                 float seconds);

/// Of a float, an int, a vector or a colour: from what `get()` gives when the tween starts.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Tracked& owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return OfChannels(
        owner, [get] { return ToChannels<T>(get()); }, [set](Vec4 value) { set(FromChannels<T>(value)); },
        ToChannels(end), seconds);
}

/// Of a property of the owner: `Tweens::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.2f)`.
template <class Owner, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Owner&>>>
Tween Of(Owner& owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return To(
        owner, [&owner, get] { return std::invoke(get, owner); },
        [&owner, set](T value) { std::invoke(set, owner, value); }, end, seconds);
}

/// Calls `step` with the eased progress, from 0 to 1.
Tween Run(const Tracked& owner, float seconds, std::function<void(float progress)> step);
/// Only waits, and completes.
Tween Wait(const Tracked& owner, float seconds);

Tween Move(Node& node, Vec3 worldPosition, float seconds);
Tween MoveLocal(Node& node, Vec3 position, float seconds);
/// Leaves the other two axes to whoever else moves them. `axis` is 0 for x, 1 for y and 2 for z.
Tween MoveLocalAxis(Node& node, int axis, float position, float seconds);
Tween Scale(Node& node, Vec3 scale, float seconds);
/// By the shortest way.
Tween Rotate(Node& node, Quat worldRotation, float seconds);
Tween RotateLocal(Node& node, Quat rotation, float seconds);
/// About the node's own axes, by any number of degrees.
Tween RotateBy(Node& node, Vec3 degrees, float seconds);
/// To a point of the world, in arcs of the given height.
Tween Jump(Node& node, Vec3 worldPosition, float height, int jumps, float seconds);

// Each of these moves a vector away from the value that `get()` gives at the start, and back to it.
Tween PunchValue(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                 float seconds, Punch punch = {});
Tween ShakeValue(const Tracked& owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 strength,
                 float seconds, Shake shake = {});
Tween PunchPosition(Node& node, Vec3 strength, float seconds, Punch punch = {});
Tween PunchScale(Node& node, Vec3 strength, float seconds, Punch punch = {});
Tween ShakePosition(Node& node, Vec3 strength, float seconds, Shake shake = {});

// These see a sequence, but not the tweens inside it.
void Kill(const Tracked& owner);
void Kill(std::string_view id);
void KillAll();
/// Every tween of the owner jumps to its end; without `callBack`, none of them calls back on the way.
void Complete(const Tracked& owner, bool callBack = true);
void Complete(std::string_view id);
bool IsTweening(const Tracked& owner);
bool IsTweening(std::string_view id);

/// Makes room for this many at once.
void Reserve(int count);

}  // namespace Tweens
}  // namespace Platform
