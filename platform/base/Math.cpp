/*
 * Converts between Euler angles, quaternions and matrices, fits boxes around transformed boxes,
 * and parses and packs colours. FromEuler and ToEuler rely on the same order of turns, so neither
 * can change alone. Nothing here keeps state.
 */
#include "platform/base/Math.h"

#include <charconv>
#include <cmath>

namespace Platform {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The z column is (sin yaw * cos pitch, -sin pitch, cos yaw * cos pitch), so `level` is |cos
    // pitch| and the pitch found lies within 90 degrees of level: (120, 0, 0) reads back as (60,
    // 180, 180).
    const double level = std::hypot(m[2].x, m[2].z);
    const double pitch = std::atan2(-m[2].y, level);
    // Looking straight up or down, yaw and roll turn about the same axis; all of the turn counts as yaw.
    const bool upright = level < 1e-5;
    const double yaw = upright ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const double roll = upright ? 0 : std::atan2(m[0].y, m[1].y);

    const auto wrap = [](double radians) {
        const double degrees = glm::degrees(radians);
        // -90 becomes 270, but -0.000001 becomes 0, because adding 360 to it would round to 360 as
        // a float.
        return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::fmax(degrees, 0));
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float tiny = 1e-12f;
    if (glm::dot(forward, forward) < tiny)
        return noRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // `forward` lies along `up`, so their cross product gives no side axis. One is made from world
    // x, or from world z when `forward` is itself near x.
    if (glm::dot(x, x) < tiny)
        x = std::abs(z.x) < 0.9f ? Vec3(1, 0, 0) - z * z.x : Vec3(0, 0, -z.x);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The size of an empty box overflows to minus infinity, which would become NaN below.
    if (IsEmpty())
        return *this;
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute columns add up the farthest reach on each axis: a cube of half size 1 turned 45
    // degrees about y reaches 1.41 along x.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha the colour is opaque: "#FF8000" becomes FF8000FF.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    return FromVector(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f);
}

uint32_t Color::Packed() const {
    const auto byte = [](float channel) { return uint32_t{Truncate<uint8_t>(channel * 255 + 0.5f)}; };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace Platform
