/// The drawing steps that every effect, the reflections and the frozen view share: full-screen blits through a
/// material, keyword switches that cost nothing when nothing changes, and renders of a camera outside the frame.
#pragma once

#include "engine/Namespace.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"

namespace Platform {
class Camera;
class RenderTexture;
}  // namespace Platform

namespace OrvelEngine {

class CGraphics {
public:
    static void TrySetActiveShaderKeyword(ShaderValues& values, ShaderName keyword, bool state);
    /// Null stands for the screen. What is cleared is cleared to black.
    static void SetActiveRenderTextureAndClear(RenderTexture* destination, bool clearTarget, bool clearDepth);
    /// Covers the destination with the source drawn through the material's pass. Depth is always cleared.
    static void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass,
                     bool clearTarget);
    /// Into the active target.
    static void DrawFullscreenQuad(const Texture& source, const Material& material, int pass);
    /// Draws a mesh given in clip space into the active target, with the source as `_MainTex`.
    static void DrawClipSpaceMesh(const Geometry& mesh, const Texture& source, const Material& material, int pass);
    /// Renders the camera now, with its hooks, and without drawing or rebuilding the screen's UI, which belongs to the
    /// overlay.
    static void RenderCamWithoutUi(Camera& camera);

    /// The square that covers clip space, with uv from 0 to 1. Built once.
    static const Geometry& Quad();
    static Geometry CreateScreenSpaceQuadMesh();
};

}  // namespace OrvelEngine
