/*
 * Translates vectors, rotations, rectangles and colours to and from Value. Each codec hands the
 * numbers to FromValue and ToValue as arrays or vectors, so the quaternion, rectangle and colour
 * codecs build on the vector ones. What is written can differ in form from what was read: a colour
 * given as text comes back as four numbers.
 */
#include "platform/base/MathCodec.h"

#include <bit>

namespace Platform {

template <glm::length_t count, class T>
void Codec<glm::vec<count, T>>::Read(glm::vec<count, T>& target, const Value& source, ReadContext&) {
    if (source.IsNumber())
        target = glm::vec<count, T>(FromValue<T>(source));
    else
        target = std::bit_cast<glm::vec<count, T>>(FromValue<std::array<T, count>>(source));
}

template <glm::length_t count, class T>
Value Codec<glm::vec<count, T>>::Write(const glm::vec<count, T>& source) {
    return ToValue(std::bit_cast<std::array<T, count>>(source));
}

// The templates are defined in this file, so another vector type needs its own line here or its
// users will not link.
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Int2>;
template struct Codec<Int3>;

void Codec<Quat>::Read(Quat& target, const Value& source, ReadContext&) {
    target = FromEuler(FromValue<Vec3>(source));
}

Value Codec<Quat>::Write(const Quat& source) {
    // The angles come back wrapped, so a rotation read with a yaw of -90 is written with 270.
    return ToValue(ToEuler(source));
}

void Codec<Rect>::Read(Rect& target, const Value& source, ReadContext&) {
    const auto [x, y, width, height] = FromValue<std::array<float, 4>>(source);
    target = {{x, y}, {width, height}};
}

Value Codec<Rect>::Write(const Rect& source) {
    return ToValue(Vec4(source.position, source.size));
}

void Codec<Color>::Read(Color& target, const Value& source, ReadContext&) {
    if (!source.IsText()) {
        // Three channels get an alpha of 1; a list of another length is read as four.
        const bool opaque = source.AsList().size() == 3;
        target = Color::FromVector(opaque ? Vec4(FromValue<Vec3>(source), 1) : FromValue<Vec4>(source));
    } else if (const std::optional<Color> color = Color::Parse(source.AsText())) {
        target = *color;
    } else {
        source.Fail(fmt::format("'{}' is not a colour", source.AsText()));
    }
}

Value Codec<Color>::Write(const Color& source) {
    return ToValue(source.ToVector());
}

}  // namespace Platform
