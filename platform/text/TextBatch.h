/// A laid-out text as meshes for content/shaders/text.glsl, one for each texture that its quads read.
#pragma once

#include "platform/render/Geometry.h"
#include "platform/text/TextLayout.h"

namespace Platform {

class ShaderValues;

struct TextBatch {
    /// Owned by a font of the style.
    Texture* texture = nullptr;
    bool bitmap = false;
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<uint32_t> indices;
};

/// With `offset` added to the box space's corners, in the order of the first quad of each texture.
std::vector<TextBatch> BatchText(const TextLayout& layout, Vec2 offset = {});

/// What text.glsl needs for a batch beyond its texture: the outline, and the keyword for colour glyphs.
void SetTextValues(ShaderValues& values, const TextStyle& style, const TextLayout& layout, const TextBatch& batch);

}  // namespace Platform
