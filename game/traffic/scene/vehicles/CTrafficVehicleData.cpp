/*
 * Holds the figures of one leg: where on its path the vehicle stops, whether either end is a
 * depot, and which segment lies at a given distance. The path is taken to end with the
 * destination's segment, on which the stop distance is measured.
 */
#include "game/traffic/scene/vehicles/CTrafficVehicleData.h"

#include "game/traffic/scene/stations/CTrafficStations.h"

namespace Brinmoor {

namespace {

ETrafficDispatchType DispatchTypeOf(const CTrafficStationBase& destination) {
    switch (destination.Type()) {
    case ETrafficStationType::Material: return ETrafficDispatchType::Material;
    case ETrafficStationType::Contract: return ETrafficDispatchType::Contract;
    default: return ETrafficDispatchType::City;
    }
}

}  // namespace

CTrafficVehicleData::CTrafficVehicleData(CTrafficStationBase& origin, CTrafficStationBase& destination,
                                         CTrafficPath path, float pathDistance, ServerData::EMaterialId material)
    : OriginStation(&origin),
      DestinationStation(&destination),
      VehiclePath(std::move(path)),
      PathDistance(pathDistance),
      TargetDistance(pathDistance - (destination.CurveSegment().curveLength - destination.StationStopDistance())),
      DispatchType(DispatchTypeOf(destination)),
      Material(material) {}

CTrafficVehicleData& CTrafficVehicleData::SetVehicleDistance(float distance, ETrafficDistanceType type) {
    VehicleDistance = distance;
    VehicleDistanceType = type;
    return *this;
}

bool CTrafficVehicleData::IsDestinationDepo() const {
    const CCurveSegmentBase& segment = DestinationStation->CurveSegment();
    // The comparison is exact, so a stop even slightly before the segment's end is no depot.
    return segment.nextSegmentData.empty() && DestinationStation->StationStopDistance() == segment.curveLength;
}

bool CTrafficVehicleData::IsOriginDepo() const {
    // A vehicle placed part-way along the leg does not come out of the depot, so only no distance
    // or 0 counts.
    return OriginStation->DepartureSegment().previousSegmentData.empty() && (!VehicleDistance || *VehicleDistance == 0);
}

int CTrafficVehicleData::GetPathCurveIndex(float distance, float& pathDistance) const {
    const std::vector<CCurveSegmentBase*>& path = *VehiclePath;
    float sum = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        sum += path[i]->curveLength;
        // A distance right on a joint belongs to the earlier segment.
        if (sum >= distance) {
            pathDistance = sum;
            return int(i);
        }
    }
    // Past the end the last segment is given with the whole length; an empty path gives -1.
    pathDistance = sum;
    return int(path.size()) - 1;
}

}  // namespace Brinmoor
