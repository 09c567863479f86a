/// The small values that every part of the traffic passes around: how a vehicle is placed on a new leg, what kind of
/// leg it drives, the states of its machine, and the scaled length that all traffic distances and speeds are kept in.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "platform/base/Enum.h"

namespace Brinmoor {

/// How the placement distance of a new leg is meant.
ENUM(ETrafficDistanceType, None = 0, Offset = 1, Interpolation = 2, Forced = 3);
/// The kind of a leg, from its destination.
ENUM(ETrafficDispatchType, None = 0, Material = 1, Contract = 2, City = 3, Enviro = 4);
/// How a load shows as cargo: heaped, or in pieces.
ENUM(ETrafficMaterialType, None = 0, Bulk = 1, Solid = 2);
ENUM(ETrafficVehicleState, None = 0, Wait = 1, Move = 2, Release = 3, Spawn = 4, SpeedUp = 5);

/// Where a vehicle starts on a new leg: a distance along its path, and how to take it.
struct CTrafficDispatchData {
    float Distance = 0;
    ETrafficDistanceType Type = ETrafficDistanceType::Offset;
};

/// A length, speed or acceleration of traffic. It keeps the configured amount and reads it through the scale of the
/// current mode, so that switching between the city and the world map rescales all traffic at once.
struct STrafficFloat {
    /// Set at every change of game mode.
    static inline float TrafficScale = 1;

    STrafficFloat() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a plain number is a length with no multiplier.
    STrafficFloat(float value) : value(value) {}
    STrafficFloat(float value, float multiplier) : value(value), multiplier(multiplier) {}
    STrafficFloat(STrafficFloat other, float multiplier) : value(other.value), multiplier(multiplier) {}

    float Value() const { return value * multiplier * TrafficScale; }
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator float() const { return Value(); }

    float value = 0;
    float multiplier = 1;
};

/// Every per-type manager of the traffic manager: vehicles, stations, trailers, cargo, particles and depots.
class ITrafficManager {
public:
    virtual ~ITrafficManager() = default;
    virtual ETrafficVehicleType TrafficType() const = 0;
};

}  // namespace Brinmoor
