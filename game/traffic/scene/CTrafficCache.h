/// What the traffic remembers of a world that the player has left: each trip vehicle's leg and distance, so that the
/// next visit shows the trips where their vehicles would be by now rather than starting them again. It also keeps the
/// paths found. Nothing of it is stored; it lives as long as the traffic manager.
#pragma once

#include "game/traffic/network/CTrafficIds.h"
#include "game/traffic/network/CTrafficPathSearch.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleData.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Vehicles.h"

#include <map>
#include <memory>

namespace Brinmoor {

class CTrafficManager;

struct STrafficCacheData {
    ServerData::EVehicleId VehicleId = ServerData::EVehicleId::None;
    /// Server seconds when the world was left.
    int64_t CacheTime = 0;
    std::shared_ptr<CTrafficVehicleData> VehicleData;
    float VehicleDistance = 0;
};

class CTrafficCache final : public Platform::Component {
public:
    void Init(CTrafficManager& manager) { trafficManager = &manager; }

    /// Records the trips of the world being left.
    void CacheWorld(ETrafficWorld world);
    /// Shows the trips of the world being entered where they would be by now; false for a world never left.
    bool LoadWorld(ETrafficWorld world);
    /// Takes the vehicle's record out; an empty record when there is none.
    STrafficCacheData GetVehicleData(ETrafficWorld world, ServerData::EVehicleId vehicle);

    CTrafficPathCache& Paths() { return pathCache; }

private:
    void LoadCity();
    void LoadContinent(std::map<ServerData::EVehicleId, STrafficCacheData>& records);
    void Store(std::map<ServerData::EVehicleId, STrafficCacheData>& records, ServerData::EVehicleId vehicle,
               int64_t now, bool mustBeActive);

    COMPONENT(CTrafficCache, Platform::Component)

    CTrafficPathCache pathCache;
    std::map<ETrafficWorld, std::map<ServerData::EVehicleId, STrafficCacheData>> vehicleCache;
    CTrafficManager* trafficManager = nullptr;
};

}  // namespace Brinmoor
