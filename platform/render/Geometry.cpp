/*
 * Keeps a mesh's bytes and indices in memory, lets them go and reads them back through `reader`.
 * `hostVertices` tracks whether the bytes are there, and speaks for the indices too when
 * `indicesGoToo` is set.
 */
#include "platform/render/Geometry.h"

#include "platform/base/Value.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

void Geometry::Set(std::span<const std::byte> vertices, size_t vertexSize, std::span<const VertexField> fields,
                   std::span<const uint32_t> triangles) {
    // Checked before anything changes, so a throw leaves the old contents whole. The maximum of an
    // empty range is undefined, hence the first test.
    if (!triangles.empty() && std::ranges::max(triangles) >= vertices.size() / vertexSize)
        throw std::out_of_range("A triangle refers to a vertex that is not there");
    bytes.assign(vertices.begin(), vertices.end());
    indices.assign(triangles.begin(), triangles.end());
    // Only a view is kept, so the fields must outlive the geometry, as a static table does.
    layout = fields;
    stride = vertexSize;
    vertexBytes = bytes.size();
    indexCount = indices.size();
    uploaded = false;
    if (reader) {
        // New vertices are this geometry's own, and stay as a geometry's made at run time do.
        reader = {};
        indicesGoToo = false;
        hostVertices = HostCopy();
    }
    hostVertices.Refilled();
}

void Geometry::ReadVerticesAgainFrom(VertexReader again, bool indicesToo) {
    reader = std::move(again);
    indicesGoToo = indicesToo;
    hostVertices.LetGoOnceUploaded();
}

size_t Geometry::LetVerticesGo() {
    if (!reader || hostVertices.IsGone())
        return 0;
    const size_t let = bytes.size() + (indicesGoToo ? indices.size() * sizeof(uint32_t) : 0);
    hostVertices.LetGo(bytes);
    // Swapping with an empty vector frees the memory, which `clear` would not.
    if (indicesGoToo)
        std::vector<uint32_t>().swap(indices);
    return let;
}

void Geometry::KeepVertices() {
    // This must come before the reader is dropped, or vertices that are gone could not be brought
    // back.
    ReadVerticesIfWanted();
    if (reader) {
        reader = {};
        indicesGoToo = false;
        hostVertices = HostCopy();
    }
}

void Geometry::Uploaded() const {
    hostVertices.Uploaded(bytes);
    if (indicesGoToo && hostVertices.IsGone())
        std::vector<uint32_t>().swap(indices);
}

void Geometry::ReadVerticesIfWanted() const {
    if (!reader || !hostVertices.IsGone())
        return;
    // Both sizes are checked before anything is stored, so a failure leaves the vertices marked as
    // gone.
    ReadAgain read = reader();
    if (read.vertices.size() != vertexBytes)
        throw DataError("the vertices read again are not those that were loaded");
    if (indicesGoToo) {
        if (read.indices.size() != indexCount)
            throw DataError("the triangles read again are not those that were loaded");
        indices = std::move(read.indices);
    }
    bytes = std::move(read.vertices);
    hostVertices.Refilled();
}

}  // namespace Platform
