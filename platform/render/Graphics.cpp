/*
 * Passes immediate drawing on to the current GL device, and drops a target change, a clear or a
 * draw when there is none. `Blit` is built from `SetTarget` and `Draw`, so its target stays set
 * for whatever is drawn next. The globals belong to the current stage, while the quad and the copy
 * material are made at first use and shared from then on.
 */
#include "platform/render/Graphics.h"

#include "platform/render/RenderTexture.h"
#include "platform/render/Rendering.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/Stage.h"

namespace Platform::Graphics {
namespace {

struct GlobalValues : ShaderValues {};

constexpr std::string_view copyShader = R"(
    #pragma pass depth=Off cull=None
    uniform sampler2D _MainTex;
    varying vec2 uv;
    #ifdef VERTEX
    void main() {
        uv = aUv;
        gl_Position = vec4(aPosition, 1.0);
    }
    #else
    void main() { fragColor = texture(_MainTex, uv); }
    #endif)";

}  // namespace

bool IsAvailable() {
    return GlDevice::Current() != nullptr;
}

ShaderValues& Globals() {
    return Stage::Current().Get<GlobalValues>();
}

void SetTarget(RenderTexture* target) {
    if (GlDevice* const device = GlDevice::Current())
        device->SetTarget(target ? *target : Rendering::Current().ScreenTexture());
}

void Clear(std::optional<Color> color, bool depth) {
    if (GlDevice* const device = GlDevice::Current())
        device->Clear(color, depth, depth);
}

void Draw(const DrawCall& call) {
    if (GlDevice* const device = GlDevice::Current())
        device->Draw(call);
}

const Geometry& FullscreenQuad() {
    static const Geometry quad = [] {
        std::vector<Vertex> corners;
        // Clockwise from the lower left: uv (0, 1) becomes position (-1, 1). The two triangles
        // below share the diagonal from corner 0 to corner 2.
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            corners.push_back({.position = Vec3(uv * 2.f - 1.f, 0), .uv = uv});
        Geometry geometry;
        geometry.Set(corners, std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
        return geometry;
    }();
    return quad;
}

void Blit(const Texture& source, RenderTexture* target, const Material& material, int pass) {
    SetTarget(target);
    // Depth is switched off here whatever the pass says, so nothing already in the target's depth
    // buffer can hide the quad.
    Draw({.geometry = FullscreenQuad(),
          .material = material,
          .pass = pass,
          .texture = &source,
          .depth = DepthMode::Off});
}

void Blit(const Texture& source, RenderTexture* target) {
    static const Material copy(std::make_shared<Shader>(copyShader));
    Blit(source, target, copy);
}

FirstTriangles::FirstTriangles() {
    // A count and not a flag, so that when these are nested, the end of an inner one leaves the
    // outer one in force.
    ++GlDevice::firstTrianglesOnly;
}

FirstTriangles::~FirstTriangles() {
    --GlDevice::firstTrianglesOnly;
}

}  // namespace Platform::Graphics
