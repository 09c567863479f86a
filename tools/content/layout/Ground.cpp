/*
 * Turns a layout into a grid of heights once, on construction, and then answers questions about
 * the ground and cuts meshes from that grid. The constructor first smooths the coasts and river
 * beds, because the heights and the colours are both measured from those lines. Surface heights,
 * slopes, the land test and the meshes all read the stored grid, so what stands on the ground
 * agrees with what is drawn. Colours are chosen per triangle from its middle, its tilt and the
 * layout's regions. The layout is kept by reference and read throughout, so it must outlive the
 * ground.
 */
#include "tools/content/layout/Ground.h"

#include "platform/base/Noise.h"
#include "tools/content/layout/Looks.h"

#include <algorithm>
#include <cmath>

namespace Tools {
namespace {

/// Of the land beyond the beach: how high its gentle rolling goes, and how wide a roll is.
constexpr float rolling = 2.4f;
constexpr float rollWidth = 90;
/// Around a place, a world building or a town the ground is level, and it blends into the rest over this width.
constexpr float levelBlend = 24;
constexpr float placeRadius = 16;
constexpr float buildingRadius = 26;
/// A river's banks slope down to its water over this width.
constexpr float riverBank = 14;
constexpr float riverDepth = 1.6f;

// Eases from 0 to 1 with no slope at either end, so that blended heights show no crease. `from`
// and `to` must differ. With 0, 16 and x = 4, t is 0.25 and the result about 0.16.
float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

float DistanceToSegment(Vec2 a, Vec2 b, Vec2 at) {
    const Vec2 along = b - a;
    // The floor under the divisor covers two equal points: the share is then 0 and the distance is
    // that to `a`.
    const float share = glm::dot(at - a, along) / std::max(glm::dot(along, along), 1e-6f);
    return glm::distance(at, a + along * std::clamp(share, 0.f, 1.f));
}

/// A number from 0 to 1 that is the same for the same point, for the facets' small changes of shade.
float Speckle(Vec2 at) {
    // Points within the same quarter unit share a value. The cast goes through a signed integer
    // because turning a negative float straight into an unsigned one is undefined.
    const uint32_t x = static_cast<uint32_t>(static_cast<int32_t>(std::floor(at.x * 4)));
    const uint32_t z = static_cast<uint32_t>(static_cast<int32_t>(std::floor(at.y * 4)));
    uint32_t hash = x * 0x8DA6B343u ^ z * 0xD8163841u;
    hash ^= hash >> 13;
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 16;
    return static_cast<float>(hash & 0xFFFF) / 65535.f;
}

// Factors go a little above 1, so each channel is capped; the result is opaque whatever the
// colour's alpha was.
Color Shade(Color color, float factor) {
    return {std::min(color.r * factor, 1.f), std::min(color.g * factor, 1.f), std::min(color.b * factor, 1.f), 1};
}

}  // namespace

// Each edge is replaced by the points at its quarter and three quarters, which drops the corners.
// The number of points doubles with each pass: a closed square goes from 4 to 8, 16 and 32 in
// three. Lines of two points or fewer come back as they are.
Outline Smooth(const Outline& outline, int passes, bool closed) {
    Outline points = outline;
    for (int pass = 0; pass < passes && points.size() > 2; ++pass) {
        Outline cut;
        const size_t edges = closed ? points.size() : points.size() - 1;
        // An open line keeps its two ends, or a river would grow shorter with each pass.
        if (!closed)
            cut.push_back(points.front());
        for (size_t i = 0; i < edges; ++i) {
            const Vec2 a = points[i], b = points[(i + 1) % points.size()];
            cut.push_back(glm::mix(a, b, 0.25f));
            cut.push_back(glm::mix(a, b, 0.75f));
        }
        if (!closed)
            cut.push_back(points.back());
        points = std::move(cut);
    }
    return points;
}

// An open line needs at least one point, since the count of edges is unsigned and would wrap below
// zero. With a single open point there is no edge, and the largest float comes back.
float DistanceToLine(const Outline& points, Vec2 at, bool closed) {
    float nearest = std::numeric_limits<float>::max();
    const size_t edges = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < edges; ++i)
        nearest = std::min(nearest, DistanceToSegment(points[i], points[(i + 1) % points.size()], at));
    return nearest;
}

Ground::Ground(const Layout& layout) : layout(layout), cell(layout.groundCell) {
    for (const Outline& coast : layout.coast)
        coasts.push_back(Smooth(coast, 3, true));
    for (const LayoutRiver& river : layout.rivers)
        riverBeds.push_back(Smooth(river.path, 2, false));

    // The continent is centred on the origin. A size of 1000 gives a half of 500, so chunks run
    // from -3 up to 3, six to a side, and the grid starts at -600.
    const Vec2 half = layout.size * 0.5f;
    firstChunk = Int2(glm::floor(-half / chunk));
    chunkCount = Int2(glm::ceil(half / chunk)) - firstChunk;
    gridOrigin = Vec2(firstChunk) * chunk;
    // Cells need one more point than their number to close the last row: six chunks of 20 cells
    // make 121 points.
    gridSize = chunkCount * Truncate(chunk / cell) + 1;
    heights.resize(size_t(gridSize.x) * size_t(gridSize.y));
    for (int z = 0; z < gridSize.y; ++z)
        for (int x = 0; x < gridSize.x; ++x)
            heights[size_t(z) * size_t(gridSize.x) + size_t(x)] = HeightAt(gridOrigin + Vec2(x, z) * cell);
}

float Ground::CoastDistance(Vec2 at) const {
    float nearest = std::numeric_limits<float>::max();
    bool land = false;
    for (const Outline& coast : coasts) {
        nearest = std::min(nearest, DistanceToLine(coast, at, true));
        land = land || IsInside(coast, at);
    }
    // Without a coast all is open sea, far enough out for the full depth.
    if (coasts.empty())
        return -1000;
    return land ? nearest : -nearest;
}

float Ground::RiverDistance(Vec2 at) const {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < riverBeds.size(); ++i)
        nearest = std::min(nearest, DistanceToLine(riverBeds[i], at, false) - layout.rivers[i].width * 0.5f);
    // Without rivers this stays the largest float, so that the callers' tests for being near a
    // river fail.
    return nearest;
}

// The layers go on in a fixed order: shore, rolling, hills, levelled spots, then rivers. Levelling
// must follow the hills to flatten them, and rivers come last so that they still cut through
// levelled ground.
float Ground::HeightAt(Vec2 at) const {
    const float shore = CoastDistance(at);
    const float waterline = layout.seaLevel - 0.4f;
    float height = 0;
    // The sea bed falls 0.15 for each unit offshore and reaches its full depth about 53 units out.
    if (shore < 0)
        height = waterline - std::min(-shore * 0.15f, seaDepth);
    else
        height = glm::mix(waterline, 0.f, SmoothStep(0, beach, shore));

    const float inland = SmoothStep(beach, beach * 3, shore);
    height += PerlinNoise(at.x / rollWidth, at.y / rollWidth) * rolling * inland;
    for (const LayoutHill& hill : layout.hills) {
        const float t = glm::distance(at, hill.at) / hill.radius;
        // The squared falloff makes the hill meet the plain without an edge: at half its radius it
        // has about 0.56 of its height. The last factor lowers hills near the shore, to half on
        // the coastline itself.
        if (t < 1)
            height += hill.height * (1 - t * t) * (1 - t * t) * SmoothStep(-beach, beach, shore);
    }

    // Where something stands the ground is level, at the height of the plain.
    const auto level = [&](Vec2 middle, float radius) {
        const float share = 1 - SmoothStep(radius, radius + levelBlend, glm::distance(at, middle));
        // Only land is levelled; otherwise a town by the coast would lift the sea bed beside it.
        if (share > 0 && shore > 0)
            height = glm::mix(height, std::max(0.f, std::min(height, 0.f)), share);
    };
    for (const auto& [position, place] : layout.places)
        level(place.at, placeRadius);
    for (const auto& [building, place] : layout.buildings)
        level(place.at, buildingRadius);
    for (const auto& [name, town] : layout.towns)
        level(town.at, town.radius);
    for (const LayoutFlat& flat : layout.flats) {
        // How far the point lies beyond the box on each axis, 0 within it. Past a corner by 3 and
        // 4 the length is 5, so the blend is rounded there.
        const Vec2 outside = glm::max(glm::max(flat.from - at, at - flat.to), Vec2(0));
        const float share = 1 - SmoothStep(0, levelBlend, glm::length(outside));
        if (share > 0 && shore > 0)
            height = glm::mix(height, 0.f, share);
    }

    const float river = RiverDistance(at);
    if (river < riverBank) {
        const float surface = waterline + 0.1f;
        // Both branches give the water's edge the same height, so bank and bed join. The bed
        // reaches full depth 7 units in from the edge; a river 8 wide gets only 4 in, and is about
        // 0.97 deep.
        if (river <= 0)
            height = std::min(height, surface - riverDepth * SmoothStep(0, riverBank * 0.5f, -river));
        else
            height = glm::mix(surface, height, SmoothStep(0, riverBank, river));
    }
    return height;
}

float Ground::GridHeight(Int2 point) const {
    // Points off the grid take the height of its nearest edge, so the surface and slope can be
    // asked for beyond the continent's box.
    point = glm::clamp(point, Int2(0), gridSize - 1);
    return heights[size_t(point.y) * size_t(gridSize.x) + size_t(point.x)];
}

float Ground::SurfaceAt(Vec2 at) const {
    const Vec2 grid = (at - gridOrigin) / cell;
    const Int2 corner = Int2(glm::floor(grid));
    const Vec2 f = grid - Vec2(corner);
    // Each cell is cut along the diagonal from (x + 1, z) to (x, z + 1), as the chunks' meshes cut it.
    if (f.x + f.y <= 1) {
        // This half of the cell is a plane through three corners. With heights 0, 2 along x and 4
        // along z, f = (0.25, 0.5) gives 0.5 + 2 = 2.5.
        const float h00 = GridHeight(corner);
        return h00 + f.x * (GridHeight(corner + Int2(1, 0)) - h00) + f.y * (GridHeight(corner + Int2(0, 1)) - h00);
    }
    // The other half is measured back from the far corner; on the diagonal both halves agree.
    const float h11 = GridHeight(corner + Int2(1, 1));
    return h11 + (1 - f.x) * (GridHeight(corner + Int2(0, 1)) - h11) +
           (1 - f.y) * (GridHeight(corner + Int2(1, 0)) - h11);
}

float Ground::SlopeAt(Vec2 at) const {
    // Half a cell to each side spans one whole cell, which is why `cell` is the normal's upward
    // part. A rise of one cell per cell, 45 degrees, gives about 0.29.
    const float dx = SurfaceAt(at + Vec2(cell * 0.5f, 0)) - SurfaceAt(at - Vec2(cell * 0.5f, 0));
    const float dz = SurfaceAt(at + Vec2(0, cell * 0.5f)) - SurfaceAt(at - Vec2(0, cell * 0.5f));
    return 1 - glm::normalize(Vec3(-dx, cell, -dz)).y;
}

std::vector<Int2> Ground::Chunks() const {
    std::vector<Int2> chunks;
    for (int z = 0; z < chunkCount.y; ++z)
        for (int x = 0; x < chunkCount.x; ++x)
            chunks.push_back(firstChunk + Int2(x, z));
    return chunks;
}

bool Ground::HasLand(Int2 index) const {
    const int cells = Truncate(chunk / cell);
    const Int2 first = (index - firstChunk) * cells;
    // The far edge counts too, as those points belong to the chunk's last cells.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            if (GridHeight(first + Int2(x, z)) > layout.seaLevel - 3)
                return true;
    return false;
}

// The first case that fits decides: under water, beach, river bank, snow, then grass, crops and
// rock. The corners must run in the order `CellsMesh` gives them, or the normal points down and
// flat ground counts as steep.
Color Ground::ColorOf(const Vec3 (&corners)[3]) const {
    const Vec3 middle3 = (corners[0] + corners[1] + corners[2]) / 3.f;
    const Vec2 middle(middle3.x, middle3.z);
    const float height = middle3.y;
    const float shade = 0.95f + 0.1f * Speckle(middle);

    // A region's look frays into its neighbour's along their border.
    const Vec2 fray = (Vec2(Speckle(middle * 1.7f), Speckle(middle * 2.3f)) - 0.5f) * 60.f;
    ERegion region = layout.RegionAt(middle + fray);
    // Land outside every outline, or frayed out of one, borrows the first region's look.
    if (region == ERegion::None && !layout.regions.empty())
        region = layout.regions.begin()->first;
    const RegionLook& look =
        LookOf(region == ERegion::None ? ERegionLook::RiverValley : layout.regions.At(region).look);

    if (height < layout.seaLevel - 0.1f) {
        const Color deep = *Color::Parse("#6F8F9A");
        return Shade(Mix(look.sand, deep, std::clamp((layout.seaLevel - height) / seaDepth, 0.f, 1.f)), shade);
    }
    const float shore = CoastDistance(middle);
    if (shore < beach * 0.75f && height < 1.2f)
        return Shade(look.sand, shade);
    if (RiverDistance(middle) < 4)
        return Shade(Mix(look.sand, look.field, 0.45f), shade);
    // The snow line is a height in the world, not above the hill's foot, and 0 means no snow.
    for (const LayoutHill& hill : layout.hills)
        if (hill.snow > 0 && height > hill.snow && glm::distance(middle, hill.at) < hill.radius)
            return Shade(look.snow, 0.97f + 0.03f * Speckle(middle));

    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const float steep = 1 - normal.y;
    const float grass = PerlinNoise(middle.x / 60, middle.y / 60);
    Color ground = Mix(look.field, look.meadow, SmoothStep(0.35f, 0.65f, grass));
    if (look.fields) {
        const Vec2 patch = glm::floor(middle / 60.f);
        // `Speckle` multiplies by four before rounding, so the quarter here gives each 60-unit
        // patch a number of its own.
        const float pick = Speckle(patch * 0.25f);
        if (pick < 0.25f)
            ground = look.crop;
        else if (pick < 0.4f)
            ground = Mix(look.crop, look.meadow, 0.6f);
    }
    // Rock begins to show at about 35 degrees and covers the ground from about 46.
    return Shade(Mix(ground, look.rock, SmoothStep(0.18f, 0.3f, steep)), shade);
}

// `stride` should divide the chunk's cells, or the last row reaches into the next chunk. With 20
// cells, a stride of 4 makes 50 triangles instead of 800.
MeshData Ground::ChunkMesh(Int2 index, int stride) const {
    MeshData mesh;
    const Vec2 origin = Vec2(index) * chunk;
    if (!HasLand(index)) {
        const float floor = layout.seaLevel - 0.4f - seaDepth;
        const Vec3 a(origin.x, floor, origin.y), b(origin.x, floor, origin.y + chunk),
            c(origin.x + chunk, floor, origin.y + chunk), d(origin.x + chunk, floor, origin.y);
        const Vec3 corners[3] = {a, b, d};
        mesh.AddQuad(a, b, c, d, ColorOf(corners));
        return mesh;
    }
    const int cells = Truncate(chunk / cell);
    return CellsMesh(index, Int2(0), Int2(cells), stride);
}

std::vector<MeshData> Ground::ChunkPieces(Int2 index, int side) const {
    if (!HasLand(index) || side <= 0)
        return {ChunkMesh(index)};
    const int cells = Truncate(chunk / cell);
    std::vector<MeshData> pieces;
    // With 20 cells and a side of 8, the squares start at 0, 8 and 16 and the last is 4 wide, nine
    // pieces in all.
    for (int z = 0; z < cells; z += side)
        for (int x = 0; x < cells; x += side)
            pieces.push_back(CellsMesh(index, {x, z}, glm::min(Int2(x, z) + side, Int2(cells)), 1));
    return pieces;
}

MeshData Ground::CellsMesh(Int2 index, Int2 from, Int2 to, int stride) const {
    MeshData mesh;
    const Vec2 origin = Vec2(index) * chunk;
    const int cells = Truncate(chunk / cell);
    const Int2 first = (index - firstChunk) * cells;
    // Points are in world coordinates, and neighbouring chunks read the same grid points along
    // their shared edge, so at equal stride they meet without gaps.
    const auto point = [&](int x, int z) {
        const Int2 at = first + Int2(x, z);
        return Vec3(origin.x + float(x) * cell, GridHeight(at), origin.y + float(z) * cell);
    };
    for (int z = from.y; z < to.y; z += stride) {
        for (int x = from.x; x < to.x; x += stride) {
            // Both triangles wind so that their normals point up, and share the diagonal that
            // `SurfaceAt` assumes.
            const Vec3 lower[3] = {point(x, z), point(x, z + stride), point(x + stride, z)};
            const Vec3 upper[3] = {point(x + stride, z), point(x, z + stride), point(x + stride, z + stride)};
            mesh.AddTriangle(lower[0], lower[1], lower[2], ColorOf(lower));
            mesh.AddTriangle(upper[0], upper[1], upper[2], ColorOf(upper));
        }
    }
    return mesh;
}

}  // namespace Tools
