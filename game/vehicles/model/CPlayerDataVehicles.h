/// The player's fleet as the client holds it: one record per owned vehicle and one per vehicle whose shards the player
/// collects, each with a local copy (the prediction) and the server's. The vehicles manager changes them; menus read
/// them through the manager's decorators.
#pragma once

#include "game/core/model/CData.h"
#include "platform/base/Enum.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/protocol/dto/Vehicles.h"
#include "serverdata/rules/CVehicleRules.h"

#include <map>
#include <string>
#include <vector>

namespace Brinmoor {

// clang-format off
/// Where a vehicle is in its trip. A set, so that queries can ask for several at once.
FLAGS_ENUM(EVehicleState, None = 0, InProgress = 1, Free = 2, Collect = 4, Any = 7);
// clang-format on

struct CVehicleItem : IPlayerIsConsistent {
    explicit CVehicleItem(const ServerData::CVehicleItemDto& dto)
        : Id(dto.Id),
          OverrideRegion(dto.OverrideRegion),
          CurrentCapacity(dto.CurrentCapacity),
          UseCount(dto.UsesCount),
          Reliability(dto.Reliability),
          StarsCount(dto.StarsCount) {}
    /// Newly obtained: new, unworn and without stars.
    CVehicleItem(ServerData::EVehicleId id, int capacity, ServerData::ERegion region)
        : Id(id), OverrideRegion(region), CurrentCapacity(capacity), UseCount(0), Reliability(1), StarsCount(0) {}

    void UpdateData(const ServerData::CVehicleItemDto& dto, EPlayerDataType dataType);

    bool IsBroken() const { return ServerData::CVehicleRules::IsBroken(Reliability.LocalValue); }
    /// The region that prices its repair: its own when it has one, else that of its configuration.
    ServerData::ERegion GetRegion() const;
    std::string ToString() const;
    bool IsConsistent(bool, bool) const override {
        return CurrentCapacity.IsConsistent() && UseCount.IsConsistent() && Reliability.IsConsistent() &&
               StarsCount.IsConsistent();
    }

    const ServerData::EVehicleId Id;
    const ServerData::ERegion OverrideRegion;
    CDataInt CurrentCapacity;
    CDataInt UseCount;
    CDataDouble Reliability;
    CDataInt StarsCount;
};

struct CVehicleShardItem : IPlayerIsConsistent {
    explicit CVehicleShardItem(const ServerData::CVehicleShardDataDto& dto)
        : Id(dto.VehicleId), ShardsCount(dto.ShardsCount) {}
    /// The first shard collected here, which the server has yet to confirm.
    explicit CVehicleShardItem(ServerData::EVehicleId id) : Id(id), ShardsCount(1, 0) {}

    void UpdateData(const ServerData::CVehicleShardDataDto& dto, EPlayerDataType dataType) {
        ShardsCount.UpdateValue(dto.ShardsCount, dataType);
    }
    bool IsConsistent(bool, bool) const override { return ShardsCount.IsConsistent(); }

    const ServerData::EVehicleId Id;
    CDataInt ShardsCount;
};

struct CPlayerDataVehicles : IPlayerData {
    /// A vehicle or shard record listed twice keeps its first entry.
    explicit CPlayerDataVehicles(const ServerData::CVehiclesDto& dto) : AllVehicles(0, {}) {
        for (const ServerData::CVehicleItemDto& vehicle : dto.Vehicles)
            AllVehicles.Collection.try_emplace(vehicle.Id, vehicle);
        AllVehicles.ServerItemsCount = int(AllVehicles.Collection.size());
        for (const ServerData::CVehicleShardDataDto& shard : dto.VehicleShards)
            Shards.Collection.try_emplace(shard.VehicleId, shard);
    }

    /// Callers check first that the id is not owned.
    CVehicleItem& AddVehicle(const ServerData::CVehicleItemDto& dto);
    /// The initial capacity of its rarity; `None` as region stands for the configured one, which is then stored.
    CVehicleItem& AddVehicle(ServerData::EVehicleId vehicleId, ServerData::ERegion overrideRegion);
    /// One more local shard, or a new record of one.
    CVehicleShardItem& AddShard(ServerData::EVehicleId vehicleId);

    /// In the order of their ids.
    std::vector<ServerData::EVehicleId> GetAllVehicleIds() const;
    CVehicleItem* FindVehicle(ServerData::EVehicleId id);
    CVehicleShardItem* FindShard(ServerData::EVehicleId id);

    // Maps, so that a record stays where it is while others are added: decorators hold on to it.
    CDataCollectionCounted<std::map<ServerData::EVehicleId, CVehicleItem>> AllVehicles;
    CDataCollection<std::map<ServerData::EVehicleId, CVehicleShardItem>> Shards;
};

class CWalk;
/// The consistency walk over the fleet: each vehicle's cells, the count the server reported, then the shards.
bool Walk(const CWalk& walk, const CPlayerDataVehicles& part);

// A subscriber implements any of these and registers once as an `IVehicleObserver`.
class IVehicleObserver {
public:
    virtual ~IVehicleObserver() = default;
};
class IVehicleChangeObserver : public virtual IVehicleObserver {
public:
    virtual void OnVehicleChanged(ServerData::EVehicleId id) = 0;
};
class IVehicleAddObserver : public virtual IVehicleObserver {
public:
    virtual void OnVehicleAdded(ServerData::EVehicleId id) = 0;
};
class IVehicleRepairObserver : public virtual IVehicleObserver {
public:
    virtual void OnVehicleRepaired(ServerData::EVehicleId id) = 0;
};
class IVehicleEvolveObserver : public virtual IVehicleObserver {
public:
    virtual void OnVehicleEvolved(ServerData::EVehicleId id) = 0;
};

}  // namespace Brinmoor
