/// The quads that particles are drawn as, in the world and in a canvas alike.
#pragma once

#include "platform/base/Math.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Platform {

/// Bottom left, top left, top right and bottom right of a square of side `size` about `center`, in the plane of
/// `right` and `up`, turned by `degrees` the way a clock's hands do not.
inline std::array<Vec3, 4> QuadCorners(Vec3 center, Vec3 right, Vec3 up, float size, float degrees) {
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    const float half = size * 0.5f;
    const Vec3 across = (right * std::cos(radians) + up * std::sin(radians)) * half;
    const Vec3 along = (up * std::cos(radians) - right * std::sin(radians)) * half;
    return {center - across - along, center - across + along, center + across + along, center + across - along};
}

/// The uv of those corners.
inline std::array<Vec2, 4> QuadUvs(const Rect& uv) {
    const Vec2 min = uv.position, max = uv.position + uv.size;
    return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

}  // namespace Platform
