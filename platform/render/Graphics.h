/// Drawing that happens at once: for an `IDrawable` when its turn has come, and for a camera's hooks. Without a GL
/// context nothing is drawn, and all else works.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/render/Material.h"

#include <optional>

namespace Platform {

class RenderTexture;

/// Masks of any shape. The stencil buffer starts at 0 for each camera and for the overlay.
struct Stencil {
    /// All but `Off` draw only where the buffer equals `level`. `Push` then adds one there and `Pop` takes one off.
    enum class Mode { Off, Test, Push, Pop };

    Mode mode = Mode::Off;
    int level = 0;

    bool operator==(const Stencil&) const = default;
};

/// One draw call. A uniform takes its value from the first that has it: `values`, the material, the globals, the
/// shader's defaults.
struct DrawCall {
    const Geometry& geometry;
    const Material& material;
    int pass = 0;
    /// From the geometry's space to the world; in the overlay, to screen pixels.
    Mat4 transform{1};
    /// Which of the geometry's indices; all by default.
    size_t firstIndex = 0;
    size_t indexCount = SIZE_MAX;
    /// Goes before any other `_MainTex`.
    const Texture* texture = nullptr;
    const ShaderValues* values = nullptr;
    // These replace the material's.
    std::optional<Blend> blend;
    std::optional<DepthMode> depth;
    /// In the target's pixels.
    std::optional<Rect> scissor;
    Stencil stencil;
    /// Off for a mask that is not itself shown.
    bool writeColor = true;
};

namespace Graphics {

/// Whether there is a GL context.
bool IsAvailable();

/// The values and keywords that every shader sees.
ShaderValues& Globals();

/// Where `Clear` and `Draw` go from now on: the whole of `target`, or of the screen for null. `uViewProjection` stays
/// that of the last camera. Not for an `IDrawable`, whose target is set.
void SetTarget(RenderTexture* target);
/// `depth` includes the stencil buffer.
void Clear(std::optional<Color> color, bool depth);
void Draw(const DrawCall& call);

/// The square from (-1, -1) to (1, 1), with uv from 0 to 1.
const Geometry& FullscreenQuad();
/// Makes `target` the target and covers it with `source`, as the `_MainTex` of a shader that takes `aPosition` as clip
/// space.
void Blit(const Texture& source, RenderTexture* target, const Material& material, int pass = 0);
/// A plain copy, stretched to fit.
void Blit(const Texture& source, RenderTexture* target);

/// While one stands, each draw draws only its first triangle, and an instanced one its first instance: the same calls
/// with the same programs and state, so that the GL driver compiles all that they meet, without the work of their
/// triangles. For a drawing that is never shown.
class FirstTriangles {
public:
    FirstTriangles();
    FirstTriangles(const FirstTriangles&) = delete;
    FirstTriangles& operator=(const FirstTriangles&) = delete;
    ~FirstTriangles();
};

}  // namespace Graphics
}  // namespace Platform
