#include "tools/content/layout/network/Network.h"

#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "platform/base/MathCodec.h"
#include "platform/scene/AssetType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/content/layout/network/Ribbons.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace Tools {
namespace {

using Brinmoor::CTrafficNetworkBuilder;
using Brinmoor::ETrafficCityPosition;
using Brinmoor::ETrafficEnviroPosition;
using Brinmoor::ETrafficGaragePosition;
using Brinmoor::ETrafficPremiumPosition;
using Brinmoor::ETrafficSpeedModifier;
using Brinmoor::ETrafficStationType;
using Brinmoor::ETrafficVehicleType;
using Brinmoor::ETrafficWorld;
using Brinmoor::STrafficStationRecord;
using ServerData::ETransportType;

/// Routes follow the ground at points this far apart.
constexpr float sampleStep = 20;
/// How far from a world building's middle its works end, where lorries and trains load, and how many degrees apart
/// either loads from the side of its way.
constexpr float worksEdge = 20, worksSpread = 22;
/// Where their way passes too close for a branch from it to end there, how far from the building's middle they load
/// beside it instead, beyond the corners of the works' yard, and how far to the side of it their branch leaves for.
constexpr float worksClear = 30, worksAside = 10;
/// How far a depot stands from the lane that arrives at it.
constexpr float depotAside = 4;
/// How far out from the shore a quay lies, so that the ships' turn at its end stays on the water; and how far the
/// shore is searched for one around a place.
constexpr float quayInset = 9, quayReach = 320;
/// How far off a river's water a point of a ship's way may lie and still be taken onto the river's bed.
constexpr float bedReach = 16;

/// The networks that a kind of transport needs.
std::vector<ETrafficVehicleType> TypesOf(ETransportType transport) {
    std::vector<ETrafficVehicleType> types;
    if (HasFlag(transport, ETransportType::Road))
        types.push_back(ETrafficVehicleType::Truck);
    if (HasFlag(transport, ETransportType::Rail))
        types.push_back(ETrafficVehicleType::Train);
    if (HasFlag(transport, ETransportType::Sea))
        types.push_back(ETrafficVehicleType::Ship);
    if (HasFlag(transport, ETransportType::Air)) {
        types.push_back(ETrafficVehicleType::Plane);
        types.push_back(ETrafficVehicleType::Helicopter);
    }
    return types;
}

ETrafficVehicleType TypeOf(ETrafficPremiumPosition position) {
    switch (int(position) % 1000 / 100) {
    case 1: return ETrafficVehicleType::Ship;
    case 2: return ETrafficVehicleType::Train;
    case 3: return ETrafficVehicleType::Plane;
    default: return ETrafficVehicleType::Truck;
    }
}

ETrafficVehicleType TypeOf(ETrafficCityPosition position) {
    const int block = int(position) / 100;
    return block == 1   ? ETrafficVehicleType::Ship
           : block == 2 ? ETrafficVehicleType::Train
           : block == 3 ? ETrafficVehicleType::Plane
           : block == 4 ? ETrafficVehicleType::Helicopter
                        : ETrafficVehicleType::Truck;
}

/// The point of a line nearest to `at`, and how far it lies.
std::pair<Vec2, float> NearestOnLine(const std::vector<Vec2>& line, Vec2 at) {
    std::pair<Vec2, float> nearest{at, std::numeric_limits<float>::max()};
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 ab = line[i + 1] - line[i];
        const float t = std::clamp(glm::dot(at - line[i], ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
        if (const Vec2 on = line[i] + ab * t; glm::distance(on, at) < nearest.second)
            nearest = {on, glm::distance(on, at)};
    }
    return nearest;
}

/// Where a line, walked either way from its point nearest to `at`, first leaves the circle of `radius` round `at`:
/// that point and the line's heading there, the way that is the shorter walk first. Empty where it ends inside.
std::vector<std::pair<Vec2, Vec2>> LeavingCircle(const std::vector<Vec2>& line, Vec2 at, float radius) {
    size_t nearest = 0;
    Vec2 from = at;
    float closest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 ab = line[i + 1] - line[i];
        const float t = std::clamp(glm::dot(at - line[i], ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
        if (const Vec2 on = line[i] + ab * t; glm::distance(on, at) < closest)
            std::tie(nearest, from, closest) = std::tuple(i, on, glm::distance(on, at));
    }
    std::vector<std::tuple<float, Vec2, Vec2>> found;
    for (const int step : {1, -1}) {
        Vec2 a = from;
        float walked = 0;
        for (size_t next = step > 0 ? nearest + 1 : nearest; next < line.size(); next += size_t(step)) {
            const Vec2 b = line[next], ab = b - a;
            if (glm::dot(ab, ab) > 1e-6f && glm::distance(b, at) >= radius) {
                // The nearer root of |a + ab t - at| = radius, with `a` inside the circle.
                const Vec2 off = a - at;
                const float qa = std::max(glm::dot(ab, ab), 1e-9f), qb = glm::dot(off, ab),
                            qc = glm::dot(off, off) - radius * radius;
                const float t = std::clamp((-qb + std::sqrt(std::max(qb * qb - qa * qc, 0.0f))) / qa, 0.0f, 1.0f);
                found.emplace_back(walked + std::sqrt(qa) * t, a + ab * t, glm::normalize(ab));
                break;
            }
            walked += glm::length(ab);
            a = b;
            if (step < 0 && next == 0)
                break;
        }
    }
    std::ranges::sort(found, {}, [](const auto& leaving) { return std::get<0>(leaving); });
    std::vector<std::pair<Vec2, Vec2>> ways;
    for (const auto& [walked, point, heading] : found)
        ways.emplace_back(point, heading);
    return ways;
}

/// The region whose block of keys holds an ambient or premium position.
ERegion RegionOfKey(int value, int block) {
    return ERegion(std::max(value, 0) / block + 1);
}

class Generator {
public:
    Generator(const Layout& layout, const Ground* ground, const Value& description, const Value* network)
        : layout(layout),
          ground(ground),
          description(description),
          network(network ? *network : description),
          builder(layout.continent == EContinent::None ? ETrafficWorld::City : TrafficWorldOf(layout.continent),
                  layout.trafficScale) {
        for (const LayoutRiver& river : layout.rivers)
            riverBeds.push_back(Smooth(river.path, 2, false));
    }

    GeneratedNetwork Run() {
        builder.SetRegions([this](Vec3 at) { return layout.RegionAt({at.x, at.z}); });
        AddRoutes();
        AddVehicleStations();
        AddPlaces();
        AddBuildings();
        AddKeys<ETrafficEnviroPosition>("enviro", layout.traffic.enviro, 100);
        AddKeys<ETrafficPremiumPosition>("premium", layout.traffic.premium, 1000);
        AddGarages();
        AddKeys<ETrafficCityPosition>("city", layout.traffic.city, 0);
        for (const LayoutSignal& signal : layout.traffic.signals)
            builder.AddLights({.at = signal.at, .region = layout.RegionAt(*layout.FindPoint(signal.at))});

        GeneratedNetwork generated;
        try {
            generated.asset = builder.Build();
        } catch (const DataError& error) {
            Section("").Fail(fmt::format("{}: {}", NetworkFile(), error.what()));
        }
        ShareGarages(generated.asset);
        CheckReachable(generated.asset);
        // The city's ways run over its drawn ground, which draws them too.
        if (!ground)
            return generated;
        MarkTunnels(generated.asset);
        generated.depots = PlaceDepots(generated.asset);
        DrawnNetwork drawn = DrawNetwork(generated.asset, layout, *ground);
        FailCramped(generated.asset, drawn.crampedStops);
        FailLanded(drawn.landedLanes);
        generated.meshes = std::move(drawn.meshes);
        return generated;
    }

private:
    std::string NetworkFile() const { return layout.name + ".network.yaml"; }
    std::string LayoutFile() const { return layout.name + ".layout.yaml"; }

    /// The network file's section, or the whole entry when it has none.
    const Value& Section(std::string_view key) const {
        const Value* section = key.empty() ? nullptr : network.Find(key);
        return section ? *section : network;
    }

    /// The height at which a way of this type runs over `at`.
    float HeightAt(Vec2 at, ETrafficVehicleType type, float airHeight) const {
        switch (type) {
        case ETrafficVehicleType::Ship: return layout.seaLevel + 0.1f;
        case ETrafficVehicleType::Plane:
        case ETrafficVehicleType::Helicopter: return airHeight;
        default:
            // The drawn city is flat, its top at 0.
            if (!ground)
                return 0.05f;
            // Over water a way crosses on a bridge; under a hill's top it goes through a tunnel.
            if (ground->IsWater(at))
                return std::max(ground->SurfaceAt(at), layout.seaLevel) + bridgeDeck;
            return std::min(ground->SurfaceAt(at), tunnelCeiling) + 0.05f;
        }
    }

    void AddRoutes() {
        const std::pair<const std::vector<LayoutRoute>*, std::vector<ETrafficVehicleType>> kinds[] = {
            {&layout.roads, {ETrafficVehicleType::Truck}},
            {&layout.rails, {ETrafficVehicleType::Train}},
            {&layout.sea, {ETrafficVehicleType::Ship}},
            {&layout.air, {ETrafficVehicleType::Plane, ETrafficVehicleType::Helicopter}},
        };
        for (const auto& [routes, types] : kinds)
            for (const LayoutRoute& route : *routes)
                for (const ETrafficVehicleType type : types)
                    AddRoute(route, type);
    }

    /// A ship's way up a river keeps to the middle of its water, which rounds the corners of the river's path: a point
    /// within a river, or on a corner of its path that the water cuts, moves onto its bed.
    Vec2 AlongTheBed(Vec2 at, ETrafficVehicleType type) const {
        if (type != ETrafficVehicleType::Ship || !ground)
            return at;
        for (size_t r = 0; r < riverBeds.size(); ++r)
            if (const auto [on, distance] = NearestOnLine(riverBeds[r], at);
                distance < layout.rivers[r].width * 0.5f + bedReach)
                return on;
        return at;
    }

    void AddRoute(const LayoutRoute& route, ETrafficVehicleType type) {
        CTrafficNetworkBuilder::SRoute built{.type = type, .lanes = route.lanes, .gate = route.gate};
        built.name = fmt::format("{} via {}", type, fmt::join(route.via, ", "));
        if (!route.speed.empty()) {
            const auto speed = ParseEnum<ETrafficSpeedModifier>(route.speed);
            if (!speed)
                Section("").Fail(
                    fmt::format("{}: the route {} has no speed class '{}'", NetworkFile(), built.name, route.speed));
            built.speed = *speed;
        } else {
            built.speed =
                type == ETrafficVehicleType::Truck ? ETrafficSpeedModifier::Road : ETrafficSpeedModifier::None;
        }
        const float airHeight = route.height > 0 ? route.height : defaultAirHeight;
        for (size_t i = 0; i < route.via.size(); ++i) {
            const Vec2 at = *layout.FindPoint(route.via[i]);
            if (i > 0) {
                // Between two named points the way follows the ground.
                const Vec2 from = *layout.FindPoint(route.via[i - 1]);
                const int pieces = std::max(1, int(std::ceil(glm::distance(from, at) / sampleStep)));
                for (int k = 1; k < pieces; ++k) {
                    const Vec2 point = AlongTheBed(glm::mix(from, at, float(k) / float(pieces)), type);
                    built.points.push_back({{point.x, HeightAt(point, type, airHeight), point.y}, ""});
                }
            }
            const Vec2 named = AlongTheBed(at, type);
            built.points.push_back({{named.x, HeightAt(named, type, airHeight), named.y}, route.via[i]});
        }
        std::vector<Vec2>& line = routeLines[type].emplace_back();
        for (const auto& point : built.points)
            line.push_back({point.at.x, point.at.z});
        builder.AddRoute(std::move(built));
    }

    /// The story contract whose site stands at a place, if one does.
    static ServerData::EStoryContract StoryAt(EContractPosition position) {
        for (const auto* story : ServerData::CConfigStatic::StoryContracts().GetAllStoryContracts())
            if (story->Position == position)
                return story->StoryContract;
        return {};
    }

    /// A stop on the ground (or on the water) at `at`, shown with the region that it stands in. Ships stop at a quay
    /// by the water towards it, but where they enter the world.
    void AddStop(ETrafficVehicleType type, Vec2 at, STrafficStationRecord station, bool vehicleStation,
                 const Value& source, std::string key, ServerData::EStoryContract builtHere = {}) {
        if (type == ETrafficVehicleType::Ship && !vehicleStation)
            at = QuayOf(at);
        const float height =
            type == ETrafficVehicleType::Ship ? layout.seaLevel + 0.1f
            : (type == ETrafficVehicleType::Plane || type == ETrafficVehicleType::Helicopter) && vehicleStation
                ? defaultAirHeight
                : HeightAt(at, ETrafficVehicleType::Truck, 0);
        station.region = layout.RegionAt(at);
        builder.AddStop({.type = type,
                         .at = {at.x, height, at.y},
                         .station = std::move(station),
                         .vehicleStation = vehicleStation,
                         .builtHere = builtHere,
                         .name = key});
        origins.push_back({&source, std::move(key)});
    }

    void AddVehicleStations() {
        std::set<std::string> placed;
        for (const auto& [typeName, points] : layout.traffic.vehicleStations) {
            const Value& source = Section("traffic").At("vehicleStations").At(typeName);
            const auto type = ParseEnum<ETrafficVehicleType>(typeName);
            if (!type || *type == ETrafficVehicleType::None)
                source.Fail(fmt::format("{}: there is no traffic vehicle type '{}'", NetworkFile(), typeName));
            for (const std::string& point : points) {
                if (!placed.insert(typeName + "/" + point).second)
                    source.Fail(
                        fmt::format("{}: the {} vehicle station {} is placed twice", NetworkFile(), typeName, point));
                AddStop(*type, *layout.FindPoint(point), {}, true, source,
                        fmt::format("traffic.vehicleStations.{}.{}", typeName, point));
            }
        }
        // Every network needs a way into the world.
        std::set<ETrafficVehicleType> routed;
        for (const auto* routes : {&layout.roads, &layout.rails, &layout.sea, &layout.air})
            for (const ETrafficVehicleType type : RouteTypes(routes))
                routed.insert(type);
        for (const ETrafficVehicleType type : routed)
            if (!layout.traffic.vehicleStations.Contains(EnumName(type)))
                Section("traffic").Fail(
                    fmt::format("{}: traffic.vehicleStations has no {} station", NetworkFile(), type));
    }

    std::vector<ETrafficVehicleType> RouteTypes(const std::vector<LayoutRoute>* routes) const {
        if (routes->empty())
            return {};
        if (routes == &layout.roads)
            return {ETrafficVehicleType::Truck};
        if (routes == &layout.rails)
            return {ETrafficVehicleType::Train};
        if (routes == &layout.sea)
            return {ETrafficVehicleType::Ship};
        return {ETrafficVehicleType::Plane, ETrafficVehicleType::Helicopter};
    }

    /// The point of the routes of a type nearest to `at`, and how far it is; `at` itself and the greatest distance
    /// where the type has no route. `line` is given the route's line, where there is one.
    std::pair<Vec2, float> NearestWay(ETrafficVehicleType type, Vec2 at,
                                      const std::vector<Vec2>** line = nullptr) const {
        std::pair<Vec2, float> nearest(at, std::numeric_limits<float>::max());
        if (const auto lines = routeLines.find(type); lines != routeLines.end())
            for (const std::vector<Vec2>& route : lines->second)
                if (const auto found = NearestOnLine(route, at); found.second < nearest.second) {
                    nearest = found;
                    if (line)
                        *line = &route;
                }
        return nearest;
    }

    /// Where a place's or a building's ships stop: on the water where the line from the nearest sea way towards it
    /// meets the shore, a little out, so that the branch runs on the water rather than up to its pad. Where that way
    /// lies on land itself, at the place, which the check of the ships' lanes then names.
    Vec2 QuayOf(Vec2 at) const {
        if (!ground || ground->IsWater(at))
            return at;
        const auto [from, distance] = NearestWay(ETrafficVehicleType::Ship, at);
        if (distance > quayReach || !ground->IsWater(from))
            return at;
        const Vec2 towards = (at - from) / distance;
        float shore = 0;
        while (shore + 1 < distance && ground->IsWater(from + towards * (shore + 1)))
            shore += 1;
        return from + towards * std::max(0.0f, shore - quayInset);
    }

    void AddPlaces() {
        const Value* places = description.Find("places");
        for (const auto& [position, place] : layout.places) {
            const auto* row = ServerData::CConfigStatic::ContractsPositions().GetContractPosition(position);
            // A place of a region that is not open yet has no row and no traffic.
            if (!row)
                continue;
            for (const ETrafficVehicleType type : TypesOf(row->AcceptedTransport)) {
                depotStations.push_back(int(origins.size()));
                AddStop(
                    type, place.at,
                    {.kind = ETrafficStationType::Contract, .contractPosition = position, .contractTaskRange = {0, 0}},
                    false, places->At(EnumName(position)), fmt::format("places.{}", position), StoryAt(position));
            }
        }
    }

    void AddBuildings() {
        const Value* buildings = description.Find("buildings");
        for (const auto& [id, building] : layout.buildings) {
            const auto* row = ServerData::CConfigStatic::WorldBuildings().GetBuilding(id);
            if (!row || row->GeneratedMaterial == ServerData::EMaterialId::None)
                continue;
            for (const ETrafficVehicleType type : TypesOf(row->AcceptedTransport))
                AddStop(
                    type, LoadingSpotOf(building.at, type),
                    {.kind = ETrafficStationType::Material, .material = row->GeneratedMaterial, .useParticles = true},
                    false, buildings->At(EnumName(id)), fmt::format("buildings.{}", id));
        }
    }

    /// Where lorries and trains load at a world building: at the edge of its works on the side of their way in, so
    /// that a vehicle standing under the bins there is seen, and not sunk in the works' yards and heaps. Lorries load
    /// a little to the left of that side and trains a little to the right, so that where road and rail come from one
    /// side their loading places stand apart. Where their way passes so close that a branch from it, which is never
    /// shorter than the builder's shortest, would reach into the works, or runs through them, they load beside the way
    /// where it leaves the yard on the nearer side, on a branch away from the works.
    Vec2 LoadingSpotOf(Vec2 works, ETrafficVehicleType type) const {
        if (type != ETrafficVehicleType::Truck && type != ETrafficVehicleType::Train)
            return works;
        const std::vector<Vec2>* line = nullptr;
        const auto [way, distance] = NearestWay(type, works, &line);
        if (distance < worksEdge + CTrafficNetworkBuilder::ShortestBranch(type) * layout.trafficScale) {
            for (const auto& [leaves, heading] :
                 line ? LeavingCircle(*line, works, worksClear) : std::vector<std::pair<Vec2, Vec2>>{}) {
                Vec2 aside(heading.y, -heading.x);
                // Away from the works, or where the way runs through their middle, lorries to the right of it and
                // trains to the left.
                const float across = glm::dot(aside, leaves - works);
                if (std::abs(across) > 1 ? across < 0 : type == ETrafficVehicleType::Train)
                    aside = -aside;
                const Vec2 spot = leaves + aside * worksAside;
                if (!ground || (!ground->IsWater(leaves) && !ground->IsWater(spot)))
                    return spot;
            }
            return works;
        }
        const float turn = glm::radians(type == ETrafficVehicleType::Truck ? -worksSpread : worksSpread);
        const Vec2 towards = (way - works) / distance;
        const Vec2 turned(towards.x * std::cos(turn) - towards.y * std::sin(turn),
                          towards.x * std::sin(turn) + towards.y * std::cos(turn));
        return works + turned * worksEdge;
    }

    /// Ambient, premium, garage and city keys: each names a point once. `block` is the width of a region's block of
    /// keys, for the keys of the continent's regions that must all be placed; 0 for keys that only some worlds have.
    template <class Position>
    void AddKeys(std::string_view sectionName, const OrderedMap<std::string, std::string>& keys, int block) {
        const Value* traffic = network.Find("traffic");
        const Value* section = traffic ? traffic->Find(sectionName) : nullptr;
        std::set<Position> placed;
        for (const auto& [key, point] : keys) {
            const Value& source = section->At(key);
            const auto position = ParseEnum<Position>(key);
            if (!position || *position == Position::None)
                source.Fail(fmt::format("{}: traffic.{} has no key '{}'", NetworkFile(), sectionName, key));
            if (!placed.insert(*position).second)
                source.Fail(fmt::format("{}: traffic.{}.{} is placed twice", NetworkFile(), sectionName, key));
            AddKeyStop(*position, *layout.FindPoint(point), source, fmt::format("traffic.{}.{}", sectionName, key));
        }
        if (block == 0)
            return;
        for (const Position position : EnumValues<Position>()) {
            if (position == Position::None || placed.contains(position))
                continue;
            const ERegion region = RegionOfKey(int(position), block);
            if (ServerData::CConfigStaticContinent::GetContinent(region) == layout.continent)
                (section ? *section : Section("traffic"))
                    .Fail(fmt::format("{}: traffic.{} does not place {}", NetworkFile(), sectionName, position));
        }
    }

    void AddKeyStop(ETrafficEnviroPosition position, Vec2 at, const Value& source, std::string key) {
        AddStop(ETrafficVehicleType::Truck, at,
                {.kind = ETrafficStationType::Enviro,
                 .enviroPosition = position,
                 .activeRegion = RegionOfKey(int(position), 100)},
                false, source, std::move(key));
    }
    void AddKeyStop(ETrafficPremiumPosition position, Vec2 at, const Value& source, std::string key) {
        AddStop(TypeOf(position), at,
                {.kind = ETrafficStationType::Premium,
                 .premiumPosition = position,
                 .activeRegion = RegionOfKey(int(position), 1000)},
                false, source, std::move(key));
    }
    /// Each type's garages, whose keys name a point once within the type.
    void AddGarages() {
        for (const auto& [typeName, keys] : layout.traffic.garages) {
            const Value& source = Section("traffic").At("garages").At(typeName);
            const auto type = ParseEnum<ETrafficVehicleType>(typeName);
            if (!type || *type == ETrafficVehicleType::None)
                source.Fail(fmt::format("{}: there is no traffic vehicle type '{}'", NetworkFile(), typeName));
            for (const auto& [key, point] : keys) {
                const auto position = ParseEnum<ETrafficGaragePosition>(key);
                if (!position || *position == ETrafficGaragePosition::None)
                    source.At(key).Fail(fmt::format("{}: traffic.garages has no key '{}'", NetworkFile(), key));
                AddStop(
                    *type, *layout.FindPoint(point),
                    {.kind = ETrafficStationType::Garage, .contractStationStop = 0.95f, .garagePosition = *position},
                    false, source.At(key), fmt::format("traffic.garages.{}.{}", typeName, key));
            }
        }
    }
    void AddKeyStop(ETrafficCityPosition position, Vec2 at, const Value& source, std::string key) {
        AddStop(TypeOf(position), at, {.kind = ETrafficStationType::City, .cityPosition = position}, false, source,
                std::move(key));
    }

    /// A garage whose lot another of its type shares is not handed out while the other is used.
    void ShareGarages(Brinmoor::STrafficNetworkAsset& asset) const {
        for (const auto& [typeName, lots] : layout.garageLots)
            for (const auto& [garage, lot] : lots)
                for (STrafficStationRecord& station : asset.stations)
                    if (!lot.shared.empty() && station.kind == ETrafficStationType::Garage &&
                        station.trafficType == ParseEnum<ETrafficVehicleType>(typeName) &&
                        station.garagePosition == ParseEnum<ETrafficGaragePosition>(garage))
                        station.sharedGarage =
                            ParseEnum<ETrafficGaragePosition>(lot.shared).value_or(ETrafficGaragePosition::None);
    }

    /// Every place and material there and back with all gates open; and a material or a casual or VIP place with
    /// only the gates of earlier regions, for it serves the player as soon as its region opens.
    void CheckReachable(const Brinmoor::STrafficNetworkAsset& asset) const {
        Fail(asset, Brinmoor::FindUnreachableStations(asset), "");
        Fail(asset, Brinmoor::FindStationsBehindLaterGates(asset), " before a story of its region opens a way");
    }

    void Fail(const Brinmoor::STrafficNetworkAsset& asset,
              const std::vector<Brinmoor::STrafficUnreachable>& unreachable, std::string_view when) const {
        if (unreachable.empty())
            return;
        const auto& first = unreachable.front();
        const auto& station = asset.stations[size_t(first.station)];
        const Origin& origin = origins[size_t(first.station)];
        const bool inLayout = origin.key.starts_with("places.") || origin.key.starts_with("buildings.");
        origin.source->Fail(fmt::format(
            "{}: {} has no {} path {} a {} vehicle station{}{}", inLayout ? LayoutFile() : NetworkFile(), origin.key,
            station.trafficType, first.noWayThere ? "to it from" : "from it back to", station.trafficType, when,
            unreachable.size() > 1 ? fmt::format(" (and {})", fmt::join(MoreKeys(asset, unreachable), ", "))
                                   : std::string()));
    }

    /// An airfield that would cross a lot, another place's road or rail, the water or a runway at every spot it could
    /// take.
    void FailCramped(const Brinmoor::STrafficNetworkAsset& asset, const std::vector<CrampedStop>& cramped) const {
        if (cramped.empty())
            return;
        const CrampedStop& first = cramped.front();
        const Origin& origin = origins[size_t(first.station)];
        const bool inLayout = origin.key.starts_with("places.") || origin.key.starts_with("buildings.");
        origin.source->Fail(fmt::format(
            "{}: the {} of {} crosses {} wherever it could stand beside its stop: move it",
            inLayout ? LayoutFile() : NetworkFile(),
            asset.stations[size_t(first.station)].trafficType == ETrafficVehicleType::Plane ? "runway" : "helipad",
            origin.key, fmt::join(first.inTheWay, " or ")));
    }

    /// A ship's lane over land: the branch to a place that stands off the water, or a sea route laid across the shore.
    /// The first is named with its spot, and the other stations whose lanes do the same after it.
    void FailLanded(const std::vector<LandedLane>& landed) const {
        if (landed.empty())
            return;
        const LandedLane& first = landed.front();
        const std::string spot = fmt::format("[{:.0f}, {:.0f}]", first.at.x, first.at.y);
        if (first.station < 0)
            Section("sea").Fail(fmt::format("{}: a sea route runs over land at {}", NetworkFile(), spot));
        std::vector<std::string> more;
        for (const LandedLane& lane : landed) {
            const std::string key = lane.station < 0 ? "a sea route" : origins[size_t(lane.station)].key;
            if (lane.station != first.station && std::ranges::find(more, key) == more.end())
                more.push_back(key);
        }
        const Origin& origin = origins[size_t(first.station)];
        const bool inLayout = origin.key.starts_with("places.") || origin.key.starts_with("buildings.");
        origin.source->Fail(
            fmt::format("{}: the ship lane to {} runs over land at {}: stand it by the water, or take ships off it{}",
                        inLayout ? LayoutFile() : NetworkFile(), origin.key, spot,
                        more.empty() ? std::string() : fmt::format(" (and {})", fmt::join(more, ", "))));
    }

    /// What the other stations stand for, each once: "places.X Train".
    std::vector<std::string> MoreKeys(const Brinmoor::STrafficNetworkAsset& asset,
                                      const std::vector<Brinmoor::STrafficUnreachable>& unreachable) const {
        std::vector<std::string> keys;
        for (size_t i = 1; i < unreachable.size(); ++i)
            keys.push_back(fmt::format("{} {}", origins[size_t(unreachable[i].station)].key,
                                       asset.stations[size_t(unreachable[i].station)].trafficType));
        return keys;
    }

    /// Smoke and wakes stop where a way runs under a hill.
    void MarkTunnels(Brinmoor::STrafficNetworkAsset& asset) const {
        for (size_t i = 0; i < asset.segments.size(); ++i) {
            const Vec3 middle = asset.nodes[size_t(asset.segments[i].nodes[1])].position * 0.5f +
                                asset.nodes[size_t(asset.segments[i].nodes[2])].position * 0.5f;
            if (IsInTunnel(*ground, middle))
                asset.particleModifiers.push_back({.segment = int(i), .disabledRange = {0, 1}});
        }
    }

    /// Beside the end of the way in, on the right of a vehicle that arrives, clear of the lanes.
    std::vector<TrafficDepot> PlaceDepots(const Brinmoor::STrafficNetworkAsset& asset) const {
        std::vector<TrafficDepot> depots;
        for (const int index : depotStations) {
            const STrafficStationRecord& station = asset.stations[size_t(index)];
            const Brinmoor::STrafficSegmentRecord& segment = asset.segments[size_t(station.segment)];
            const Vec3 end = asset.nodes[size_t(segment.nodes[3])].position;
            Vec3 forward = end - asset.nodes[size_t(segment.nodes[2])].position;
            forward.y = 0;
            forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : Vec3(0, 0, 1);
            const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), forward));
            Vec3 at = end + right * (CTrafficNetworkBuilder::LaneOffset(station.trafficType) + depotAside);
            // A ship's goods wait ashore, ahead of where it moors.
            if (station.trafficType == ETrafficVehicleType::Ship) {
                float ahead = 0;
                while (ahead < quayReach && ground->IsWater({end.x + forward.x * ahead, end.z + forward.z * ahead}))
                    ahead += 1;
                at = end + forward * (ahead + depotAside);
            }
            depots.push_back({.region = ServerData::CConfigStatic::ContractsPositions()
                                            .GetContractPosition(station.contractPosition)
                                            ->Region,
                              .position = station.contractPosition,
                              .type = std::string(EnumName(station.trafficType)),
                              .at = at,
                              .facing = glm::degrees(std::atan2(forward.x, forward.z))});
        }
        return depots;
    }

    struct Origin {
        const Value* source;
        std::string key;
    };

    const Layout& layout;
    /// None for the city, whose ground is drawn by hand.
    const Ground* ground;
    const Value& description;
    const Value& network;
    CTrafficNetworkBuilder builder;
    /// Per stop, and so per station: where it comes from.
    std::vector<Origin> origins;
    /// The contract stations, each of which gets a depot.
    std::vector<int> depotStations;
    /// The middle lines of the rivers, as the ground follows them.
    std::vector<Outline> riverBeds;
    /// The routes of each type as their vehicles drive them.
    std::map<ETrafficVehicleType, std::vector<std::vector<Vec2>>> routeLines;
};

}  // namespace

ETrafficWorld TrafficWorldOf(EContinent continent) {
    switch (continent) {
    case EContinent::Continent1_America: return ETrafficWorld::Continent1;
    case EContinent::Continent2_Europe: return ETrafficWorld::Continent2;
    case EContinent::Continent3_Asia: return ETrafficWorld::Continent3;
    default: return ETrafficWorld::None;
    }
}

Value StoreNetwork(const Brinmoor::STrafficNetworkAsset& asset) {
    Value stored = Value::Map{{"type", Value(std::string(asset.Type().name))}};
    Value fields = ToValue(asset);
    for (Value::Member& member : fields.AsMap())
        stored.AsMap().push_back(std::move(member));
    return stored;
}

GeneratedNetwork GenerateNetwork(const Layout& layout, const Ground* ground, const Value& description,
                                 const Value* network) {
    return Generator(layout, ground, description, network).Run();
}

}  // namespace Tools
