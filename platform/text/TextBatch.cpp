/*
 * Sorts a layout's quads into one mesh per texture and derives the outline values that the shader
 * needs. Batches from an earlier call are overwritten from the front, with a count of those in use
 * so far, and the surplus is cut off at the end.
 */
#include "platform/text/TextBatch.h"

#include "platform/render/ShaderValues.h"
#include "platform/text/FontFace.h"

namespace Platform {
namespace {

const ShaderName outlineWidth = "_OutlineWidth";
const ShaderName outlineColor = "_OutlineColor";
const ShaderName bitmapKeyword = "_BITMAP";

void AddQuad(TextBatch& batch, const GlyphQuad& quad, Vec2 offset) {
    // Taken before the corners are pushed, so that the indices start at this quad: the second quad
    // of a batch gets 4, 5, 6, 4, 6, 7.
    const auto index = static_cast<uint32_t>(batch.vertices.size());
    const Vec2 min = quad.rect.Min() + offset, max = quad.rect.Max() + offset;
    const Vec2 uvMin = quad.uv.Min(), uvMax = quad.uv.Max();
    TextVertex vertex{.color = quad.color.Packed(), .thicken = quad.thicken};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertex.position = Vec3(glm::mix(min, max, corner), 0);
        vertex.uv = glm::mix(uvMin, uvMax, corner);
        batch.vertices.push_back(vertex);
    }
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        batch.indices.push_back(index + corner);
}

}  // namespace

std::vector<TextBatch> BatchText(const TextLayout& layout, Vec2 offset) {
    std::vector<TextBatch> batches;
    BatchText(layout, offset, batches);
    return batches;
}

void BatchText(const TextLayout& layout, Vec2 offset, std::vector<TextBatch>& batches) {
    // The batches of before are refilled in place, so that their vertex lists keep their room.
    size_t used = 0;
    for (const GlyphQuad& quad : layout.quads) {
        // Only the batches already refilled are searched; a later one may still name the same
        // texture but holds old vertices.
        const auto end = batches.begin() + static_cast<std::ptrdiff_t>(used);
        auto batch = std::ranges::find(batches.begin(), end, quad.texture, &TextBatch::texture);
        if (batch == end) {
            if (used == batches.size())
                batches.emplace_back();
            // Found anew from `begin`, since `emplace_back` may have moved the list.
            batch = batches.begin() + static_cast<std::ptrdiff_t>(used++);
            batch->texture = quad.texture;
            batch->bitmap = quad.bitmap;
            batch->vertices.clear();
            batch->indices.clear();
        }
        AddQuad(*batch, quad, offset);
    }
    batches.resize(used);
}

float OutlineFieldWidth(const TextStyle& style, const TextLayout& layout) {
    // The field runs from 0.5 at the edge to 0 at `fieldSpread` pixels out, at `fieldPixelsPerEm`.
    const float fieldPixels =
        layout.fontSize > 0 ? style.outlineWidth * FontFace::fieldPixelsPerEm / layout.fontSize : 0;
    // An outline of 2 at font size 24 is 4 field pixels, so 4 / 16 = 0.25. Beyond 0.5 the field
    // has no more distance to give.
    return std::clamp(fieldPixels / (2 * FontFace::fieldSpread), 0.0f, 0.5f);
}

void SetTextValues(ShaderValues& values, const TextStyle& style, const TextLayout& layout, const TextBatch& batch) {
    values.SetFloat(outlineWidth, OutlineFieldWidth(style, layout));
    values.SetColor(outlineColor, style.outlineColor);
    values.SetKeyword(bitmapKeyword, batch.bitmap);
}

bool HasOutline(const TextStyle& style, const TextBatch& batch) {
    // Colour bitmaps have no distance field to draw an outline from.
    return style.outlineWidth > 0 && style.outlineColor.a > 0 && !batch.bitmap;
}

}  // namespace Platform
