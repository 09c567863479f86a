#include "tools/content/layout/network/Ribbons.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "tools/content/layout/Crossings.h"
#include "tools/content/models/Solids.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Tools {
namespace {

using Brinmoor::CCurveSegmentBase;
using Brinmoor::ETrafficSignalKind;
using Brinmoor::ETrafficStationType;
using Brinmoor::ETrafficVehicleType;

const Color asphalt = *Color::Parse("#5A5F66");
const Color paint = *Color::Parse("#F2F2EE");
const Color centreLine = *Color::Parse("#F2D25A");
const Color ballast = *Color::Parse("#8A8074");
const Color sleeper = *Color::Parse("#6B4A32");
const Color steel = *Color::Parse("#9AA5B1");
const Color deck = *Color::Parse("#B9B2A6");
const Color stone = *Color::Parse("#8E8A80");
const Color buoyRed = *Color::Parse("#D2493F");
const Color buoyGreen = *Color::Parse("#2E9149");
const Color runway = *Color::Parse("#4A4F57");
const Color pad = *Color::Parse("#5B6B7C");
const Color planks = *Color::Parse("#8B6A4A");
const Color loaderFrame = *Color::Parse("#4A505A");
const Color loaderBin = *Color::Parse("#D9A441");
const Color loaderSpout = *Color::Parse("#3A3F47");

constexpr Vec3 up{0, 1, 0};
/// Of the samples of a way, the far form keeps one in this many.
constexpr size_t farStride = 3;
/// How high over a loading vehicle's cargo holders the bins of its material's building pour, as the stations'
/// default offset has it; the stretch behind the stop that the bins cover, from the lorry's or the train's stop
/// point; and about how long a bay of them is.
constexpr float loaderMouth = 6;
constexpr std::pair<float, float> loaderReachRoad{5, 19}, loaderReachRail{12, 54};
constexpr float loaderBay = 7;

/// A point along a curve, with the way to the right of travel.
struct Sample {
    Vec3 at{};
    Vec3 right{};
    Vec3 forward{};
};

/// Points about `step` apart along a segment, both ends included.
std::vector<Sample> SampleCurve(const CCurveSegmentBase& segment, float step) {
    const int pieces = std::max(1, int(std::ceil(segment.curveLength / step)));
    std::vector<Sample> samples;
    for (int i = 0; i <= pieces; ++i) {
        const float t = segment.EvaluateCurveParameter(segment.curveLength * float(i) / float(pieces));
        Vec3 forward = segment.EvaluateDerivative(t);
        forward.y = 0;
        forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : Vec3{0, 0, 1};
        samples.push_back({segment.EvaluatePosition(t), glm::normalize(glm::cross(up, forward)), forward});
    }
    return samples;
}

/// A flat band from `left` to `right` of the line, `lift` above it; with `dash`, only every other stretch.
void AddStrip(MeshData& mesh, std::span<const Sample> line, float left, float right, float lift, Color color,
              bool dash = false) {
    const Vec3 raise{0, lift, 0};
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (dash && i % 2 == 1)
            continue;
        const Sample& near = line[i];
        const Sample& far = line[i + 1];
        mesh.AddQuad(near.at + near.right * left + raise, far.at + far.right * left + raise,
                     far.at + far.right * right + raise, near.at + near.right * right + raise, color);
    }
}

/// A box standing on `at`, turned to face `forward`.
void AddBox(MeshData& mesh, Vec3 at, Vec3 forward, Vec3 size, Color color) {
    Solid box = Box(size, {size.x, size.z}, {0, 0}, 0);
    Transform(box, Compose(at, LookRotation(forward), Vec3(1)));
    for (const Face& face : box)
        mesh.AddTriangle(face.corners[0], face.corners[1], face.corners[2], color);
}

/// A small cone floating at `at`.
void AddBuoy(MeshData& mesh, Vec3 at, Color color) {
    const Vec2 profile[] = {{0.9f, 0}, {0.15f, 2.2f}, {0, 2.2f}};
    Solid buoy = Lathe(profile, 6);
    Transform(buoy, Compose(at - Vec3{0, 0.3f, 0}, noRotation, Vec3(1)));
    for (const Face& face : buoy)
        mesh.AddTriangle(face.corners[0], face.corners[1], face.corners[2], color);
}

/// The ground that something stands on, which an airfield beside a stop must leave clear: a place's pad, a site's
/// lot, a world building's works, a town.
struct Lot {
    Vec2 at{};
    float radius = 0;

    /// Whether it reaches into the rectangle around `middle` that runs `half.y` along `forward` and `half.x` across.
    bool Crosses(Vec2 middle, Vec2 right, Vec2 forward, Vec2 half) const {
        const Vec2 local(std::abs(glm::dot(at - middle, right)), std::abs(glm::dot(at - middle, forward)));
        return glm::length(glm::max(local - half, Vec2(0))) < radius;
    }
};

/// A place's pad with its kerb and a world building's works; a site's lot reaches to its corners, a little more than
/// half its span from its middle.
constexpr float padRadius = 10, worksRadius = 22, siteReach = 0.6f;

std::vector<Lot> LotsOf(const Layout& layout) {
    std::vector<Lot> lots;
    for (const auto& [position, place] : layout.places)
        lots.push_back({place.at, padRadius});
    for (const auto& [building, place] : layout.buildings)
        lots.push_back({place.at, worksRadius});
    for (const auto& [name, town] : layout.towns)
        lots.push_back({town.at, town.radius});
    // A story's site stands at its own spot, or on its place.
    for (const auto* story : ServerData::CConfigStatic::StoryContracts().GetAllStoryContracts()) {
        const LayoutSite* site = layout.sites.Find(story->StoryContract);
        const LayoutPlace* place = layout.places.Find(story->Position);
        if (site && site->at)
            lots.push_back({*site->at, site->span * siteReach});
        else if (place)
            lots.push_back({place->at, (site ? *site : LayoutSite{}).span * siteReach});
    }
    return lots;
}

class Drawing {
public:
    Drawing(const Brinmoor::STrafficNetworkAsset& asset, const Layout& layout, const Ground& ground)
        : network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset)),
          asset(asset),
          layout(layout),
          ground(ground),
          lots(LotsOf(layout)) {}

    DrawnNetwork Run() {
        for (size_t i = 0; i < asset.segments.size(); ++i) {
            const CCurveSegmentBase& segment = *network.Segment(int(i));
            switch (TypeOf(int(i))) {
            case ETrafficVehicleType::Truck:
                DrawWay(segment, true, CarrierOf(int(i)), !IsTurnInJunction(int(i)));
                break;
            case ETrafficVehicleType::Train: DrawWay(segment, false, CarrierOf(int(i)), false); break;
            case ETrafficVehicleType::Ship:
                // A buoy on every third piece is enough to show where the lanes run.
                if (i % 3 == 0)
                    DrawSeaLane(segment);
                NoteLand(segment, int(i));
                break;
            default: break;
            }
        }
        // Runways first, for each later runway and every helipad keeps off those already laid.
        for (const bool helipads : {false, true})
            for (size_t i = 0; i < asset.stations.size(); ++i)
                if ((asset.stations[i].trafficType == ETrafficVehicleType::Helicopter) == helipads)
                    DrawStop(asset.stations[i], int(i));

        DrawnNetwork result{.crampedStops = std::move(cramped), .landedLanes = std::move(landed)};
        std::vector<GeneratedNetwork::RegionMesh>& meshes = result.meshes;
        for (auto& [key, mesh] : drawn) {
            const auto& [region, kind, x, z] = key;
            const std::string owner = region == ERegion::None ? layout.name : fmt::format("region{}", int(region));
            const auto far = drawnFar.find(key);
            meshes.push_back({.region = region,
                              .name = fmt::format("{}.{}.{}.{}", owner, kind, x, z),
                              .data = std::move(mesh),
                              .far = far != drawnFar.end() ? std::optional(std::move(far->second)) : std::nullopt,
                              .standing = kind == "Loaders"});
        }
        return result;
    }

private:
    /// The networks' types, known from the stations that stand on them and spread along their links.
    ETrafficVehicleType TypeOf(int segment) {
        if (types.empty())
            SpreadTypes();
        return types[size_t(segment)];
    }

    void SpreadTypes() {
        types.assign(asset.segments.size(), ETrafficVehicleType::None);
        std::vector<int> open;
        for (const auto& station : asset.stations)
            for (const int segment : {station.segment, station.departureSegment})
                if (segment >= 0 && types[size_t(segment)] == ETrafficVehicleType::None) {
                    types[size_t(segment)] = station.trafficType;
                    open.push_back(segment);
                }
        while (!open.empty()) {
            const int segment = open.back();
            open.pop_back();
            const auto& record = asset.segments[size_t(segment)];
            for (const auto* links : {&record.next, &record.previous})
                for (const int linked : *links)
                    if (types[size_t(linked)] == ETrafficVehicleType::None) {
                        types[size_t(linked)] = types[size_t(segment)];
                        open.push_back(linked);
                    }
        }
    }

    /// By region, so that each region's scene holds its own, and by the ground's chunk, so that what is out of view
    /// is culled as the ground is.
    MeshData& MeshFor(Vec3 at, std::string_view kind) { return drawn[KeyOf(at, kind)]; }
    /// The far form of the mesh: what still shows from high above.
    MeshData& FarMeshFor(Vec3 at, std::string_view kind) { return drawnFar[KeyOf(at, kind)]; }

    std::tuple<ERegion, std::string, int, int> KeyOf(Vec3 at, std::string_view kind) const {
        const Int2 chunk(Truncate(std::floor(at.x / Ground::chunk)), Truncate(std::floor(at.z / Ground::chunk)));
        return {layout.RegionAt({at.x, at.z}), std::string(kind), chunk.x, chunk.y};
    }

    /// The site whose finish opens a segment, where it stands in the layout: a bridge there is the way's own.
    const LayoutSite* CarrierOf(int segment) const {
        for (const Brinmoor::STrafficCurveModifierRecord& modifier : asset.curveModifiers)
            if (modifier.segment == segment && modifier.requiredContract != ServerData::EStoryContract::None)
                if (const LayoutSite* site = layout.sites.Find(modifier.requiredContract); site && site->at)
                    return site;
        return nullptr;
    }

    /// Whether the way at `at` crosses the water on `carrier`: the site's model draws that stretch, a lot while it is
    /// built and the finished bridge after, and the way opens only then.
    bool IsCarried(const LayoutSite* carrier, Vec3 at) const {
        return carrier && ground.IsWater({at.x, at.z}) &&
               glm::distance(Vec2(at.x, at.z), *carrier->at) <= carrier->span / 2;
    }

    /// One of several ways on from the same lane, as the turns inside a junction are: dashes down each of them would
    /// fan out over the crossing.
    bool IsTurnInJunction(int segment) const {
        return std::ranges::any_of(asset.segments[size_t(segment)].previous,
                                   [this](int before) { return asset.segments[size_t(before)].next.size() > 1; });
    }

    /// A lane of road or rail, on a bridge over water and hidden in a tunnel under a hill; with `dashes`, a road has
    /// them down its middle. Where it crosses on the bridge of the site that opens it, that site is the bridge.
    void DrawWay(const CCurveSegmentBase& segment, bool road, const LayoutSite* carrier, bool dashes) {
        // Roads are sampled more sparsely than rails, whose sleepers stand at the samples.
        const std::vector<Sample> line = SampleCurve(segment, road ? 6.0f : 4.0f);
        const Vec3 middle = line[line.size() / 2].at;
        const float half = Brinmoor::CTrafficNetworkBuilder::LaneOffset(road ? ETrafficVehicleType::Truck
                                                                             : ETrafficVehicleType::Train);
        std::vector<Sample> open;
        for (size_t i = 0; i < line.size(); ++i) {
            const bool covered = IsInTunnel(ground, line[i].at);
            if (i > 0 && covered && !IsInTunnel(ground, line[i - 1].at))
                DrawPortal(line[i], half);
            const bool hidden = covered || IsCarried(carrier, line[i].at);
            if (!hidden)
                open.push_back(line[i]);
            if ((hidden || i + 1 == line.size()) && open.size() >= 2) {
                DrawSurface(open, road, dashes, half, MeshFor(middle, road ? "Roads" : "Rails"));
                DrawFarSurface(open, road, half, FarMeshFor(middle, road ? "Roads" : "Rails"));
                DrawBridge(open, half);
            }
            if (hidden)
                open.clear();
        }
    }

    void DrawSurface(std::span<const Sample> line, bool road, bool dashes, float half, MeshData& mesh) {
        if (road) {
            // Few triangles a lane: the asphalt and the dashes down the middle of the road.
            AddStrip(mesh, line, -half - 0.05f, half + 0.05f, 0.15f, asphalt);
            if (dashes)
                AddStrip(mesh, line, -half - 0.05f, -half + 0.1f, 0.17f, centreLine, true);
            return;
        }
        AddStrip(mesh, line, -1.6f, 1.6f, 0.1f, ballast);
        for (size_t i = 0; i < line.size(); i += 2) {
            const Sample& point = line[i];
            mesh.AddQuad(point.at + point.right * -1.3f + point.forward * -0.25f + Vec3{0, 0.2f, 0},
                         point.at + point.right * -1.3f + point.forward * 0.25f + Vec3{0, 0.2f, 0},
                         point.at + point.right * 1.3f + point.forward * 0.25f + Vec3{0, 0.2f, 0},
                         point.at + point.right * 1.3f + point.forward * -0.25f + Vec3{0, 0.2f, 0}, sleeper);
        }
        for (const float side : {-0.72f, 0.72f})
            AddStrip(mesh, line, side - 0.08f, side + 0.08f, 0.3f, steel);
    }

    /// From far away a lane is one band, with a sample in every `farStride`: no dashes, sleepers or rails.
    static void DrawFarSurface(std::span<const Sample> line, bool road, float half, MeshData& mesh) {
        std::vector<Sample> sparse;
        for (size_t i = 0; i < line.size(); i += farStride)
            sparse.push_back(line[i]);
        if (sparse.back().at != line.back().at)
            sparse.push_back(line.back());
        if (road)
            AddStrip(mesh, sparse, -half - 0.05f, half + 0.05f, 0.15f, asphalt);
        else
            AddStrip(mesh, sparse, -1.6f, 1.6f, 0.1f, ballast);
    }

    /// Where the way is over water, a deck under it and piers down to the bed.
    void DrawBridge(std::span<const Sample> line, float half) {
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const Sample& near = line[i];
            if (!ground.IsWater({near.at.x, near.at.z}))
                continue;
            MeshData& mesh = MeshFor(near.at, "Bridges");
            AddStrip(mesh, line.subspan(i, 2), -half - 0.6f, half + 0.6f, -0.05f, deck);
            const float bed = ground.SurfaceAt({near.at.x, near.at.z});
            if (i % 8 == 0 && near.at.y - bed > 0.5f)
                AddBox(mesh, {near.at.x, bed, near.at.z}, near.forward, {1.2f, near.at.y - bed, 1.2f}, stone);
            if (i % 2 == 0)
                AddBox(mesh, near.at + near.right * (half + 0.5f), near.forward, {0.15f, 1.0f, 0.15f}, deck);
        }
    }

    void DrawPortal(const Sample& at, float half) {
        MeshData& mesh = MeshFor(at.at, "Tunnels");
        const float width = half * 2 + 3;
        for (const float side : {-1.0f, 1.0f})
            AddBox(mesh, at.at + at.right * (side * (width / 2 + 0.6f)), at.forward, {1.2f, 6, 1.5f}, stone);
        AddBox(mesh, at.at + Vec3{0, 6, 0}, at.forward, {width + 2.4f, 1.5f, 1.5f}, stone);
    }

    /// A buoy on the right of a sea lane: red where the lane heads east or north, green where it heads back.
    void DrawSeaLane(const CCurveSegmentBase& segment) {
        const Sample start = SampleCurve(segment, segment.curveLength).front();
        if (!ground.IsWater({start.at.x, start.at.z}))
            return;
        const bool outward = start.forward.x + start.forward.z > 0;
        AddBuoy(MeshFor(start.at, "Sea"), start.at + start.right * 5.0f, outward ? buoyRed : buoyGreen);
    }

    /// The first spot where a ship's lane runs aground, if it does: where no water lies within a hull's breadth, for
    /// the ground's grid draws a river's banks a little inside the river's width.
    void NoteLand(const CCurveSegmentBase& segment, int index) {
        constexpr float hull = 5;
        for (const Sample& sample : SampleCurve(segment, 4))
            if (DistanceToWater(ground, {sample.at.x, sample.at.z}, hull) >= hull) {
                landed.push_back(
                    {.at = {sample.at.x, sample.at.z}, .station = BranchOf(index, ETrafficVehicleType::Ship)});
                return;
            }
    }

    /// The station of `type` at the end of the branch that a segment lies on: its lane in leads on to the station's
    /// segment, and its lane out goes back to the turn where the station leaves. -1 for the routes' own.
    int BranchOf(int segment, ETrafficVehicleType type) const {
        const auto stationWith = [&](int at, bool arriving) {
            for (size_t i = 0; i < asset.stations.size(); ++i) {
                const Brinmoor::STrafficStationRecord& station = asset.stations[i];
                if (station.trafficType == type && station.kind != ETrafficStationType::Vehicle &&
                    (arriving ? station.segment : station.departureSegment) == at)
                    return int(i);
            }
            return -1;
        };
        for (const bool arriving : {true, false})
            for (int at = segment, steps = 0; at >= 0 && steps < 64; ++steps) {
                if (const int station = stationWith(at, arriving); station >= 0)
                    return station;
                const auto& links = arriving ? asset.segments[size_t(at)].next : asset.segments[size_t(at)].previous;
                at = links.size() == 1 ? links.front() : -1;
            }
        return -1;
    }

    /// Where an airfield stands and the way that its length runs.
    struct Airfield {
        Vec3 at{};
        Vec3 forward{};
    };

    /// Where a runway or a helipad of `half` its size stands beside a stop's end: `preferred` to its right (to its left
    /// when negative), or further out on either side and forward or back along the stop, the nearest spot where it
    /// crosses no lot, no road or rail but those that lead to the stop's own place, no water unless the stop is on the
    /// water itself, and no runway laid before it; where no spot is clear along the stop, one where it runs across;
    /// and level ground before a slope, where it stands on the highest ground under it. A stop that has no room
    /// anywhere is noted with what was in the way, and keeps the preferred spot.
    Airfield BesideTheLots(const Sample& end, float preferred, Vec2 half, int station) {
        const Vec2 right(end.right.x, end.right.z), forward(end.forward.x, end.forward.z);
        const Vec2 stop(end.at.x, end.at.z);
        // How far out to either side, and forward or back along the stop, it may move.
        constexpr float farther = 72, along = 40;
        // How far the ground under it may rise and fall for it to lie flat.
        constexpr float levelEnough = 1.5f;
        const float reach = std::abs(preferred) + farther + along + glm::length(half) * 2;
        std::vector<Lot> ways;
        for (const WaySpot& spot : WaySpots())
            if (glm::distance(spot.lot.at, stop) < reach &&
                (spot.station < 0 || !SamePlace(asset.stations[size_t(spot.station)], asset.stations[size_t(station)])))
                ways.push_back(spot.lot);
        // A place out on the water has its airfield there too; any other keeps to the land.
        const bool onLand = !ground.IsWater(stop);
        std::set<std::string_view> inTheWay;
        // Level ground first, so that it lies flat on it; a slope after, where it stands on its highest point.
        for (const bool level : {true, false})
            for (const bool across : {false, true}) {
                // Turned across, it stands further out by the difference of its length and its width.
                const Vec2 length = across ? right : forward, width = across ? forward : right;
                const float clearance = across ? half.y - half.x : 0;
                for (float out = std::abs(preferred); out <= std::abs(preferred) + farther; out += 6)
                    for (const float shift : {0.f, -along / 2, along / 2, -along, along})
                        for (const float side : {preferred < 0 ? -1.f : 1.f, preferred < 0 ? 1.f : -1.f}) {
                            const float aside = side * (out + clearance);
                            const Vec2 middle = stop + right * aside + forward * shift;
                            const auto crosses = [&](const Lot& lot) {
                                return lot.Crosses(middle, width, length, half);
                            };
                            bool clear = true;
                            const auto note = [&](bool crossed, std::string_view what) {
                                if (crossed)
                                    inTheWay.insert(what);
                                clear = clear && !crossed;
                            };
                            note(std::ranges::any_of(lots, crosses), "a place, site, world building or town");
                            note(std::ranges::any_of(ways, crosses), "a road or rail");
                            note(std::ranges::any_of(runways, crosses), "a runway");
                            const auto [low, high] = GroundUnder(middle, width, length, half);
                            note(onLand && low < layout.seaLevel + 0.05f, "the water");
                            if (!clear || (level && high - low > levelEnough))
                                continue;
                            Vec3 at = end.at + end.right * aside + end.forward * shift;
                            if (onLand)
                                at.y = high + 0.05f;
                            return {at, across ? end.right : end.forward};
                        }
            }
        cramped.push_back({.station = station, .inTheWay = {inTheWay.begin(), inTheWay.end()}});
        return {end.at + end.right * preferred, end.forward};
    }

    /// The lowest and the highest ground under the rectangle around `middle` that runs `half.y` along `forward` and
    /// `half.x` across, by points a few metres apart over it; the lowest is under the sea's level where water is.
    std::pair<float, float> GroundUnder(Vec2 middle, Vec2 right, Vec2 forward, Vec2 half) const {
        constexpr float step = 4;
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (float across = -half.x; across <= half.x + 0.01f; across += std::max(half.x / 2, 0.5f))
            for (float along = -half.y; along <= half.y + 0.01f; along += step) {
                const float height = ground.SurfaceAt(middle + right * across + forward * along);
                low = std::min(low, height);
                high = std::max(high, height);
            }
        return {low, high};
    }

    /// Whether two stations serve the same place, material or key: the branches of the one lead to the other's place.
    static bool SamePlace(const Brinmoor::STrafficStationRecord& a, const Brinmoor::STrafficStationRecord& b) {
        return a.kind == b.kind && a.contractPosition == b.contractPosition && a.material == b.material &&
               a.enviroPosition == b.enviroPosition && a.premiumPosition == b.premiumPosition &&
               a.cityPosition == b.cityPosition && a.garagePosition == b.garagePosition;
    }

    /// A spot on a road's lane or on a rail, as wide as it is drawn, and the station whose branch it is (-1 for a
    /// route's).
    struct WaySpot {
        Lot lot;
        int station = -1;
    };

    const std::vector<WaySpot>& WaySpots() {
        if (!waySpots) {
            waySpots.emplace();
            for (size_t i = 0; i < asset.segments.size(); ++i) {
                const ETrafficVehicleType type = TypeOf(int(i));
                if (type != ETrafficVehicleType::Truck && type != ETrafficVehicleType::Train)
                    continue;
                const float half = type == ETrafficVehicleType::Truck
                                       ? Brinmoor::CTrafficNetworkBuilder::LaneOffset(type) + 0.05f
                                       : 1.6f;
                const int station = BranchOf(int(i), type);
                for (const Sample& sample : SampleCurve(*network.Segment(int(i)), 3))
                    waySpots->push_back({.lot = {{sample.at.x, sample.at.z}, half}, .station = station});
            }
        }
        return *waySpots;
    }

    /// A runway `half` its size around `middle`, as the discs that the airfields laid after it keep off.
    void NoteRunway(Vec3 middle, Vec3 forward, Vec2 half) {
        for (float along = -half.y; along <= half.y; along += half.x)
            runways.push_back({Vec2(middle.x, middle.z) + Vec2(forward.x, forward.z) * along, half.x});
    }

    void DrawStop(const Brinmoor::STrafficStationRecord& station, int index) {
        if (station.kind == ETrafficStationType::Vehicle)
            return;
        const CCurveSegmentBase& segment = *network.Segment(station.segment);
        const Sample end = SampleCurve(segment, segment.curveLength).back();
        switch (station.trafficType) {
        case ETrafficVehicleType::Ship: {
            const Vec3 bottom{end.at.x, layout.seaLevel - 1, end.at.z};
            AddBox(MeshFor(end.at, "Sea"), bottom + end.forward * 6.0f, end.right, {16, 2.2f, 5}, planks);
            break;
        }
        case ETrafficVehicleType::Plane: {
            MeshData& mesh = MeshFor(end.at, "Air");
            const Airfield field = BesideTheLots(end, 14, {4.5f, 35}, index);
            const Vec3 strip = field.at + Vec3{0, 0.12f, 0};
            NoteRunway(strip, field.forward, {4.5f, 35});
            AddBox(mesh, strip - Vec3{0, 0.1f, 0}, field.forward, {9, 0.1f, 70}, runway);
            for (int dash = -3; dash <= 3; ++dash)
                AddBox(mesh, strip + field.forward * (float(dash) * 9.0f), field.forward, {0.5f, 0.02f, 4}, paint);
            break;
        }
        case ETrafficVehicleType::Helicopter: {
            MeshData& mesh = MeshFor(end.at, "Air");
            const Vec3 centre = BesideTheLots(end, -10, {5, 5}, index).at + Vec3{0, 0.1f, 0};
            const Vec2 profile[] = {{5, 0}, {5, 0.1f}, {0, 0.1f}};
            Solid disc = Lathe(profile, 10);
            Transform(disc, Compose(centre, noRotation, Vec3(1)));
            for (const Face& face : disc)
                mesh.AddTriangle(face.corners[0], face.corners[1], face.corners[2], pad);
            const Vec3 top = centre + Vec3{0, 0.1f, 0};
            for (const float side : {-1.2f, 1.2f})
                AddBox(mesh, top + end.right * side, end.forward, {0.5f, 0.02f, 3.6f}, paint);
            AddBox(mesh, top, end.forward, {2.4f, 0.02f, 0.5f}, paint);
            break;
        }
        case ETrafficVehicleType::Truck:
        case ETrafficVehicleType::Train:
            if (station.kind == ETrafficStationType::Material && station.useParticles)
                DrawLoader(station);
            break;
        default: break;
        }
    }

    /// Whether a post at `at` leaves room for a lorry or a train on every road and rail beside it.
    bool IsClearOfWays(Vec3 at) {
        constexpr float cell = 20, room = 1.8f;
        const auto cellOf = [](Vec3 point) {
            return std::pair(Truncate(std::floor(point.x / cell)), Truncate(std::floor(point.z / cell)));
        };
        if (wayPoints.empty())
            for (size_t i = 0; i < asset.segments.size(); ++i)
                if (const ETrafficVehicleType type = TypeOf(int(i));
                    type == ETrafficVehicleType::Truck || type == ETrafficVehicleType::Train)
                    for (const Sample& sample : SampleCurve(*network.Segment(int(i)), 1))
                        wayPoints[cellOf(sample.at)].push_back(sample.at);
        const auto [x, z] = cellOf(at);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz)
                if (const auto found = wayPoints.find({x + dx, z + dz}); found != wayPoints.end())
                    for (const Vec3 point : found->second)
                        if (glm::distance(Vec2(point.x, point.z), Vec2(at.x, at.z)) < room)
                            return false;
        return true;
    }

    /// How far the lane into the station runs back from its stop before it meets another way, where nothing may stand
    /// beside it.
    float BranchLength(const Brinmoor::STrafficStationRecord& station) const {
        const CCurveSegmentBase* segment = network.Segment(station.segment);
        float length = segment->curveLength * station.contractStationStop;
        while (segment->previousSegmentData.size() == 1 &&
               segment->previousSegmentData.front()->nextSegmentData.size() == 1) {
            segment = segment->previousSegmentData.front();
            length += segment->curveLength;
        }
        return length;
    }

    /// The point `back` behind where a vehicle stops at the station, along the lane that it arrives by.
    Sample Behind(const Brinmoor::STrafficStationRecord& station, float back) const {
        const CCurveSegmentBase* segment = network.Segment(station.segment);
        float along = segment->curveLength * station.contractStationStop - back;
        while (along < 0 && !segment->previousSegmentData.empty()) {
            segment = segment->previousSegmentData.front();
            along += segment->curveLength;
        }
        const float t = segment->EvaluateCurveParameter(std::max(along, 0.0f));
        Vec3 forward = segment->EvaluateDerivative(t);
        forward.y = 0;
        forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : Vec3{0, 0, 1};
        return {segment->EvaluatePosition(t), glm::normalize(glm::cross(up, forward)), forward};
    }

    /// Where a material is loaded, the bins that it pours from: a row of them over the lane by which vehicles arrive,
    /// each on legs beside that lane and with a hopper whose spout, a slot along the bay, ends `loaderMouth` above the
    /// way, where a stopped vehicle's cargo holders stand and where its pours start. The lane out runs free beside
    /// them. The row follows the lane back from the stop over the trailer of any lorry, or the four wagons of any
    /// train, as far as the branch reaches: where it meets another way nothing may stand beside it.
    void DrawLoader(const Brinmoor::STrafficStationRecord& station) {
        const bool road = station.trafficType == ETrafficVehicleType::Truck;
        const auto [first, farthest] = road ? loaderReachRoad : loaderReachRail;
        const float last = std::min(farthest, BranchLength(station));
        if (last - first < loaderBay / 2)
            return;
        const float lane = Brinmoor::CTrafficNetworkBuilder::LaneOffset(station.trafficType);
        const int bays = std::max(1, int(std::round((last - first) / loaderBay)));
        const float bay = (last - first) / float(bays);
        constexpr float binHeight = 2, binWidth = 2.6f, funnel = 1.2f, spout = 0.5f;
        const float binBottom = loaderMouth + spout + funnel;
        const float top = binBottom + binHeight;
        const float legs = lane + 1;
        for (int i = 0; i < bays; ++i) {
            const Sample at = Behind(station, first + bay * (float(i) + 0.5f));
            // A bay whose legs would stand on another way, such as the branch of the other network to the same
            // building, is left out.
            const bool clear = std::ranges::all_of(std::array{-1.0f, 1.0f}, [&](float end) {
                return IsClearOfWays(at.at + at.right * legs + at.forward * (end * (bay / 2 - 0.4f)));
            });
            if (!clear)
                continue;
            MeshData& mesh = MeshFor(at.at, "Loaders");
            AddBox(mesh, at.at + up * binBottom, at.forward, {binWidth, binHeight, bay - 0.3f}, loaderBin);
            // The hopper narrows across the lane only, to a slot along the bay, so that a holder anywhere under the
            // bay takes its pour from the slot's lip.
            Solid hopper = Box({0.8f, funnel, bay - 0.9f}, {binWidth - 0.2f, bay - 0.6f}, {0, 0}, 0);
            Transform(hopper, Compose(at.at + up * (loaderMouth + spout), LookRotation(at.forward), Vec3(1)));
            for (const Face& face : hopper)
                mesh.AddTriangle(face.corners[0], face.corners[1], face.corners[2], loaderBin);
            AddBox(mesh, at.at + up * loaderMouth, at.forward, {0.6f, spout, bay - 1}, loaderSpout);
            // Two legs at the bay's ends beside the lane, and a beam from each over the bin.
            for (const float end : {-1.0f, 1.0f}) {
                const Vec3 along = at.forward * (end * (bay / 2 - 0.4f));
                AddBox(mesh, at.at + at.right * legs + along, at.forward, {0.4f, top + 0.3f, 0.4f}, loaderFrame);
                AddBox(mesh, at.at + at.right * (legs / 2) + along + up * top, at.right, {0.3f, 0.3f, legs + 1.6f},
                       loaderFrame);
            }
            AddBox(mesh, at.at + at.right * legs + up * (binBottom - 0.2f), at.forward, {0.3f, 0.3f, bay - 0.8f},
                   loaderFrame);
        }
    }

    Brinmoor::CTrafficNetwork network;
    const Brinmoor::STrafficNetworkAsset& asset;
    const Layout& layout;
    const Ground& ground;
    const std::vector<Lot> lots;
    std::optional<std::vector<WaySpot>> waySpots;
    std::vector<Lot> runways;
    std::vector<CrampedStop> cramped;
    std::vector<LandedLane> landed;
    std::vector<ETrafficVehicleType> types;
    /// The points of the roads and rails, a unit apart, by cells of 20 units.
    std::map<std::pair<int, int>, std::vector<Vec3>> wayPoints;
    std::map<std::tuple<ERegion, std::string, int, int>, MeshData> drawn;
    std::map<std::tuple<ERegion, std::string, int, int>, MeshData> drawnFar;
};

}  // namespace

namespace {

const Color lampRed = *Color::Parse("#E8402E");
const Color lampOrange = *Color::Parse("#F2A72E");
const Color lampGreen = *Color::Parse("#3CC46A");
const Color lampOff = *Color::Parse("#2E3238");
const Color postGrey = *Color::Parse("#4A505A");
constexpr std::string_view signalMaterial = "lit";

Value MeshNode(const std::string& mesh) {
    return Value::Map{{"MeshRenderer", Value::Map{{"mesh", mesh}, {"material", std::string(signalMaterial)}}}};
}

/// A node at `at` that faces `forward` on the level.
Value Placed(Value node, Vec3 at, Vec3 forward) {
    node["position"] = ToValue(at);
    node["rotation"] = ToValue(Vec3(0, glm::degrees(std::atan2(forward.x, forward.z)), 0));
    return node;
}

class SignalDrawing {
public:
    SignalDrawing(const Brinmoor::STrafficNetworkAsset& asset, const std::string& world, float scale)
        : network(std::make_shared<Brinmoor::STrafficNetworkAsset>(asset)),
          asset(asset),
          prefix(world + ".Signals."),
          scale(scale) {}

    SignalGraphics Run() {
        SignalGraphics graphics;
        Value children = Value::Map();
        for (const Brinmoor::STrafficSignalRecord& signal : asset.signals) {
            Value node;
            if (signal.kind == ETrafficSignalKind::LevelCrossing)
                node = Crossing(signal);
            else if (signal.kind == ETrafficSignalKind::Lights)
                node = Lights(signal);
            else if (IsBridge(signal.kind))
                node = Bridge(signal);
            else
                continue;
            node["position"] = ToValue(signal.position);
            children[signal.key] = std::move(node);
        }
        if (children.AsMap().empty())
            return graphics;
        graphics.node["children"] = std::move(children);
        for (auto& [name, mesh] : meshes)
            graphics.meshes.push_back({prefix + name, std::move(mesh)});
        return graphics;
    }

private:
    /// A part drawn at the size of the world's vehicles.
    Value Sized(Value node) const {
        if (scale != 1)
            node["scale"] = ToValue(Vec3(scale));
        return node;
    }

    /// A shared mesh of the signals' parts, drawn the first time it is asked for.
    std::string Mesh(const std::string& name, const std::function<void(MeshData&)>& draw) {
        if (!meshes.contains(name))
            draw(meshes[name]);
        return prefix + name;
    }

    /// Beside each road lane over the crossing a post with a red lamp, and an arm across the lane on a hinge, which
    /// lies across the way while the crossing is closed and stands up while it is open.
    Value Crossing(const Brinmoor::STrafficSignalRecord& signal) {
        const std::string post = Mesh("BarrierPost", [](MeshData& mesh) {
            AddBox(mesh, Vec3(0), {0, 0, 1}, {0.35f, 1.4f, 0.35f}, postGrey);
            AddBox(mesh, {0, 1.4f, 0}, {0, 0, 1}, {0.3f, 0.3f, 0.3f}, lampRed);
        });
        const std::string arm = Mesh("BarrierArm", [](MeshData& mesh) {
            // Red and white bands along +z from the hinge.
            for (int band = 0; band < 4; ++band)
                AddBox(mesh, {0, -0.07f, 0.4f * float(band * 2) + 0.4f}, {0, 0, 1}, {0.12f, 0.14f, 0.8f},
                       band % 2 == 0 ? buoyRed : paint);
        });
        Value children = Value::Map();
        int count = 0;
        for (const int blocked : signal.blockedCurves) {
            const CCurveSegmentBase& segment = *network.Segment(blocked);
            const Sample start = SampleCurve(segment, segment.curveLength).front();
            Value barrier =
                Sized(Placed(MeshNode(post), start.at + start.right * (2.6f * scale) - signal.position, -start.right));
            Value hinge = MeshNode(arm);
            hinge["position"] = ToValue(Vec3(0, 1.1f, 0));
            hinge["Animator"] = Value::Map{{"machine", "TrafficBarrier"}};
            barrier["children"]["Arm"] = std::move(hinge);
            children[fmt::format("Barrier{}", ++count)] = std::move(barrier);
        }
        return Value::Map{{"children", std::move(children)}};
    }

    static bool IsBridge(ETrafficSignalKind kind) {
        return kind == ETrafficSignalKind::BasculeBridge || kind == ETrafficSignalKind::LiftingBridge ||
               kind == ETrafficSignalKind::BridgeCustom;
    }

    /// Over each lane that waits a leaf of deck on a hinge at the lane's end: a road's bascule leaf swings up while
    /// a ship passes below, a rail's span rises straight up. A leaf is a unit long, stretched to its piece.
    Value Bridge(const Brinmoor::STrafficSignalRecord& signal) {
        const bool lifts =
            signal.kind == ETrafficSignalKind::LiftingBridge ||
            (signal.kind == ETrafficSignalKind::BridgeCustom &&
             std::ranges::find(signal.trafficTypes, ETrafficVehicleType::Train) != signal.trafficTypes.end());
        const std::string leaf = Mesh("BridgeLeaf", [](MeshData& mesh) {
            AddBox(mesh, {0, -0.35f, 0.5f}, {0, 0, 1}, {1, 0.35f, 1}, deck);
            AddBox(mesh, {0.5f, 0, 0.5f}, {0, 0, 1}, {0.06f, 0.5f, 1}, steel);
            AddBox(mesh, {-0.5f, 0, 0.5f}, {0, 0, 1}, {0.06f, 0.5f, 1}, steel);
        });
        Value children = Value::Map();
        int count = 0;
        for (const int blocked : signal.blockedCurves) {
            const CCurveSegmentBase& segment = *network.Segment(blocked);
            const std::vector<Sample> ends = SampleCurve(segment, segment.curveLength);
            Value hinge = Placed(Value::Map(), ends.front().at - signal.position, ends.back().at - ends.front().at);
            Value span = MeshNode(leaf);
            span["scale"] =
                ToValue(Vec3((lifts ? 3.2f : 4.2f) * scale, scale, glm::distance(ends.front().at, ends.back().at)));
            span["Animator"] = Value::Map{{"machine", lifts ? "TrafficLiftSpan" : "TrafficBasculeLeaf"}};
            hinge["children"]["Leaf"] = std::move(span);
            children[fmt::format("Leaf{}", ++count)] = std::move(hinge);
        }
        Value node = Value::Map{{"children", std::move(children)}};
        // A bridge whose region's scene brings its moving parts takes those once they come.
        if (signal.injectType != Brinmoor::ETrafficInjectType::None)
            node["CTrafficSemaphoreGraphics"] = Value::Map{{"type", std::string(EnumName(signal.injectType))}};
        return node;
    }

    /// A post where each lane arrives, facing it, with a red, an orange and a green lamp, each lit or dark.
    Value Lights(const Brinmoor::STrafficSignalRecord& signal) {
        const std::string post = Mesh("LightPost", [](MeshData& mesh) {
            AddBox(mesh, Vec3(0), {0, 0, 1}, {0.2f, 2.4f, 0.2f}, postGrey);
            AddBox(mesh, {0, 2.4f, 0}, {0, 0, 1}, {0.5f, 1.4f, 0.3f}, postGrey);
        });
        constexpr struct {
            std::string_view name;
            std::string_view state;
            float height;
        } lamps[] = {{"Red", "Red", 3.45f}, {"Orange", "Orange", 3.0f}, {"Green", "Green", 2.55f}};
        const Color lit[] = {lampRed, lampOrange, lampGreen};
        Value children = Value::Map();
        for (size_t phase = 0; phase < signal.sequences.size(); ++phase) {
            const Brinmoor::STrafficSignalSequenceRecord& sequence = signal.sequences[phase];
            if (sequence.curveSegments.empty() || sequence.trafficLights.empty())
                continue;
            const CCurveSegmentBase& segment = *network.Segment(sequence.curveSegments.front());
            const Sample start = SampleCurve(segment, segment.curveLength).front();
            Value light = Sized(
                Placed(MeshNode(post), start.at + start.right * (2.4f * scale) - signal.position, -start.forward));
            light["CTrafficLight"] = Value::Map();
            for (size_t i = 0; i < std::size(lamps); ++i) {
                const std::string name(lamps[i].name);
                const auto lamp = [&](Color color) {
                    return [color](MeshData& mesh) {
                        AddBox(mesh, {0, -0.18f, 0}, {0, 0, 1}, {0.34f, 0.36f, 0.1f}, color);
                    };
                };
                Value node;
                node["position"] = ToValue(Vec3(0, lamps[i].height, 0.16f));
                node["CTrafficLightComponent"] =
                    Value::Map{{"state", std::string(lamps[i].state)}, {"activeMesh", "Lit"}, {"disabledMesh", "Dark"}};
                node["children"]["Lit"] = MeshNode(Mesh("Lamp" + name, lamp(lit[i])));
                node["children"]["Dark"] = MeshNode(Mesh("LampDark", lamp(lampOff)));
                light["children"][name] = std::move(node);
            }
            // The record names the post by its path below the signals: the junction's key, then its own name.
            const std::string& path = sequence.trafficLights.front();
            children[path.substr(path.find('/') + 1)] = std::move(light);
        }
        return Value::Map{{"children", std::move(children)}};
    }

    Brinmoor::CTrafficNetwork network;
    const Brinmoor::STrafficNetworkAsset& asset;
    std::string prefix;
    float scale;
    std::map<std::string, MeshData> meshes;
};

}  // namespace

SignalGraphics DrawSignals(const Brinmoor::STrafficNetworkAsset& asset, const std::string& world, float scale) {
    return SignalDrawing(asset, world, scale).Run();
}

bool IsInTunnel(const Ground& ground, Vec3 at) {
    return ground.SurfaceAt({at.x, at.z}) > at.y + 2.5f;
}

DrawnNetwork DrawNetwork(const Brinmoor::STrafficNetworkAsset& asset, const Layout& layout, const Ground& ground) {
    return Drawing(asset, layout, ground).Run();
}

}  // namespace Tools
