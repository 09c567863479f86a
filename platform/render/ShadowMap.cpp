#include "platform/render/ShadowMap.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Platform {
namespace {

const ShaderName shadowsKeyword = "_SUN_SHADOWS";
const ShaderName softKeyword = "_SOFT_SHADOWS";
const ShaderName mapName = "uShadowMap";
const ShaderName matrixName = "uShadowMatrix";
const ShaderName settingsName = "uShadow";
const ShaderName viewProjectionName = "uViewProjection";

/// How far towards the sun something may stand and still cast a shadow into the view.
constexpr float casterReach = 500;
/// Keeps the filter's taps inside the map.
constexpr float marginTexels = 8;
/// A caster whose box is smaller than this many of the map's texels every way casts a spot that the soft filter all
/// but washes out: a bush or a post seen from afar. Up close the map's texels are smaller and it casts again.
constexpr float smallestCasterTexels = 12;

constexpr std::string_view depthShader = R"(
    #ifdef VERTEX
    void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
    #else
    void main() {}
    #endif)";

/// The corners, in the sun's space, of that part of the view which lies between two heights.
void SliceOfView(const Camera& camera, float distance, float bottom, float top, const Mat4& toSun,
                 std::vector<Vec3>& slice) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = camera.ViewportToWorld({i & 1, (i >> 1) & 1, i & 4 ? distance : camera.nearClip});

    slice.clear();
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            const Vec3 from = corners[i];
            const Vec3 to = corners[i ^ axis];
            if (std::max(from.y, to.y) < bottom || std::min(from.y, to.y) > top)
                continue;
            // Each edge is met from both ends, so this finds both ends of what is left of it.
            const float height = std::clamp(from.y, bottom, top);
            const Vec3 end = height == from.y ? from : glm::mix(from, to, (height - from.y) / (to.y - from.y));
            slice.push_back(toSun * Vec4(end, 1));
        }
    }
}

float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The convex outline of the points as seen along z, anticlockwise, without points on its sides. Sorts the points.
void Outline(std::vector<Vec3>& points, std::vector<Vec2>& hull) {
    std::ranges::sort(points, [](Vec3 a, Vec3 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    hull.clear();
    if (points.size() < 3) {
        for (const Vec3 point : points)
            hull.emplace_back(point);
        return;
    }
    const auto sorted = [&](size_t i) { return Vec2(points[i]); };
    hull.assign(2 * points.size(), Vec2());
    size_t count = 0;
    // The lower chain from left to right, then the upper from right to left.
    for (size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], sorted(i)) <= 0)
            --count;
        hull[count++] = sorted(i);
    }
    for (size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], sorted(i)) <= 0)
            --count;
        hull[count++] = sorted(i);
    }
    hull.resize(count > 1 ? count - 1 : count);
}

/// Sizes come in steps and corners lie on whole texels, so that shadows do not shimmer while the camera moves.
Rect SteadyArea(const Bounds& box, float texels) {
    const Vec2 needed = glm::max(Vec2(box.Size()), 0.01f) * (texels / (texels - 2 * marginTexels));
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * 4.f) / 4.f);
    const Vec2 texel = size / texels;
    return {glm::floor((Vec2(box.Center()) - size * 0.5f) / texel) * texel, size};
}

}  // namespace

bool ShadowMap::Update(const View& view, const Bounds& receivers, const Light* sun, const Quality& quality) {
    ShaderValues& globals = Graphics::Globals();
    globals.SetKeyword(shadowsKeyword, false);
    globals.SetKeyword(softKeyword, false);
    // The shaders' value holds the map as well, so both let it go. A view with no sun, such as the map's, would
    // otherwise keep the last one drawn for as long as it shows, whatever the quality.
    const bool stale = map && map->Size().x != quality.shadowMapSize;
    if (stale) {
        map = nullptr;
        globals.SetTexture(mapName, nullptr);
    }
    if (!sun || sun->shadowStrength <= 0 || quality.shadowMapSize <= 0 || receivers.IsEmpty())
        return stale;

    const Mat4 toSun = glm::mat4_cast(glm::conjugate(sun->Owner().Rotation()));
    const float distance = std::min(quality.shadowDistance, view.camera->farClip);
    SliceOfView(*view.camera, distance, receivers.min.y, receivers.max.y, toSun, corners);
    Bounds slice;
    for (const Vec3 corner : corners)
        slice.Encapsulate(corner);
    Outline(corners, outline);
    normals.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 side = outline[(i + 1) % outline.size()] - outline[i];
        normals.emplace_back(side.y, -side.x);
    }
    const Bounds lit = receivers.Transformed(toSun);
    const Bounds box{glm::max(slice.min, lit.min), glm::min(slice.max, lit.max)};
    if (box.IsEmpty())
        return stale;

    const auto texels = static_cast<float>(quality.shadowMapSize);
    const Rect area = SteadyArea(box, texels);
    const Mat4 sunViewProjection = glm::orthoLH_NO(area.Min().x, area.Max().x, area.Min().y, area.Max().y,
                                                   box.min.z - casterReach, box.max.z + 1) *
                                   toSun;
    DrawCasters(view, toSun, sunViewProjection, std::max(area.size.x, area.size.y) / texels, quality);

    globals.SetKeyword(shadowsKeyword, true);
    globals.SetKeyword(softKeyword, quality.softShadows);
    globals.SetTexture(mapName, map);
    globals.SetMatrix(matrixName, Compose(Vec3(0.5f), noRotation, Vec3(0.5f)) * sunViewProjection);
    globals.SetVector(settingsName, {sun->shadowStrength, quality.shadowDistance, 1 / texels,
                                     std::max(area.size.x, area.size.y) / texels});
    return stale;
}

bool ShadowMap::ReachesView(const Bounds& sunBox) const {
    // The outline is convex, so a box that lies wholly beyond any of its sides misses it; the box's own sides were
    // tested by the frustum.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 normal = normals[i];
        const Vec2 nearest(normal.x > 0 ? sunBox.min.x : sunBox.max.x, normal.y > 0 ? sunBox.min.y : sunBox.max.y);
        if (glm::dot(nearest - outline[i], normal) > 0)
            return false;
    }
    return true;
}

void ShadowMap::DrawCasters(const View& view, const Mat4& toSun, const Mat4& sunViewProjection, float texel,
                            const Quality& quality) {
    static const Material depthOnly(std::make_shared<Shader>(depthShader));

    const Frustum frustum(sunViewProjection);
    const float smallest = smallestCasterTexels * texel;
    casters.Begin(view, quality);
    for (const MeshRenderer* const renderer : Stage::Current().Get<Roster<MeshRenderer>>().Members()) {
        const bool solid = !renderer->material || !renderer->material->IsTransparent();
        const bool casts = renderer->shadows == Shadows::Only || (renderer->shadows == Shadows::On && solid);
        const Bounds& bounds = renderer->WorldBounds();
        if (!casts || !HasLayer(view.camera->cullingMask, renderer->Owner().layer) || !frustum.Touches(bounds))
            continue;
        const Vec3 size = bounds.Size();
        if (std::max({size.x, size.y, size.z}) < smallest || !ReachesView(bounds.Transformed(toSun)))
            continue;
        casters.Add(*renderer, depthOnly, nullptr);
    }

    if (!map || map->Size().x != quality.shadowMapSize)
        map = std::make_shared<RenderTexture>(TargetFormat{.size = Int2(quality.shadowMapSize), .shadowMap = true});
    Graphics::SetTarget(map.get());
    Graphics::Clear(std::nullopt, true);
    Graphics::Globals().SetMatrix(viewProjectionName, sunViewProjection);
    casters.Draw();
}

}  // namespace Platform
