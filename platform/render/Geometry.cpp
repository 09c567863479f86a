#include "platform/render/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

void Geometry::Set(std::span<const std::byte> vertices, size_t vertexSize, std::span<const VertexField> fields,
                   std::span<const uint32_t> triangles) {
    if (!triangles.empty() && std::ranges::max(triangles) >= vertices.size() / vertexSize)
        throw std::out_of_range("A triangle refers to a vertex that is not there");
    bytes.assign(vertices.begin(), vertices.end());
    indices.assign(triangles.begin(), triangles.end());
    layout = fields;
    stride = vertexSize;
    uploaded = false;
    hostVertices.Refilled();
}

}  // namespace Platform
