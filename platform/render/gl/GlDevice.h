/// Turns draw calls into GL calls. Each sets all the state that it depends on, so none can disturb the next.
#pragma once

#include "platform/render/GpuUse.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"

#include <utility>

namespace Platform {

/// Whether the transformation turns faces inside out.
inline bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

class GlDevice {
public:
    /// Null while there is no context.
    static GlDevice* Current();

    /// For the context that has just been made current.
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    /// Differs for every context of the process, and is never 0.
    uint32_t Serial() const { return serial; }

    void SetTarget(const RenderTexture& target, std::optional<Rect> area = std::nullopt, bool mirroredView = false);
    /// Only the area that was set.
    void Clear(std::optional<Color> color, bool depth, bool stencil);

    void Draw(const DrawCall& call);
    /// The whole geometry, once for each transformation, each copy with the tint of the same place (`aTint`). Either
    /// all of them mirror or none.
    void DrawInstances(const DrawCall& call, std::span<const Mat4> transforms, std::span<const Vec4> tints);
    /// The geometry's vertices, with these indices in place of its own, all with one tint.
    void DrawIndices(const DrawCall& call, std::span<const uint32_t> indices, Vec4 tint = Vec4(0));

    void Finish();
    /// After targets were deleted: a few pieces of work of a pixel each, each sent on its own. The software renderer
    /// keeps what its recent pieces of work drew into, deleted or not, until newer ones follow them; a frame's own work
    /// did not always do it, and a view of four samples that went stayed resident until the next load.
    void PassDeletedTargets();

    DrawStats stats;
    /// What a drawing stamps on the textures and geometries that it sends: set at the start of each drawn frame.
    static inline GpuUse currentUse;
    /// What was last drawn before this is idle: more than 10 s ago, and before the last drawn frame unless that frame is
    /// shown no more (`LastDrawingShownNoMore`); or before the mode change before the last one.
    static GpuUse IdleBefore();
    /// For a geometry whose vertices can be read again that has not been drawn since `before`: its GPU copy goes, to be
    /// sent again when it is next drawn. Returns the bytes that the GPU let go.
    static size_t LetIdleCopyGo(const Geometry& geometry, GpuUse before);
    /// Whether a geometry has read or made its vertices again to be drawn since the last call.
    static bool TakeRereads() { return std::exchange(reread, false); }
    /// Above 0, each draw draws its first triangle alone (`Graphics::FirstTriangles`).
    static inline int firstTrianglesOnly = 0;

private:
    /// Returns false when there is nothing to draw with.
    bool Prepare(const DrawCall& call, const Mat4& transform, Vec4 tint = Vec4(0));
    static void Bind(const Geometry& geometry);
    void Count(size_t indices);

    static inline bool reread = false;

    uint32_t serial;
    /// Unset while it is the whole target, which is cleared faster.
    std::optional<Rect> viewport;
    bool mirrored = false;
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    GlObject tintBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
    /// A pixel that `PassDeletedTargets` clears.
    GlObject pixel{GlObject::Kind::Texture};
    GlObject pixelTarget{GlObject::Kind::Framebuffer};
};

}  // namespace Platform
