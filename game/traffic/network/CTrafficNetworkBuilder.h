/// Makes a world's stored traffic network from routes and stops, as the content builder and the tests do:
///
///     CTrafficNetworkBuilder builder(ETrafficWorld::Continent1);
///     builder.AddRoute({.type = ETrafficVehicleType::Truck, .points = {{gate, "Gate1"}, {mine, "CoalMine"}}});
///     builder.AddStop({.type = ETrafficVehicleType::Truck, .at = gate, .vehicleStation = true});
///     builder.AddStop({.type = ETrafficVehicleType::Truck, .at = mine, .station = {.kind = Material, ...}});
///     STrafficNetworkAsset asset = builder.Build();
///
/// Each route is a two-way road (or rail, sea lane, air route): one lane chain each way, offset to the right of travel,
/// cut into Bezier segments of at most `MaxSegmentLength` whose tangents follow the neighbouring points, so that the
/// drawn ribbon and the curve are one. Routes meet where they share a named point, or the same position; there every
/// lane that arrives gets a short connector to every lane that leaves, but its own way back, and a junction of three
/// or more ways gets a simple signal whose conflicts are the connectors that cross or merge. A way that ends turns back
/// in a loop. A stop that is not at a route's end gets a stub: a two-way branch off the nearest route of its type,
/// ending in a loop; its station stands at the end of the lane in, and leaves by the loop. Where a road crosses a rail
/// the road's lanes are cut, and the pieces over the rails are blocked by a level crossing while trains approach; where
/// a road or a rail crosses a ship's way, by a bascule or a lifting bridge while ships approach. A junction where a
/// slower road joins a highway gives the highway the way, and where planes come down at a stop a plane that would take
/// off waits while another lands.
#pragma once

#include "game/traffic/network/STrafficNetworkAsset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

class CTrafficNetworkBuilder {
public:
    static constexpr float MaxSegmentLength = 60;

    struct SRoutePoint {
        Platform::Vec3 at{};
        /// Routes that name the same point meet there. Points without a name meet by position.
        std::string name;
    };

    struct SRoute {
        ETrafficVehicleType type{};
        std::vector<SRoutePoint> points;
        /// One lane is one way, from the first point to the last.
        int lanes = 2;
        ServerData::EStoryContract gate{};
        ETrafficSpeedModifier speed{};
        /// For messages.
        std::string name;
    };

    struct SStop {
        ETrafficVehicleType type{};
        Platform::Vec3 at{};
        /// The station's own fields; its segments are the builder's.
        STrafficStationRecord station;
        /// Where trips of this type enter and leave the world.
        bool vehicleStation = false;
        /// The story contract whose site this is: a way that its finishing opens does not serve the stop.
        ServerData::EStoryContract builtHere{};
        /// For messages and the stub's junction.
        std::string name;
    };

    /// Traffic lights in place of a junction's simple signal.
    struct SLights {
        std::string at;
        ServerData::ERegion region{};
    };

    /// `scale` sizes the lanes, junctions, loops and stubs for vehicles drawn at that scale, as the city's traffic is
    /// smaller than the continents'.
    explicit CTrafficNetworkBuilder(ETrafficWorld world, float scale = 1) : world(world), scale(scale) {}

    void AddRoute(SRoute route) { routes.push_back(std::move(route)); }
    /// Returns the index of its station in the built network.
    int AddStop(SStop stop);
    void AddLights(SLights lights) { this->lights.push_back(std::move(lights)); }
    /// The region of a level crossing, for its `requiredRegion`.
    void SetRegions(std::function<ServerData::ERegion(Platform::Vec3)> regionAt) {
        this->regionAt = std::move(regionAt);
    }

    /// Throws a `DataError` naming the route or stop that cannot be built.
    STrafficNetworkAsset Build() const;

    /// Half the width between the two lanes of a route of this type, for vehicles at scale 1.
    static float LaneOffset(ETrafficVehicleType type);
    /// The shortest branch to a stop, at a scale of 1: one to a stop closer to its way than that is lengthened, square
    /// to the way, on the stop's side.
    static float ShortestBranch(ETrafficVehicleType type);
    float Scale() const { return scale; }

private:
    ETrafficWorld world;
    float scale;
    std::vector<SRoute> routes;
    std::vector<SStop> stops;
    std::vector<SLights> lights;
    std::function<ServerData::ERegion(Platform::Vec3)> regionAt;
};

/// A station that vehicles cannot reach from where they enter the world, or not leave again.
struct STrafficUnreachable {
    int station = -1;
    /// Else there is no way back.
    bool noWayThere = false;
};

/// Every contract, material, garage and city station for which no path leads from a vehicle station of its type to
/// it, or from it back to one, with every gate open.
std::vector<STrafficUnreachable> FindUnreachableStations(const STrafficNetworkAsset& asset);

/// Every material station, and every station of a casual or VIP place, that a player who has just opened its region
/// cannot reach there and back: its paths may pass only the gates of story contracts of earlier regions. Stations
/// without a region are not asked.
std::vector<STrafficUnreachable> FindStationsBehindLaterGates(const STrafficNetworkAsset& asset);

}  // namespace Brinmoor
