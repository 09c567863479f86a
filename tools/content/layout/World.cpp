#include "tools/content/layout/World.h"

#include "platform/base/MathCodec.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/content/layout/Dressing.h"
#include "tools/content/layout/Ground.h"
#include "tools/content/layout/Looks.h"

#include <fmt/format.h>

namespace Tools {
namespace {

using namespace ServerData;

constexpr std::string_view material = "lit";
/// The layers of the game's table that the world's objects go on.
constexpr int terrainLayer = 13, waterLayer = 4, buildingLayer = 11, cloudLayer = 18;
/// How far above a model's top its name tag stands.
constexpr float nameTagMargin = 3;
/// The camera's heights over the continent, as the city's area has them.
constexpr float cameraMiddle = 43, cameraRange = 54;
constexpr std::string_view viewpoints[] = {"A", "B", "C", "D", "E", "F"};

Value MeshNode(std::string mesh) {
    return Value::Map{{"MeshRenderer", Value::Map{{"mesh", std::move(mesh)}, {"material", material}}}};
}

std::string ChunkName(Int2 index) {
    return fmt::format("Chunk_{}_{}", index.x, index.y);
}

/// A place or a world building: a tappable box around its model on the building layer, and its name tag's anchor above.
Value TappableNode(Vec3 at, float facing, const std::string& mesh, const Bounds& bounds) {
    Value node;
    node["position"] = ToValue(at);
    node["rotation"] = ToValue(Vec3(0, facing, 0));
    node["layer"] = buildingLayer;
    node["BoxCollider"] = Value::Map{{"size", ToValue(bounds.Size())}, {"center", ToValue(bounds.Center())}};
    node["children"]["Model"] = MeshNode(mesh);
    node["children"]["NameTag"]["position"] = ToValue(Vec3(0, bounds.max.y + nameTagMargin, 0));
    return node;
}

/// The story site at its place, with the camera's viewpoints `A` to `F` around it, each looking at its middle.
Value SiteNode(Vec3 at, float facing, float span) {
    Value node;
    node["position"] = ToValue(at);
    node["rotation"] = ToValue(Vec3(0, facing, 0));
    const float distance = 45 + span, height = 24 + span * 0.4f;
    for (size_t k = 0; k < std::size(viewpoints); ++k) {
        const float angle = glm::radians(float(k) * 60.f);
        const float rise = k % 2 ? 1.25f : 1.f;
        const Vec3 from(distance * std::sin(angle), height * rise, distance * std::cos(angle));
        Value& viewpoint = node["children"][viewpoints[k]];
        viewpoint["position"] = ToValue(from);
        viewpoint["rotation"] = ToValue(ToEuler(LookRotation(Vec3(0, 4, 0) - from)));
    }
    return node;
}

class Generator {
public:
    Generator(const Layout& layout, const PartsLibrary& parts)
        : layout(layout), parts(parts), ground(layout), clearances(layout, ground) {}

    GeneratedWorld Run() {
        world.scenes.push_back({layout.name, ContinentScene()});
        for (const auto& [region, row] : layout.regions)
            world.scenes.push_back({fmt::format("region{}", int(region)), RegionScene(region)});
        return std::move(world);
    }

private:
    std::string AddMesh(std::string name, MeshData data) {
        world.meshes.push_back({name, std::move(data)});
        return name;
    }

    Value ContinentScene() {
        Value scene;
        Value& roots = scene["children"];

        Value& continent = roots["Continent"];
        continent["CInstallerContinent"]["movementContinentData"] = "/Movement";
        // TODO(world): the continent's controller, its graphics manager and its light probes.
        // TODO(traffic): the continent's traffic world with its network.

        Value& chunks = roots["Ground"]["children"];
        roots["Ground"]["layer"] = terrainLayer;
        for (const Int2 index : ground.Chunks())
            chunks[ChunkName(index)] = MeshNode(
                AddMesh(fmt::format("{}.Ground.{}.{}", layout.name, index.x, index.y), ground.ChunkMesh(index)));

        Value& sea = roots["Sea"];
        sea["position"] = ToValue(Vec3(0, layout.seaLevel, 0));
        sea["layer"] = waterLayer;
        sea["MeshRenderer"] = Value::Map();
        sea["Water"] = Value::Map{{"size", ToValue(layout.size * 1.6f)}, {"land", "../Ground"}, {"shoreWidth", 7}};

        Value& clouds = roots["Clouds"]["children"];
        for (const auto& [region, row] : layout.regions) {
            const Cloud cloud = CloudOver(layout, parts, region);
            Value& node = clouds[EnumName(region)];
            node["layer"] = cloudLayer;
            // TODO(world): the region's cloud, whose name tag stands at NameTag and whose dissolve is the puffs' clip.
            node["children"]["Puffs"] = MeshNode(AddMesh(fmt::format("{}.Cloud.{}", layout.name, region), cloud.mesh));
            node["children"]["Puffs"]["layer"] = cloudLayer;
            node["children"]["Puffs"]["ClipPlayer"]["clips"] = Value::List{"CloudDissolve"};
            node["children"]["NameTag"]["position"] = ToValue(cloud.nameTag);
        }

        roots["Movement"] = MovementNode();
        return scene;
    }

    /// The camera's area: the land's box, and its default view at the middle of the first region.
    Value MovementNode() const {
        Bounds land;
        for (const Outline& coast : ground.Coasts())
            for (const Vec2 point : coast)
                land.Encapsulate(Vec3(point.x, 0, point.y));
        Vec2 start = layout.size * 0.f;
        if (!layout.regions.empty()) {
            const Outline& first = layout.regions.begin()->second.outline;
            for (const Vec2 corner : first)
                start += corner / float(first.size());
        }
        Value node;
        node["CMovementContinentData"]["movementBounds"] =
            Value::Map{{"center", ToValue(Vec3(land.Center().x, cameraMiddle, land.Center().z))},
                       {"size", ToValue(Vec3(land.Size().x, cameraRange, land.Size().z))}};
        node["CMovementContinentData"]["positionData"] =
            Value::List{Value::Map{{"Position", "Default"}, {"Transform", "Default"}}};
        node["children"]["Default"]["position"] = ToValue(Vec3(start.x, 0, start.y));
        return node;
    }

    Vec3 OnGround(Vec2 at) const { return {at.x, std::max(ground.SurfaceAt(at), 0.f), at.y}; }

    Value RegionScene(ERegion region) {
        const std::string name = fmt::format("region{}", int(region));
        Value scene;
        Value& roots = scene["children"];
        Value& root = roots["Region"];
        root["CInstallerRegion"] = Value::Map();
        // TODO(world): the region's controller, its managers of places, buildings, props and story contracts.
        Value& content = root["children"]["Content"]["children"];

        const Solid pad = PartFaces(parts, "placePad");
        const std::string padMesh = fmt::format("{}.PlacePad", name);
        AddMesh(padMesh, MeshOf(pad));
        Value::List batched;
        for (const auto& [position, place] : layout.places) {
            if (RegionOfPlace(position) != region)
                continue;
            const std::string key = EnumName(position);
            content["Places"]["children"][key] = TappableNode(OnGround(place.at), place.facing, padMesh, BoundsOf(pad));
            // TODO(world): the place's contract position.
            batched.emplace_back(fmt::format("/Region/Content/Places/{}/Model", key));
        }

        const Solid works = PartFaces(parts, "worldWorks");
        const std::string worksMesh = fmt::format("{}.Works", name);
        bool hasBuildings = false;
        for (const auto& [building, place] : layout.buildings) {
            if (CConfigStatic::WorldBuildings().GetBuilding(building)->Region != region)
                continue;
            if (!hasBuildings)
                AddMesh(worksMesh, MeshOf(works));
            hasBuildings = true;
            // TODO(world): the building's controller and its collider's handler.
            content["Buildings"]["children"][EnumName(building)] =
                TappableNode(OnGround(place.at), place.facing, worksMesh, BoundsOf(works));
        }

        for (const CConfigStaticStoryContractItem* story :
             CConfigStatic::StoryContracts().GetContractsFromRegion(region)) {
            const LayoutSite* site = layout.sites.Find(story->StoryContract);
            const LayoutPlace* place = layout.places.Find(story->Position);
            if (!place)
                continue;  // the table check has said so already
            const Vec2 at = site && site->at ? *site->at : place->at;
            const float facing = site && site->facing ? *site->facing : place->facing;
            // TODO(world): the site's story contract controller and its camera intro.
            content["Sites"]["children"][EnumName(story->StoryContract)] =
                SiteNode(OnGround(at), facing, site ? site->span : 30);
        }

        for (auto& [chunk, mesh] : Woods(layout, ground, clearances, parts, region))
            content["Woods"]["children"][ChunkName({chunk.first, chunk.second})] =
                MeshNode(AddMesh(fmt::format("{}.Woods.{}.{}", name, chunk.first, chunk.second), std::move(mesh)));
        for (const auto& [town, row] : layout.towns)
            if (layout.RegionAt(row.at) == region)
                content["Towns"]["children"][town] = MeshNode(
                    AddMesh(fmt::format("{}.Town.{}", name, town), Town(layout, ground, clearances, parts, row)));

        root["children"]["Batcher"]["CStaticBatcher"]["objects"] = std::move(batched);
        return scene;
    }

    static MeshData MeshOf(const Solid& faces) {
        MeshData mesh;
        AddFaces(mesh, faces, Vec3(0));
        return mesh;
    }

    const Layout& layout;
    const PartsLibrary& parts;
    const Ground ground;
    const Clearances clearances;
    GeneratedWorld world;
};

}  // namespace

GeneratedWorld GenerateWorld(const Layout& layout, const PartsLibrary& parts) {
    return Generator(layout, parts).Run();
}

}  // namespace Tools
