/// Everything of a continent that is seen, made from its layout: the ground's chunks, the sea, the clouds over each
/// region and the camera's area in the continent's scene; the places, world buildings, sites, woods and towns in each
/// region's scene. The scenes are described as content describes them, with the meshes they name.
#pragma once

#include "platform/render/Mesh.h"
#include "tools/content/layout/Ground.h"
#include "tools/content/models/Recipe.h"

namespace Tools {

struct GeneratedWorld {
    struct NamedMesh {
        std::string name;
        MeshData data;
    };
    struct NamedScene {
        std::string name;
        Value description;
    };

    std::vector<NamedMesh> meshes;
    /// The continent's scene first, then its regions' in the layout's order.
    std::vector<NamedScene> scenes;
};

/// A mesh made elsewhere for a region's scene, or for the continent's when `region` is None: the drawn roads, rails
/// and bridges. Its node is named by what follows the first dot of its name, with underscores for the other dots.
struct DrawnMesh {
    ERegion region{};
    std::string name;
    MeshData data;
    /// Shown beyond the far distance in its place, as `name.Far`; none shows the same mesh near and far.
    std::optional<MeshData> far;
    /// What rises from the ground casts a shadow; what lies on it casts none worth its cost.
    bool standing = false;
};

/// Where the cargo of a delivery to a contract place (a story's site, a casual or a VIP place) shows for a few
/// seconds: beside the end of the branch by which one network reaches the place.
struct TrafficDepot {
    ERegion region{};
    EContractPosition position{};
    /// The traffic vehicle type that delivers there, as its enum spells it: "Truck", "Ship"...
    std::string type;
    Vec3 at{};
    /// The yaw in degrees of the way in.
    float facing = 0;
};

/// What a continent's scenes hold of its traffic, when it has a network.
struct SceneTraffic {
    /// The traffic world, as its enum spells it: "Continent1".
    std::string world;
    /// The stored network's asset name.
    std::string network;
    std::vector<TrafficDepot> depots;
    /// The node of its signals' graphics, which goes below the traffic world as `Signals`; null without signals.
    Value signals;
};

/// `parts` must hold the world's parts (woodTree, townHouse, placePad, cloudPuff, and `world` with each
/// building's id...). Throws `DataError`.
GeneratedWorld GenerateWorld(const Layout& layout, const Ground& ground, const PartsLibrary& parts,
                             std::vector<DrawnMesh> drawn = {}, const SceneTraffic* traffic = nullptr);

/// The region of a contract position's row, or of the story contract whose stand-in place it is; None for neither.
ERegion RegionOfPlace(EContractPosition position);

/// Fails at the layout's value when a row of the static tables has no place in it, or a place no row: every contract
/// position and world building of the continent's regions, every region of the continent; and when one stands outside
/// its region's outline. A region that is not open yet has no position rows; its story contract's position is its
/// stand-in place. `description` is the layout's entry as written, for where to point.
void CheckAgainstTables(const Layout& layout, const Value& description);

}  // namespace Tools
