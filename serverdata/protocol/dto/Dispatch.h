/// Dispatchers and their trips as the server keeps them, and the records of the trips that the client reports.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Fields.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData {

ENUM(EDispatcherStatus, Free = 0, GoForMaterial = 1, GoForContract = 2);

/// A dispatcher and the current trip. Times are the server clock's.
struct CDispatcherItemDto {
    EDispatcher Id{};
    EDispatcherStatus Status{};
    EMaterialId Material{};
    EVehicleId Vehicle{};
    int TransportedMaterialAmount = 0;
    /// That of a contract trip; null otherwise.
    std::optional<std::string> ContractId;
    int64_t StartTime = 0;
    int64_t CompletionTime = 0;
    /// When a dispatcher of limited time leaves; 0 or less is never. A trip under way is still finished.
    int64_t ExpirationTime = 0;
    FIELDS(Id, Status, Material, Vehicle, TransportedMaterialAmount, ContractId, StartTime, CompletionTime,
           ExpirationTime)
};

/// A dispatcher that a reward grants.
struct CPlayerDispatcherRewardDto {
    EDispatcher Id{};
    int64_t DurationInMinutes = 0;
    FIELDS(Id, DurationInMinutes)
};

/// The server derives the material from the building, and the amount itself.
struct CGoForMaterialRecord {
    EVehicleId VehicleId{};
    EWorldBuildingId TargetBuilding{};
    EDispatcher Dispatcher{};
    int64_t SendTime = 0;
    FIELDS(VehicleId, TargetBuilding, Dispatcher, SendTime)
};

struct CGoForContractRecord {
    std::string ContractId;
    EVehicleId VehicleId{};
    EDispatcher Dispatcher{};
    int64_t SendTime = 0;
    FIELDS(ContractId, VehicleId, Dispatcher, SendTime)
};

struct CHitDispatcherCollectRecord {
    EDispatcher Dispatcher{};
    int64_t ClickTime = 0;
    FIELDS(Dispatcher, ClickTime)
};

struct CHitDispatcherSpeedupRecord {
    EDispatcher Dispatcher{};
    int64_t SpeedupClickTime = 0;
    FIELDS(Dispatcher, SpeedupClickTime)
};

/// One contract trip as the server booked it.
struct CGoForContractDto {
    CDispatcherItemDto Dispatcher;
    /// The contract's, after the booking.
    int RemainingMaterialAmount = 0;
    FIELDS(Dispatcher, RemainingMaterialAmount)
};

}  // namespace ServerData
