// Layouts: each `continentN.layout.yaml` says where a continent's coasts, rivers, hills, regions, towns, places, world
// buildings and sites are (tools/content/layout/Layout.h); the `continentN.network.yaml` beside it adds its routes.
// From them come the continent's scene `continentN` and each region's scene `regionN`, with the meshes they name:
//
//     mesh `continentN.Ground.I.J`     a chunk of the ground, I and J counting chunks along x and z
//     mesh `continentN.Cloud.RegionN`  the cloud over a region
//     mesh `regionN.Woods.I.J`         the region's trees in a chunk
//     mesh `regionN.Town.NAME`         a town's houses
//     mesh `regionN.PlacePad`, `regionN.Works`   what stands at a place and at a world building
//
// The city's `city.layout.yaml` gives its ground: its coast, hills and the level box of its cells, from which come
// the meshes `city.Ground.I.J.K`, the Kth square of a few cells of the chunk (I, J), and the template `city.Ground`
// that shows them, which the hand-written city scene uses as its land. The `city.network.yaml` beside it gives its
// traffic network, `TrafficNetwork.City`, at the city's traffic scale, and the template `city.Signals` with its
// signals' barriers and lamp posts at that scale (meshes `city.Signals.PART`), which the scene uses as its
// `Traffic/Signals`.
//
// With its network file, a continent also gets its traffic network, `TrafficNetwork.ContinentN`, which the node
// `Traffic` of its scene registers with the traffic, the drawn routes in its regions' scenes, the depots of their
// casual and VIP places, and below `Traffic` the node `Signals` with the barriers and lamp posts of its signals
// (meshes `continentN.Signals.PART`). The build fails on a row of the static tables without its place, and on a place
// without its row.
#include "platform/render/Mesh.h"
#include "platform/scene/Prefab.h"
#include "tools/content/Importer.h"
#include "tools/content/Yaml.h"
#include "tools/content/layout/Crossings.h"
#include "tools/content/layout/World.h"
#include "tools/content/layout/network/Network.h"
#include "tools/content/layout/network/Ribbons.h"

#include <fmt/format.h>

#include <cmath>

namespace Tools {
namespace {

/// The side, in cells of the city's ground, of the squares that its chunks are drawn in.
constexpr int cityGroundPiece = 5;

/// The parts that the world's things are made of, with the colours they name.
constexpr std::string_view partsFiles[] = {"models/palette.parts.yaml", "models/buildings.parts.yaml",
                                           "world/world.parts.yaml", "world/sites.parts.yaml",
                                           "world/worldbuildings.parts.yaml"};

PartsLibrary ReadParts(Import& import) {
    PartsLibrary parts;
    for (const std::string_view file : partsFiles) {
        Value path = file;
        path.origin = import.Source().origin;
        parts.Add(ParseYaml(import.ReadFile(path)));
    }
    return parts;
}

/// The recipes of the story sites' models, which say which sites cross water or a hill.
Value ReadSiteRecipes(Import& import) {
    Value path = "world/sites.model.yaml";
    path.origin = import.Source().origin;
    return ParseYaml(import.ReadFile(path));
}

/// The network file's entry of the continent, if there is one.
const Value* NetworkOf(Import& import, const std::string& continent) {
    for (const SourceFile* network : import.Library())
        if (const Value* entry = network->document.Find(continent))
            return entry;
    return nullptr;
}

void ImportLayouts(Import& import) {
    const PartsLibrary parts = ReadParts(import);
    const OrderedMap<EStoryContract, SiteCrossing> crossings = CrossingsOf(ReadSiteRecipes(import), parts);
    for (const auto& [name, description] : import.Source().document.AsMap()) {
        const Value* network = NetworkOf(import, name);
        const Layout layout = ReadLayout(name, description, network);
        // The city's ground, and its network over it; what stands on the ground is drawn by hand.
        if (layout.continent == EContinent::None) {
            if (!network)
                description.Fail("the city's layout has no network file beside it");
            if (layout.groundCell <= 0 || std::fmod(Ground::chunk, layout.groundCell) != 0) {
                const Value* cell = description.Find("groundCell");
                (cell ? *cell : description).Fail(fmt::format("a ground cell divides a chunk's {}", Ground::chunk));
            }
            const Ground ground(layout);
            Value land;
            for (const Int2 chunk : ground.Chunks()) {
                // The city's view sees a corner of each chunk at most: in squares, it leaves out the rest. Its static
                // batch still draws them in one call.
                const std::vector<MeshData> pieces = ground.ChunkPieces(chunk, cityGroundPiece);
                for (size_t piece = 0; piece < pieces.size(); ++piece) {
                    const std::string mesh = fmt::format("{}.Ground.{}.{}.{}", name, chunk.x, chunk.y, piece);
                    import.Add(Mesh::kind, mesh, Mesh::Store(pieces[piece]), description.origin);
                    Value& renderer =
                        land["children"][fmt::format("Chunk_{}_{}_{}", chunk.x, chunk.y, piece)]["MeshRenderer"];
                    renderer["mesh"] = mesh;
                    renderer["material"] = "lit";
                    // The ground casts no shadow: its hills are gentle, and the light already darkens their sides
                    // that face away from the sun.
                    renderer["shadows"] = "Off";
                }
            }
            import.Add(Prefab::kind, name + ".Ground", std::move(land), description.origin);
            const GeneratedNetwork traffic = GenerateNetwork(layout, nullptr, description, network);
            import.Add(DataAsset::kind, Brinmoor::STrafficNetworkAsset::AssetName(traffic.asset.world),
                       StoreNetwork(traffic.asset), network->origin);
            SignalGraphics signals = DrawSignals(traffic.asset, name, layout.trafficScale);
            for (const GeneratedWorld::NamedMesh& mesh : signals.meshes)
                import.Add(Mesh::kind, mesh.name, Mesh::Store(mesh.data), network->origin);
            import.Add(Prefab::kind, name + ".Signals", signals.node.IsMap() ? std::move(signals.node) : Value::Map(),
                       network->origin);
            continue;
        }
        CheckAgainstTables(layout, description);
        const Ground ground(layout);
        CheckCrossings(layout, ground, crossings, description);
        std::vector<DrawnMesh> drawn;
        std::optional<SceneTraffic> sceneTraffic;
        if (network) {
            GeneratedNetwork traffic = GenerateNetwork(layout, &ground, description, network);
            const std::string assetName = Brinmoor::STrafficNetworkAsset::AssetName(traffic.asset.world);
            import.Add(DataAsset::kind, assetName, StoreNetwork(traffic.asset), network->origin);
            for (GeneratedNetwork::RegionMesh& mesh : traffic.meshes)
                drawn.push_back(
                    {mesh.region, std::move(mesh.name), std::move(mesh.data), std::move(mesh.far), mesh.standing});
            SignalGraphics signals = DrawSignals(traffic.asset, name, layout.trafficScale);
            for (const GeneratedWorld::NamedMesh& mesh : signals.meshes)
                import.Add(Mesh::kind, mesh.name, Mesh::Store(mesh.data), network->origin);
            sceneTraffic = SceneTraffic{.world = std::string(EnumName(traffic.asset.world)),
                                        .network = assetName,
                                        .depots = std::move(traffic.depots),
                                        .signals = std::move(signals.node)};
        }
        GeneratedWorld world =
            GenerateWorld(layout, ground, parts, std::move(drawn), sceneTraffic ? &*sceneTraffic : nullptr);
        for (const GeneratedWorld::NamedMesh& mesh : world.meshes)
            import.Add(Mesh::kind, mesh.name, Mesh::Store(mesh.data), description.origin);
        for (GeneratedWorld::NamedScene& scene : world.scenes)
            import.Add(SceneAsset::kind, scene.name, std::move(scene.description), description.origin);
    }
}

const Importer layouts{.name = ".layout.yaml",
                       .run = ImportLayouts,
                       .library = ".network.yaml",
                       .code = {"tools/content/layout", "game/traffic/network", "serverdata/config"}};
DEFINE_IMPORTER(layouts)

}  // namespace
}  // namespace Tools
