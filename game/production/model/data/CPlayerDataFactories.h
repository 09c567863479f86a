/// The factories part of the player data: each factory's queue slots, its queued and finished tickets, and the
/// times of the ticket in production. Only the factories' manager changes it.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "serverdata/protocol/dto/Production.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Brinmoor {

/// One production ticket.
struct CFactoryPlayerMaterial : IPlayerIsConsistent {
    /// With a new ticket id.
    CFactoryPlayerMaterial(ServerData::EMaterialId material, int startLevel);
    CFactoryPlayerMaterial(ServerData::EMaterialId material, std::string guid, int startLevel)
        : Id(material), Guid(std::move(guid)), MaterialProductionStartLevel(startLevel) {}
    explicit CFactoryPlayerMaterial(const ServerData::CFactoryMaterialDto& dto)
        : CFactoryPlayerMaterial(dto.MaterialId, dto.MaterialGuid, dto.MaterialProductionStartLevel) {}

    void UpdateData(const ServerData::CFactoryMaterialDto& dto, EPlayerDataType dataType);
    /// Of the local copies.
    ServerData::CFactoryMaterialDto ToDto() const;
    bool IsConsistent(bool debug, bool logErrors) const override;
    std::string ToString() const;

    CDataEnum<ServerData::EMaterialId> Id;
    /// The key by which client and server name the ticket.
    CDataString Guid;
    /// Below 10 the production time is halved.
    CDataInt MaterialProductionStartLevel;
};

/// A ticket's material and id, as listeners compare them.
struct SFactoryMaterial {
    ServerData::EMaterialId Id = ServerData::EMaterialId::None;
    std::optional<std::string> Guid;
    bool operator==(const SFactoryMaterial&) const = default;
};

/// A factory as it was before a change.
struct CFactoryDataPrototype {
    ServerData::EFactoryBuildingId BuildingId{};
    int QueueSlots = 0;
    int64_t StartTime = 0;
    int64_t CompletionTime = 0;
    std::vector<SFactoryMaterial> MaterialsInQueue;
    std::vector<SFactoryMaterial> MaterialsInFinalState;
    SFactoryMaterial MaterialInProduction;
};

struct CFactoryItem : IPlayerIsConsistent {
    /// A new factory: one slot, nothing queued, idle.
    explicit CFactoryItem(ServerData::EFactoryBuildingId building);
    explicit CFactoryItem(const ServerData::CFactoryItemDto& dto);

    /// The server's copies; tickets are matched by id, and none is added or removed.
    void UpdateData(const ServerData::CFactoryItemDto& dto, EPlayerDataType dataType);
    /// Of the local copies.
    ServerData::CFactoryItemDto ToDto() const;
    CFactoryDataPrototype GetPrototype() const;
    bool IsConsistent(bool debug, bool logErrors) const override;
    std::string ToString() const;

    const ServerData::EFactoryBuildingId Building;
    CDataInt QueueSlots;
    /// The first is in production.
    std::vector<std::shared_ptr<CFactoryPlayerMaterial>> MaterialsInQueue;
    /// Oldest first.
    std::vector<std::shared_ptr<CFactoryPlayerMaterial>> MaterialsInFinalState;
    /// -1 while idle.
    CDataLong StartTime;
    CDataLong CompletionTime;
};

struct CPlayerDataFactories : IPlayerData {
    explicit CPlayerDataFactories(std::span<const ServerData::CFactoryItemDto> factories);

    /// Counts one more on the server's side too: the server makes a factory's record at its first request.
    CFactoryItem& AddFactory(ServerData::EFactoryBuildingId building);

    CDataCollectionCounted<std::map<ServerData::EFactoryBuildingId, std::shared_ptr<CFactoryItem>>> Factories;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataFactories& part);

}  // namespace Brinmoor
