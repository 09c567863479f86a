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

constexpr std::string_view depthShader = R"(
    #ifdef VERTEX
    void main() { gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0)); }
    #else
    void main() {}
    #endif)";

/// The box, in the sun's space, around that part of the view which lies between two heights.
Bounds SliceOfView(const Camera& camera, float distance, float bottom, float top, const Mat4& toSun) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i)
        corners[i] = camera.ViewportToWorld({i & 1, (i >> 1) & 1, i & 4 ? distance : camera.nearClip});

    Bounds slice;
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            const Vec3 from = corners[i];
            const Vec3 to = corners[i ^ axis];
            if (std::max(from.y, to.y) < bottom || std::min(from.y, to.y) > top)
                continue;
            // Each edge is met from both ends, so this finds both ends of what is left of it.
            const float height = std::clamp(from.y, bottom, top);
            const Vec3 end = height == from.y ? from : glm::mix(from, to, (height - from.y) / (to.y - from.y));
            slice.Encapsulate(toSun * Vec4(end, 1));
        }
    }
    return slice;
}

/// Sizes come in steps and corners lie on whole texels, so that shadows do not shimmer while the camera moves.
Rect SteadyArea(const Bounds& box, float texels) {
    const Vec2 needed = glm::max(Vec2(box.Size()), 0.01f) * (texels / (texels - 2 * marginTexels));
    const Vec2 size = glm::exp2(glm::ceil(glm::log2(needed) * 4.f) / 4.f);
    const Vec2 texel = size / texels;
    return {glm::floor((Vec2(box.Center()) - size * 0.5f) / texel) * texel, size};
}

}  // namespace

void ShadowMap::Update(const View& view, const Bounds& receivers, const Light* sun, const Quality& quality) {
    ShaderValues& globals = Graphics::Globals();
    globals.SetKeyword(shadowsKeyword, false);
    globals.SetKeyword(softKeyword, false);
    if (!sun || sun->shadowStrength <= 0 || quality.shadowMapSize <= 0 || receivers.IsEmpty())
        return;

    const Mat4 toSun = glm::mat4_cast(glm::conjugate(sun->Owner().Rotation()));
    const float distance = std::min(quality.shadowDistance, view.camera->farClip);
    const Bounds slice = SliceOfView(*view.camera, distance, receivers.min.y, receivers.max.y, toSun);
    const Bounds lit = receivers.Transformed(toSun);
    const Bounds box{glm::max(slice.min, lit.min), glm::min(slice.max, lit.max)};
    if (box.IsEmpty())
        return;

    const auto texels = static_cast<float>(quality.shadowMapSize);
    const Rect area = SteadyArea(box, texels);
    const Mat4 sunViewProjection = glm::orthoLH_NO(area.Min().x, area.Max().x, area.Min().y, area.Max().y,
                                                   box.min.z - casterReach, box.max.z + 1) *
                                   toSun;
    DrawCasters(view, sunViewProjection, quality);

    globals.SetKeyword(shadowsKeyword, true);
    globals.SetKeyword(softKeyword, quality.softShadows);
    globals.SetTexture(mapName, map);
    globals.SetMatrix(matrixName, Compose(Vec3(0.5f), noRotation, Vec3(0.5f)) * sunViewProjection);
    globals.SetVector(settingsName, {sun->shadowStrength, quality.shadowDistance, 1 / texels,
                                     std::max(area.size.x, area.size.y) / texels});
}

void ShadowMap::DrawCasters(const View& view, const Mat4& sunViewProjection, const Quality& quality) {
    static const Material depthOnly(std::make_shared<Shader>(depthShader));

    const Frustum frustum(sunViewProjection);
    casters.Begin(view, quality);
    for (const MeshRenderer* const renderer : Stage::Current().Get<Roster<MeshRenderer>>().Members()) {
        const bool solid = !renderer->material || !renderer->material->IsTransparent();
        const bool casts = renderer->shadows == Shadows::Only || (renderer->shadows == Shadows::On && solid);
        if (casts && HasLayer(view.camera->cullingMask, renderer->Owner().layer) &&
            frustum.Touches(renderer->WorldBounds()))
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
