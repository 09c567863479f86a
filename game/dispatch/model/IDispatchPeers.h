/// What the dispatchers ask of the vehicles and the contracts, which stand beside them. Each is the least that a trip
/// needs; the feature that owns the data implements it and the base installer binds it.
#pragma once

#include "game/core/model/CData.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/protocol/dto/Vehicles.h"

#include <optional>
#include <span>
#include <string>

namespace Brinmoor {

/// The player's vehicles, as a trip uses them.
class IDispatchVehicles {
public:
    virtual ~IDispatchVehicles() = default;
    /// In the vehicle state Free.
    virtual bool IsVehicleFree(ServerData::EVehicleId vehicle) const = 0;
    virtual bool IsVehicleBroken(ServerData::EVehicleId vehicle) const = 0;
    /// The upgraded capacity with its bonus.
    virtual int GetCurrentCapacity(ServerData::EVehicleId vehicle) const = 0;
    virtual ServerData::ERegion VehicleRegion(ServerData::EVehicleId vehicle) const = 0;
    /// One more use and the wear of one trip, from the level at which vehicles wear; local only.
    virtual void CountTrip(ServerData::EVehicleId vehicle, bool isGoingForMaterial,
                           ServerData::EContractType contractType) = 0;
    /// The vehicle is back: free, or waiting for its load to be collected.
    virtual void OnVehicleArrived(ServerData::EVehicleId vehicle, bool arrivedFree) = 0;
    /// After the dispatchers have settled their trips at the start: vehicles on the road learn their dispatchers.
    virtual void InitVehicleStatesAfterDispatchersInitialization() = 0;
    virtual void UpdateVehicles(std::span<const ServerData::CVehicleItemDto> vehicles, EPlayerDataType dataType) = 0;
};

/// What a trip reads of the contract that it serves.
struct SDispatchContract {
    /// One trip, in seconds, before the vehicle's speed.
    int64_t TravelTime = 0;
    ServerData::EContractType Type{};
    /// `None` for a contract outside the story.
    ServerData::EStoryContract Story{};
    /// A league contract whose league period has locked: no trip goes to it any more.
    bool Locked = false;
};

/// The player's contracts, as trips serve them.
class IDispatchContracts {
public:
    virtual ~IDispatchContracts() = default;
    /// None for a contract that the player does not hold.
    virtual std::optional<SDispatchContract> FindContract(const std::string& contractId) const = 0;
    /// What the contract still needs and nobody carries yet; 0 for an unknown contract.
    virtual int GetMaterialMissingForContract(const std::string& contractId) const = 0;
    /// A trip leaves with this much: the contract's local remaining amount drops.
    virtual void AddMaterialBeingTransportedForContract(const std::string& contractId, int amount) = 0;
    /// The server's remaining amount; ignored for an unknown contract.
    virtual void UpdateContractRemainingMaterialAmount(const std::string& contractId, int amount) = 0;
    /// Marks the contract as all sent when nothing remains and nobody is on the way.
    virtual void NotifyContractIsFullyTransported(const std::string& contractId) = 0;
    /// The id of the player's contract of that story; none while the player has none.
    virtual std::optional<std::string> GetStoryContractId(ServerData::EStoryContract story) const = 0;
    /// Whether the player has finished the story, which opens the world building of its final reward.
    virtual bool IsStoryContractFinished(ServerData::EStoryContract story) const = 0;
};

/// The story task that owning a dispatcher advances.
class IDispatcherStoryTasks {
public:
    virtual ~IDispatcherStoryTasks() = default;
    virtual void IncreaseDispatcherTaskProgress(ServerData::EDispatcher dispatcher) = 0;
};

}  // namespace Brinmoor
