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

/// The meshes of roads, rails, sea lanes, airfields, bridges, tunnel portals and level crossings, by region.
std::vector<GeneratedNetwork::RegionMesh> DrawNetwork(const Brinmoor::STrafficNetworkAsset& asset, const Layout& layout,
                                                      const Ground& ground);

}  // namespace Tools
