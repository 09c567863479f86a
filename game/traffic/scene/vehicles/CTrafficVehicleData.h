/// One leg of a traffic vehicle: from which station to which, along which path, where it stops, and how the vehicle
/// is placed on it when the leg begins.
#pragma once

#include "game/traffic/network/CTrafficPathSearch.h"
#include "game/traffic/scene/CTrafficTypes.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>

namespace Brinmoor {

class CTrafficStationBase;

class CTrafficVehicleData {
public:
    /// The kind of the leg follows from its destination.
    CTrafficVehicleData(CTrafficStationBase& origin, CTrafficStationBase& destination, CTrafficPath path,
                        float pathDistance, ServerData::EMaterialId material);

    CTrafficVehicleData& SetVehicleDistance(float distance, ETrafficDistanceType type);
    /// The leg ends where the network ends, at the very end of its last segment: a tunnel or a depot's mouth.
    bool IsDestinationDepo() const;
    /// The leg starts where the network starts, with no distance into it.
    bool IsOriginDepo() const;
    /// The index of the first segment whose end lies at or beyond `distance`, and the path distance at that end; the
    /// last segment, with the whole length, for a distance beyond the path.
    int GetPathCurveIndex(float distance, float& pathDistance) const;
    const std::vector<CCurveSegmentBase*>& Path() const { return *VehiclePath; }

    CTrafficStationBase* OriginStation;
    CTrafficStationBase* DestinationStation;
    CTrafficPath VehiclePath;
    float PathDistance;
    /// The path distance of the stop point.
    float TargetDistance;
    std::optional<float> VehicleDistance;
    ETrafficDistanceType VehicleDistanceType = ETrafficDistanceType::None;
    ETrafficDispatchType DispatchType;
    ServerData::EMaterialId Material;
};

}  // namespace Brinmoor
