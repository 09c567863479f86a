/// A laid-out text as meshes for content/shaders/text.glsl, one for each texture that its quads read.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/text/TextLayout.h"

namespace Platform {

class ShaderValues;

/// A corner of a glyph's quad, laid out as the UI's vertices are, for text.glsl.
struct TextVertex {
    Vec3 position{};
    uint32_t color = 0xFFFFFFFF;
    Vec2 uv{};
    /// The rectangle, in the space of `position`, outside which nothing shows: `aExtra0`.
    Vec4 clip{-1e30f, -1e30f, 1e30f, 1e30f};
    /// `GlyphQuad::thicken`: `aExtra2`.
    float thicken = 0;

    static std::span<const VertexField> Layout() {
        static constexpr VertexField fields[] = {
            {Attribute::Position, AttributeType::Vec3, offsetof(TextVertex, position)},
            {Attribute::Color, AttributeType::Color, offsetof(TextVertex, color)},
            {Attribute::Uv, AttributeType::Vec2, offsetof(TextVertex, uv)},
            {Attribute::Extra0, AttributeType::Vec4, offsetof(TextVertex, clip)},
            {Attribute::Extra2, AttributeType::Float, offsetof(TextVertex, thicken)},
        };
        return fields;
    }
};

struct TextBatch {
    /// Owned by a font of the style.
    Texture* texture = nullptr;
    bool bitmap = false;
    std::vector<TextVertex> vertices;
    /// Three to a triangle.
    std::vector<uint32_t> indices;
};

/// With `offset` added to the box space's corners, in the order of the first quad of each texture.
std::vector<TextBatch> BatchText(const TextLayout& layout, Vec2 offset = {});
/// The same into `batches`: the batches that are needed again keep the room of their lists; those beyond go, so that
/// none of an older, longer text is left to draw.
void BatchText(const TextLayout& layout, Vec2 offset, std::vector<TextBatch>& batches);

/// The outline's width in the units of the glyphs' distance fields, as `SetTextValues` gives it to the shader.
float OutlineFieldWidth(const TextStyle& style, const TextLayout& layout);

/// What text.glsl needs for a batch beyond its texture: the outline, and the keyword for colour glyphs.
void SetTextValues(ShaderValues& values, const TextStyle& style, const TextLayout& layout, const TextBatch& batch);

/// The passes of text.glsl. `glyphWithOutlinePass` draws all in one; where outlines reach the next glyph, draw the
/// `outlinePass` of every batch that `HasOutline` and then the `glyphPass` of every batch.
inline constexpr int glyphWithOutlinePass = 0, outlinePass = 1, glyphPass = 2;
bool HasOutline(const TextStyle& style, const TextBatch& batch);

}  // namespace Platform
