/// The player's vehicles, their shards and the running workshop merges as the server keeps them.
#pragma once

#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

struct CVehicleItemDto {
    EVehicleId Id{};
    /// Carried per trip; each upgrade adds 1.
    int CurrentCapacity = 0;
    /// The server's; the client neither sets nor reads it.
    bool IsOwned = false;
    /// Trips since reliability was unlocked.
    int UsesCount = 0;
    /// 0 to 5.
    int StarsCount = 0;
    /// The server's; shards travel in `CVehicleShardDataDto`.
    int ShardsCount = 0;
    /// 1 when new or repaired; about 0 is broken.
    double Reliability = 0;
    /// 0 serves the region of the vehicle's configuration.
    ERegion OverrideRegion{};
    FIELDS(Id, CurrentCapacity, IsOwned, UsesCount, StarsCount, ShardsCount, Reliability, OverrideRegion)
};

/// Shards towards a vehicle that the player lacks.
struct CVehicleShardDataDto {
    EVehicleId VehicleId{};
    int ShardsCount = 0;
    FIELDS(VehicleId, ShardsCount)
};

struct CVehiclesDto {
    /// Every owned vehicle.
    std::vector<CVehicleItemDto> Vehicles;
    std::vector<CVehicleShardDataDto> VehicleShards;
    FIELDS(Vehicles, VehicleShards)
};

/// The server's; no message carries it.
struct CPlayerDataVehiclesDto {
    OrderedMap<std::string, CVehicleItemDto> VehicleItems;
    FIELDS(VehicleItems)
};

/// A merge's start is its completion less the merging time of the item's stars.
struct CPlayerDataEvolutionItemMergeDto {
    int64_t CompletionTime = 0;
    /// The workshop slot that runs it.
    int WorkshopGuid = 0;
    /// What it makes.
    EMaterialId MaterialId{};
    FIELDS(CompletionTime, WorkshopGuid, MaterialId)
};

struct CPlayerDataEvolutionMergeDto {
    std::vector<CPlayerDataEvolutionItemMergeDto> RunningMerges;
    FIELDS(RunningMerges)
};

struct CHitVehicleUpgradeRecord {
    EVehicleId VehicleId{};
    /// Upgrades of one step each.
    int UpgradeCounts = 0;
    FIELDS(VehicleId, UpgradeCounts)
};

}  // namespace ServerData
