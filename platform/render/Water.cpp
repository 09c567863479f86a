/*
 * Cuts the land's triangles at the water's height and bakes the distance to that line into a
 * texture for the water's material. `Rebuild` runs the whole path: segments in world x and z, an
 * area around them, a distance map over that area, then a quad whose texture coordinates place it
 * on the map. Segments, area and coordinates must share world space, and the result is a snapshot
 * that later movement does not update.
 */
#include "platform/render/Water.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"

namespace Platform {
namespace {

constexpr float texelsAcrossShore = 20;
constexpr float maxTexels = 2048;

/// On the ground plane.
using Segment = std::array<Vec2, 2>;

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

/// Adds the lines along which the mesh's triangles pass through `level`.
void AddWaterline(const Mesh& mesh, const Mat4& toWorld, float level, std::vector<Segment>& shore) {
    const std::span<const uint32_t> indices = mesh.Indices();
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        // Index 3 wraps round to corner 0, which closes the triangle.
        const auto corner = [&](size_t i) -> Vec3 {
            return toWorld * Vec4(mesh.Vertices()[indices[first + i % 3]].position, 1);
        };
        Segment crossing{};
        size_t ends = 0;
        for (size_t edge = 0; edge < 3; ++edge) {
            const Vec3 from = corner(edge), to = corner(edge + 1);
            // A corner exactly at the level counts as below, so a triangle has either no crossing
            // or two, and the division never meets equal heights. From -1 to 3 with the level at
            // 0, the share is 1/4.
            if ((from.y > level) != (to.y > level))
                crossing[ends++] = OnGround(glm::mix(from, to, (level - from.y) / (to.y - from.y)));
        }
        if (ends == 2)
            shore.push_back(crossing);
    }
}

float DistanceTo(const Segment& segment, Vec2 point) {
    const Vec2 along = segment[1] - segment[0];
    // A triangle that touches the level with one corner gives a segment of no length; the floor
    // keeps that from dividing by zero.
    const float share = glm::dot(point - segment[0], along) / std::max(glm::dot(along, along), 1e-12f);
    return glm::distance(point, segment[0] + along * std::clamp(share, 0.f, 1.f));
}

/// Wide enough that its rim is open water, which the texture's clamping then carries to the horizon.
Rect AreaAround(std::span<const Segment> shore, float width) {
    // Without a shore the area is three widths square around the world's origin, and the map stays
    // open water throughout.
    Vec2 min = shore.empty() ? Vec2(0) : shore.front()[0];
    Vec2 max = min;
    for (const Segment& segment : shore) {
        min = glm::min(min, glm::min(segment[0], segment[1]));
        max = glm::max(max, glm::max(segment[0], segment[1]));
    }
    return Rect::FromCorners(min - 1.5f * width, max + 1.5f * width);
}

/// 0 on the shore line, and 1 from `width` away.
Pixels DistanceMap(std::span<const Segment> shore, const Rect& area, float width) {
    // An area of 100 with a width of 5 gets 400 texels. Beyond 102.4 widths the cap holds, and
    // texels grow coarser instead.
    Pixels map(glm::min(glm::ceil(area.size / width * texelsAcrossShore), maxTexels), PixelFormat::Alpha);
    std::ranges::fill(map.bytes, 255);
    // Taken from the rounded size, so that the texels cover the area exactly.
    const Vec2 texel = area.size / Vec2(map.size);
    const auto texelAt = [&](Vec2 point) {
        return glm::clamp(Int2((point - area.position) / texel), Int2(0), map.size - 1);
    };

    for (const Segment& segment : shore) {
        // Texels outside this box are at least `width` away and need no visit, so the cost follows
        // the shore's length and not the whole map.
        const Int2 min = texelAt(glm::min(segment[0], segment[1]) - width);
        const Int2 max = texelAt(glm::max(segment[0], segment[1]) + width);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                const float distance = DistanceTo(segment, area.position + (Vec2(x, y) + 0.5f) * texel);
                uint8_t& nearest = map.Row(y)[x];
                // Segments overlap in reach, and the nearest one wins: 2 away at a width of 5
                // stores 102.
                nearest = std::min(nearest, Truncate<uint8_t>(distance / width * 255));
            }
        }
    }
    return map;
}

}  // namespace

DEFINE_COMPONENT(Water)

void Water::Rebuild() {
    std::vector<Segment> shore;
    if (land)
        for (const MeshRenderer* const ground : land->GetAllInChildren<MeshRenderer>())
            if (ground->mesh && ground->IsEnabled())
                AddWaterline(*ground->mesh, ground->Owner().WorldMatrix(), Owner().Position().y, shore);
    // The width divides below, so it must stay above zero.
    const float width = std::max(shoreWidth, 0.01f);
    const Rect area = AreaAround(shore, width);

    MeshData sheet;
    const Vec2 half = size * 0.5f;
    sheet.AddQuad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}, Color::white);
    for (Vertex& vertex : sheet.vertices)
        vertex.uv = (OnGround(Owner().ToWorld(vertex.position)) - area.position) / area.size;

    auto& renderer = Owner().GetOrAdd<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(sheet);
    renderer.shadows = Shadows::Off;
    // A rebuild makes a new map, so this one is never edited.
    const auto shoreMap = std::make_shared<Texture>(DistanceMap(shore, area, width));
    shoreMap->LetPixelsGoOnceUploaded();
    renderer.values.SetTexture("_Shore", shoreMap);
    // A material set beforehand, or by an earlier rebuild, is kept.
    if (!renderer.material)
        renderer.material = Material::Require("water");
}

}  // namespace Platform
