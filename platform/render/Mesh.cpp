/*
 * Builds triangles on the CPU and keeps them in a `Geometry` that can let them go and ask for them
 * again. `MeshData` collects the faces, and `Set` hands them over and derives the bounds and the
 * revision. `Load` and `MakeVerticesAgainWith` then add a function that supplies the data anew,
 * which has to come after the `Set` it belongs to.
 */
#include "platform/render/Mesh.h"

#include "platform/render/StoredBytes.h"
#include "platform/render/gl/GlDevice.h"
#include "platform/scene/AssetKind.h"
#include "platform/scene/RereadingSource.h"

#include <atomic>

namespace Platform {
namespace {

// One count serves all meshes, so no two get the same revision, even when they are set on
// different threads.
std::atomic<uint64_t> lastRevision = 0;

// A face without area has a cross product of 0, and dividing by its length would put NaN into the
// vertices.
Vec3 NormalizeOrUp(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

// Every triangle starts at the first corner, so four corners give 0, 1, 2 and 0, 2, 3, which suits
// convex faces only. Each face gets vertices of its own, because its normal and colour are not
// shared with its neighbours.
void AddFan(MeshData& data, std::initializer_list<Vec3> corners, Vec3 facing, Color color) {
    const auto first = static_cast<uint32_t>(data.vertices.size());
    for (const Vec3 corner : corners)
        data.vertices.push_back({corner, NormalizeOrUp(facing), color.Packed()});
    for (uint32_t i = 2; i < corners.size(); ++i)
        data.indices.insert(data.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    AddFan(*this, {a, b, c}, glm::cross(b - a, c - a), color);
}

void MeshData::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    // The cross product of the diagonals faces the same way as that of a triangle's edges. It
    // gives one normal for a quad that is slightly bent, and still works when two neighbouring
    // corners coincide.
    AddFan(*this, {a, b, c, d}, glm::cross(c - a, d - b), color);
}

// The spans must not point into this object's own vectors, which may move as they grow.
void MeshData::Append(std::span<const Vertex> moreVertices, std::span<const uint32_t> moreIndices,
                      const Mat4& transform) {
    const glm::mat3 axes(transform);
    const bool mirrors = glm::determinant(axes) < 0;
    // The cofactors turn normals as the inverse transpose does, but also exist for a scale of 0.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));

    const auto first = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : moreVertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        // Cofactors are the inverse transpose times the determinant, so a mirroring matrix would
        // turn normals inwards. With a scale of (-1, 1, 1) they take (0, 1, 0) to (0, -1, 0), and
        // negating the normal first gives (0, 1, 0) again.
        vertex.normal = NormalizeOrUp(cofactors * (mirrors ? -vertex.normal : vertex.normal));
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so the second and third corners change places: with `first`
    // at 10, the triangle 0, 1, 2 becomes 10, 12, 11. Indices left over after the last full
    // triangle are dropped.
    for (size_t i = 0; i + 2 < moreIndices.size(); i += 3)
        for (const size_t corner : {i, mirrors ? i + 2 : i + 1, mirrors ? i + 1 : i + 2})
            indices.push_back(first + moreIndices[corner]);
}

// A mesh of content lets its vertices go while nothing reads them, and its GPU copy while nothing draws it, and keeps
// them once its bundle is closing.
constexpr AssetKind meshKind = [] {
    AssetKind kind = assetKindOf<Mesh>;
    kind.letUnusedBytesGo = [](Asset& asset) { return static_cast<Mesh&>(asset).LetVerticesGo(); };
    kind.letIdleCopyGo = [](Asset& asset) {
        return GlDevice::LetIdleCopyGo(static_cast<Mesh&>(asset).GetGeometry(), GlDevice::IdleBefore());
    };
    kind.readBackBeforeClosing = [](Asset& asset) { static_cast<Mesh&>(asset).KeepVertices(); };
    return kind;
}();

REGISTER(AssetKind, meshKind)

Value Mesh::Store(const MeshData& data) {
    Value stored;
    stored["vertices"] = StoreBytes(data.vertices);
    stored["indices"] = StoreBytes(data.indices);
    return stored;
}

std::shared_ptr<Mesh> Mesh::Load(std::string_view name, const Value& stored, AssetSource& assets) {
    const MeshData data{LoadBytes<Vertex>(stored.At("vertices")), LoadBytes<uint32_t>(stored.At("indices"))};
    // Checked before the mesh is made, since an index past the end would have the GPU read beyond
    // the vertices.
    if (data.indices.size() % 3 != 0 ||
        std::ranges::any_of(data.indices, [&](uint32_t index) { return index >= data.vertices.size(); }))
        stored.Fail("the mesh's triangles do not fit its vertices");
    auto mesh = std::make_shared<Mesh>(data);
    if (Rereader again = RereaderOf(assets, kind, name))
        // The geometry checks that as many vertices and indices come back; the triangles are checked against the
        // vertices again, as above.
        mesh->geometry.ReadVerticesAgainFrom(
            [again = std::move(again)] {
                const std::optional<Value> read = again();
                if (!read)
                    throw DataError("the mesh's bundle was closed before its vertices were read again");
                Geometry::ReadAgain back{LoadBytes<std::byte>(read->At("vertices")),
                                         LoadBytes<uint32_t>(read->At("indices"))};
                const size_t vertices = back.vertices.size() / sizeof(Vertex);
                if (std::ranges::any_of(back.indices, [&](uint32_t index) { return index >= vertices; }))
                    throw DataError("the triangles read again do not fit the vertices");
                return back;
            },
            true);
    return mesh;
}

void Mesh::MakeVerticesAgainWith(std::function<std::vector<Vertex>()> make) {
    geometry.ReadVerticesAgainFrom([make = std::move(make)] {
        const std::vector<Vertex> made = make();
        const auto bytes = std::as_bytes(std::span(made));
        // Only vertices come back here, with an empty index list, whereas the function in `Load`
        // returns the triangles too.
        return Geometry::ReadAgain{std::vector<std::byte>(bytes.begin(), bytes.end()), {}};
    });
}

void Mesh::Set(const MeshData& data) {
    geometry.Set(data.vertices, data.indices);
    // Started afresh so that a mesh can also shrink. Vertices that no triangle uses count as well.
    bounds = {};
    for (const Vertex& vertex : data.vertices)
        bounds.Encapsulate(vertex.position);
    revision = ++lastRevision;
}

}  // namespace Platform
