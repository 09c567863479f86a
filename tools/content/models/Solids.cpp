/*
 * Builds closed triangle meshes by stacking rings of points and stretching a surface over them.
 * `Box`, `Lathe`, `Extrusion` and `Loft` differ only in how they lay out their rings; `Skin` joins
 * the rings, caps both ends and turns the result outwards. A ring may shrink to a line or a point,
 * because `AddFace` drops triangles without area. All rings of one solid need the same number of
 * points, running the same way round.
 */
#include "tools/content/models/Solids.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace Tools {
namespace {

using Ring = std::vector<Vec3>;

// Drops slivers and collapsed triangles, such as those at the tip of a cone, so that later code
// can normalise the normal.
void AddFace(Solid& solid, Vec3 a, Vec3 b, Vec3 c) {
    const Face face{.corners = {a, b, c}};
    if (glm::length(face.Normal()) > 1e-7f)
        solid.push_back(face);
}

void TurnInsideOut(Solid& solid) {
    for (Face& face : solid)
        std::swap(face.corners[1], face.corners[2]);
}

/// Fills a flat ring by cutting off one corner after another.
void AddCap(Solid& solid, Ring ring) {
    Vec3 normal{};
    for (size_t i = 0; i < ring.size(); ++i)
        normal += glm::cross(ring[i], ring[(i + 1) % ring.size()]);
    // Positive where the ring bends the way it runs as a whole, negative at a notch, 0 on a
    // straight line.
    const auto turn = [&](Vec3 a, Vec3 b, Vec3 c) { return glm::dot(glm::cross(b - a, c - a), normal); };

    for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const Vec3 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        const auto blocks = [&](Vec3 p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        // A corner is passed over if it is a notch, or if another point of the ring lies in its
        // triangle. One on a straight line is cut as well, and its empty triangle is dropped by
        // `AddFace`. After each cut the search restarts, as a corner passed over before may now be
        // free.
        if (turn(a, b, c) < 0 || (turn(a, b, c) > 0 && std::ranges::any_of(ring, blocks))) {
            ++i;
            continue;
        }
        AddFace(solid, a, b, c);
        ring.erase(ring.begin() + std::exchange(i, 0));
    }
}

/// The closed surface through rings of equally many points, whichever way round they run.
Solid Skin(const std::vector<Ring>& rings) {
    Solid solid;
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring &from = rings[level - 1], &to = rings[level];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            AddFace(solid, from[i], from[next], to[next]);
            AddFace(solid, from[i], to[next], to[i]);
        }
    }
    // The first ring is reversed so that both caps agree with the walls; otherwise one cap would
    // face inwards whatever the check below decides.
    AddCap(solid, {rings.front().rbegin(), rings.front().rend()});
    AddCap(solid, rings.back());

    // The sum is six times the signed volume. It is negative when all faces point inwards, and
    // then all are turned.
    float volume = 0;
    for (const Face& face : solid)
        volume += glm::dot(face.corners[0], face.Normal());
    if (volume < 0)
        TurnInsideOut(solid);
    return solid;
}

Ring Rectangle(Vec3 center, Vec2 size, float chamfer) {
    // `Box` may ask for less than nothing when a bevel is wider than the top, which then shrinks
    // to a line or point.
    const Vec2 half = glm::max(size * 0.5f, 0.0f);
    const Vec2 cut = glm::min(Vec2(chamfer), half);
    Ring ring;
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        Vec2 first = side * Vec2(half.x, half.y - cut.y), second = side * Vec2(half.x - cut.x, half.y);
        // Every other corner is met from its other side. Without the swap the ring would cross
        // itself.
        if (side.x != side.y)
            std::swap(first, second);
        ring.push_back(center + Vec3(first.x, 0, first.y));
        if (chamfer > 0)
            ring.push_back(center + Vec3(second.x, 0, second.y));
    }
    return ring;
}

/// A corner of the polygon that has the unit circle inside it, and a flat side towards +x.
Vec2 Corner(int index, int sides) {
    // The half step puts a flat side towards +x, and the division moves the middle of each side
    // out to distance 1. With 4 sides, corner 0 is (1, 1).
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    const float angle = (static_cast<float>(index) + 0.5f) * step;
    return Vec2(std::cos(angle), std::sin(angle)) / std::cos(step / 2);
}

}  // namespace

Solid Box(Vec3 size, Vec2 top, Vec2 shift, float bevel) {
    const Vec2 bottom(size.x, size.z);
    const Vec3 summit(shift.x, size.y, shift.y);
    if (bevel <= 0 || size.y <= 0)
        return Skin({Rectangle({}, bottom, 0), Rectangle(summit, top, 0)});

    // The share of the height where the upper bevel starts: a height of 2 and a bevel of 0.5 give
    // 0.75, so the shoulder is at y = 1.5. A bevel higher than the box starts at the base.
    const float shoulder = std::max(0.0f, 1 - bevel / size.y);
    return Skin({Rectangle({}, bottom, bevel), Rectangle(summit * shoulder, glm::mix(bottom, top, shoulder), bevel),
                 Rectangle(summit, top - 2 * bevel, bevel / 2)});
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i)
            ring.emplace_back(Corner(i, sides).x * point.x, point.y, Corner(i, sides).y * point.x);
    }
    return Skin(rings);
}

Solid Extrusion(std::span<const Vec2> outline, float height, Vec2 top) {
    std::vector<Ring> rings(2);
    for (const Vec2 point : outline) {
        rings[0].emplace_back(point.x, 0, point.y);
        rings[1].emplace_back(point.x * top.x, height, point.y * top.y);
    }
    return Skin(rings);
}

Solid Loft(std::span<const Vec4> sections, int sides) {
    std::vector<Ring> rings;
    for (const Vec4 section : sections) {
        const Vec2 half(section.y / 2, (section.w - section.z) / 2);
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < sides; ++i)
            ring.emplace_back(Corner(i, sides) * half + Vec2(0, section.z + half.y), section.x);
    }
    return Skin(rings);
}

void Transform(Solid& solid, const Mat4& matrix) {
    for (Face& face : solid)
        for (Vec3& corner : face.corners)
            corner = matrix * Vec4(corner, 1);
    // Mirroring reverses the order of the corners as seen from outside.
    if (glm::determinant(glm::mat3(matrix)) < 0)
        TurnInsideOut(solid);
}

Solid Plate(Vec2 size) {
    // The height of 1 only serves to tell the top from the sides, and is flattened away below.
    Solid top = Box({size.x, 1, size.y}, size, {}, 0);
    std::erase_if(top, [](const Face& face) { return face.Normal().y <= 0; });
    for (Face& face : top)
        for (Vec3& corner : face.corners)
            corner.y = 0;
    return top;
}

}  // namespace Tools
