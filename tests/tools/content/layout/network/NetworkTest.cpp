#include "tools/content/layout/network/Network.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "platform/base/Json.h"
#include "platform/base/MathCodec.h"
#include "tools/content/layout/network/Ribbons.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

namespace Tools {
namespace {

using Brinmoor::ETrafficStationType;
using Brinmoor::ETrafficVehicleType;
using ::testing::HasSubstr;

/// An island of two regions, with a river to cross and a hill to go through.
constexpr std::string_view island = R"j({
    "size": [1000, 700],
    "coast": [[[-400, -250], [400, -250], [400, 250], [-400, 250]]],
    "rivers": [{"path": [[100, 300], [100, -300]], "width": 20, "sea": true}],
    "hills": [{"at": [-250, 150], "radius": 70, "height": 45}],
    "regions": {
        "Region1": {"outline": [[-400, -250], [0, -250], [0, 250], [-400, 250]], "look": "RiverValley"},
        "Region2": {"outline": [[0, -250], [400, -250], [400, 250], [0, 250]], "look": "DryCoast"},
        "Region3": {"outline": [[-500, 250], [500, 250], [500, 350], [-500, 350]], "look": "AlpineForest"}},
    "towns": {"Millbrook": {"at": [-150, 50]}},
    "places": {"Region1_VipPosition01": {"at": [-100, -150]}},
    "buildings": {"CoalMine": {"at": [250, -100]}}})j";

/// Roads, rails, sea and air, each entered at an end.
constexpr std::string_view routes = R"j({
    "points": {"West": [-380, 0], "East": [380, 0], "RailWest": [-380, -100], "RailEast": [300, -100],
               "HillWest": [-330, 150], "HillEast": [-170, 150], "SeaWest": [-470, -300], "SeaEast": [470, -300],
               "SkyWest": [-450, 0], "SkyEast": [450, 0], "SeaBay": [-200, -320], "Airfield": [-330, -200]},
    "roads": [{"via": ["West", "Millbrook", "East"]}, {"via": ["Millbrook", "HillWest"]},
              {"via": ["HillWest", "HillEast"]}],
    "rails": [{"via": ["RailWest", "RailEast"]}],
    "sea": [{"via": ["SeaWest", "SeaEast"]}],
    "air": [{"via": ["SkyWest", "SkyEast"], "height": 50}],
    "traffic": {"vehicleStations": {"Truck": ["West"], "Train": ["RailWest"], "Ship": ["SeaWest"],
                                    "Plane": ["SkyWest"], "Helicopter": ["SkyEast"]}}})j";

/// The network file's entry with every ambient and premium key of the continent placed at the town, the ships' out at
/// sea.
Value NetworkEntry(std::string_view json = routes) {
    Value network = ParseJson(json);
    Value& traffic = network["traffic"];
    for (const auto position : EnumValues<Brinmoor::ETrafficEnviroPosition>())
        if (position != Brinmoor::ETrafficEnviroPosition::None && int(position) < 300)
            traffic["enviro"][EnumName(position)] = "Millbrook";
    for (const auto position : EnumValues<Brinmoor::ETrafficPremiumPosition>())
        if (position != Brinmoor::ETrafficPremiumPosition::None && int(position) < 3000)
            traffic["premium"][EnumName(position)] = int(position) % 1000 / 100 == 1   ? "SeaBay"
                                                     : int(position) % 1000 / 100 == 3 ? "Airfield"
                                                                                       : "Millbrook";
    return network;
}

struct Generated {
    explicit Generated(const Value& network, Value layoutEntry = ParseJson(island))
        : description(std::move(layoutEntry)) {
        layout = ReadLayout("continent1", description, &network);
        ground.emplace(layout);
        result = GenerateNetwork(layout, &*ground, description, &network);
    }
    const GeneratedNetwork::RegionMesh* Mesh(std::string_view name) const {
        const auto found = std::ranges::find(result.meshes, name, &GeneratedNetwork::RegionMesh::name);
        return found == result.meshes.end() ? nullptr : &*found;
    }
    size_t Count(ETrafficStationType kind, ETrafficVehicleType type) const {
        return size_t(std::ranges::count_if(result.asset.stations, [&](const auto& station) {
            return station.kind == kind && station.trafficType == type;
        }));
    }

    Value description;
    Layout layout;
    std::optional<Ground> ground;
    GeneratedNetwork result;
};

/// A lane followed from a segment, forwards or back, at points a tenth of a segment apart: six segments' worth.
std::vector<Vec3> Follow(const Brinmoor::CTrafficNetwork& network, int from, bool back) {
    std::vector<Vec3> line;
    for (const Brinmoor::CCurveSegmentBase* segment = network.Segment(from); segment && line.size() < 66;) {
        for (int i = 0; i <= 10; ++i)
            line.push_back(segment->EvaluatePosition(back ? 1 - float(i) / 10 : float(i) / 10));
        const auto& links = back ? segment->previousSegmentData : segment->nextSegmentData;
        segment = links.empty() ? nullptr : links.front();
    }
    return line;
}

std::string FailureOf(const Value& network) {
    try {
        Generated generated(network);
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

TEST(NetworkGenerator, GivesEveryPlaceAndMaterialAStationOnEachNetworkThatItsRowAccepts) {
    const Generated generated(NetworkEntry());
    const auto& asset = generated.result.asset;
    EXPECT_EQ(asset.world, Brinmoor::ETrafficWorld::Continent1);
    EXPECT_TRUE(Brinmoor::FindUnreachableStations(asset).empty());
    // The VIP place takes every transport; the coal mine sea, rail and road.
    for (const auto type : {ETrafficVehicleType::Truck, ETrafficVehicleType::Train, ETrafficVehicleType::Ship,
                            ETrafficVehicleType::Plane, ETrafficVehicleType::Helicopter})
        EXPECT_EQ(generated.Count(ETrafficStationType::Contract, type), 1u) << EnumName(type);
    for (const auto type : {ETrafficVehicleType::Truck, ETrafficVehicleType::Train, ETrafficVehicleType::Ship})
        EXPECT_EQ(generated.Count(ETrafficStationType::Material, type), 1u) << EnumName(type);
    EXPECT_EQ(generated.Count(ETrafficStationType::Material, ETrafficVehicleType::Plane), 0u);
    EXPECT_EQ(generated.Count(ETrafficStationType::Enviro, ETrafficVehicleType::Truck), 28u);
    EXPECT_EQ(generated.Count(ETrafficStationType::Premium, ETrafficVehicleType::Ship), 8u);

    const auto station = std::ranges::find(asset.stations, ServerData::EContractPosition::Region1_VipPosition01,
                                           &Brinmoor::STrafficStationRecord::contractPosition);
    EXPECT_EQ(station->contractTaskRange, Int2(0, 0));
    const auto enviro = std::ranges::find(asset.stations, Brinmoor::ETrafficEnviroPosition::Region2_City,
                                          &Brinmoor::STrafficStationRecord::enviroPosition);
    EXPECT_EQ(enviro->activeRegion, ERegion::Region2);
    // What the builder stores reads back as the same network.
    struct : AssetSource {
        std::shared_ptr<Asset> FindAsset(std::string_view, std::string_view) override { return nullptr; }
    } none;
    const auto stored =
        std::dynamic_pointer_cast<Brinmoor::STrafficNetworkAsset>(DataAsset::Load("", StoreNetwork(asset), none));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->stations.size(), asset.stations.size());
    EXPECT_EQ(stored->segments.back().curveData, asset.segments.back().curveData);
    const auto premium = std::ranges::find(asset.stations, Brinmoor::ETrafficPremiumPosition::Region2_Train_Hub,
                                           &Brinmoor::STrafficStationRecord::premiumPosition);
    EXPECT_EQ(premium->trafficType, ETrafficVehicleType::Train);
    EXPECT_EQ(premium->activeRegion, ERegion::Region2);
    // A station is shown with the region that it stands in; a tunnel mouth at the map's edge too.
    EXPECT_EQ(station->region, ERegion::Region1);
    const auto mine =
        std::ranges::find(asset.stations, ServerData::EMaterialId::Coal, &Brinmoor::STrafficStationRecord::material);
    EXPECT_EQ(mine->region, ERegion::Region2);
}

TEST(NetworkGenerator, GivesACasualOrVipPlaceADepotBesideTheEndOfEachWayIn) {
    const Generated generated(NetworkEntry());
    const auto& asset = generated.result.asset;
    std::vector<std::string> types;
    for (const TrafficDepot& depot : generated.result.depots) {
        EXPECT_EQ(depot.position, ServerData::EContractPosition::Region1_VipPosition01);
        EXPECT_EQ(depot.region, ERegion::Region1);
        types.push_back(depot.type);
        // Near where the vehicles of its type stop, and off their lane; a ship's ashore.
        const auto station = std::ranges::find_if(asset.stations, [&](const auto& record) {
            return record.kind == ETrafficStationType::Contract && EnumName(record.trafficType) == depot.type;
        });
        ASSERT_NE(station, asset.stations.end());
        const auto& segment = asset.segments[size_t(station->segment)];
        const float away = glm::distance(asset.nodes[size_t(segment.nodes[3])].position, depot.at);
        EXPECT_GT(away, Brinmoor::CTrafficNetworkBuilder::LaneOffset(station->trafficType) + 1) << depot.type;
        if (station->trafficType == ETrafficVehicleType::Ship) {
            EXPECT_FALSE(generated.ground->IsWater({depot.at.x, depot.at.z}));
            EXPECT_LT(away, 40);
        } else {
            EXPECT_LT(away, 12) << depot.type;
        }
    }
    // The coal mine is no contract place, so it has none.
    EXPECT_THAT(types, ::testing::UnorderedElementsAre("Truck", "Train", "Ship", "Plane", "Helicopter"));
}

TEST(NetworkGenerator, GivesAStorysSiteADepotOfItsOwnToo) {
    Value layoutEntry = ParseJson(island);
    layoutEntry["places"]["Region1_Road"] = ParseJson(R"j({"at": [-250, -40]})j");
    const Generated generated(NetworkEntry(), std::move(layoutEntry));
    const auto site = std::ranges::find(generated.result.depots, ServerData::EContractPosition::Region1_Road,
                                        &TrafficDepot::position);
    ASSERT_NE(site, generated.result.depots.end());
    EXPECT_EQ(site->type, "Truck") << "its row takes only road transport";
    EXPECT_EQ(site->region, ERegion::Region1);
    EXPECT_EQ(std::ranges::count(generated.result.depots, ServerData::EContractPosition::Region1_Road,
                                 &TrafficDepot::position),
              1);
}

TEST(NetworkGenerator, HangsLoadingBinsOverTheLaneWhereLorriesAndTrainsLoadClearOfTheLaneOut) {
    // The mine stands well away from its road and its rail, which both come from the north: a whole train stops on
    // its branch, and lorries and trains load at places of their own.
    Value layoutEntry = ParseJson(island);
    layoutEntry["buildings"]["CoalMine"] = ParseJson(R"j({"at": [250, -170]})j");
    const Generated generated(NetworkEntry(), std::move(layoutEntry));
    const auto& asset = generated.result.asset;
    const Brinmoor::CTrafficNetwork network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset));
    const Color spout = *Color::Parse("#3A3F47"), frame = *Color::Parse("#4A505A");
    std::vector<Vertex> vertices;
    for (const auto& mesh : generated.result.meshes)
        if (mesh.name.starts_with("region2.Loaders.")) {
            EXPECT_TRUE(mesh.standing) << "they cast shadows";
            vertices.insert(vertices.end(), mesh.data.vertices.begin(), mesh.data.vertices.end());
        }
    for (const ETrafficVehicleType type : {ETrafficVehicleType::Truck, ETrafficVehicleType::Train}) {
        SCOPED_TRACE(EnumName(type));
        const auto mine = std::ranges::find_if(asset.stations, [&](const auto& station) {
            return station.kind == ETrafficStationType::Material && station.trafficType == type;
        });
        ASSERT_NE(mine, asset.stations.end());
        // The lane in, from its stop back as far as a train's last wagon, and the lane out, from the turn at its end.
        const std::vector<Vec3> in = Follow(network, mine->segment, true),
                                out = Follow(network, mine->departureSegment, false);
        // The point of a line nearest to `at` on the level, and how far it is.
        const auto nearest = [](const std::vector<Vec3>& line, Vec3 at) {
            std::pair<Vec3, float> found(line.front(), std::numeric_limits<float>::max());
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                const Vec3 a = line[i], ab = line[i + 1] - a;
                const float flat = ab.x * ab.x + ab.z * ab.z;
                const float t =
                    flat > 1e-9f ? std::clamp(((at.x - a.x) * ab.x + (at.z - a.z) * ab.z) / flat, 0.0f, 1.0f) : 0;
                const Vec3 on = a + ab * t;
                if (const float away = glm::distance(Vec2(on.x, on.z), Vec2(at.x, at.z)); away < found.second)
                    found = {on, away};
            }
            return found;
        };
        int spouts = 0;
        for (const Vertex& vertex : vertices) {
            const auto [under, across] = nearest(in, vertex.position);
            if (glm::distance(under, in.front()) > 60 || across > 4)
                continue;  // the other network's
            // The spouts' lips hang 6 over the lane, where the pours of the holders below them start.
            if (vertex.color == spout.Packed() && across < 1 && vertex.position.y < under.y + 6.1f) {
                ++spouts;
                EXPECT_NEAR(vertex.position.y, under.y + 6, 0.15f) << "level, over a lane that may climb a little";
                EXPECT_LT(across, 0.5f);
            }
            // Their legs stand beside the lane in, away from the lane out, which the vehicles take once loaded.
            if (vertex.color == frame.Packed() && vertex.position.y < under.y + 5) {
                EXPECT_GT(across, Brinmoor::CTrafficNetworkBuilder::LaneOffset(type)) << "off the lane in";
                EXPECT_GT(nearest(out, vertex.position).second, 2.5f) << "off the lane out";
            }
        }
        EXPECT_GE(spouts, 8) << "the bottoms of two bays at least";
    }
}

TEST(NetworkGenerator, LoadsLorriesAndTrainsOutsideTheYardOfWorksThatTheirWayRunsThroughOrBy) {
    // A world building's works fill a yard 28 across, drawn 1.3 times as large, square to the map: a lorry with its
    // trailer, or an engine with its first wagon, that stands in it is sunk in the works' heaps.
    constexpr float yard = 28 * 1.3f / 2, length = 18, halfWidth = 1.5f;
    // The road, which runs a little north of the mine, passes 18 or 32 from its middle, too close for a branch off it
    // to end short of the yard; the rail runs through it; or both run well away from it.
    for (const Vec2 at : {Vec2(250, -6), Vec2(250, -20), Vec2(250, -100), Vec2(250, -170)}) {
        SCOPED_TRACE(fmt::format("the mine at {}, {}", at.x, at.y));
        Value layoutEntry = ParseJson(island);
        layoutEntry["buildings"]["CoalMine"] = ParseJson(fmt::format(R"j({{"at": [{}, {}]}})j", at.x, at.y));
        const Generated generated(NetworkEntry(), std::move(layoutEntry));
        const auto& asset = generated.result.asset;
        EXPECT_TRUE(Brinmoor::FindUnreachableStations(asset).empty());
        const Brinmoor::CTrafficNetwork network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset));
        for (const ETrafficVehicleType type : {ETrafficVehicleType::Truck, ETrafficVehicleType::Train}) {
            SCOPED_TRACE(EnumName(type));
            const auto mine = std::ranges::find_if(asset.stations, [&](const auto& station) {
                return station.kind == ETrafficStationType::Material && station.trafficType == type;
            });
            ASSERT_NE(mine, asset.stations.end());
            const std::vector<Vec3> in = Follow(network, mine->segment, true);
            float walked = 0;
            for (size_t i = 0; i < in.size() && walked < length; ++i) {
                const float off = std::max(std::abs(in[i].x - at.x), std::abs(in[i].z - at.y));
                EXPECT_GT(off, yard + halfWidth) << "at " << in[i].x << ", " << in[i].z << ", " << walked << " back";
                if (i + 1 < in.size())
                    walked += glm::distance(in[i], in[i + 1]);
            }
        }
    }
}

TEST(NetworkGenerator, LiftsBridgesWhereTheRoadAndTheRailCrossAShipsWayUpTheRiver) {
    Value network = NetworkEntry();
    network["points"]["RiverMouth"] = ToValue(Vec2(100, -300));
    network["points"]["RiverEnd"] = ToValue(Vec2(100, 200));
    network["sea"] =
        ParseJson(R"j([{"via": ["SeaWest", "RiverMouth", "SeaEast"]}, {"via": ["RiverMouth", "RiverEnd"]}])j");
    const Generated generated(network);
    const auto& asset = generated.result.asset;
    EXPECT_TRUE(Brinmoor::FindUnreachableStations(asset).empty());
    const SignalGraphics graphics = DrawSignals(asset, "continent1", 1);
    ASSERT_TRUE(graphics.node.IsMap());
    const Value& signals = graphics.node.At("children");

    using Brinmoor::ETrafficSignalKind;
    std::map<ETrafficSignalKind, int> kinds;
    for (const Brinmoor::STrafficSignalRecord& signal : asset.signals) {
        if (signal.kind != ETrafficSignalKind::BasculeBridge && signal.kind != ETrafficSignalKind::LiftingBridge)
            continue;
        // Those over the river are the second region's; the ships' branches to the places make more.
        if (std::abs(signal.position.x - 100) < 15) {
            ++kinds[signal.kind];
            EXPECT_EQ(signal.requiredRegion, ERegion::Region2) << signal.key;
        }
        // A leaf over each lane that waits, moved by the bridge's states.
        const Value& node = signals.At(signal.key);
        EXPECT_EQ(node.At("children").AsMap().size(), signal.blockedCurves.size()) << signal.key;
        for (const auto& [name, hinge] : node.At("children").AsMap())
            EXPECT_EQ(hinge.At("children").At("Leaf").At("Animator").At("machine").AsText(),
                      signal.kind == ETrafficSignalKind::BasculeBridge ? "TrafficBasculeLeaf" : "TrafficLiftSpan")
                << signal.key << "/" << name;
    }
    EXPECT_EQ(kinds[ETrafficSignalKind::BasculeBridge], 1) << "the road over the river";
    EXPECT_EQ(kinds[ETrafficSignalKind::LiftingBridge], 1) << "the rail over the river";
}

TEST(NetworkGenerator, DrawsWhatItsVehiclesDriveOnWithBridgesAndTunnels) {
    const Generated generated(NetworkEntry());
    // Each region's meshes, cut by the ground's chunks.
    for (const std::string_view kind : {"region1.Roads.", "region2.Roads.", "region1.Rails.", "region1.Tunnels.",
                                        "region2.Bridges.", "region1.Air.", "continent1.Sea."}) {
        size_t triangles = 0;
        for (const auto& mesh : generated.result.meshes)
            if (mesh.name.starts_with(kind))
                triangles += mesh.data.indices.size() / 3;
        EXPECT_GT(triangles, 0u) << kind;
    }
    const GeneratedNetwork::RegionMesh* roads = generated.Mesh("region2.Roads.0.0");
    ASSERT_TRUE(roads);
    for (const Vertex& vertex : roads->data.vertices) {
        EXPECT_GE(vertex.position.x, -5);
        EXPECT_LE(vertex.position.x, Ground::chunk + 5);
    }
    // From far away roads and rails are plain bands of far fewer triangles; the rest has no far form.
    for (const auto& mesh : generated.result.meshes) {
        const bool way =
            mesh.name.find(".Roads.") != std::string::npos || mesh.name.find(".Rails.") != std::string::npos;
        ASSERT_EQ(mesh.far.has_value(), way) << mesh.name;
        if (way)
            EXPECT_LT(mesh.far->indices.size() * 2, mesh.data.indices.size()) << mesh.name;
    }
    // The roads into the hill run through it, where the trucks' exhaust stops.
    const auto& asset = generated.result.asset;
    ASSERT_FALSE(asset.particleModifiers.empty());
    for (const auto& modifier : asset.particleModifiers) {
        const auto& nodes = asset.segments[size_t(modifier.segment)].nodes;
        const Vec3 middle = (asset.nodes[size_t(nodes[1])].position + asset.nodes[size_t(nodes[2])].position) * 0.5f;
        EXPECT_LT(glm::distance(Vec2(middle.x, middle.z), Vec2(-250, 150)), 70) << "under the hill";
    }
    // Where a road or rail crosses the river, the curve that is driven runs on the bridge's deck.
    const Brinmoor::CTrafficNetwork network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset));
    int crossings = 0;
    for (const auto* segment : network.Curves()) {
        const Vec3 from = segment->EvaluatePosition(0), to = segment->EvaluatePosition(1);
        if (std::max(from.y, to.y) > 20 || std::abs(from.z) > 200 || (from.x - 100) * (to.x - 100) > 0)
            continue;
        float lo = 0, hi = 1;
        for (int i = 0; i < 30; ++i) {
            const float mid = (lo + hi) / 2;
            ((segment->EvaluatePosition(mid).x - 100) * (from.x - 100) > 0 ? lo : hi) = mid;
        }
        EXPECT_NEAR(segment->EvaluatePosition(lo).y, generated.layout.seaLevel + bridgeDeck, 1);
        ++crossings;
    }
    EXPECT_GE(crossings, 4) << "both lanes of the road and both tracks";
}

TEST(NetworkGenerator, LeavesTheRiverToTheBridgeOfTheSiteWhoseFinishOpensTheWay) {
    // The rail's eastern half opens with a story whose bridge site stands where it crosses the river.
    Value network = NetworkEntry();
    network["points"]["RailMiddle"] = ToValue(Vec2(0, -100));
    network["rails"] = ParseJson(R"j([{"via": ["RailWest", "RailMiddle"]},
                                      {"via": ["RailMiddle", "RailEast"], "gate": "Region1_BuildBridgeRight"}])j");
    Value withSite = ParseJson(island);
    withSite["sites"]["Region1_BuildBridgeRight"] = ParseJson(R"j({"at": [100, -100], "facing": 0, "span": 44})j");
    /// The drawn vertices of a kind of mesh within `reach` of (x, z), over the water unless `anywhere`.
    const auto drawnNear = [](const Generated& generated, std::string_view kind, float x, float z, float reach,
                              bool anywhere = false) {
        int count = 0;
        for (const auto& mesh : generated.result.meshes)
            if (mesh.name.find(kind) != std::string::npos)
                for (const Vertex& vertex : mesh.data.vertices) {
                    const Vec2 at(vertex.position.x, vertex.position.z);
                    count += glm::distance(at, Vec2(x, z)) < reach && (anywhere || generated.ground->IsWater(at));
                }
        return count;
    };
    const Generated gatedOnly(network), onSite(network, withSite);
    EXPECT_GT(drawnNear(gatedOnly, ".Bridges.", 100, -100, 15), 0) << "without a site the way has its own bridge";
    EXPECT_GT(drawnNear(gatedOnly, ".Rails.", 100, -100, 15), 0);
    EXPECT_EQ(drawnNear(onSite, ".Bridges.", 100, -100, 15), 0) << "the site is the bridge";
    EXPECT_EQ(drawnNear(onSite, ".Rails.", 100, -100, 15), 0);
    EXPECT_GT(drawnNear(onSite, ".Bridges.", 100, 26, 15), 0) << "the road keeps its own bridge";
    EXPECT_GT(drawnNear(onSite, ".Rails.", 60, -100, 20, true), 0) << "the rail is drawn up to the site";
}

/// The VIP place's airfields as drawn: its runway's middle and the way it runs, by the spread of its vertices, and its
/// helipad's middle.
struct Airfield {
    Vec2 runway{};
    Vec2 forward{};
    Vec2 helipad{};
    /// How near the runway comes to `lot`.
    float nearest = std::numeric_limits<float>::max();

    Airfield() = default;
    explicit Airfield(const Generated& generated, Vec2 lot = {}) {
        constexpr Vec2 vip(-100, -150);
        std::vector<Vec2> strip, pad;
        for (const auto& mesh : generated.result.meshes)
            if (mesh.name.find(".Air.") != std::string::npos)
                for (const Vertex& vertex : mesh.data.vertices) {
                    const Vec2 at(vertex.position.x, vertex.position.z);
                    if (glm::distance(at, vip) > 120)
                        continue;
                    if (vertex.color == Color::Parse("#4A4F57")->Packed()) {
                        strip.push_back(at);
                        nearest = std::min(nearest, glm::distance(at, lot));
                    } else if (vertex.color == Color::Parse("#5B6B7C")->Packed()) {
                        pad.push_back(at);
                    }
                }
        if (strip.empty() || pad.empty())
            return;
        std::tie(runway, forward) = Fit(strip);
        helipad = Mean(pad);
    }

    /// The middle of a runway's vertices, and the way that they spread the most.
    static std::pair<Vec2, Vec2> Fit(const std::vector<Vec2>& strip) {
        const Vec2 middle = Mean(strip);
        float xx = 0, xz = 0, zz = 0;
        for (const Vec2 at : strip) {
            xx += (at.x - middle.x) * (at.x - middle.x);
            xz += (at.x - middle.x) * (at.y - middle.y);
            zz += (at.y - middle.y) * (at.y - middle.y);
        }
        const float angle = 0.5f * std::atan2(2 * xz, xx - zz);
        return {middle, {std::cos(angle), std::sin(angle)}};
    }

    /// Every runway drawn, each from the run of vertices of its one box.
    static std::vector<Airfield> Runways(const Generated& generated) {
        const uint32_t colour = Color::Parse("#4A4F57")->Packed();
        std::vector<Airfield> runways;
        for (const auto& mesh : generated.result.meshes) {
            if (mesh.name.find(".Air.") == std::string::npos)
                continue;
            std::vector<Vec2> strip;
            for (size_t i = 0; i <= mesh.data.vertices.size(); ++i) {
                if (i < mesh.data.vertices.size() && mesh.data.vertices[i].color == colour) {
                    strip.emplace_back(mesh.data.vertices[i].position.x, mesh.data.vertices[i].position.z);
                } else if (!strip.empty()) {
                    Airfield& field = runways.emplace_back();
                    std::tie(field.runway, field.forward) = Fit(strip);
                    strip.clear();
                }
            }
        }
        return runways;
    }

    /// Whether this runway and `other` lie over one another anywhere: some point of the other's middle line or long
    /// edges is on this one.
    bool Overlaps(const Airfield& other) const {
        const Vec2 across(-other.forward.y, other.forward.x);
        for (float along = -35; along <= 35; along += 1)
            for (const float aside : {-4.5f, 0.f, 4.5f})
                if (OnTheRunway(other.runway + other.forward * along + across * aside, 0.01f))
                    return true;
        return false;
    }

    static Vec2 Mean(const std::vector<Vec2>& points) {
        Vec2 sum(0);
        for (const Vec2 at : points)
            sum += at;
        return sum / float(points.size());
    }

    /// Whether a disc of `radius` at `at` reaches onto the runway, 9 by 70.
    bool OnTheRunway(Vec2 at, float radius) const {
        const Vec2 local(std::abs(glm::dot(at - runway, Vec2(-forward.y, forward.x))),
                         std::abs(glm::dot(at - runway, forward)));
        return glm::length(glm::max(local - Vec2(4.5f, 35), Vec2(0))) < radius;
    }
};

TEST(NetworkGenerator, LaysAnAirfieldBesideItsStopClearOfTheLotsAndTheWaterAroundIt) {
    const Airfield open{Generated(NetworkEntry())};
    const Vec2 vip(-100, -150), spot = open.runway, along = open.forward;
    ASSERT_NE(spot, Vec2(0));
    // A story's site on the spot where the runway would lie: the runway moves aside, and keeps off its lot.
    Value crowded = ParseJson(island);
    crowded["places"]["Region1_Road"] = ParseJson(fmt::format(R"j({{"at": [{}, {}]}})j", spot.x, spot.y));
    const Airfield moved(Generated(NetworkEntry(), crowded), spot);
    EXPECT_GT(glm::distance(moved.runway, spot), 10);
    EXPECT_GT(moved.nearest, 30 * 0.6f) << "clear of the site's lot";
    // A stream along the spot: the runway moves onto the land beside it.
    Value wet = ParseJson(island);
    wet["rivers"].AsList().push_back(
        ParseJson(fmt::format(R"j({{"path": [[{}, {}], [{}, {}]], "width": 16}})j", spot.x - along.x * 60,
                              spot.y - along.y * 60, spot.x + along.x * 60, spot.y + along.y * 60)));
    const Generated banks(NetworkEntry(), wet);
    const Airfield dry(banks);
    EXPECT_GT(glm::distance(dry.runway, spot), 10);
    for (const float at : {-35.f, -20.f, 0.f, 20.f, 35.f})
        EXPECT_FALSE(banks.ground->IsWater(dry.runway + dry.forward * at)) << at;
    // With no room anywhere around, the build says so, at the stop: here a town spreads all over it.
    crowded["towns"]["Sprawl"] = ParseJson(fmt::format(R"j({{"at": [{}, {}], "radius": 200}})j", vip.x, vip.y));
    EXPECT_THAT([&] { Generated(NetworkEntry(), crowded); },
                ThrowsMessage<DataError>(HasSubstr("the runway of places.Region1_VipPosition01 crosses a place")));
}

TEST(NetworkGenerator, KeepsAnAirfieldOffOtherRoadsButItsPlacesOwnAndOffTheRunwaysLaidBeforeIt) {
    const Airfield before{Generated(NetworkEntry())};
    ASSERT_NE(before.runway, Vec2(0));
    ASSERT_FALSE(before.OnTheRunway(before.helipad, 5));
    const Vec2 spot = before.runway, along = before.forward;
    const auto withRoad = [&](std::string_view to) {
        Value network = NetworkEntry();
        const Vec2 from = spot - along * 60.0f;
        network["points"]["Across"] = ParseJson(fmt::format("[{}, {}]", from.x, from.y));
        network["points"]["Spot"] = ParseJson(fmt::format("[{}, {}]", spot.x, spot.y));
        network["roads"].AsList().push_back(
            ParseJson(fmt::format(R"j({{"via": ["West", "Across", "Spot", "{}"]}})j", to)));
        return network;
    };
    // A road that runs on past the runway's spot pushes it aside; the runway, and the helipad that it would now lie
    // on, keep off it and off each other.
    {
        const Airfield moved{Generated(withRoad("Millbrook"))};
        EXPECT_GT(glm::distance(moved.runway, spot), 10);
        for (const Vec2 at : {spot, spot - along * 30.0f})
            EXPECT_FALSE(moved.OnTheRunway(at, 2)) << "the runway keeps off the road";
        EXPECT_FALSE(moved.OnTheRunway(moved.helipad, 5)) << "the helipad keeps off the runway";
    }
    // The place's own road leads right up to it, and may run beside or under its runway.
    EXPECT_LT(glm::distance(Airfield(Generated(withRoad("Region1_VipPosition01"))).runway, spot), 1);
    // The planes' premium stops brought to the place itself, where their runways would all lie on its own: each keeps
    // off those laid before it, and the helipad off them all.
    {
        Value network = NetworkEntry();
        network["points"]["Airfield"] = ParseJson("[-100, -150]");
        const Generated shared(network);
        const std::vector<Airfield> runways = Airfield::Runways(shared);
        ASSERT_GE(runways.size(), 3u);
        for (size_t i = 0; i < runways.size(); ++i)
            for (size_t j = i + 1; j < runways.size(); ++j)
                EXPECT_FALSE(runways[i].Overlaps(runways[j]) || runways[j].Overlaps(runways[i]))
                    << "runways " << i << " and " << j;
        const Airfield vip(shared);
        for (const Airfield& runway : runways)
            EXPECT_FALSE(runway.OnTheRunway(vip.helipad, 5));
    }
    // Where roads leave no room, the build says so, at the stop: here one that winds to and fro beside it, through the
    // spot.
    Value boxed = withRoad("Millbrook");
    Value::List winding;
    for (int i = 0; i <= 12; ++i)
        for (const int end : {i % 2, 1 - i % 2}) {
            const Vec2 at = spot + Vec2(-along.y, along.x) * (float(i - 6) * 16) + along * (end ? 45.0f : -45.0f);
            const std::string name = fmt::format("Winding{}.{}", i, end);
            boxed["points"][name] = ParseJson(fmt::format("[{}, {}]", at.x, at.y));
            winding.emplace_back(name);
            if (i == 6 && winding.size() % 2 == 1)
                winding.emplace_back("Spot");
        }
    boxed["roads"].AsList().emplace_back(Value::Map{{"via", Value(std::move(winding))}});
    EXPECT_THAT([&] { Generated{boxed}; },
                ThrowsMessage<DataError>(::testing::AllOf(HasSubstr("of places.Region1_VipPosition01 crosses"),
                                                          HasSubstr("or a road or rail"))));
}

TEST(NetworkGenerator, DrawsTheRoadsDashesUpToAJunctionButNotOverIt) {
    // A side road to the south leaves the road from the west at a fork where nothing else stands.
    Value entry = NetworkEntry();
    entry["points"]["Fork"] = ParseJson("[-280, 20]");
    entry["points"]["South"] = ParseJson("[-280, -60]");
    entry["roads"] = ParseJson(R"j([{"via": ["West", "Fork", "Millbrook", "East"]}, {"via": ["Millbrook", "HillWest"]},
                                   {"via": ["HillWest", "HillEast"]}, {"via": ["Fork", "South"]}])j");
    const Generated generated(entry);
    // The turns across the fork have no dashes; the three roads have them up to it.
    const uint32_t dash = Color::Parse("#F2D25A")->Packed();
    const Vec2 fork(-280, 20);
    float nearest = std::numeric_limits<float>::max();
    for (const auto& mesh : generated.result.meshes)
        if (mesh.name.find(".Roads.") != std::string::npos)
            for (const Vertex& vertex : mesh.data.vertices)
                if (vertex.color == dash)
                    nearest = std::min(nearest, glm::distance(Vec2(vertex.position.x, vertex.position.z), fork));
    EXPECT_GT(nearest, 3);
    EXPECT_LT(nearest, 20);
}

TEST(NetworkGenerator, MoorsShipsOnTheWaterByThePlaceAndFailsWhereTheirLaneCrossesLand) {
    // The place stands 100 inland of the coast: its ships moor by the shore nearest to it, not at its pad.
    const Generated open(NetworkEntry());
    const auto& asset = open.result.asset;
    const auto ship = std::ranges::find_if(asset.stations, [](const auto& station) {
        return station.kind == ETrafficStationType::Contract && station.trafficType == ETrafficVehicleType::Ship;
    });
    ASSERT_NE(ship, asset.stations.end());
    const Vec3 moored = asset.nodes[size_t(asset.segments[size_t(ship->segment)].nodes[3])].position;
    EXPECT_TRUE(open.ground->IsWater({moored.x, moored.z}));
    EXPECT_LT(glm::distance(Vec2(moored.x, moored.z), Vec2(-100, -150)), 140);

    // A place far inland, with a pond beside it that no sea lane reaches: its lane would cross the land to it.
    Value inland = ParseJson(island);
    inland["places"]["Region1_VipPosition01"]["at"] = ParseJson("[-100, 100]");
    inland["rivers"].AsList().push_back(ParseJson(R"j({"path": [[-130, 140], [-70, 140]], "width": 30})j"));
    EXPECT_THAT([&] { Generated(NetworkEntry(), inland); },
                ThrowsMessage<DataError>(HasSubstr("the ship lane to places.Region1_VipPosition01 runs over land")));
    // A sea route laid across the island.
    Value across = NetworkEntry();
    across["points"]["SeaInland"] = ParseJson("[-300, 100]");
    across["sea"].AsList().push_back(ParseJson(R"j({"via": ["SeaWest", "SeaInland"]})j"));
    EXPECT_THAT([&] { Generated{across}; }, ThrowsMessage<DataError>(HasSubstr("a sea route runs over land")));
}

TEST(NetworkGenerator, DrawsTheSignalsWhereTheTrafficLooksForThem) {
    // A road south from the town crosses the rail, and the town's junction has lights.
    Value network = NetworkEntry();
    network["points"]["South"] = ToValue(Vec2(-150, -200));
    network["roads"].AsList().push_back(ParseJson(R"j({"via": ["Millbrook", "South"]})j"));
    network["traffic"]["signals"] = ParseJson(R"j([{"at": "Millbrook", "kind": "lights"}])j");
    const Generated generated(network);
    const auto& asset = generated.result.asset;
    const SignalGraphics graphics = DrawSignals(asset, "continent1", 1);
    ASSERT_TRUE(graphics.node.IsMap());
    const Value& signals = graphics.node.At("children");

    int crossings = 0, lights = 0;
    for (const Brinmoor::STrafficSignalRecord& signal : asset.signals) {
        using Brinmoor::ETrafficSignalKind;
        if (signal.kind == ETrafficSignalKind::LevelCrossing) {
            ++crossings;
            // A barrier beside each road lane over it, whose arm the crossing swings by its states.
            const Value& node = signals.At(signal.key);
            EXPECT_EQ(node.At("children").AsMap().size(), signal.blockedCurves.size()) << signal.key;
            for (const auto& [name, barrier] : node.At("children").AsMap()) {
                EXPECT_EQ(barrier.At("children").At("Arm").At("Animator").At("machine").AsText(), "TrafficBarrier");
                const Vec3 at = FromValue<Vec3>(barrier.At("position"));
                EXPECT_LT(glm::length(Vec2(at.x, at.z)), 30)
                    << "where the way to the crossing begins: " << signal.key << "/" << name;
            }
        } else if (signal.kind == ETrafficSignalKind::Lights) {
            ++lights;
            // Every lamp post that a phase names is found by that name below the signals, with its three lamps.
            for (const auto& sequence : signal.sequences)
                for (const std::string& path : sequence.trafficLights) {
                    const std::string post = path.substr(path.find('/') + 1);
                    ASSERT_EQ(path.substr(0, path.find('/')), signal.key);
                    const Value& node = signals.At(signal.key).At("children").At(post);
                    EXPECT_TRUE(node.Find("CTrafficLight")) << path;
                    EXPECT_EQ(node.At("children").At("Green").At("CTrafficLightComponent").At("state").AsText(),
                              "Green");
                }
        }
    }
    EXPECT_GE(crossings, 1);
    EXPECT_EQ(lights, 1);
    for (const auto& mesh : graphics.meshes) {
        EXPECT_TRUE(mesh.name.starts_with("continent1.Signals.")) << mesh.name;
        EXPECT_FALSE(mesh.data.indices.empty()) << mesh.name;
    }
}

TEST(NetworkGenerator, FailsNamingTheFileAndKeyOfWhatIsMissing) {
    struct Case {
        std::string_view what;
        std::function<void(Value&)> change;
        std::string_view message;
    };
    const Case cases[] = {
        {"an unreachable station",
         [](Value& network) {
             // A gap in the rail cuts the mine's and the place's trains off.
             network["points"]["GapWest"] = ParseJson("[-300, -100]");
             network["points"]["GapEast"] = ParseJson("[-250, -100]");
             network["rails"] = ParseJson(R"([{"via": ["RailWest", "GapWest"]}, {"via": ["GapEast", "RailEast"]}])");
         },
         "places.Region1_VipPosition01 has no Train path to it from a Train vehicle station (and buildings.CoalMine "
         "Train)"},
        {"a place that only a story of its own region opens",
         [](Value& network) { network["roads"].AsList().front()["gate"] = "Region1_RoadClosed"; },
         "places.Region1_VipPosition01 has no Truck path to it from a Truck vehicle station before a story of its "
         "region opens a way"},
        {"a key left out",
         [](Value& network) {
             network["traffic"]["enviro"].AsMap().erase(network["traffic"]["enviro"].AsMap().begin());
         },
         "traffic.enviro does not place Region1_City"},
        {"an unknown key", [](Value& network) { network["traffic"]["premium"]["Region1_Truck_Moon"] = "Millbrook"; },
         "traffic.premium has no key 'Region1_Truck_Moon'"},
        {"a vehicle station twice",
         [](Value& network) { network["traffic"]["vehicleStations"]["Truck"] = ParseJson(R"(["West", "West"])"); },
         "the Truck vehicle station West is placed twice"},
        {"a network without a way in", [](Value& network) { network["traffic"]["vehicleStations"].AsMap().pop_back(); },
         "traffic.vehicleStations has no Helicopter station"},
    };
    for (const Case& c : cases) {
        Value network = NetworkEntry();
        c.change(network);
        const std::string failure = FailureOf(network);
        EXPECT_THAT(failure, HasSubstr(c.message)) << c.what;
        EXPECT_THAT(failure, HasSubstr("continent1.")) << c.what;
    }
}

/// The city's network over its drawn ground: a highway, a road to the square, a sea lane and a route in the sky.
constexpr std::string_view cityRoutes = R"j({
    "trafficScale": 0.26,
    "points": {"South": [-50, -250], "North": [-50, 250], "Slip": [-50, 0], "Square": [20, 0],
               "LotNorth": [3, 8], "LotSouth": [3, -8], "SeaSouth": [130, -300], "SeaNorth": [130, 300],
               "Jetty": [90, 0], "SkyWest": [-300, 100], "SkyEast": [300, 100]},
    "roads": [{"via": ["South", "Slip", "North"], "speed": "Highway"}, {"via": ["Slip", "Square"]}],
    "sea": [{"via": ["SeaSouth", "SeaNorth"]}],
    "air": [{"via": ["SkyWest", "SkyEast"], "height": 30}],
    "traffic": {"vehicleStations": {"Truck": ["South", "North"], "Ship": ["SeaSouth"], "Plane": ["SkyWest"],
                                    "Helicopter": ["SkyEast"]},
                "garages": {"Truck": {"Position_01": "LotNorth", "Position_02": "LotSouth"},
                            "Ship": {"Position_01": "Jetty"}},
                "city": {"Highway_East_Fast": "North", "Sea": "SeaNorth", "Air_Helicopter": "SkyEast"}},
    "garageLots": {"Truck": {"Position_01": {"shared": "Position_02"}}}})j";

GeneratedNetwork GenerateCity(const Value& network) {
    const Value description = ParseJson(R"({"size": [520, 520], "seaLevel": -0.7})");
    const Layout layout = ReadLayout("city", description, &network);
    return GenerateNetwork(layout, nullptr, description, &network);
}

TEST(NetworkGenerator, MakesTheCitysNetworkAtItsScaleWithTypedAndSharedGarages) {
    const GeneratedNetwork city = GenerateCity(ParseJson(cityRoutes));
    const auto& asset = city.asset;
    EXPECT_EQ(asset.world, Brinmoor::ETrafficWorld::City);
    EXPECT_TRUE(city.meshes.empty()) << "the city's ground draws its ways";
    EXPECT_TRUE(city.depots.empty());
    EXPECT_TRUE(Brinmoor::FindUnreachableStations(asset).empty());
    // Each type has garages of its own keys; sharing a lot is between garages of one type.
    const auto station = [&](ETrafficVehicleType type, Brinmoor::ETrafficGaragePosition position) {
        const auto found = std::ranges::find_if(asset.stations, [&](const Brinmoor::STrafficStationRecord& record) {
            return record.kind == Brinmoor::ETrafficStationType::Garage && record.trafficType == type &&
                   record.garagePosition == position;
        });
        EXPECT_NE(found, asset.stations.end()) << Platform::EnumName(type) << " " << Platform::EnumName(position);
        return found != asset.stations.end() ? *found : Brinmoor::STrafficStationRecord{};
    };
    using Brinmoor::ETrafficGaragePosition;
    constexpr ETrafficVehicleType truck = ETrafficVehicleType::Truck, ship = ETrafficVehicleType::Ship;
    EXPECT_EQ(station(truck, ETrafficGaragePosition::Position_01).sharedGarage, ETrafficGaragePosition::Position_02);
    EXPECT_EQ(station(truck, ETrafficGaragePosition::Position_02).sharedGarage, ETrafficGaragePosition::None);
    EXPECT_EQ(station(ship, ETrafficGaragePosition::Position_01).sharedGarage, ETrafficGaragePosition::None);
    // The ways lie on the flat drawn ground, the highway's lanes less than a unit either side of its line.
    const Brinmoor::CTrafficNetwork network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset));
    const auto lot = station(truck, ETrafficGaragePosition::Position_01);
    EXPECT_NEAR(network.Segment(lot.segment)->EvaluatePosition(1).y, 0.05f, 1e-3f);
    const auto highway = std::ranges::find_if(network.Curves(), [&](const auto* curve) {
        const Platform::Vec3 at = curve->EvaluatePosition(0.5f);
        return at.z > 50 && at.z < 200 && at.y < 1;
    });
    ASSERT_NE(highway, network.Curves().end());
    EXPECT_NEAR(std::abs((*highway)->EvaluatePosition(0.5f).x + 50),
                Brinmoor::CTrafficNetworkBuilder::LaneOffset(ETrafficVehicleType::Truck) * 0.26f, 0.01f);
}

TEST(NetworkGenerator, FailsOnTheCitysGaragesAndTheirLotsNamingTheKey) {
    struct Case {
        std::string_view section;
        std::string_view json;
        std::string_view message;
    };
    const Case cases[] = {
        {"garageLots", R"({"Truck": {"Position_03": {"shared": "Position_01"}}})",
         "traffic.garages.Truck does not place 'Position_03'"},
        {"garageLots", R"({"Truck": {"Position_01": {"shared": "Position_05"}}})",
         "traffic.garages.Truck does not place 'Position_05'"},
        // A lot is shared only with a garage of the same type.
        {"garageLots", R"({"Ship": {"Position_01": {"shared": "Position_02"}}})",
         "traffic.garages.Ship does not place 'Position_02'"},
        {"garages", R"({"Submarine": {"Position_01": "Jetty"}})", "there is no traffic vehicle type 'Submarine'"},
        {"garages", R"({"Truck": {"Position_08": "LotNorth"}})", "traffic.garages has no key 'Position_08'"},
    };
    for (const auto& [section, json, message] : cases) {
        Value network = ParseJson(cityRoutes);
        if (section == "garages") {
            network["traffic"]["garages"] = ParseJson(json);
            network["garageLots"] = ParseJson("{}");
        } else {
            network["garageLots"] = ParseJson(json);
        }
        std::string failure;
        try {
            GenerateCity(network);
        } catch (const DataError& error) {
            failure = error.what();
        }
        EXPECT_THAT(failure, HasSubstr(message)) << json;
    }
}

}  // namespace
}  // namespace Tools
