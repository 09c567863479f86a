/*
 * Draws the random numbers, directions and colours that particles are born with, mixes colours
 * along a life, and reads and writes these values as content. The draws take their numbers from
 * Value, which moves on the one state of the generator passed in, so a seed repeats its results
 * only while the same draws are made in the same order. Gradient sorts its keys once when built,
 * and Evaluate depends on that order.
 */
#include "platform/particles/ParticleValues.h"

#include "platform/base/Codec.h"
#include "platform/base/MathCodec.h"

#include <algorithm>
#include <numbers>

namespace Platform {

float ParticleRandom::Value() {
    // splitmix64: every seed, 0 included, gives a sequence of its own.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The shift leaves 24 bits, as many as a float holds exactly, so the greatest result is
    // 16777215/16777216 and 1 never comes up.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

Vec2 ParticleRandom::InsideUnitCircle() {
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    // The root spreads points evenly over the area: half the radius encloses a quarter of the
    // disc, and a draw of 0.25 gives 0.5.
    const float distance = std::sqrt(Value());
    return Vec2(std::cos(angle), std::sin(angle)) * distance;
}

Vec3 ParticleRandom::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives even directions,
    // where an even polar angle would crowd the poles.
    const float z = Range(-1, 1);
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    return {across * std::cos(angle), across * std::sin(angle), z};
}

Vec3 ParticleRandom::InsideUnitSphere() {
    // Half the radius holds an eighth of the volume, so a draw of 0.125 has to give 0.5.
    return OnUnitSphere() * std::cbrt(Value());
}

Color RandomColor::Draw(ParticleRandom& random) const {
    // With three colours a draw of 0.5 gives 1.5, hence index 1; the bound keeps the index in the
    // list whatever the rounding.
    if (!oneOf.empty())
        return oneOf[std::min(oneOf.size() - 1,
                              static_cast<size_t>(random.Value() * static_cast<float>(oneOf.size())))];
    // A constant takes no number from the sequence, so turning it into a pair shifts every later
    // draw of the same generator.
    return min == max ? min : Mix(min, max, random.Value());
}

Gradient::Gradient(std::vector<ColorKey> keys) : keys(std::move(keys)) {
    // Stable, so two keys at one time keep their given order and make a hard step: Evaluate at
    // that very time gives the later one.
    std::ranges::stable_sort(this->keys, {}, &ColorKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::white;
    // The first key strictly later than the time, so the division below is never by zero. Between
    // keys at 0 and 0.8, a time of 0.2 mixes by 0.25.
    const auto after = std::ranges::upper_bound(keys, time, {}, &ColorKey::time);
    if (after == keys.begin())
        return keys.front().color;
    if (after == keys.end())
        return keys.back().color;
    const ColorKey& from = *(after - 1);
    return Mix(from.color, after->color, (time - from.time) / (after->time - from.time));
}

void Codec<RandomRange>::Read(RandomRange& target, const Value& source, ReadContext& context) {
    if (source.IsNumber()) {
        target = RandomRange::Constant(FromValue<float>(source));
        return;
    }
    std::array<float, 2> pair{};
    ReadValue(pair, source, context);
    target = {pair[0], pair[1]};
}

Value Codec<RandomRange>::Write(const RandomRange& source) {
    if (source.min == source.max)
        return ToValue(source.min);
    return Value::List{ToValue(source.min), ToValue(source.max)};
}

void Codec<RandomColor>::Read(RandomColor& target, const Value& source, ReadContext& context) {
    // Clears an earlier oneOf, which Draw would otherwise prefer to the colours read here.
    target = {};
    // A list of three or four numbers is one colour; a list of two is a pair.
    if (source.IsMap()) {
        if (source.AsMap().size() != 1)
            source.Fail("a choice of colours is {oneOf: [...]}");
        ReadValue(target.oneOf, source.At("oneOf"), context);
    } else if (source.IsList() && source.AsList().size() == 2) {
        ReadValue(target.min, source.AsList()[0], context);
        ReadValue(target.max, source.AsList()[1], context);
    } else {
        ReadValue(target.min, source, context);
        target.max = target.min;
    }
}

Value Codec<RandomColor>::Write(const RandomColor& source) {
    if (!source.oneOf.empty()) {
        Value written;
        written["oneOf"] = ToValue(source.oneOf);
        return written;
    }
    if (source.min == source.max)
        return ToValue(source.min);
    return Value::List{ToValue(source.min), ToValue(source.max)};
}

void Codec<Gradient>::Read(Gradient& target, const Value& source, ReadContext& context) {
    std::vector<ColorKey> keys;
    if (source.IsText()) {
        // A single key holds for every time, before it and after it.
        keys.push_back({0, FromValue<Color>(source)});
    } else {
        for (const Value& item : ItemsOf(source, context)) {
            if (!item.IsList() || item.AsList().size() != 2)
                item.Fail("a colour key is [time, colour]");
            ColorKey& key = keys.emplace_back();
            ReadValue(key.time, item.AsList()[0], context);
            ReadValue(key.color, item.AsList()[1], context);
        }
    }
    target = Gradient(std::move(keys));
}

Value Codec<Gradient>::Write(const Gradient& source) {
    Value::List keys;
    for (const ColorKey& key : source.Keys())
        keys.push_back(Value::List{ToValue(key.time), ToValue(key.color)});
    return keys;
}

}  // namespace Platform
