/// The drawn half of a continent's traffic: what its vehicles are seen to drive on, made from the very curves of its
/// stored network, so that what is drawn and what is driven are one.
#pragma once

#include "tools/content/layout/network/Network.h"

namespace Tools {

/// How high a deck stands over the water that a road or rail crosses.
inline constexpr float bridgeDeck = 3.5f;
/// Roads and rails climb hills up to this height and run through them in tunnels above it.
inline constexpr float tunnelCeiling = 14;
/// Where air routes fly, unless the layout says otherwise.
inline constexpr float defaultAirHeight = 45;

/// Whether the ground covers a way that runs at `at`: it is in a tunnel.
bool IsInTunnel(const Ground& ground, Vec3 at);

/// A spot where a ship's lane runs over land.
struct LandedLane {
    Vec2 at{};
    /// The ship station whose branch it is; -1 where it is a sea route's own.
    int station = -1;
};

/// A stop whose runway or helipad finds no room beside it.
struct CrampedStop {
    int station = -1;
    /// What lay in the way somewhere: "a road or rail", "a runway", "the water", or the lots.
    std::vector<std::string_view> inTheWay;
};

struct DrawnNetwork {
    std::vector<GeneratedNetwork::RegionMesh> meshes;
    /// The stations whose runway or helipad finds no room beside them that crosses no lot, no road or rail but its own
    /// place's, no water unless the stop is on it, and no runway.
    std::vector<CrampedStop> crampedStops;
    /// Where ships' lanes leave the water, a spot for each piece of lane that does.
    std::vector<LandedLane> landedLanes;
};

/// The meshes of roads, rails, sea lanes, airfields, bridges and tunnel portals, by region. An airfield stands beside
/// its stop, clear of the places, sites, world buildings and towns around it, of the roads and rails but those that
/// lead to its own place, of the water unless its stop is out on it, and of the runways laid before it.
DrawnNetwork DrawNetwork(const Brinmoor::STrafficNetworkAsset& asset, const Layout& layout, const Ground& ground);

/// The graphics of a world's signals: the node that its traffic world finds as its `Signals`, with a child named by
/// each signal's key (a level crossing's barriers, whose arms an animator swings between its "Open" and "Close"
/// states; a junction's lamp posts), and the meshes that they show, `WORLD.Signals.PART`. Posts, barriers and decks
/// are drawn at `scale`, the world's traffic scale, beside its lanes.
struct SignalGraphics {
    Value node;
    std::vector<GeneratedWorld::NamedMesh> meshes;
};

SignalGraphics DrawSignals(const Brinmoor::STrafficNetworkAsset& asset, const std::string& world, float scale);

}  // namespace Tools
