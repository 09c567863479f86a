/// The shape of a model, with its colours in its vertices.
#pragma once

#include "platform/base/Serial.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Asset.h"

#include <memory>

namespace Platform {

/// A mesh while it is being put together. Corners are given clockwise as seen from the front.
struct MeshData {
    /// A flat face of one colour.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// Faces stay turned outwards under a transformation that mirrors.
    void Append(std::span<const Vertex> moreVertices, std::span<const uint32_t> moreIndices, const Mat4& transform);
    void Append(const MeshData& other, const Mat4& transform) { Append(other.vertices, other.indices, transform); }

    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<uint32_t> indices;
};

class Mesh : public Asset {
public:
    static constexpr std::string_view kind = "mesh";

    /// What an importer stores for `Load`.
    static Value Store(const MeshData& data);
    /// From a source that can read it again, the vertices and the triangles (not their count) go once the GPU has
    /// them, and whenever nothing has used them since a load (the asset kind's `letUnusedBytesGo`): a mesh of a static
    /// batch is drawn by the batch alone. They are read again when they are wanted, and the revision stays, for they
    /// are the same. Throws `DataError`.
    static std::shared_ptr<Mesh> Load(std::string_view name, const Value& stored, AssetSource& assets);

    Mesh() = default;
    explicit Mesh(const MeshData& data) { Set(data); }

    /// Reuses its memory, so it may be called every frame.
    void Set(const MeshData& data);

    /// Throws `std::logic_error` once the GPU alone holds them, or `DataError` for a mesh of content that cannot read
    /// them again. The span lasts until the next `Set`, or until the vertices of content are let go.
    std::span<const Vertex> Vertices() const { return geometry.Vertices<Vertex>(); }
    std::span<const uint32_t> Indices() const { return geometry.Indices(); }
    int TriangleCount() const { return static_cast<int>(geometry.IndexCount() / 3); }
    const Bounds& GetBounds() const { return bounds; }
    const Geometry& GetGeometry() const { return geometry; }
    /// As `Geometry::LetVerticesGoOnceUploaded`; the bounds and the triangles stay.
    void LetVerticesGoOnceUploaded() { geometry.LetVerticesGoOnceUploaded(); }
    /// As `Geometry::LetVerticesGo`, for a mesh of content. Returns the bytes let go.
    size_t LetVerticesGo() { return geometry.LetVerticesGo(); }
    /// As `Geometry::KeepVertices`: before the mesh's bundle closes. Throws `DataError`.
    void KeepVertices() { geometry.KeepVertices(); }
    /// For a mesh made of others, such as a static batch: its vertices go once the GPU has them, and `make` gives them
    /// again whenever they are wanted, as many as were set; it throws `DataError` when it cannot. A `Set` ends it.
    void MakeVerticesAgainWith(std::function<std::vector<Vertex>()> make);
    bool VerticesStayReadable() const { return geometry.VerticesStayReadable(); }
    bool HoldsVertices() const { return geometry.HoldsVertices(); }
    /// No other mesh has the same, and it changes with every `Set`.
    uint64_t Revision() const { return revision; }
    /// No other mesh has the same, a copy included, and it stays with every `Set`; draws are grouped in its order.
    uint64_t Number() const { return serial.Number(); }

private:
    Geometry geometry;
    Bounds bounds;
    uint64_t revision = 0;
    Serial serial;
};

}  // namespace Platform
