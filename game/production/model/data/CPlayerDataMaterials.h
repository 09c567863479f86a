/// The materials part of the player data: how much of each material the player holds, and which world buildings
/// that a story opens are open. Only its manager changes it.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/dto/World.h"

#include <map>
#include <span>
#include <string>

namespace Brinmoor {

struct CMaterialItem : IPlayerIsConsistent {
    CMaterialItem(ServerData::EMaterialId id, int amount) : Id(id), Amount(amount) {}
    explicit CMaterialItem(const ServerData::CMaterialItemDto& dto) : Id(dto.Id), Amount(dto.Amount) {}

    void UpdateData(const ServerData::CMaterialItemDto& dto, EPlayerDataType dataType) {
        Amount.UpdateValue(dto.Amount, dataType);
    }
    bool IsConsistent(bool debug, bool logErrors) const override { return Amount.IsConsistent(debug, logErrors); }
    std::string ToString() const;

    const ServerData::EMaterialId Id;
    CDataInt Amount;
};

struct CWorldBuildingItem : IPlayerIsConsistent {
    CWorldBuildingItem(ServerData::EWorldBuildingId id, bool isUnlocked) : Id(id), IsUnlocked(isUnlocked) {}

    /// A world building that the server reports is open.
    void UpdateData(const ServerData::CWorldBuildingItemDto&, EPlayerDataType dataType) {
        IsUnlocked.UpdateValue(true, dataType);
    }
    bool IsConsistent(bool debug, bool logErrors) const override { return IsUnlocked.IsConsistent(debug, logErrors); }

    const ServerData::EWorldBuildingId Id;
    CDataBool IsUnlocked;
};

struct CPlayerDataMaterials : IPlayerData {
    explicit CPlayerDataMaterials(std::span<const ServerData::CMaterialItemDto> materials);

    /// A missing entry is added with 0 in both copies.
    CMaterialItem& GetMaterialOrCreate(ServerData::EMaterialId id);
    CMaterialItem* GetOwnedMaterial(ServerData::EMaterialId id);
    const CMaterialItem* GetOwnedMaterial(ServerData::EMaterialId id) const;
    /// The copy that `dataType` names becomes at least 0. A missing entry gets the local copy only, whatever
    /// `dataType` says: the server's copy of a material it has not reported is 0.
    void AddMaterial(ServerData::EMaterialId id, int amount, EPlayerDataType dataType);
    /// A missing entry takes `isUnlocked` in both copies; an existing one in its local copy.
    void AddWorldBuilding(ServerData::EWorldBuildingId id, bool isUnlocked);

    CDataCollection<std::map<ServerData::EMaterialId, CMaterialItem>> MaterialsOwned;
    CDataCollection<std::map<ServerData::EWorldBuildingId, CWorldBuildingItem>> WorldBuildings;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataMaterials& part);

}  // namespace Brinmoor
