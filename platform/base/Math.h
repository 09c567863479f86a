/// Vectors, rotations, rectangles and colours. Y is up, z is forward, and the ground is the x-z plane.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Platform {

// These have no default value of their own: always write an initialiser, as in `Vec3 offset{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat noRotation{1, 0, 0, 0};

/// Roll about z, then pitch about x, then yaw about y, in degrees. A yaw of 90 turns +z into +x.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward` and keeps +y as near to `up` as it can. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Drops the fraction. Unlike a cast it is defined for every value: NaN gives 0, and what is too large gives the limit.
template <class Integer = int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

struct Rect {
    /// The corner with the least x and y.
    Vec2 position{};
    Vec2 size{};

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min, max - min}; }

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. A new one is empty and grows around what it is given.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point && !IsEmpty(); }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// In sRGB, each channel from 0 to 1, not multiplied by alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear;

    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVector(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Vec4 ToVector() const { return {r, g, b, a}; }
    /// Four bytes, red in the lowest.
    uint32_t Packed() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

/// Goes beyond the two ends when `t` is outside [0, 1].
inline Color Mix(Color from, Color to, float t) {
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), t));
}

}  // namespace Platform
