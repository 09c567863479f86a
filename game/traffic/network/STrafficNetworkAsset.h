/// A world's traffic network as stored data: the curves with their saved length tables, the gates and speed classes on
/// them, the stations and the signals. The content builder writes one per world (`TrafficNetwork.City`,
/// `TrafficNetwork.Continent1` ...), and the traffic makes its `CTrafficNetwork` from it. Segments, nodes and stations
/// are named by their index in this record; -1 names none.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/traffic/network/CTrafficIds.h"
#include "platform/base/Math.h"
#include "platform/scene/Asset.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <array>
#include <string>
#include <vector>

namespace Brinmoor {

struct STrafficNodeRecord {
    Platform::Vec3 position{};
    Platform::Quat rotation = Platform::noRotation;
    Platform::Vec3 scale{1};
    FIELDS(position, rotation, scale)
};

struct STrafficSegmentRecord {
    /// The ends are 0 and 3, the control points 1 and 2.
    std::array<int, 4> nodes{-1, -1, -1, -1};
    float curveLength = 0;
    float approximationDelta = 0;
    std::vector<float> curveData;
    /// In the order in which a path search tries them.
    std::vector<int> next;
    std::vector<int> previous;
    FIELDS(nodes, curveLength, approximationDelta, curveData, next, previous)
};

/// A segment that opens only once a story contract is finished, or that has a speed class.
struct STrafficCurveModifierRecord {
    int segment = -1;
    ServerData::EStoryContract requiredContract{};
    ETrafficSpeedModifier speedModifier{};
    FIELDS(segment, requiredContract, speedModifier)
};

/// A stretch where vehicles show no smoke or wake, such as a tunnel: `disabledRange` over the curve's parameter.
struct STrafficParticleModifierRecord {
    int segment = -1;
    Platform::Vec2 disabledRange{0, 1};
    FIELDS(segment, disabledRange)
};

/// One station. Which fields count follows from `kind`; the others keep their defaults.
struct STrafficStationRecord {
    ETrafficStationType kind{};
    /// The network that the station stands on.
    ETrafficVehicleType trafficType{};
    int segment = -1;
    /// Where vehicles that leave start; -1: `segment` itself.
    int departureSegment = -1;
    /// A fraction of the departure segment's length.
    float departureOffset = 0;
    /// Where arriving vehicles stop, as a fraction of the segment's length.
    float contractStationStop = 1;
    /// The region whose scene shows what happens there; None for a station outside every region, such as a tunnel
    /// mouth at the map's edge or the city's.
    ServerData::ERegion region{};
    // Material stations.
    ServerData::EMaterialId material{};
    bool useParticles = false;
    Platform::Vec3 positionOffset{0, 6, 0};
    // Contract stations: the tasks from the first to the second, both included.
    ServerData::EContractPosition contractPosition{};
    Platform::Int2 contractTaskRange{0, 0};
    /// The chalet's station leaves by `secondaryDepartureSegment` once all of `requiredContracts` are finished.
    bool chalet = false;
    int secondaryDepartureSegment = -1;
    std::vector<ServerData::EStoryContract> requiredContracts;
    // Garages.
    ETrafficGaragePosition garagePosition{};
    ETrafficGaragePosition sharedGarage{};
    // City stations.
    ETrafficCityPosition cityPosition{};
    // Ambient and premium stations.
    ETrafficEnviroPosition enviroPosition{};
    ETrafficPremiumPosition premiumPosition{};
    ServerData::ERegion activeRegion{};
    ServerData::ERegion disableRegion{};
    ServerData::EStoryContract requiredContract{};
    FIELDS(kind, trafficType, segment, departureSegment, departureOffset, contractStationStop, region, material,
           useParticles, positionOffset, contractPosition, contractTaskRange, chalet, secondaryDepartureSegment,
           requiredContracts, garagePosition, sharedGarage, cityPosition, enviroPosition, premiumPosition, activeRegion,
           disableRegion, requiredContract)
};

/// The stations of one vehicle type from which its network is walked: where trips enter and leave the world, and
/// where further parts of the network start.
struct STrafficWorldDataRecord {
    ETrafficVehicleType type{};
    std::vector<int> vehicleStations;
    std::vector<int> customStations;
    FIELDS(type, vehicleStations, customStations)
};

/// A simple signal's conflict: a vehicle coming from `origin` blocks `target` from one distance to the other.
struct STrafficSignalCollisionRecord {
    int origin = -1;
    int target = -1;
    Platform::Vec2 collisionDistance{};
    FIELDS(origin, target, collisionDistance)
};

/// One phase of traffic lights: the curves that have green in it, and the names of its lamp posts.
struct STrafficSignalSequenceRecord {
    int order = 0;
    std::vector<int> curveSegments;
    std::vector<std::string> trafficLights;
    FIELDS(order, curveSegments, trafficLights)
};

/// One signal. Which fields count follows from `kind`.
struct STrafficSignalRecord {
    ETrafficSignalKind kind{};
    /// The name of the node of its graphics (lamp posts, barriers, a deck) under the world's signals.
    std::string key;
    Platform::Vec3 position{};
    /// The networks whose vehicles ask it and wait for it: one for most kinds, two for crossings.
    std::vector<ETrafficVehicleType> trafficTypes;
    // Simple signals.
    std::vector<STrafficSignalCollisionRecord> collisionData;
    // Traffic lights.
    ServerData::ERegion region{};
    std::vector<STrafficSignalSequenceRecord> sequences;
    // Priority roads and crossings.
    std::vector<int> priorityCurves;
    std::vector<int> blockedCurves;
    // Airports.
    ServerData::EStoryContract temporaryContract{};
    int arrivalCurve = -1;
    int departureCurve = -1;
    // Level crossings and bridges.
    ServerData::ERegion requiredRegion{};
    ETrafficInjectType injectType{};
    float activationLength = 100;
    FIELDS(kind, key, position, trafficTypes, collisionData, region, sequences, priorityCurves, blockedCurves,
           temporaryContract, arrivalCurve, departureCurve, requiredRegion, injectType, activationLength)
};

class STrafficNetworkAsset : public Platform::DataAsset {
public:
    /// The name under which the network of a world is stored.
    static std::string AssetName(ETrafficWorld world);

    ETrafficWorld world{};
    std::vector<STrafficNodeRecord> nodes;
    std::vector<STrafficSegmentRecord> segments;
    std::vector<STrafficCurveModifierRecord> curveModifiers;
    std::vector<STrafficParticleModifierRecord> particleModifiers;
    std::vector<STrafficStationRecord> stations;
    std::vector<STrafficWorldDataRecord> worldData;
    std::vector<STrafficSignalRecord> signals;
    DATA_ASSET(STrafficNetworkAsset, DataAsset, world, nodes, segments, curveModifiers, particleModifiers, stations,
               worldData, signals)
};

}  // namespace Brinmoor
