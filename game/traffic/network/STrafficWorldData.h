/// The stations of one vehicle type in one world from which its station manager walks the network.
#pragma once

#include "game/core/resources/CResourceIds.h"
#include "game/traffic/network/CTrafficIds.h"

#include <vector>

namespace Brinmoor {

/// The stations themselves are the traffic scene's; here they are only pointed at.
class CTrafficStationBase;

struct STrafficWorldData {
    ETrafficWorld World{};
    ETrafficVehicleType Type{};
    /// Where trip vehicles of this type enter and leave the world, in authored order.
    std::vector<CTrafficStationBase*> VehicleStations;
    /// Where further parts of the network start that the vehicle stations do not lead to.
    std::vector<CTrafficStationBase*> CustomStations;

    /// What a world without stations of a type gives.
    static STrafficWorldData Empty() { return {}; }
};

}  // namespace Brinmoor
