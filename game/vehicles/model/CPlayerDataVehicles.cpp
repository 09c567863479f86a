/*
 * Keeps the records of owned vehicles and of shards, both in maps keyed by vehicle id. Server data
 * is written into the copy that the caller's data type selects, while a shard collected here
 * raises only the local count. Adding a vehicle whose id is already present returns the existing
 * record unchanged.
 */
#include "game/vehicles/model/CPlayerDataVehicles.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {

using namespace ServerData;

// The id and the override region are constant, so they stay as they were when the record was made.
void CVehicleItem::UpdateData(const CVehicleItemDto& dto, EPlayerDataType dataType) {
    CurrentCapacity.UpdateValue(dto.CurrentCapacity, dataType);
    UseCount.UpdateValue(dto.UsesCount, dataType);
    Reliability.UpdateValue(dto.Reliability, dataType);
    StarsCount.UpdateValue(dto.StarsCount, dataType);
}

ERegion CVehicleItem::GetRegion() const {
    if (OverrideRegion != ERegion::None)
        return OverrideRegion;
    // A vehicle that the configuration lacks gives `None` instead of an error.
    const CConfigStaticVehicleItem* vehicle = CConfigStatic::Vehicles().GetVehicle(Id);
    return vehicle ? vehicle->Region : ERegion::None;
}

std::string CVehicleItem::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}", "Id", Id,
                       "OverrideRegion", OverrideRegion, "CurrentCapacity", CurrentCapacity.ToString(), "UseCount",
                       UseCount.ToString(), "Reliability", Reliability.ToString(), "IsBroken", IsBroken(), "StarsCount",
                       StarsCount.ToString());
}

CVehicleItem& CPlayerDataVehicles::AddVehicle(const CVehicleItemDto& dto) {
    // The returned reference stays valid while other records are added, since map nodes do not
    // move.
    return AllVehicles.Collection.try_emplace(dto.Id, dto).first->second;
}

CVehicleItem& CPlayerDataVehicles::AddVehicle(EVehicleId vehicleId, ERegion overrideRegion) {
    const CConfigStaticVehicle& vehicles = CConfigStatic::Vehicles();
    const CConfigStaticVehicleItem* vehicle = vehicles.GetVehicle(vehicleId);
    // Without a configuration entry the vehicle still gets a record, with capacity 0 and the
    // region passed in, possibly `None`.
    const int capacity = vehicle ? vehicles.GetInitialCapacity(vehicle->Rarity) : 0;
    const ERegion region = overrideRegion != ERegion::None ? overrideRegion : vehicle ? vehicle->Region : ERegion::None;
    return AllVehicles.Collection.try_emplace(vehicleId, vehicleId, capacity, region).first->second;
}

CVehicleShardItem& CPlayerDataVehicles::AddShard(EVehicleId vehicleId) {
    if (CVehicleShardItem* shard = FindShard(vehicleId)) {
        // A local count of 4 becomes 5, and the server's count is left alone.
        shard->ShardsCount.UpdateValue(shard->ShardsCount.LocalValue + 1, EPlayerDataType::Local);
        return *shard;
    }
    // The new record starts at 1 locally and 0 for the server.
    return Shards.Collection.try_emplace(vehicleId, vehicleId).first->second;
}

std::vector<EVehicleId> CPlayerDataVehicles::GetAllVehicleIds() const {
    std::vector<EVehicleId> ids;
    for (const auto& [id, vehicle] : AllVehicles.Collection)
        ids.push_back(id);
    return ids;
}

// Null when the player does not own the vehicle.
CVehicleItem* CPlayerDataVehicles::FindVehicle(EVehicleId id) {
    const auto found = AllVehicles.Collection.find(id);
    return found == AllVehicles.Collection.end() ? nullptr : &found->second;
}

CVehicleShardItem* CPlayerDataVehicles::FindShard(EVehicleId id) {
    const auto found = Shards.Collection.find(id);
    return found == Shards.Collection.end() ? nullptr : &found->second;
}

}  // namespace Brinmoor
