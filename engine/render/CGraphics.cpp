/*
 * Routes blits into one draw call: Blit sets and clears the target, then DrawFullscreenQuad passes
 * the shared quad to DrawClipSpaceMesh, which draws with depth off. The active target is global
 * state, so the two draw methods land wherever it was last set.
 */
#include "engine/render/CGraphics.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

namespace OrvelEngine {

void CGraphics::TrySetActiveShaderKeyword(ShaderValues& values, ShaderName keyword, bool state) {
    if (values.HasKeyword(keyword) != state)
        values.SetKeyword(keyword, state);
}

void CGraphics::SetActiveRenderTextureAndClear(RenderTexture* destination, bool clearTarget, bool clearDepth) {
    Graphics::SetTarget(destination);
    // With both flags false nothing is cleared and the target keeps its content; an empty colour
    // clears depth alone.
    if (clearTarget || clearDepth)
        Graphics::Clear(clearTarget ? std::optional(Color::black) : std::nullopt, clearDepth);
}

void CGraphics::Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass,
                     bool clearTarget) {
    SetActiveRenderTextureAndClear(destination, clearTarget, true);
    DrawFullscreenQuad(source, material, pass);
}

void CGraphics::DrawFullscreenQuad(const Texture& source, const Material& material, int pass) {
    DrawClipSpaceMesh(Quad(), source, material, pass);
}

void CGraphics::DrawClipSpaceMesh(const Geometry& mesh, const Texture& source, const Material& material, int pass) {
    // The source goes with the call rather than into the material, which would keep a pooled texture referenced.
    Graphics::Draw({.geometry = mesh, .material = material, .pass = pass, .texture = &source, .depth = DepthMode::Off});
}

void CGraphics::RenderCamWithoutUi(Camera& camera) {
    camera.Render();
}

const Geometry& CGraphics::Quad() {
    // Made on the first call and kept until the program ends, so the returned reference may be
    // held.
    static const Geometry quad = CreateScreenSpaceQuadMesh();
    return quad;
}

Geometry CGraphics::CreateScreenSpaceQuadMesh() {
    const std::array<Vertex, 4> corners{{
        {.position = {-1, -1, 0}, .uv = {0, 0}},
        {.position = {-1, 1, 0}, .uv = {0, 1}},
        {.position = {1, 1, 0}, .uv = {1, 1}},
        {.position = {1, -1, 0}, .uv = {1, 0}},
    }};
    Geometry quad;
    // The two triangles share the diagonal from corner 0 to corner 2 and wind the same way, so
    // face culling treats them alike.
    quad.Set(corners, std::array<uint32_t, 6>{0, 2, 1, 0, 3, 2});
    return quad;
}

}  // namespace OrvelEngine
