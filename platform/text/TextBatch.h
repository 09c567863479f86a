/// A laid-out text as meshes for content/shaders/text.glsl, one for each texture that its quads read.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/text/TextLayout.h"

namespace Platform {

class ShaderValues;

/// A corner of a glyph's quad. text.glsl reads `thicken` as `aExtra0`.
struct TextVertex {
    Vec3 position{};
    uint32_t color = 0xFFFFFFFF;
    Vec2 uv{};
    float thicken = 0;

    static std::span<const VertexField> Layout() {
        static constexpr VertexField fields[] = {
            {Attribute::Position, AttributeType::Vec3, offsetof(TextVertex, position)},
            {Attribute::Color, AttributeType::Color, offsetof(TextVertex, color)},
            {Attribute::Uv, AttributeType::Vec2, offsetof(TextVertex, uv)},
            {Attribute::Extra0, AttributeType::Float, offsetof(TextVertex, thicken)},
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

/// What text.glsl needs for a batch beyond its texture: the outline, and the keyword for colour glyphs.
void SetTextValues(ShaderValues& values, const TextStyle& style, const TextLayout& layout, const TextBatch& batch);

/// The passes of text.glsl: draw the outline pass of every batch that has one, then the glyph pass of every batch.
inline constexpr int outlinePass = 0, glyphPass = 1;
bool HasOutlinePass(const TextStyle& style, const TextBatch& batch);

}  // namespace Platform
