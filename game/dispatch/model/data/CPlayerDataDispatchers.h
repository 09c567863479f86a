/// The dispatchers part of the player data: every dispatcher the player has ever owned, with the trip that each is
/// on. Only the dispatchers' manager changes it.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "serverdata/protocol/dto/Dispatch.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Brinmoor {

/// A dispatcher's values at one moment, taken before a change so that listeners can compare.
struct SDispatcherItemPrototype {
    ServerData::EDispatcher Id{};
    ServerData::EDispatcherStatus Status{};
    ServerData::EMaterialId Material{};
    ServerData::EVehicleId Vehicle{};
    int TransportedMaterialAmount = 0;
    std::optional<std::string> ContractId;
    int64_t StartTime = 0;
    int64_t CompletionTime = 0;
    int64_t ExpirationTime = 0;
};

/// One owned dispatcher. Times are the server clock's whole seconds.
class CDispatcherItem : public IPlayerIsConsistent {
public:
    /// A dispatcher who never leaves.
    static constexpr int64_t Permanent = -1;

    CDispatcherItem(ServerData::EDispatcher id, ServerData::EDispatcherStatus status, ServerData::EMaterialId material,
                    ServerData::EVehicleId vehicle, int amount, std::optional<std::string> contractId,
                    int64_t startTime, int64_t completionTime, int64_t expirationTime);
    explicit CDispatcherItem(const ServerData::CDispatcherItemDto& dto);

    ServerData::CDispatcherItemDto DispatcherItemToDto() const;
    /// Every field but the id.
    virtual void UpdateData(const ServerData::CDispatcherItemDto& dto, EPlayerDataType dataType);
    /// Free, with no trip; the expiry stays.
    void Clear(EPlayerDataType dataType);
    /// A time-limited or revoked dispatcher whose time has come.
    bool IsExpired(int64_t now) const;
    /// Expired, and the last trip's time is over too: only then is the dispatcher gone.
    bool IsExpiredAndTimeRanOut(int64_t now) const;
    SDispatcherItemPrototype GetPrototype() const;
    bool IsConsistent(bool debug, bool logErrors) const override;
    std::string ToString() const;

    const ServerData::EDispatcher Id;
    CDataEnum<ServerData::EDispatcherStatus> Status;
    CDataEnum<ServerData::EMaterialId> Material;
    CDataEnum<ServerData::EVehicleId> Vehicle;
    CDataInt TransportedMaterialAmount;
    CDataString ContractId;
    CDataLong StartTime;
    CDataLong CompletionTime;
    /// -1 for a permanent dispatcher; 0 only in the empty one. A hire sends no time, so the server counts the hire's
    /// duration from when the request reaches it, which can be a second or so later than the prediction here.
    CDataServerTime ExpirationTime;
};

struct CPlayerDataDispatchers : IPlayerData {
    explicit CPlayerDataDispatchers(std::span<const ServerData::CDispatcherItemDto> dispatchers);

    /// Every dispatcher ever owned, expired ones too; only ever appended to.
    CDataCollectionCounted<std::vector<std::shared_ptr<CDispatcherItem>>> Dispatchers;
};

/// The consistency check of the part, in the order in which it declares its cells.
bool Walk(const CWalk& walk, const CPlayerDataDispatchers& part);

}  // namespace Brinmoor
