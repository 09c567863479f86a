/// How field lists spell the types of Math.h.
#pragma once

#include "platform/base/Codec.h"
#include "platform/base/Math.h"

namespace Platform {

/// `[x, y, z]`, or one number for all components.
template <glm::length_t count, class T>
struct Codec<glm::vec<count, T>> {
    static void Read(glm::vec<count, T>& target, const Value& source, ReadContext& context);
    static Value Write(const glm::vec<count, T>& source);
};

/// Euler angles in degrees.
template <>
struct Codec<Quat> {
    static void Read(Quat& target, const Value& source, ReadContext& context);
    static Value Write(const Quat& source);
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(Rect& target, const Value& source, ReadContext& context);
    static Value Write(const Rect& source);
};

/// "#RRGGBB", "#RRGGBBAA", `[r, g, b]` or `[r, g, b, a]`.
template <>
struct Codec<Color> {
    static void Read(Color& target, const Value& source, ReadContext& context);
    static Value Write(const Color& source);
};

}  // namespace Platform
