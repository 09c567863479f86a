#include "platform/base/Curve.h"

#include "platform/base/Codec.h"

#include <algorithm>

namespace Platform {
namespace {

float SlopeBetween(const Keyframe& from, const Keyframe& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on either side never overshoots; a peak or a trough is level.
float SmoothSlope(std::span<const Keyframe> keys, size_t index) {
    const Keyframe& key = keys[index];
    const Keyframe& previous = keys[index == 0 ? 0 : index - 1];
    const Keyframe& next = keys[std::min(index + 1, keys.size() - 1)];
    const float before = SlopeBetween(previous, key);
    const float after = SlopeBetween(key, next);
    if (previous.time == key.time || next.time == key.time)
        return before + after;  // the line comes from one side only
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Curve NamedCurve(const Value& name) {
    constexpr struct {
        std::string_view name;
        float startSlope, endSlope;
    } shapes[] = {
        {"linear", 1, 1},
        {"easeIn", 0, 2},
        {"easeOut", 2, 0},
        {"easeInOut", 0, 0},
    };
    for (const auto& shape : shapes)
        if (shape.name == name.AsText())
            return Curve({{0, 0, shape.startSlope, shape.startSlope}, {1, 1, shape.endSlope, shape.endSlope}});
    name.Fail(fmt::format("'{}' is not the name of a curve", name.AsText()));
}

Keyframe ReadKey(const Value& source) {
    const auto numbers = FromValue<std::vector<float>>(source);
    if (numbers.size() < 2 || numbers.size() > 4)
        source.Fail("a key is a time, a value, and up to two slopes");
    if (numbers.size() == 2)
        return {.time = numbers[0], .value = numbers[1]};
    return {.time = numbers[0], .value = numbers[1], .inSlope = numbers[2], .outSlope = numbers.back()};
}

Curve ReadKeys(std::span<const Value> items) {
    std::vector<Keyframe> keys;
    for (const Value& item : items) {
        const Keyframe key = ReadKey(item);
        if (!keys.empty() && key.time < keys.back().time)
            item.Fail("keys must be in the order of time");
        keys.push_back(key);
    }
    for (size_t i = 0; i < keys.size(); ++i)
        if (items[i].AsList().size() == 2)
            keys[i].inSlope = keys[i].outSlope = SmoothSlope(keys, i);
    return Curve(std::move(keys));
}

}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return Curve({Keyframe{.value = value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = next->value - from.value;
    // The straight line, plus what the two slopes bend it by.
    const float bend = (from.outSlope * span - rise) * (1 - t) - (next->inSlope * span - rise) * t;
    return from.value + rise * t + bend * t * (1 - t);
}

void Codec<Curve>::Read(Curve& target, const Value& source, ReadContext& context) {
    if (source.IsNumber())
        target = Curve::Constant(FromValue<float>(source));
    else
        target = source.IsText() ? NamedCurve(source) : ReadKeys(ItemsOf(source, context));
}

Value Codec<Curve>::Write(const Curve& source) {
    Value::List keys;
    for (const Keyframe& key : source.Keys())
        keys.push_back(ToValue(std::array{key.time, key.value, key.inSlope, key.outSlope}));
    return keys;
}

}  // namespace Platform
