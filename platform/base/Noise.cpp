/*
 * Computes gradient noise: a hash gives each whole-numbered grid corner one of eight directions,
 * and the four corners around a point are blended by its place in the cell. There is no table or
 * seed, so the result depends on the coordinates alone.
 */
#include "platform/base/Noise.h"

#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {
namespace {

constexpr float diagonal = std::numbers::sqrt2_v<float> / 2;

Vec2 GradientAt(uint32_t column, uint32_t row) {
    static constexpr Vec2 directions[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                          {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    // The products wrap around as unsigned numbers do; the top three bits of the result pick one
    // of the eight directions.
    uint32_t hash = column * 0x9E3779B1 ^ (row + 0x7F4A7C15) * 0x85EBCA6B;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    hash = (hash ^ hash >> 12) * 0x297A2D39;
    return directions[hash >> 29];
}

// Its slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const Vec2 cell(std::floor(x), std::floor(y));
    const Vec2 within = Vec2(x, y) - cell;
    // Negative cells wrap: -1 becomes 0xFFFFFFFF, and adding 1 for its right corner gives 0, the
    // same corner that cell 0 uses.
    const auto column = static_cast<uint32_t>(Truncate<int64_t>(cell.x));
    const auto row = static_cast<uint32_t>(Truncate<int64_t>(cell.y));

    const auto corner = [&](uint32_t right, uint32_t up) {
        return glm::dot(GradientAt(column + right, row + up), within - Vec2(right, up));
    };
    const float across = Fade(within.x);
    const float below = glm::mix(corner(0, 0), corner(1, 0), across);
    const float above = glm::mix(corner(0, 1), corner(1, 1), across);
    // Gradients of length 1 reach at most half the cell's diagonal.
    return std::clamp(0.5f + glm::mix(below, above, Fade(within.y)) * diagonal, 0.0f, 1.0f);
}

}  // namespace Platform
