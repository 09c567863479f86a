/// The layout of one continent, as `content/world/continentN.layout.yaml` writes it: where its coasts, rivers, hills,
/// regions, towns, contract places, world buildings and sites are, and, from the `continentN.network.yaml` beside it,
/// its roads, rails, sea lanes, air routes and traffic keys. Everything of the world that is seen, and the traffic
/// graph, is generated from this. Distances are in world units (a truck is about 3 by 8), points are `[x, z]`.
#pragma once

#include "platform/base/MathCodec.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <string>
#include <vector>

namespace Tools {

using namespace Platform;
using ServerData::EContinent;
using ServerData::EContractPosition;
using ServerData::ERegion;
using ServerData::EStoryContract;
using ServerData::EWorldBuildingId;

/// The six looks of the open regions, and the plain ground of those that stay under cloud. A look decides the ground's
/// colours, the trees' species and the roofs' colour.
ENUM(ERegionLook, None = 0, RiverValley = 1, DryCoast = 2, AlpineForest = 3, ArcticFjord = 4, SouthernHills = 5,
     Farmland = 6, Clouded = 7);

using Outline = std::vector<Vec2>;

struct LayoutRiver {
    /// From its source downstream.
    Outline path;
    float width = 14;
    /// It flows into the sea, so its last point lies beyond the coast.
    bool sea = false;
    FIELDS(path, width, sea)
};

/// A rounded rise of the ground.
struct LayoutHill {
    Vec2 at{};
    float radius = 100;
    float height = 30;
    /// The height above which the ground is white; 0 for none.
    float snow = 0;
    FIELDS(at, radius, height, snow)
};

struct LayoutRegion {
    /// Which scene a piece of ground, a tree or a town belongs to: the region whose outline holds it.
    Outline outline;
    ERegionLook look{};
    /// Trees per 10,000 square units of free ground.
    float woods = 12;
    FIELDS(outline, look, woods)
};

struct LayoutTown {
    Vec2 at{};
    float radius = 40;
    int homes = 20;
    /// Towers among the homes, which make a town's middle.
    int towers = 0;
    int seed = 1;
    FIELDS(at, radius, homes, towers, seed)
};

/// Where a contract place or a world building stands. `facing` is the yaw in degrees of the side that traffic reaches.
struct LayoutPlace {
    Vec2 at{};
    float facing = 0;
    FIELDS(at, facing)
};

/// A story contract's building site. It stands at the place of the contract's row unless `at` says otherwise.
struct LayoutSite {
    /// A recipe of the site library: "bridge", "launchPad", "stadium"...
    std::string look;
    /// The size of the finished work along its facing.
    float span = 30;
    std::optional<Vec2> at;
    std::optional<float> facing;
    FIELDS(look, span, at, facing)
};

/// Something in the way until a story contract is finished: rocks on a pass, a broken bridge.
struct LayoutBlocker {
    Vec2 at{};
    EStoryContract until{};
    std::string look;
    float facing = 0;
    FIELDS(at, until, look, facing)
};

/// A road, rail, sea lane or air route through named points: places, buildings, towns or free `points`.
struct LayoutRoute {
    std::vector<std::string> via;
    int lanes = 2;
    /// The route opens for traffic when this story contract is finished.
    EStoryContract gate{};
    /// A speed class of the traffic ("Road", "Highway", "Airport"); the route's kind decides when empty.
    std::string speed;
    /// Of an air route above the ground.
    float height = 0;
    FIELDS(via, lanes, gate, speed, height)
};

/// Ground that is level at the height of the plain wherever it is land, as a box from its least corner to its
/// greatest: where the city's cells lie.
struct LayoutFlat {
    Vec2 from{};
    Vec2 to{};
    FIELDS(from, to)
};

/// A junction with traffic lights.
struct LayoutSignal {
    std::string at;
    std::string kind;
    FIELDS(at, kind)
};

/// A garage that shares its lot with another of its type: while one is used, the other is not handed out.
struct LayoutGarageLot {
    std::string shared;
    FIELDS(shared)
};

/// The traffic's own keys, each naming a point of the layout. The traffic's enums spell the keys.
struct LayoutTraffic {
    /// Where trips enter and leave the world, per traffic vehicle type ("Truck", "Train", "Ship", "Plane"...).
    OrderedMap<std::string, std::vector<std::string>> vehicleStations;
    OrderedMap<std::string, std::string> enviro;
    OrderedMap<std::string, std::string> premium;
    /// The city's garages of each traffic vehicle type, on that type's network: every type hands out its own, so
    /// each type's keys are its own too.
    OrderedMap<std::string, OrderedMap<std::string, std::string>> garages;
    OrderedMap<std::string, std::string> city;
    std::vector<LayoutSignal> signals;
    FIELDS(vehicleStations, enviro, premium, garages, city, signals)
};

/// The key of the city's layout, which gives the city's ground and its networks.
inline constexpr std::string_view cityLayout = "city";

struct Layout {
    /// From the file's key, "continent1", or "city" (no continent).
    std::string name;
    EContinent continent{};

    /// The continent's box, centred on the origin; beyond the coast it is sea.
    Vec2 size{};
    float seaLevel = -0.7f;
    /// For the woods and anything else drawn at random.
    int seed = 1;
    /// The side of the ground's triangles' cells; the city's small ground takes finer ones than a continent's.
    float groundCell = 10;
    /// One outline per land mass, smoothed by the tool.
    std::vector<Outline> coast;
    std::vector<LayoutRiver> rivers;
    std::vector<LayoutHill> hills;
    OrderedMap<ERegion, LayoutRegion> regions;
    OrderedMap<std::string, LayoutTown> towns;
    OrderedMap<EContractPosition, LayoutPlace> places;
    OrderedMap<EWorldBuildingId, LayoutPlace> buildings;
    OrderedMap<EStoryContract, LayoutSite> sites;
    std::vector<LayoutBlocker> blockers;
    std::vector<LayoutFlat> flats;

    // The networks, from the network file.
    /// Junctions and other free points that routes and traffic keys name.
    OrderedMap<std::string, Vec2> points;
    std::vector<LayoutRoute> roads;
    std::vector<LayoutRoute> rails;
    std::vector<LayoutRoute> sea;
    std::vector<LayoutRoute> air;
    LayoutTraffic traffic;
    /// The size of the vehicles that drive here, against the continents': lanes, junctions and stubs shrink with it.
    float trafficScale = 1;
    /// The garages that share their lot, by their type and their `traffic.garages` keys.
    OrderedMap<std::string, OrderedMap<std::string, LayoutGarageLot>> garageLots;

    FIELDS(size, seaLevel, seed, groundCell, coast, rivers, hills, regions, towns, places, buildings, sites, blockers,
           flats, points, roads, rails, sea, air, traffic, trafficScale, garageLots)

    /// The position of a named point: a free point, a town, a place or a world building, in that order of search.
    std::optional<Vec2> FindPoint(std::string_view point) const;
    /// The region whose outline holds `at`; None outside all of them.
    ERegion RegionAt(Vec2 at) const;
};

/// Reads a layout file's one entry, `continentN: {...}`, together with the network file's entry of the same name, if
/// there is one. The network file has the same form; its lists are appended and its maps joined, and a key that both
/// give a single value is an error. Throws a `DataError` at the offending value: an unknown key, a misspelt id, a
/// region outside the continent, a route through a point that the layout does not name.
Layout ReadLayout(const std::string& name, const Value& description, const Value* network = nullptr);

/// Whether `at` lies inside the closed outline (even-odd rule).
bool IsInside(const Outline& outline, Vec2 at);

}  // namespace Tools
