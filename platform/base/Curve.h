/// A value over time, as a cubic through keyframes. Content spells one as:
///
///     0.5                                   a constant
///     linear, easeIn, easeOut, easeInOut    from (0, 0) to (1, 1)
///     [[0, 0], [0.7, 1.1], [1, 1, 0]]       keys in the order of time
///
/// A key is `[time, value]`, `[time, value, slope]` or `[time, value, inSlope, outSlope]`. One without a slope gets
/// that of a smooth line that does not overshoot its neighbours. Two keys at one time make a jump.
#pragma once

#include <span>
#include <vector>

namespace Platform {

class ReadContext;
class Value;
template <class T>
struct Codec;

struct Keyframe {
    float time = 0;
    float value = 0;
    /// In value per unit of time, as the curve arrives and as it leaves.
    float inSlope = 0;
    float outSlope = 0;

    bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    /// Without keys it is 0 everywhere.
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// Before the first key and after the last, the value of that key.
    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    /// The time of the last key.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& target, const Value& source, ReadContext& context);
    static Value Write(const Curve& source);
};

}  // namespace Platform
