/// The stations of one world's network, made from its stored records the first time the world registers and kept for
/// as long as the traffic manager lives, with the segment that each stands on and the lists from which each vehicle
/// type's network is walked.
#pragma once

#include "game/traffic/network/STrafficWorldData.h"
#include "game/traffic/scene/stations/CTrafficStations.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Brinmoor {

class CTrafficNetwork;
struct STrafficStationRecord;

class CTrafficWorldStations {
public:
    /// Throws a `DataError` for a record that names no segment or station.
    CTrafficWorldStations(const CTrafficNetwork& network, const ITrafficStoryGates& gates);

    ETrafficWorld World() const { return world; }
    /// The first record of the type, or the empty one.
    const STrafficWorldData& GetStationData(ETrafficVehicleType type) const;
    /// The stations that stand on the segment, in stored order.
    std::span<CTrafficStationBase* const> StationsOn(const CCurveSegmentBase& segment) const;
    std::span<const std::unique_ptr<CTrafficStationBase>> Stations() const { return stations; }

private:
    static std::unique_ptr<CTrafficStationBase>
    MakeStation(const CTrafficNetwork& network, const STrafficStationRecord& record, const ITrafficStoryGates& gates);

    ETrafficWorld world = ETrafficWorld::None;
    std::vector<std::unique_ptr<CTrafficStationBase>> stations;
    std::unordered_map<const CCurveSegmentBase*, std::vector<CTrafficStationBase*>> stationsOnSegment;
    std::vector<STrafficWorldData> worldData;
};

}  // namespace Brinmoor
