/// What stands on the ground: the woods, drawn at random from a seed but kept off the water, the routes and the places;
/// the towns' houses around their middles; and the clouds over the regions. Each comes as merged meshes, few enough to
/// draw cheaply.
#pragma once

#include "tools/content/layout/Ground.h"
#include "tools/content/models/Recipe.h"

#include <map>

namespace Tools {

/// Draws from a seed, the same on every machine.
class SeededDraw {
public:
    explicit SeededDraw(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15u + 0x632BE59BD9B4E5Bu) {}
    /// In [0, 1).
    float Next();
    float Range(float min, float max) { return min + (max - min) * Next(); }

private:
    uint64_t state;
};

/// The faces of a part of the library with these parameters. Throws `DataError`.
Solid PartFaces(const PartsLibrary& parts, std::string_view part, const Value::Map& params = {});
/// Adds the faces, turned by `yaw` degrees, scaled and moved to `at`.
void AddFaces(MeshData& mesh, const Solid& faces, Vec3 at, float yaw = 0, float scale = 1);
Bounds BoundsOf(const Solid& faces);

/// Where nothing else may stand: water and beaches, routes, places, world buildings and towns.
class Clearances {
public:
    Clearances(const Layout& layout, const Ground& ground);
    /// How far what is placed later keeps from a prop's middle.
    static constexpr float propClearance = 10;

    /// Whether a thing of this radius may stand at `at`.
    bool IsFree(Vec2 at, float radius) const;
    /// The same, but blind to the props, for a prop that is yet to be placed.
    bool IsFreeForProp(Vec2 at, float radius) const;
    /// A prop that stands at `at` from now on, which the woods, towns and waste keep clear of.
    void AddProp(Vec2 at) { props.push_back(at); }
    bool IsOffRoutes(Vec2 at, float radius) const;

private:
    const Layout& layout;
    const Ground& ground;
    std::vector<Outline> routes;
    std::vector<Vec2> props;
};

struct Wood {
    MeshData mesh;
    /// The same trees, each a plain cone.
    MeshData far;
};
/// The region's woods, one for each chunk of the ground that they stand in, by the chunk's index.
std::map<std::pair<int, int>, Wood> Woods(const Layout& layout, const Ground& ground, const Clearances& free,
                                          const PartsLibrary& parts, ERegion region);
MeshData Town(const Layout& layout, const Ground& ground, const Clearances& free, const PartsLibrary& parts,
              const LayoutTown& town);

struct Cloud {
    /// Around the cloud's middle, so that it shrinks towards it.
    MeshData mesh;
    Vec3 middle{};
    /// Above the middle, where the region's name tag stands.
    Vec3 nameTag{};
};
/// Flattened balls along the region's outline and over its inside, high enough to hide what is below.
Cloud CloudOver(const Layout& layout, const PartsLibrary& parts, ERegion region);

}  // namespace Tools
