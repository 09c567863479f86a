#include "tools/content/layout/World.h"

#include "platform/base/MathCodec.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/content/layout/Dressing.h"
#include "tools/content/layout/Ground.h"
#include "tools/content/layout/Looks.h"
#include "tools/content/layout/Sites.h"

#include <fmt/format.h>

#include <optional>

namespace Tools {
namespace {

using namespace ServerData;

constexpr std::string_view material = "lit";
/// The layers of the game's table that the world's objects go on.
constexpr int terrainLayer = 13, waterLayer = 4, buildingLayer = 11, cloudLayer = 18;
/// How far above a model's top its name tag stands.
constexpr float nameTagMargin = 3;
/// The camera's heights over the continent: from close over a site's trucks up to where the longest region, a strip
/// of 1760 by 510 across a continent, fits the view of the map's camera (35 degrees high, looking 41.5 degrees down,
/// at 16:9) with a tenth of the screen to spare at each edge for the HUD; its far corner then lies within the map's
/// fog. The first view, and the view that closing a menu or ending a follow gives back, stands low over the trucks,
/// where they can be tapped.
constexpr float cameraLowest = 30, cameraHighest = 1300, cameraFirstView = 200;
/// How far from the camera a chunk of ground or of woods shows its far form.
constexpr float farDistance = 420;
/// A depot's cargo slots, and how far apart they stand.
constexpr int depotSlots = 4;
constexpr float depotSlotSpacing = 2.5f;
/// The waste positions of a region: spots on free land beside its contract places, more than the seven objects that an
/// area holds at most. Some are kept for containers, and the last wait for the region's first story contract.
constexpr size_t wastePositionsPerRegion = 8;
/// A heap stands some twenty units across on the map; the places' and buildings' own clearances keep it off them.
constexpr float wasteRadius = 10;
constexpr float wasteDistances[] = {46, 62};
constexpr size_t wasteStoryFrom = 6;

Value MeshNode(std::string mesh) {
    return Value::Map{{"MeshRenderer", Value::Map{{"mesh", std::move(mesh)}, {"material", material}}}};
}

/// What lies flat on the ground casts no shadow worth its cost.
Value Flat(Value node) {
    node["MeshRenderer"]["shadows"] = "Off";
    return node;
}

/// Beyond `farDistance` the far form shows.
Value MeshNode(std::string mesh, std::string far) {
    Value node = MeshNode(std::move(mesh));
    node["MeshRenderer"]["farMesh"] = std::move(far);
    node["MeshRenderer"]["farDistance"] = farDistance;
    return node;
}

/// The mean of the outline's corners.
Vec2 Middle(const Outline& outline) {
    Vec2 middle{};
    for (const Vec2 corner : outline)
        middle += corner / float(outline.size());
    return middle;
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

/// The running holiday's prop on a place's pad, from the event's bundle: the prefab `EVENTPlace` of every event that
/// has a configuration, set up once the event has unlocked.
Value HolidayNode() {
    Value::List props;
    for (const ELiveEvent event : Platform::EnumValues<ELiveEvent>())
        if (event != ELiveEvent::None && CConfigStatic::LiveEvents().GetEventConfig(event))
            props.emplace_back(Value::Map{
                {"eventId", EnumName(event)},
                {"objectLink", Value::Map{{"Object", Value::Map{{"fileName", fmt::format("{}Place", event)}}}}}});
    return Value::Map{{"CLiveEventBasedGraphicsSpawnObject", Value::Map{{"liveEventObjects", std::move(props)}}}};
}

/// The props that loop on the map, each a part that stands still and one that its clip moves.
ENUM(EPropLook, Windmill, Crane, Boat);

/// A look's two parts, its clip and the pivot of the part that the clip moves.
struct SPropLook {
    EPropLook look;
    std::string_view still;
    std::string_view moving;
    std::string_view clip;
    Vec3 pivot;
};

/// One row for each look (content/world/world.parts.yaml, props.clip.yaml); a boat has no part that stands still.
constexpr SPropLook propLooks[] = {
    {EPropLook::Windmill, "propWindmill", "propWindmillSails", "PropWindmillTurn", {0, 15, 2.6f}},
    {EPropLook::Crane, "propCrane", "propCraneJib", "PropCraneSwing", {0, 23, 0}},
    {EPropLook::Boat, "", "propBoat", "PropBoatBob", {0, 0, 0}},
};

/// How many props of each look a region of that look has: windmills in the open country beside its towns, a crane
/// at the harbour of a working coast, boats at anchor off the coast. The regions under cloud have none.
struct SRegionProps {
    ERegionLook look;
    int windmills, cranes, boats;
};
constexpr SRegionProps regionProps[] = {
    {ERegionLook::RiverValley, 2, 0, 2}, {ERegionLook::DryCoast, 0, 1, 3},      {ERegionLook::AlpineForest, 0, 0, 2},
    {ERegionLook::ArcticFjord, 0, 1, 3}, {ERegionLook::SouthernHills, 2, 0, 2}, {ERegionLook::Farmland, 3, 0, 1},
};

/// How far a prop keeps from the routes, and props of a kind from each other.
constexpr float propRadius = 8, windmillSpacing = 60, boatSpacing = 140;
/// A boat anchors this far off the coast; a harbour crane stands by a town this close to it.
constexpr float boatOffshore = 45, harbourReach = 140;

struct SProp {
    EPropLook look;
    ERegion region;
    Vec2 at;
    float facing;
};

class Generator {
public:
    Generator(const Layout& layout, const Ground& ground, const PartsLibrary& parts, std::vector<DrawnMesh> drawn,
              const SceneTraffic* traffic)
        : layout(layout),
          parts(parts),
          ground(ground),
          clearances(layout, ground),
          drawn(std::move(drawn)),
          traffic(traffic) {
        for (const auto& [region, row] : layout.regions)
            PlaceProps(region, row.look);
        for (const SProp& prop : props)
            clearances.AddProp(prop.at);
    }

    GeneratedWorld Run() {
        world.scenes.push_back({layout.name, ContinentScene()});
        for (const auto& [region, row] : layout.regions)
            world.scenes.push_back({fmt::format("region{}", int(region)), RegionScene(region)});
        return std::move(world);
    }

private:
    /// The drawn meshes of the region, or of the continent for None.
    Value DrawnNodes(ERegion region) {
        Value nodes = Value::Map();
        for (DrawnMesh& mesh : drawn) {
            if (mesh.region != region)
                continue;
            Value node = mesh.far ? MeshNode(AddMesh(mesh.name, std::move(mesh.data)),
                                             AddMesh(mesh.name + ".Far", std::move(*mesh.far)))
                                  : MeshNode(AddMesh(mesh.name, std::move(mesh.data)));
            nodes[NodeNameOf(mesh.name)] = mesh.standing ? std::move(node) : Flat(std::move(node));
        }
        return nodes;
    }

    std::string AddMesh(std::string name, MeshData data) {
        world.meshes.push_back({name, std::move(data)});
        return name;
    }

    Value ContinentScene() {
        Value continent;
        continent["CInstallerContinent"] = Value::Map();
        continent["CContinentController"] = Value::Map{
            {"continent", EnumName(layout.continent)}, {"continentGraphicsManager", "."}, {"continentData", "."}};
        Value::List graphics;
        for (const auto& [region, row] : layout.regions)
            graphics.emplace_back(fmt::format("/Clouds/{}", region));
        continent["CContinentGraphicsManager"]["continentGraphicsData"] = std::move(graphics);
        Value::List probes;
        for (const auto& [region, row] : layout.regions)
            probes.emplace_back(fmt::format("/LightProbes/{}", region));
        continent["CContinentData"]["lightProbes"] = std::move(probes);
        // The continent's waste, which its regions' markers hold.
        continent["CWasteSpawnerControllerSceneWorld"] =
            Value::Map{{"gameMode", "World"}, {"continent", EnumName(layout.continent)}};

        Value chunks = Value::Map();
        for (const Int2 index : ground.Chunks()) {
            const std::string mesh = fmt::format("{}.Ground.{}.{}", layout.name, index.x, index.y);
            chunks[ChunkName(index)] = ground.HasLand(index)
                                           ? MeshNode(AddMesh(mesh, ground.ChunkMesh(index)),
                                                      AddMesh(mesh + ".Far", ground.ChunkMesh(index, 2)))
                                           : MeshNode(AddMesh(mesh, ground.ChunkMesh(index)));
        }

        Value sea;
        sea["position"] = ToValue(Vec3(0, layout.seaLevel, 0));
        sea["layer"] = waterLayer;
        sea["MeshRenderer"] = Value::Map();
        sea["Water"] = Value::Map{{"size", ToValue(layout.size * 1.6f)}, {"land", "../Ground"}, {"shoreWidth", 7}};

        Value clouds = Value::Map();
        for (const auto& [region, row] : layout.regions)
            clouds[EnumName(region)] = CloudNode(region);

        Value children = Value::Map{{"Continent", std::move(continent)},
                                    {"Ground", Value::Map{{"layer", terrainLayer}, {"children", std::move(chunks)}}},
                                    {"Sea", std::move(sea)},
                                    {"Clouds", Value::Map{{"children", std::move(clouds)}}},
                                    {"LightProbes", LightProbesNode()},
                                    {"Movement", MovementNode()}};
        // The continent's traffic registers its network with the traffic as the scene loads.
        if (traffic)
            children["Traffic"]["CTrafficWorld"] =
                Value::Map{{"trafficWorld", traffic->world}, {"network", traffic->network}};
        if (traffic && traffic->signals.IsMap())
            children["Traffic"]["children"]["Signals"] = traffic->signals;
        return Value::Map{{"children", std::move(children)}};
    }

    /// The region's depots under the injector that hands them to the traffic: one for each network that reaches a
    /// contract place, with its cargo slots in a row across the way's end. A story's site that brings a depot of its
    /// own later finds this one registered, which the traffic keeps.
    Value DepotsNode(ERegion region) const {
        Value depots = Value::Map();
        if (traffic)
            for (const TrafficDepot& depot : traffic->depots) {
                if (depot.region != region)
                    continue;
                Value node;
                node["position"] = ToValue(depot.at);
                node["rotation"] = ToValue(Vec3(0, depot.facing, 0));
                Value::List slots;
                for (int i = 0; i < depotSlots; ++i) {
                    const std::string slot = fmt::format("Slot{}", i);
                    node["children"][slot]["position"] =
                        ToValue(Vec3((float(i) - float(depotSlots - 1) / 2) * depotSlotSpacing, 0, 0));
                    slots.emplace_back(slot);
                }
                node["CTrafficDepot"] = Value::Map{{"contractPosition", EnumName(depot.position)},
                                                   {"type", depot.type},
                                                   {"materialTransforms", std::move(slots)}};
                depots[fmt::format("{}_{}", depot.position, depot.type)] = std::move(node);
            }
        return Value::Map{{"CTrafficDepotInject", Value::Map()}, {"children", std::move(depots)}};
    }

    /// The region's cloud: its puffs, which shrink to their middle when the region opens, and its name tag's anchor.
    Value CloudNode(ERegion region) {
        const Cloud cloud = CloudOver(layout, parts, region);
        Value puffs = MeshNode(AddMesh(fmt::format("{}.Cloud.{}", layout.name, region), cloud.mesh));
        puffs["layer"] = cloudLayer;
        puffs["position"] = ToValue(cloud.middle);
        puffs["ClipPlayer"]["clips"] = Value::List{"CloudDissolve"};
        return Value::Map{
            {"layer", cloudLayer},
            {"CRegionGraphicsCloud", Value::Map{{"region", EnumName(region)}, {"nameTagTransform", "NameTag"}}},
            {"children",
             Value::Map{{"Puffs", std::move(puffs)}, {"NameTag", Value::Map{{"position", ToValue(cloud.nameTag)}}}}}};
    }

    /// A light probe over the middle of each region, in its look's light.
    Value LightProbesNode() const {
        Value probes = Value::Map();
        for (const auto& [region, row] : layout.regions)
            probes[EnumName(region)] =
                Value::Map{{"position", ToValue(OnGround(Middle(row.outline)))},
                           {"CLightProbe", Value::Map{{"lightColor", ToValue(LookOf(row.look).light)}}}};
        return Value::Map{{"children", std::move(probes)}};
    }

    /// The camera's area: the land's box, and its default view over the first region.
    Value MovementNode() const {
        Bounds land;
        for (const Outline& coast : ground.Coasts())
            for (const Vec2 point : coast)
                land.Encapsulate(Vec3(point.x, 0, point.y));
        Vec2 start = layout.size * 0.f;
        if (!layout.regions.empty()) {
            const auto& [region, row] = *layout.regions.begin();
            start = Middle(row.outline);
            // Halfway to the place where the region's story starts, so that a new player's first contract is in view.
            if (const LayoutPlace* opening =
                    layout.places.Find(CConfigStatic::Regions().GetRegion(region).OpeningContract))
                start = (start + opening->at) * 0.5f;
        }
        Value node;
        node["CMovementContinentData"]["movementBounds"] =
            Value::Map{{"center", ToValue(Vec3(land.Center().x, (cameraLowest + cameraHighest) / 2, land.Center().z))},
                       {"size", ToValue(Vec3(land.Size().x, cameraHighest - cameraLowest, land.Size().z))}};
        node["CMovementContinentData"]["returnZoomHeight"] = cameraFirstView;
        node["CMovementContinentData"]["positionData"] =
            Value::List{Value::Map{{"Position", "Default"}, {"Transform", "Default"}}};
        node["children"]["Default"]["position"] = ToValue(Vec3(start.x, 0, start.y));
        return node;
    }

    Vec3 OnGround(Vec2 at) const { return {at.x, std::max(ground.SurfaceAt(at), 0.f), at.y}; }

    Value RegionScene(ERegion region) {
        const std::string name = fmt::format("region{}", int(region));
        Value places = Value::Map(), buildings = Value::Map(), sites = Value::Map(), woods = Value::Map(),
              towns = Value::Map();

        const Solid pad = PartFaces(parts, "placePad");
        const std::string padMesh = AddMesh(fmt::format("{}.PlacePad", name), MeshOf(pad));
        Value::List batched;
        for (const auto& [position, place] : layout.places) {
            if (RegionOfPlace(position) != region)
                continue;
            Value node = TappableNode(OnGround(place.at), place.facing, padMesh, BoundsOf(pad));
            node["CContractPosition"] =
                Value::Map{{"contractPosition", EnumName(position)}, {"nameTagTransform", "NameTag"}};
            // Where a story site stands on the place, the site is what is seen there; the place keeps its tap.
            if (HasSiteOn(position))
                node["children"].AsMap().erase(
                    std::ranges::find(node["children"].AsMap(), "Model", &Value::Member::key));
            else {
                batched.emplace_back(fmt::format("/Region/Content/Places/{}/Model", position));
                node["children"]["Holiday"] = HolidayNode();
            }
            places[EnumName(position)] = std::move(node);
        }

        for (const auto& [building, place] : layout.buildings) {
            if (CConfigStatic::WorldBuildings().GetBuilding(building)->Region != region)
                continue;
            // Each building is its own part of the world's library: `world` and its id.
            const Solid works = PartFaces(parts, fmt::format("world{}", EnumName(building)));
            const std::string worksMesh = AddMesh(fmt::format("{}.Works.{}", name, building), MeshOf(works));
            Value node = TappableNode(OnGround(place.at), place.facing, worksMesh, BoundsOf(works));
            node[IsPlayerCity(building) ? "CBuildingControllerWorldPlayer" : "CBuildingControllerWorld"] =
                Value::Map{{"structureId", EnumName(building)},
                           {"region", EnumName(region)},
                           {"nameTagPosition", "NameTag"},
                           {"colliders", Value::List{"."}}};
            node["CBuildingControllerWorldCollider"] = Value::Map();
            buildings[EnumName(building)] = std::move(node);
        }

        for (const CConfigStaticStoryContractItem* story :
             CConfigStatic::StoryContracts().GetContractsFromRegion(region)) {
            const LayoutSite* site = layout.sites.Find(story->StoryContract);
            const LayoutPlace* place = layout.places.Find(story->Position);
            if (!place)
                continue;  // the table check has said so already
            const Vec2 at = site && site->at ? *site->at : place->at;
            const float facing = site && site->facing ? *site->facing : place->facing;
            sites[EnumName(story->StoryContract)] = SiteNode(*story, OnGround(at), facing, site ? site->span : 30);
        }

        for (auto& [chunk, wood] : Woods(layout, ground, clearances, parts, region)) {
            const std::string mesh = fmt::format("{}.Woods.{}.{}", name, chunk.first, chunk.second);
            woods[ChunkName({chunk.first, chunk.second})] =
                MeshNode(AddMesh(mesh, std::move(wood.mesh)), AddMesh(mesh + ".Far", std::move(wood.far)));
        }
        for (const auto& [town, row] : layout.towns)
            if (layout.RegionAt(row.at) == region)
                towns[town] = MeshNode(
                    AddMesh(fmt::format("{}.Town.{}", name, town), Town(layout, ground, clearances, parts, row)));

        Value propsNode = Value::Map{{"CRegionDynamicPropsMovementManager", Value::Map()}};
        propsNode["children"] = PropNodes(region, name, batched);

        const auto group = [](Value children) { return Value::Map{{"children", std::move(children)}}; };
        Value placesNode =
            Value::Map{{"CRegionContractsPositionsManager", Value::Map{{"regionContractsPositions", NamesOf(places)}}}};
        placesNode["children"] = std::move(places);
        Value buildingsNode =
            Value::Map{{"CRegionBuildingsManager",
                        Value::Map{{"worldRegion", EnumName(region)}, {"buildingControllers", NamesOf(buildings)}}}};
        buildingsNode["children"] = std::move(buildings);
        Value sitesNode = Value::Map{{"CRegionStoryContractsManager", Value::Map{{"storyContracts", NamesOf(sites)}}}};
        sitesNode["children"] = std::move(sites);
        Value content = group(Value::Map{{"Places", std::move(placesNode)},
                                         {"Waste", WasteNode(region)},
                                         {"Buildings", std::move(buildingsNode)},
                                         {"Sites", std::move(sitesNode)},
                                         {"Woods", group(std::move(woods))},
                                         {"Towns", group(std::move(towns))},
                                         {"Routes", group(DrawnNodes(region))},
                                         {"Depots", DepotsNode(region)},
                                         {"Props", std::move(propsNode)}});
        Value batcher = Value::Map{{"CStaticBatcher", Value::Map{{"objects", std::move(batched)}}},
                                   {"CStaticBatcherScene", Value::Map{{"staticBatchers", Value::List{"."}}}}};
        Value root =
            Value::Map{{"CInstallerRegion", Value::Map()},
                       {"CRegionController", Value::Map{{"region", EnumName(region)},
                                                        {"regionData", "Content"},
                                                        {"regionContractsPositionsManager", "Content/Places"},
                                                        {"regionBuildingsManager", "Content/Buildings"},
                                                        {"regionStoryContractsManager", "Content/Sites"},
                                                        {"depots", Value::List{"Content/Depots"}},
                                                        {"wasteDumpPositionsManager", "Content/Waste"},
                                                        {"regionDynamicPropsMovementManager", "Content/Props"},
                                                        {"staticBatcher", "Batcher"}}},
                       {"children", Value::Map{{"Content", std::move(content)}, {"Batcher", std::move(batcher)}}}};
        return group(Value::Map{{"Region", std::move(root)}});
    }

    /// Places the region's props from its look, the same for every build of the layout: each in the region, on
    /// free land or, for a boat, on the water off the coast and off the sea lanes, apart from the others of its kind.
    void PlaceProps(ERegion region, ERegionLook look) {
        const auto counts = std::ranges::find(regionProps, look, &SRegionProps::look);
        if (counts == std::end(regionProps))
            return;
        const auto apart = [&](EPropLook kind, Vec2 at, float spacing) {
            return std::ranges::none_of(props, [&](const SProp& prop) {
                return glm::distance(prop.at, at) < (prop.look == kind ? spacing : 2 * propRadius);
            });
        };
        const auto onLand = [&](Vec2 at) {
            return layout.RegionAt(at) == region && !ground.IsWater(at) && clearances.IsFreeForProp(at, propRadius);
        };
        std::vector<const LayoutTown*> towns;
        for (const auto& [name, town] : layout.towns)
            if (layout.RegionAt(town.at) == region)
                towns.push_back(&town);

        // Windmills in the fields round the towns, a town at a time.
        int windmills = 0;
        for (size_t turn = 0; windmills < counts->windmills && turn < 3 * towns.size(); ++turn) {
            const LayoutTown& town = *towns[turn % towns.size()];
            for (int step = 0; step < 24; ++step) {
                const float angle = float(town.seed * 47 + step * 45 + int(turn) * 20);
                const float distance = town.radius + 34 + 14 * float(step / 8);
                const Vec2 at = town.at + distance * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
                if (onLand(at) && apart(EPropLook::Windmill, at, windmillSpacing)) {
                    props.push_back({EPropLook::Windmill, region, at, angle + 180});
                    ++windmills;
                    break;
                }
            }
        }

        // A crane by the harbour of the town nearest the water, as near the water as it may stand.
        if (counts->cranes > 0 && !towns.empty()) {
            const LayoutTown& harbour = **std::ranges::min_element(
                towns, {}, [&](const LayoutTown* town) { return ground.CoastDistance(town->at); });
            std::optional<SProp> best;
            for (int step = 0; step < 32 && ground.CoastDistance(harbour.at) < harbourReach; ++step) {
                const float angle = float(step * 360 / 16);
                const float distance = harbour.radius + 16 + 12 * float(step / 16);
                const Vec2 at =
                    harbour.at + distance * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
                if (onLand(at) && apart(EPropLook::Crane, at, 0) &&
                    (!best || ground.CoastDistance(at) < ground.CoastDistance(best->at)))
                    best = SProp{EPropLook::Crane, region, at, angle};
            }
            if (best)
                props.push_back(*best);
        }

        // Boats off the coast's corners, spread along it, each lying along the shore.
        int boats = 0;
        for (const Outline& coast : ground.Coasts())
            for (size_t corner = 0; boats < counts->boats && corner < coast.size(); ++corner) {
                const Vec2 before = coast[(corner + coast.size() - 1) % coast.size()];
                const Vec2 after = coast[(corner + 1) % coast.size()];
                const Vec2 along = glm::normalize(after - before);
                for (const float side : {1.f, -1.f}) {
                    const Vec2 at = coast[corner] + side * boatOffshore * Vec2(along.y, -along.x);
                    // The distance to the coast is negative at sea.
                    if (layout.RegionAt(at) != region || !ground.IsWater(at) || -ground.CoastDistance(at) < 25 ||
                        !clearances.IsOffRoutes(at, propRadius) || !apart(EPropLook::Boat, at, boatSpacing) ||
                        std::ranges::any_of(layout.places,
                                            [&](const auto& place) { return glm::distance(place.second.at, at) < 30; }))
                        continue;
                    props.push_back({EPropLook::Boat, region, at, glm::degrees(std::atan2(along.x, along.y))});
                    ++boats;
                    break;
                }
            }
    }

    /// The region's looping props, each named by its look and its place in the placing order: the part that
    /// stands still, batched with the region's others, and the part that its clip moves, which the world sets
    /// forward by the time the player was away. Each look's two meshes are made once for the region.
    Value PropNodes(ERegion region, const std::string& name, Value::List& batched) {
        Value nodes = Value::Map();
        std::map<std::string_view, std::string> meshes;
        const auto meshOf = [&](std::string_view part) -> const std::string& {
            auto [made, isNew] = meshes.try_emplace(part);
            if (isNew)
                made->second = AddMesh(fmt::format("{}.Prop.{}", name, part), MeshOf(PartFaces(parts, part)));
            return made->second;
        };
        for (size_t row = 0; row < props.size(); ++row) {
            const SProp& prop = props[row];
            if (prop.region != region)
                continue;
            const SPropLook& look = *std::ranges::find(propLooks, prop.look, &SPropLook::look);
            const std::string node = fmt::format("{}{}", prop.look, row);
            Value value;
            value["position"] = ToValue(OnGround(prop.at));
            value["rotation"] = ToValue(Vec3(0, prop.facing, 0));
            value["ClipPlayer"] = Value::Map{{"clips", Value::List{std::string(look.clip)}}, {"autoPlay", true}};
            if (!look.still.empty()) {
                value["children"]["Still"] = MeshNode(meshOf(look.still));
                batched.emplace_back(fmt::format("/Region/Content/Props/{}/Still", node));
            }
            Value moving = MeshNode(meshOf(look.moving));
            moving["position"] = ToValue(look.pivot);
            value["children"]["Moving"] = std::move(moving);
            nodes[node] = std::move(value);
        }
        return nodes;
    }

    /// The region's waste markers under their manager, each on free land off the routes, beside a contract place.
    Value WasteNode(ERegion region) const {
        Value markers = Value::Map();
        const auto stories = CConfigStatic::StoryContracts().GetContractsFromRegion(region);
        size_t count = 0;
        // The regions under cloud have no waste.
        for (const auto& [position, place] : layout.places) {
            if (count == wastePositionsPerRegion || int(region) > 6)
                break;
            if (RegionOfPlace(position) != region)
                continue;
            bool placed = false;
            for (int step = 0; step < 16 && !placed; ++step) {
                const float angle = glm::radians(place.facing + 135 + 45 * float(step % 8));
                const Vec2 at = place.at + wasteDistances[step / 8] * Vec2(std::sin(angle), std::cos(angle));
                if (layout.RegionAt(at) != region || ground.IsWater(at) || !clearances.IsFree(at, wasteRadius) ||
                    !clearances.IsOffRoutes(at, wasteRadius))
                    continue;
                Value marker;
                marker["position"] = ToValue(OnGround(at));
                marker["rotation"] = ToValue(Vec3(0, place.facing + 45 * float(step), 0));
                Value data = Value::Map{{"area", fmt::format("WorldRegion{}", int(region))},
                                        {"isPrimarilyForContainers", count % 3 == 1}};
                if (count >= wasteStoryFrom && !stories.empty())
                    data["storyContractToComplete"] = EnumName(stories.front()->StoryContract);
                marker["CWasteDumpPositionData"] = std::move(data);
                markers[fmt::format("Waste{}", count + 1)] = std::move(marker);
                ++count;
                placed = true;
            }
        }
        Value node = Value::Map{{"CWasteDumpPositionsManagerWorld", Value::Map{{"positions", NamesOf(markers)}}}};
        node["children"] = std::move(markers);
        return node;
    }

    /// A story site stands on the place itself, or at a spot of its own so near it that the place's pad would stand
    /// in the site's lot.
    bool HasSiteOn(EContractPosition position) const {
        constexpr float padReach = 10;
        return std::ranges::any_of(CConfigStatic::StoryContracts().GetContractsFromRegion(RegionOfPlace(position)),
                                   [&](const CConfigStaticStoryContractItem* story) {
                                       if (story->Position != position)
                                           return false;
                                       const LayoutSite* site = layout.sites.Find(story->StoryContract);
                                       return !site || !site->at ||
                                              glm::distance(*site->at, layout.places.At(position).at) <
                                                  site->span / 2 + padReach;
                                   });
    }

    /// "region1.Roads.-2.1" is the node "Roads_-2_1".
    static std::string NodeNameOf(const std::string& mesh) {
        std::string name = mesh.substr(mesh.find('.') + 1);
        std::ranges::replace(name, '.', '_');
        return name;
    }

    static bool IsPlayerCity(EWorldBuildingId building) {
        return building == EWorldBuildingId::PlayerCity_Continent1 ||
               building == EWorldBuildingId::PlayerCity_Continent2 ||
               building == EWorldBuildingId::PlayerCity_Continent3;
    }

    /// The names of a group's children, as references from the group.
    static Value::List NamesOf(const Value& children) {
        Value::List names;
        for (const auto& [child, node] : children.AsMap())
            names.emplace_back(child);
        return names;
    }

    static MeshData MeshOf(const Solid& faces) {
        MeshData mesh;
        AddFaces(mesh, faces, Vec3(0));
        return mesh;
    }

    const Layout& layout;
    const PartsLibrary& parts;
    const Ground& ground;
    Clearances clearances;
    /// The props of every region, placed before anything that keeps clear of them.
    std::vector<SProp> props;
    std::vector<DrawnMesh> drawn;
    const SceneTraffic* traffic;
    GeneratedWorld world;
};

}  // namespace

GeneratedWorld GenerateWorld(const Layout& layout, const Ground& ground, const PartsLibrary& parts,
                             std::vector<DrawnMesh> drawn, const SceneTraffic* traffic) {
    return Generator(layout, ground, parts, std::move(drawn), traffic).Run();
}

}  // namespace Tools
