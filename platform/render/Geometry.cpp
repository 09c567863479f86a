#include "platform/render/Geometry.h"

#include "platform/base/Value.h"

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
    vertexBytes = bytes.size();
    uploaded = false;
    if (reader) {
        // New vertices are this geometry's own, and stay as a geometry's made at run time do.
        reader = {};
        hostVertices = HostCopy();
    }
    hostVertices.Refilled();
}

void Geometry::ReadVerticesAgainFrom(VertexReader again) {
    reader = std::move(again);
    hostVertices.LetGoOnceUploaded();
}

size_t Geometry::LetVerticesGo() {
    if (!reader || hostVertices.IsGone())
        return 0;
    const size_t let = bytes.size();
    hostVertices.LetGo(bytes);
    return let;
}

void Geometry::KeepVertices() {
    ReadVerticesIfWanted();
    if (reader) {
        reader = {};
        hostVertices = HostCopy();
    }
}

void Geometry::ReadVerticesIfWanted() const {
    if (!reader || !hostVertices.IsGone())
        return;
    std::vector<std::byte> read = reader();
    if (read.size() != vertexBytes)
        throw DataError("the vertices read again are not those that were loaded");
    bytes = std::move(read);
    hostVertices.Refilled();
}

}  // namespace Platform
