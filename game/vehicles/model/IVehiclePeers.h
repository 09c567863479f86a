/// What the vehicle and workshop managers ask of the managers of other features: each the least that a call needs.
/// The owner implements it and the base installer binds it; a manager whose peer is not bound skips that call.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Vehicles.h"

namespace Brinmoor {

/// The warehouse's stock of repair items and evolution items.
class IVehicleMaterials {
public:
    virtual ~IVehicleMaterials() = default;
    virtual int GetMaterialAmount(ServerData::EMaterialId material) const = 0;
    /// A negative amount takes the items out.
    virtual void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source) = 0;
};

/// The levels of the city's buildings, which set how many vehicles may be out and how fast the workshop merges.
class IVehicleCity {
public:
    virtual ~IVehicleCity() = default;
    /// The local level of the player's first building of that kind; 0 when the city has none.
    virtual int GetBuildingLevel(ServerData::ECityBuildingId building) const = 0;
    /// The local level of one placed building; 0 when there is none with that uid.
    virtual int GetBuildingLevelOfUid(int buildingUid) const = 0;
    /// Raised when the player claims a building's level-up.
    virtual OrvelEngine::CEvent<ServerData::ECityBuildingId>& OnBuildingLevelUpClaim() = 0;
};

/// Which dispatcher is using a vehicle, for the states that a restart must restore.
class IVehicleDispatchers {
public:
    virtual ~IVehicleDispatchers() = default;
    /// Among busy dispatchers first, then those whose load waits to be collected; `None` when no one has it.
    virtual ServerData::EDispatcher GetDispatcherAssignedTo(ServerData::EVehicleId vehicle) const = 0;
};

}  // namespace Brinmoor
