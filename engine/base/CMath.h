/// Rounding, clamping and interpolation. Prices, times and rewards are rounded with these on the client and on the
/// server, so the results must not change by a bit.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Math.h"

#include <cstdint>

namespace OrvelEngine::CMath {

/// A positive value is rounded half up on the first digit that is dropped. A negative one is cut towards zero, so -2.7
/// gives -2. `decimals` is not negative.
double Round(double value, int decimals);
float Round(float value, int decimals);
Vec2 Round(Vec2 value, int decimals);

// Conversions to a whole number give 0 for NaN, and the limit for what is too large.
int RoundToInt(float value);
int RoundToInt(double value);
int64_t RoundToLong(double value);
int FloorToInt(double value);
int CeilToInt(double value);

float Floor(float value);
float Ceil(float value);
float Sqrt(float value);

// These are computed in double precision.
float Pow(float value, float exponent);
float Log10(float value);
float Atan2(float y, float x);
float Cos(float radians);

float Abs(float value);
double Abs(double value);
/// The most negative number comes back unchanged.
int Abs(int value);
int64_t Abs(int64_t value);

/// 1 for zero too.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// `a` when either is NaN.
template <class Number>
constexpr Number Min(Number a, Number b) {
    return a >= b ? b : a;
}

/// `a` when either is NaN.
template <class Number>
constexpr Number Max(Number a, Number b) {
    return a <= b ? b : a;
}

/// The bounds may cross; `min` is tested first.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    if (value <= min)
        return min;
    return value >= max ? max : value;
}

template <std::floating_point Real>
constexpr Real Clamp01(Real value) {
    return Clamp(value, 0, 1);
}

constexpr bool Approx(float x, float y, float eps) {
    return -eps <= x - y && x - y <= eps;
}

constexpr bool Approx0(float x) {
    return -0.000001f < x && x < 0.000001f;
}

constexpr bool Approx0(double x) {
    return -0.00000001 < x && x < 0.00000001;
}

constexpr bool Approx1(float x) {
    return 0.999999f < x && x < 1.000001f;
}

float MoveTowards(float current, float target, float maxDelta);

/// Stays between the two ends.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// From 0 to 1; 0 when the two ends all but meet.
float InverseLerp(float a, float b, float value);
/// In degrees, the shorter way round. The result is not wrapped.
float LerpAngle(float a, float b, float t);
/// `t` wrapped into [0, length].
float Repeat(float t, float length);
/// Goes from 0 to `length` and back as `t` grows.
float PingPong(float t, float length);

float PerlinNoise(float x, float y);
/// One channel of an sRGB colour as linear light.
float GammaToLinearSpace(float value);

}  // namespace OrvelEngine::CMath
