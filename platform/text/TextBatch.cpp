#include "platform/text/TextBatch.h"

#include "platform/render/ShaderValues.h"
#include "platform/text/FontFace.h"

namespace Platform {
namespace {

const ShaderName outlineWidth = "_OutlineWidth";
const ShaderName outlineColor = "_OutlineColor";
const ShaderName bitmapKeyword = "_BITMAP";

void AddQuad(TextBatch& batch, const GlyphQuad& quad, Vec2 offset) {
    const auto index = static_cast<uint32_t>(batch.vertices.size());
    const Vec2 min = quad.rect.Min() + offset, max = quad.rect.Max() + offset;
    const Vec2 uvMin = quad.uv.Min(), uvMax = quad.uv.Max();
    const uint32_t color = quad.color.Packed();
    const Vec3 normal{0, 0, -1};
    batch.vertices.push_back({{min.x, min.y, 0}, normal, color, uvMin});
    batch.vertices.push_back({{min.x, max.y, 0}, normal, color, {uvMin.x, uvMax.y}});
    batch.vertices.push_back({{max.x, max.y, 0}, normal, color, uvMax});
    batch.vertices.push_back({{max.x, min.y, 0}, normal, color, {uvMax.x, uvMin.y}});
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        batch.indices.push_back(index + corner);
}

}  // namespace

std::vector<TextBatch> BatchText(const TextLayout& layout, Vec2 offset) {
    std::vector<TextBatch> batches;
    for (const GlyphQuad& quad : layout.quads) {
        auto batch = std::ranges::find(batches, quad.texture, &TextBatch::texture);
        if (batch == batches.end())
            batch = batches.insert(batches.end(), TextBatch{.texture = quad.texture, .bitmap = quad.bitmap});
        AddQuad(*batch, quad, offset);
    }
    return batches;
}

void SetTextValues(ShaderValues& values, const TextStyle& style, const TextLayout& layout, const TextBatch& batch) {
    // The field runs from 0.5 at the edge to 0 at `fieldSpread` pixels out, at `fieldPixelsPerEm`.
    const float fieldPixels =
        layout.fontSize > 0 ? style.outlineWidth * FontFace::fieldPixelsPerEm / layout.fontSize : 0;
    values.SetFloat(outlineWidth, std::clamp(fieldPixels / (2 * FontFace::fieldSpread), 0.0f, 0.5f));
    values.SetColor(outlineColor, style.outlineColor);
    values.SetKeyword(bitmapKeyword, batch.bitmap);
}

}  // namespace Platform
