/*
 * Draws pseudo-random numbers by stepping a per-thread counter and mixing its bits. The counter is
 * the whole state, so saving, restoring and seeding only copy it, and the shape functions build on
 * the float draws.
 */
#include "platform/base/VisualRandom.h"

#include "platform/base/Clock.h"

#include <cmath>
#include <numbers>

namespace Platform::VisualRandom {
namespace {

thread_local uint64_t counter = Clock::UtcNow().time_since_epoch().count();

/// SplitMix64, which gives unrelated sequences for neighbouring seeds.
uint32_t NextBits() {
    uint64_t bits = counter += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return (bits ^ bits >> 31) >> 32;
}

Vec2 OnUnitCircle() {
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

State Save() {
    return State{counter};
}

void Restore(State state) {
    counter = static_cast<uint64_t>(state);
}

void Seed(int64_t seed) {
    counter = seed;
}

float Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // give 1.
    return static_cast<float>(NextBits() >> 8) * 0x1p-24f;
}

int Range(int min, int max) {
    // In 64 bits, since `max - min` can overflow an int. A span of 6 with bits 0x80000000 gives 3.
    const int64_t span = int64_t{max} - min;
    const auto steps = static_cast<int64_t>(static_cast<uint64_t>(std::abs(span)) * NextBits() >> 32);
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vec2 InsideUnitCircle() {
    // The square root evens out the area: a quarter of the points have a radius below 0.5.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vec3 InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vec3 OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

}  // namespace Platform::VisualRandom
