/*
 * Does the arithmetic that is not inline in the header. The `double` form of `Round` is the base
 * of the other rounding functions, so a change in its steps shifts them all. `LerpAngle` and
 * `PingPong` rest on `Repeat` in the same way.
 */
#include "engine/base/CMath.h"

#include "platform/base/Noise.h"

#include <cmath>

namespace OrvelEngine {
namespace {

// Exponents from 0 to 18 fit the 64-bit integer. A negative one would give 0, by which `Round`
// divides.
double PowerOfTen(int exponent) {
    return static_cast<double>(Truncate<int64_t>(std::pow(10.0, exponent)));
}

}  // namespace

double CMath::Round(double value, int decimals) {
    const double scale = PowerOfTen(decimals);
    // Scaling one place too far and back is not the same as scaling once: it decides the cases near a boundary.
    const int64_t kept = Truncate<int64_t>(10 * scale * value / 10.0);
    // 2.75 to one decimal keeps 27, finds the digit 5 and gives 2.8. The remainder of a negative
    // value is never above 4, so nothing is added there.
    const int64_t nextDigit = Truncate<int64_t>(value * PowerOfTen(decimals + 1)) % 10;
    return (static_cast<double>(kept) + (nextDigit > 4 ? 1 : 0)) / scale;
}

float CMath::Round(float value, int decimals) {
    return static_cast<float>(Round(double{value}, decimals));
}

Vec2 CMath::Round(Vec2 value, int decimals) {
    return {Round(value.x, decimals), Round(value.y, decimals)};
}

int CMath::RoundToInt(float value) {
    return Truncate(Round(value, 0));
}

int CMath::RoundToInt(double value) {
    return Truncate(Round(value, 0));
}

int64_t CMath::RoundToLong(double value) {
    return Truncate<int64_t>(Round(value, 0));
}

// -2.5 gives -3 here, but -2 from `RoundToInt`.
int CMath::FloorToInt(double value) {
    return Truncate(std::floor(value));
}

int CMath::CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

float CMath::Floor(float value) {
    return std::floor(value);
}

float CMath::Ceil(float value) {
    return std::ceil(value);
}

float CMath::Sqrt(float value) {
    return std::sqrt(value);
}

float CMath::Pow(float value, float exponent) {
    return static_cast<float>(std::pow(double{value}, double{exponent}));
}

float CMath::Log10(float value) {
    return static_cast<float>(std::log10(double{value}));
}

float CMath::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

float CMath::Cos(float radians) {
    return static_cast<float>(std::cos(double{radians}));
}

float CMath::Abs(float value) {
    return std::abs(value);
}

double CMath::Abs(double value) {
    return std::abs(value);
}

int CMath::Abs(int value) {
    // Widened first, for `std::abs` of the lowest `int` would overflow. The cast turns 2147483648
    // back into -2147483648.
    return static_cast<int>(Abs(int64_t{value}));
}

int64_t CMath::Abs(int64_t value) {
    return value == INT64_MIN ? value : std::abs(value);
}

float CMath::MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    // Returning `target` itself makes the value land exactly: from 3 to 10 by 2 it goes 5, 7, 9,
    // 10.
    return Abs(gap) <= maxDelta ? target : current + maxDelta * Sign(gap);
}

float CMath::InverseLerp(float a, float b, float value) {
    // The test prevents a division by zero. The ends may be reversed: from 10 to 0, 7.5 gives
    // 0.25.
    return Approx(a, b, 0.00001f) ? 0 : Clamp01((value - a) / (b - a));
}

float CMath::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference of -340 wraps to 20, so the full turn ends at 370.
    const float turn = Repeat(b - a, 360);
    return a + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

float CMath::Repeat(float t, float length) {
    // Flooring wraps negative values upwards, so -90 with length 360 gives 270. The clamp catches
    // rounding errors at the ends.
    return Clamp(t - Floor(t / length) * length, 0, length);
}

float CMath::PingPong(float t, float length) {
    // With length 3, 4 gives 2.
    return length - Abs(Repeat(t, 2 * length) - length);
}

float CMath::PerlinNoise(float x, float y) {
    return Platform::PerlinNoise(x, y);
}

float CMath::GammaToLinearSpace(float value) {
    // Negative values take the straight piece, so `Pow` never gets a negative base.
    return value <= 0.04045f ? value / 12.92f : Pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace OrvelEngine
