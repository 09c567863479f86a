/*
 * Builds the scenery meshes of a layout: woods by chunk, towns, and the cloud over a region. Each
 * builder seeds its own draw from the layout, picks candidate spots, drops those that break a
 * rule, and appends a library part's faces to a mesh. `Clearances` says where trees and town
 * buildings may stand, while clouds test only their region's outline. The same seeds and inputs
 * give the same scenery, so adding, removing or reordering a draw changes what is placed after it.
 */
#include "tools/content/layout/Dressing.h"

#include "platform/base/Noise.h"
#include "tools/content/layout/Looks.h"

#include <algorithm>
#include <cmath>

namespace Tools {
namespace {

constexpr float woodsPatch = 160;  // how wide a wood is, about
constexpr float routeClearance = 9;

/// As a recipe spells a colour.
Value ColorText(Color color) {
    // Adding 0.5 before truncating rounds to the nearest byte: 0.5 gives 128, written `80`. The
    // clamp keeps a channel outside 0 to 1 at two digits.
    const auto byte = [](float channel) { return std::clamp(Truncate(channel * 255 + 0.5f), 0, 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// The tree models of a look, near and far: three sizes of leafy trees or of pines, with the look's colours.
std::vector<std::pair<Solid, Solid>> TreesOf(const RegionLook& look, const PartsLibrary& parts, bool pines) {
    std::vector<std::pair<Solid, Solid>> trees;
    for (const double size : {0.85, 1.0, 1.2}) {
        const Value::Map shape{{"h", (pines ? 7.5 : 6.0) * size},
                               {"r", (pines ? 2.0 : 2.3) * size},
                               {"leaves", ColorText(pines ? look.needles : look.leaves)}};
        Value::Map near = shape;
        near.push_back({"pine", pines ? 1 : 0});
        trees.emplace_back(PartFaces(parts, "woodTree", near), PartFaces(parts, "woodTreeFar", shape));
    }
    return trees;
}

/// On a hill's white top, where no tree grows.
bool IsUnderSnow(const Layout& layout, const Ground& ground, Vec2 at) {
    return std::ranges::any_of(layout.hills, [&](const LayoutHill& hill) {
        // Trees stop 4 units below the snow line: with `snow` at 30, ground above 26 is barred,
        // but only within that hill's own radius.
        return hill.snow > 0 && ground.SurfaceAt(at) > hill.snow - 4 && glm::distance(at, hill.at) < hill.radius;
    });
}

}  // namespace

// A SplitMix64 step. The top 24 bits over 2^24 fit a float exactly, so the result runs from 0 up
// to but not including 1.
float SeededDraw::Next() {
    state += 0x9E3779B97F4A7C15u;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

Solid PartFaces(const PartsLibrary& parts, std::string_view part, const Value::Map& params) {
    Value recipe = params;
    recipe["part"] = part;
    return BuildModel(recipe, parts).AllFaces();
}

void AddFaces(MeshData& mesh, const Solid& faces, Vec3 at, float yaw, float scale) {
    Solid placed = faces;
    Transform(placed, Compose(at, FromEuler({0, yaw, 0}), Vec3(scale)));
    for (const Face& face : placed)
        mesh.AddTriangle(face.corners[0], face.corners[1], face.corners[2], face.color);
}

Bounds BoundsOf(const Solid& faces) {
    Bounds bounds;
    for (const Face& face : faces)
        for (const Vec3 corner : face.corners)
            bounds.Encapsulate(corner);
    return bounds;
}

Clearances::Clearances(const Layout& layout, const Ground& ground) : layout(layout), ground(ground) {
    for (const auto* kind : {&layout.roads, &layout.rails})
        for (const LayoutRoute& route : *kind) {
            Outline line;
            for (const std::string& point : route.via)
                line.push_back(*layout.FindPoint(point));
            routes.push_back(std::move(line));
        }
}

bool Clearances::IsOffRoutes(Vec2 at, float radius) const {
    // The radius is added to the clearance, so a tree of radius 3 must be more than 12 from every
    // road and rail line. With no routes, every spot passes.
    return std::ranges::all_of(
        routes, [&](const Outline& route) { return DistanceToLine(route, at, false) > radius + routeClearance; });
}

bool Clearances::IsFree(Vec2 at, float radius) const {
    for (const Vec2 prop : props)
        if (glm::distance(at, prop) < propClearance + radius)
            return false;
    return IsFreeForProp(at, radius);
}

bool Clearances::IsFreeForProp(Vec2 at, float radius) const {
    // Each limit grows by the thing's radius: at radius 3 a spot must be at least 11 from a river,
    // 29 from a place and 43 from a building.
    if (ground.CoastDistance(at) < Ground::beach + radius || ground.RiverDistance(at) < 8 + radius)
        return false;
    for (const auto& [position, place] : layout.places)
        if (glm::distance(at, place.at) < 26 + radius)
            return false;
    for (const auto& [building, place] : layout.buildings)
        if (glm::distance(at, place.at) < 40 + radius)
            return false;
    for (const auto& [name, town] : layout.towns)
        if (glm::distance(at, town.at) < town.radius + 6 + radius)
            return false;
    // A site that stands away from its place keeps its own lot clear.
    for (const auto& [story, site] : layout.sites)
        if (site.at && glm::distance(at, *site.at) < site.span * 0.6f + radius)
            return false;
    return IsOffRoutes(at, radius);
}

std::map<std::pair<int, int>, Wood> Woods(const Layout& layout, const Ground& ground, const Clearances& free,
                                          const PartsLibrary& parts, ERegion region) {
    const LayoutRegion& row = layout.regions.At(region);
    const RegionLook& look = LookOf(row.look);
    const auto leafy = TreesOf(look, parts, false), pines = TreesOf(look, parts, true);

    Bounds box;
    for (const Vec2 corner : row.outline)
        box.Encapsulate(Vec3(corner.x, 0, corner.y));
    // Candidates on a jittered grid; a wood is where the noise is high, so trees gather in woods with glades between.
    // The woods' density counts trees on 10,000 square units of a wood.
    const float spacing = 100 / std::sqrt(std::max(row.woods, 0.1f));
    SeededDraw draw(uint64_t(layout.seed) * 31 + uint64_t(region));
    std::map<std::pair<int, int>, Wood> woods;
    // One candidate per cell: with `woods` at 25 the spacing is 20, which makes 25 cells on 100 by
    // 100 units.
    for (float z = box.min.z; z < box.max.z; z += spacing) {
        for (float x = box.min.x; x < box.max.x; x += spacing) {
            const Vec2 at(x + draw.Range(-0.5f, 0.5f) * spacing, z + draw.Range(-0.5f, 0.5f) * spacing);
            const float density = PerlinNoise(at.x / woodsPatch + 17.f * float(region), at.y / woodsPatch);
            // All four are drawn before the test below, so a rejected candidate uses as many draws
            // as a planted one, and a new obstacle does not reshuffle the trees after it.
            const float pick = draw.Next(), kind = draw.Next(), turn = draw.Range(0, 360),
                        size = draw.Range(0.85f, 1.2f);
            // A density below 0.4 plants nothing, 0.5 keeps about 40% of the candidates, and above
            // 0.65 the noise rejects none.
            if (pick > (density - 0.4f) * 4 || !IsInside(row.outline, at) || !free.IsFree(at, 3) ||
                ground.SlopeAt(at) > 0.3f || IsUnderSnow(layout, ground, at))
                continue;
            const Vec3 foot(at.x, ground.SurfaceAt(at) - 0.2f, at.y);
            const auto& species = kind < look.pines ? pines : leafy;
            // `floor` comes before the cast, so that -0.5 falls in chunk -1 and not in chunk 0. A
            // tree belongs whole to the chunk of its foot.
            const Int2 chunk = Int2(glm::floor(at / Ground::chunk));
            // The turn also picks the size: 200.7 gives 200 % 3 = 2, the third model. Near and far
            // come from one pair and share foot, turn and scale, so a tree keeps its place in both
            // meshes.
            const auto& [near, far] = species[size_t(turn) % species.size()];
            Wood& wood = woods[{chunk.x, chunk.y}];
            AddFaces(wood.mesh, near, foot, turn, size);
            AddFaces(wood.far, far, foot, turn, size);
        }
    }
    return woods;
}

MeshData Town(const Layout& layout, const Ground& ground, const Clearances& free, const PartsLibrary& parts,
              const LayoutTown& town) {
    const ERegion region = layout.RegionAt(town.at);
    const RegionLook& look =
        LookOf(region == ERegion::None ? ERegionLook::RiverValley : layout.regions.At(region).look);
    SeededDraw draw(uint64_t(town.seed) * 7919 + uint64_t(layout.seed));
    MeshData mesh;
    const int count = town.homes + town.towers;
    for (int k = 0; k < count; ++k) {
        const bool tower = k < town.towers;
        // The square root below spreads the buildings evenly over the circle, and towers come
        // first, so they stand in the middle. Of 10 buildings, the first lies at 0.22 of the
        // radius, the last at 0.97.
        const float share = (float(k) + 0.5f) / float(count);
        const float angle = float(k) * 137.5f + float(town.seed) * 40;
        const Vec2 at = town.at + town.radius * std::sqrt(share) *
                                      Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        // Turns the front to the town's middle, within 15 degrees: at angle 0 the building stands
        // towards +x, and a yaw of 270 faces -x.
        const float facing = 90 - angle + draw.Range(-15, 15) + 180;
        const Color walls = Mix(look.walls, Color::white, draw.Range(0, 0.4f));
        const Color roofs = Mix(look.roofs, Color::black, draw.Range(0, 0.25f));
        // `IsFree` would refuse every spot here, since it keeps the whole town clear. A refused
        // spot is not replaced, so a town can have fewer buildings than `count`.
        if (!free.IsOffRoutes(at, tower ? 5 : 3) || ground.IsWater(at))
            continue;
        const Vec3 foot(at.x, ground.SurfaceAt(at), at.y);
        if (tower)
            AddFaces(mesh,
                     PartFaces(parts, "townTower",
                               {{"w", draw.Range(7, 10)},
                                {"l", draw.Range(7, 10)},
                                {"floors", int(draw.Range(3, 7))},
                                {"wall", ColorText(walls)}}),
                     foot, facing);
        else
            AddFaces(mesh,
                     PartFaces(parts, "townHouse",
                               {{"w", draw.Range(5, 8)},
                                {"l", draw.Range(4, 6)},
                                {"floors", draw.Next() < 0.3f ? 2 : 1},
                                {"wall", ColorText(walls)},
                                {"roof", ColorText(roofs)}}),
                     foot, facing);
    }
    return mesh;
}

Cloud CloudOver(const Layout& layout, const PartsLibrary& parts, ERegion region) {
    const Outline& outline = layout.regions.At(region).outline;
    SeededDraw draw(uint64_t(region) * 104729 + uint64_t(layout.seed));
    Vec2 middle(0);
    for (const Vec2 corner : outline)
        middle += corner / float(outline.size());

    // A puff stays wholly over its own region: one that crossed the outline would stand as a wall of white beside an
    // open neighbour's places, right where the camera comes down to frame them.
    constexpr float largestPuff = 70;
    std::vector<Vec2> puffs;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a == b)
            continue;
        // Along the edge, a puff's width in from it; of the edge's two sides, the inner one.
        Vec2 inward = glm::normalize(Vec2(a.y - b.y, b.x - a.x));
        // Which side the normal points to depends on the outline's direction, so a point one unit
        // off the edge's middle decides, and either winding works.
        if (!IsInside(outline, glm::mix(a, b, 0.5f) + inward))
            inward = -inward;
        const int steps = std::max(1, Truncate(glm::distance(a, b) / largestPuff));
        for (int step = 0; step < steps; ++step)
            puffs.push_back(glm::mix(a, b, (float(step) + 0.5f) / float(steps)) + inward * largestPuff);
    }
    Bounds box;
    for (const Vec2 corner : outline)
        box.Encapsulate(Vec3(corner.x, 0, corner.y));
    for (float z = box.min.z + 50; z < box.max.z; z += 85)
        for (float x = box.min.x + 50; x < box.max.x; x += 85)
            puffs.push_back(Vec2(x + draw.Range(-25, 25), z + draw.Range(-25, 25)));

    Cloud cloud;
    for (const Vec2 at : puffs) {
        const float radius = draw.Range(48, largestPuff);
        // Drops grid puffs that would reach past the outline, and edge puffs that come too close
        // to another edge, as at a sharp corner.
        if (!IsInside(outline, at) || DistanceToLine(outline, at, true) < radius)
            continue;
        const Solid puff = PartFaces(parts, "cloudPuff", {{"r", radius}});
        AddFaces(cloud.mesh, puff, Vec3(at.x - middle.x, draw.Range(20, 30), at.y - middle.y), draw.Range(0, 360));
    }
    // The mesh is built around the middle, so it must be placed there to lie over the region.
    cloud.middle = Vec3(middle.x, 0, middle.y);
    cloud.nameTag = Vec3(middle.x, 60, middle.y);
    return cloud;
}

}  // namespace Tools
