/// The primitives that models are made of. Each is closed, stands on y = 0 and is centred on the y axis.
#pragma once

#include "platform/base/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Tools {

using namespace Platform;

struct Face {
    /// In the order that makes `Normal` point outwards.
    std::array<Vec3, 3> corners{};
    Color color;

    /// Twice as long as the face is large.
    Vec3 Normal() const { return glm::cross(corners[1] - corners[0], corners[2] - corners[0]); }
};

using Solid = std::vector<Face>;

/// `top` is the width and length of the top, which is moved by `shift`; `bevel` cuts the upright and the upper edges.
Solid Box(Vec3 size, Vec2 top, Vec2 shift, float bevel);
/// The top of a box alone, at the height of its base: what lies on something a hair below it needs no sides.
Solid Plate(Vec2 size);
/// Turns a profile of (radius, height) points around the y axis.
Solid Lathe(std::span<const Vec2> profile, int sides);
/// Raises an outline of (x, z) points, which may be concave but must not cross itself. `top` scales its upper end.
Solid Extrusion(std::span<const Vec2> outline, float height, Vec2 top);
/// A body along z, through rounded sections of (z, width, bottom, top). It is placed by those numbers alone.
Solid Loft(std::span<const Vec4> sections, int sides);

/// Faces stay turned outwards, also when the matrix mirrors.
void Transform(Solid& solid, const Mat4& matrix);

}  // namespace Tools
