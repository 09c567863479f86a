/// Triangles that can be drawn, with vertices of any layout. A triangle (a, b, c) faces the way of
/// `cross(b - a, c - a)`: seen from the front, its corners run clockwise.
#pragma once

#include "platform/base/HostCopy.h"
#include "platform/base/Math.h"
#include "platform/render/GpuUse.h"
#include "platform/render/gl/GlObject.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Platform {

/// Shaders read these as `aPosition`, `aNormal`, `aColor`, `aUv` and `aExtra0` to `aExtra3`. A colour that the layout
/// lacks is white.
enum class Attribute { Position, Normal, Color, Uv, Extra0, Extra1, Extra2, Extra3 };

/// `Color` is what `Color::Packed` gives.
enum class AttributeType { Float, Vec2, Vec3, Vec4, Color };

struct VertexField {
    Attribute attribute;
    AttributeType type;
    size_t offset;
};

/// The vertex of meshes. Any other plain struct with a `Layout` like this one's will do for a `Geometry`.
struct Vertex {
    Vec3 position{};
    Vec3 normal{0, 1, 0};
    uint32_t color = 0xFFFFFFFF;
    Vec2 uv{};

    static std::span<const VertexField> Layout() {
        static constexpr VertexField fields[] = {
            {Attribute::Position, AttributeType::Vec3, offsetof(Vertex, position)},
            {Attribute::Normal, AttributeType::Vec3, offsetof(Vertex, normal)},
            {Attribute::Color, AttributeType::Color, offsetof(Vertex, color)},
            {Attribute::Uv, AttributeType::Vec2, offsetof(Vertex, uv)},
        };
        return fields;
    }
};

class Geometry {
public:
    /// Copies both, into memory that is reused, and sends them to the GPU at the next draw. Three indices make a
    /// triangle. Throws `std::out_of_range` for an index without a vertex.
    template <class Vertices>
    void Set(const Vertices& vertices, std::span<const uint32_t> triangles) {
        using V = std::remove_cvref_t<decltype(*std::data(vertices))>;
        Set(std::as_bytes(std::span(vertices)), sizeof(V), V::Layout(), triangles);
    }

    /// `V` is the type that was set. A geometry that reads its vertices again reads them if they are gone, and throws
    /// `DataError` when it cannot; any other throws `std::logic_error` once the GPU alone holds them
    /// (`LetVerticesGoOnceUploaded`). The span lasts until the vertices next change or go.
    template <class V>
    std::span<const V> Vertices() const {
        ReadVerticesIfWanted();
        hostVertices.CheckThere("the vertices of this geometry are on the GPU alone, and cannot be read");
        return {reinterpret_cast<const V*>(bytes.data()), bytes.size() / sizeof(V)};
    }
    /// Read again with the vertices when they went with them (`ReadVerticesAgainFrom`), which throws `DataError` when
    /// they cannot be; the span then lasts as the vertices' does.
    std::span<const uint32_t> Indices() const {
        if (indicesGoToo)
            ReadVerticesIfWanted();
        return indices;
    }
    /// Without reading them.
    size_t IndexCount() const { return indexCount; }

    /// For a geometry that nothing reads again, such as a static batch: from its next upload on, until a `Set`, the
    /// GPU alone holds the vertices, which would otherwise be kept twice. The indices stay, for parts of it are drawn
    /// by them.
    void LetVerticesGoOnceUploaded() { hostVertices.LetGoOnceUploaded(); }

    /// Gives back the bytes that were set, and the indices if they go with them (else nothing), or throws `DataError`.
    struct ReadAgain {
        std::vector<std::byte> vertices;
        std::vector<uint32_t> indices;
    };
    using VertexReader = std::function<ReadAgain()>;
    /// For content that can read its vertices again where they are stored: they go at the next upload and whenever
    /// `LetVerticesGo` is called, and are read again when they are wanted, to be read or to be sent to the GPU
    /// (before its first upload, or after a lost GL context). With `indicesToo` the indices go and come back with them;
    /// otherwise they stay, as for a static batch, which is drawn by them. A `Set` ends it.
    void ReadVerticesAgainFrom(VertexReader reader, bool indicesToo = false);
    /// Lets the vertices go now if they can be read again, whether the GPU has them or not, and the indices with them
    /// if they go too. Returns the bytes let go.
    size_t LetVerticesGo();
    /// The vertices stay in memory from now on, read again if they were gone, as they were before they could be read
    /// again: for a geometry whose store is about to close. Throws `DataError`.
    void KeepVertices();
    /// Whether the vertices can still be read after the next upload: they are kept, or can be read again.
    bool VerticesStayReadable() const { return hostVertices.Keeps() || reader; }
    /// Whether memory holds the vertices now, rather than only the GPU or their store.
    bool HoldsVertices() const { return !hostVertices.IsGone(); }

private:
    friend class GlDevice;

    void Set(std::span<const std::byte> vertices, size_t vertexSize, std::span<const VertexField> fields,
             std::span<const uint32_t> triangles);
    /// Throws `DataError` when the reader cannot give them, or gives other bytes than were set.
    void ReadVerticesIfWanted() const;
    /// The GPU has the vertices and the indices: lets go what goes once they are uploaded.
    void Uploaded() const;

    // Mutable because the upload, which may let the bytes go, works on a geometry that is drawn and so const.
    mutable std::vector<std::byte> bytes;
    mutable std::vector<uint32_t> indices;
    std::span<const VertexField> layout;
    size_t stride = 0;
    mutable GlObject vertexArray{GlObject::Kind::VertexArray};
    mutable GlObject vertexBuffer{GlObject::Kind::Buffer};
    mutable GlObject indexBuffer{GlObject::Kind::Buffer};
    mutable bool uploaded = false;
    mutable GpuUse lastUse;
    /// Of the vertices, and of the indices when they go too.
    HostCopy hostVertices;
    /// Empty unless the vertices can be read again.
    VertexReader reader;
    /// Of the vertices that were set, for a reader's answer to be checked.
    size_t vertexBytes = 0;
    size_t indexCount = 0;
    /// Whether the indices go and come back with the vertices.
    bool indicesGoToo = false;
};

}  // namespace Platform
