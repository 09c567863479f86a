/// The vertices that a graphic gives its canvas, in the graphic's own space.
#pragma once

#include "platform/render/Geometry.h"

#include <vector>

namespace Platform {

struct UiVertex {
    Vec3 position{};
    uint32_t color = 0xFFFFFFFF;
    Vec2 uv{};
    /// Where in the graphic the vertex lies, from (0, 0) at its bottom left to (1, 1) at its top right. Effects that
    /// sweep across a picture read it, since `uv` may be a corner of an atlas.
    Vec2 share{};
    /// The rectangle, in the canvas's space, outside which nothing of this vertex's triangles is shown.
    Vec4 clip{-1e30f, -1e30f, 1e30f, 1e30f};
    /// For glyphs: how far a thickened glyph's edge moves out, in its distance field's units.
    float thicken = 0;
    /// A second set of texture coordinates, which a mesh modifier writes for an effect of its own; (0, 0) otherwise.
    Vec2 uv1{};

    static std::span<const VertexField> Layout() {
        static constexpr VertexField fields[] = {
            {Attribute::Position, AttributeType::Vec3, offsetof(UiVertex, position)},
            {Attribute::Color, AttributeType::Color, offsetof(UiVertex, color)},
            {Attribute::Uv, AttributeType::Vec2, offsetof(UiVertex, uv)},
            {Attribute::Extra0, AttributeType::Vec4, offsetof(UiVertex, clip)},
            {Attribute::Extra1, AttributeType::Vec2, offsetof(UiVertex, share)},
            {Attribute::Extra2, AttributeType::Float, offsetof(UiVertex, thicken)},
            {Attribute::Extra3, AttributeType::Vec2, offsetof(UiVertex, uv1)},
        };
        return fields;
    }
};

struct UiMesh {
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Returns the index of the vertex.
    uint32_t AddVertex(Vec2 position, Vec2 uv, Color color, Vec2 share);
    uint32_t AddVertex(Vec2 position, Vec2 uv, uint32_t packedColor, Vec2 share);
    /// Corners in the order bottom left, top left, top right, bottom right.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t bottomLeft, uint32_t topLeft, uint32_t topRight, uint32_t bottomRight);
    /// A rectangle whose uv and share run along with its corners. `whole` is the graphic's rectangle, for the share.
    void AddRect(const Rect& rect, const Rect& uv, Color color, const Rect& whole);

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace Platform
