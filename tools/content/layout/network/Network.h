/// A continent's traffic, made from the routes and traffic keys of its layout: the stored network that the traffic
/// drives on (`TrafficNetwork.ContinentN`), and per region the meshes of what it drives on: roads with their lines,
/// rails on sleepers, buoys along the sea lanes and quays where ships stop, runways and helipads, bridges where a way
/// crosses water and tunnel portals where it goes through a hill. The signals' graphics are drawn apart (Ribbons.h).
///
/// Every contract place and raw-material building gets a station for each kind of transport that its row accepts
/// (`Air` in the plane and in the helicopter networks), on a branch off the nearest route of that kind. The build
/// fails, naming the file and the key, when a station cannot be reached there and back from where trips enter the
/// world, when an ambient, premium, garage, city or vehicle-station key is not placed exactly once, and when a runway
/// or a helipad finds no room beside its stop that crosses no lot, no road or rail but those of its own place and no
/// water (but for a stop out on it), or a helipad none that keeps off the runways.
#pragma once

#include "game/traffic/network/STrafficNetworkAsset.h"
#include "platform/render/Mesh.h"
#include "tools/content/layout/Ground.h"
#include "tools/content/layout/Layout.h"
#include "tools/content/layout/World.h"

namespace Tools {

struct GeneratedNetwork {
    struct RegionMesh {
        /// None for what lies outside every region's outline, such as sea lanes far out.
        ERegion region{};
        /// `regionN.KIND.I.J` for the ground's chunk (I, J), KIND being `Roads`, `Rails`, `Sea`, `Air`, `Bridges`,
        /// `Tunnels` or `Loaders`; `continentN.KIND.I.J` for what lies outside the regions.
        std::string name;
        MeshData data;
        /// What shows from far away, for the kinds that have a simpler form.
        std::optional<MeshData> far;
        /// It rises from the ground, as the bins over a loading way do, and casts a shadow.
        bool standing = false;
    };

    Brinmoor::STrafficNetworkAsset asset;
    std::vector<RegionMesh> meshes;
    /// Of every contract place, story sites included, for each network that reaches it.
    std::vector<TrafficDepot> depots;
};

/// `description` is the layout file's entry and `network` the network file's, for where to point when it fails.
/// Without `ground` (the city, whose ground is drawn by hand) the ways run flat at the ground's top, and only the
/// network is made: no meshes and no depots.
GeneratedNetwork GenerateNetwork(const Layout& layout, const Ground* ground, const Value& description,
                                 const Value* network);

/// The stored form of a network, as `Import::Add` takes it for the data asset named
/// `STrafficNetworkAsset::AssetName(world)`.
Value StoreNetwork(const Brinmoor::STrafficNetworkAsset& asset);

/// The traffic world of a continent.
Brinmoor::ETrafficWorld TrafficWorldOf(EContinent continent);

}  // namespace Tools
