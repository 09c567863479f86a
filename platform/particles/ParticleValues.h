/// The values that particles and trails are authored with: numbers and colours drawn between two, colours that change
/// along a life, and the random source that draws them.
#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <vector>

namespace Platform {

class ReadContext;
class Value;
template <class T>
struct Codec;

/// A sequence of its own for each particle system, so that a seeded system does the same every time.
class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 0) : state(seed) {}

    /// In [0, 1).
    float Value();
    /// Between the two, whichever is the greater.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

/// Content spells a constant as `2` and a draw between two as `[1, 3]`.
struct RandomRange {
    float min = 0;
    float max = 0;

    static RandomRange Constant(float value) { return {value, value}; }

    float Draw(ParticleRandom& random) const { return min == max ? min : random.Range(min, max); }
    bool operator==(const RandomRange&) const = default;
};

/// Content spells a constant as `"#FFFFFF"`, a mix of two as `["#FFFFFF", "#FFCC00"]`, and one of a few, as for
/// confetti, as `{oneOf: ["#F2A72E", "#3A8DE0", "#4CAF62"]}`.
struct RandomColor {
    Color min = Color::white;
    Color max = Color::white;
    /// When there are any, `min` and `max` do not count.
    std::vector<Color> oneOf;

    static RandomColor Constant(Color color) { return {color, color, {}}; }
    static RandomColor Between(Color min, Color max) { return {min, max, {}}; }

    Color Draw(ParticleRandom& random) const;
    bool operator==(const RandomColor&) const = default;
};

struct ColorKey {
    float time = 0;
    Color color;

    bool operator==(const ColorKey&) const = default;
};

/// A colour over a time from 0 to 1, mixed straight between its keys. Content spells one as `"#FFFFFF"` or as keys,
/// `[[0, "#FFFFFF"], [0.8, "#FFFFFF"], [1, "#FFFFFF00"]]`.
class Gradient {
public:
    /// Without keys it is white everywhere.
    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<ColorKey> keys);

    /// Before the first key and after the last, the colour of that key.
    Color Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    const std::vector<ColorKey>& Keys() const { return keys; }

    bool operator==(const Gradient&) const = default;

private:
    std::vector<ColorKey> keys;
};

template <>
struct Codec<RandomRange> {
    static void Read(RandomRange& target, const Value& source, ReadContext& context);
    static Value Write(const RandomRange& source);
};

template <>
struct Codec<RandomColor> {
    static void Read(RandomColor& target, const Value& source, ReadContext& context);
    static Value Write(const RandomColor& source);
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& target, const Value& source, ReadContext& context);
    static Value Write(const Gradient& source);
};

}  // namespace Platform
