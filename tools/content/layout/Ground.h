/// The ground of a continent: a height field made from its coasts, hills and river beds, level where places, world
/// buildings and towns stand, and cut into square chunks of flat-shaded, vertex-coloured triangles. Land is at about
/// y = 0, the plane the camera pans over; the sea and the rivers fill what lies below the layout's sea level.
#pragma once

#include "platform/render/Mesh.h"
#include "tools/content/layout/Layout.h"

namespace Tools {

class Ground {
public:
    /// The side of a chunk; a chunk's corners lie on multiples of its side, as the world's quadrants.
    static constexpr float chunk = 200;
    /// How far the sand reaches inland, and the depth of the open sea.
    static constexpr float beach = 16;
    static constexpr float seaDepth = 8;

    explicit Ground(const Layout& layout);

    /// The height of the drawn surface, between the grid's points as its triangles have it.
    float SurfaceAt(Vec2 at) const;
    /// Positive on land, negative at sea.
    float CoastDistance(Vec2 at) const;
    /// How far `at` lies from the edge of the nearest river's water; negative within it.
    float RiverDistance(Vec2 at) const;
    /// Under the water of the sea or of a river.
    bool IsWater(Vec2 at) const { return SurfaceAt(at) < layout.seaLevel + 0.05f; }
    /// How steep the surface is: 0 flat, 1 upright.
    float SlopeAt(Vec2 at) const;

    /// The coasts as the ground follows them, smoothed from the layout's outlines.
    const std::vector<Outline>& Coasts() const { return coasts; }
    /// The chunks that cover the continent's box, by their index along x and z: chunk (i, j) starts at
    /// (i, j) * `chunk`.
    std::vector<Int2> Chunks() const;
    /// Whether the chunk has land or shallows worth drawing in full; a chunk of open sea is drawn as one plain floor.
    bool HasLand(Int2 index) const;
    /// `stride` cells of the grid make one of the mesh, for a far form with fewer triangles.
    MeshData ChunkMesh(Int2 index, int stride = 1) const;
    /// The chunk's mesh cut into squares of `side` cells, row by row along z (those at the far edges narrower where
    /// `side` does not divide the chunk): together the triangles of `ChunkMesh`, so that a view leaves out the squares
    /// that lie out of its sight. A chunk of open sea stays its one floor.
    std::vector<MeshData> ChunkPieces(Int2 index, int side) const;

private:
    float HeightAt(Vec2 at) const;
    float GridHeight(Int2 point) const;
    Color ColorOf(const Vec3 (&corners)[3]) const;
    /// The cells of a chunk with land from `from` up to `to`, counted from its corner, `stride` to a cell of the mesh.
    MeshData CellsMesh(Int2 index, Int2 from, Int2 to, int stride) const;

    const Layout& layout;
    /// The side of a grid cell, the layout's `groundCell`, which divides a chunk's side.
    float cell = 10;
    std::vector<Outline> coasts;
    std::vector<Outline> riverBeds;
    /// The continent's box, widened to whole chunks.
    Int2 firstChunk{}, chunkCount{};
    Int2 gridSize{};
    Vec2 gridOrigin{};
    std::vector<float> heights;
};

/// Rounds an outline's corners by cutting each twice per pass; `closed` joins its last point to its first.
Outline Smooth(const Outline& outline, int passes, bool closed);
/// The distance from `at` to the nearest point of the line through `points`.
float DistanceToLine(const Outline& points, Vec2 at, bool closed);

}  // namespace Tools
