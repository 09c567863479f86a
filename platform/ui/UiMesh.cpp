/*
 * Appends vertices and triangles to a graphic's mesh. AddRect makes four corners through AddVertex
 * and joins them with AddQuad, which uses the indices that AddVertex returned. Nothing is
 * replaced, so several shapes can share one mesh until it is cleared.
 */
#include "platform/ui/UiMesh.h"

namespace Platform {

uint32_t UiMesh::AddVertex(Vec2 position, Vec2 uv, Color color, Vec2 share) {
    return AddVertex(position, uv, color.Packed(), share);
}

uint32_t UiMesh::AddVertex(Vec2 position, Vec2 uv, uint32_t packedColor, Vec2 share) {
    vertices.push_back({.position = Vec3(position, 0), .color = packedColor, .uv = uv, .share = share});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void UiMesh::AddQuad(uint32_t bottomLeft, uint32_t topLeft, uint32_t topRight, uint32_t bottomRight) {
    // Both triangles share the diagonal from bottom left to top right and run the same way round.
    AddTriangle(bottomLeft, topLeft, topRight);
    AddTriangle(bottomLeft, topRight, bottomRight);
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color color, const Rect& whole) {
    if (rect.IsEmpty())
        return;
    // For a `whole` of 100 by 50 at the origin, the point (50, 50) has the share (0.5, 1). An
    // empty `whole` gives 0 instead of a division by zero.
    const auto share = [&](Vec2 point) { return whole.IsEmpty() ? Vec2(0) : (point - whole.position) / whole.size; };
    // Packed once for the four corners: a canvas that changes fills thousands of rectangles.
    const uint32_t packed = color.Packed();
    const auto corner = [&](Vec2 weights) {
        const Vec2 point = rect.position + rect.size * weights;
        return AddVertex(point, uv.position + uv.size * weights, packed, share(point));
    };
    const uint32_t bottomLeft = corner({0, 0});
    const uint32_t topLeft = corner({0, 1});
    const uint32_t topRight = corner({1, 1});
    const uint32_t bottomRight = corner({1, 0});
    AddQuad(bottomLeft, topLeft, topRight, bottomRight);
}

}  // namespace Platform
