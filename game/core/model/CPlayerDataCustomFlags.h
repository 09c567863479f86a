/// Small per-player facts that the server keeps for the client: whether a hint or an unlock notice was shown, and a
/// few counters. Each key holds a flag and a number; every write goes to the server at once.
#pragma once

#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/messages/Profile.h"

#include <map>
#include <span>

namespace Brinmoor {

class CServerHits;

/// One key's value as the collection cell checks it: both of its cells.
struct CCustomFlagValue : CCustomPlayerDataValue {
    using CCustomPlayerDataValue::CCustomPlayerDataValue;
    bool IsConsistent(bool, bool) const { return BoolValue.IsConsistent() && IntValue.IsConsistent(); }
};

struct CPlayerDataCustomFlags : IPlayerData {
    explicit CPlayerDataCustomFlags(std::span<const ServerData::CCustomPlayerDataDto> dto);

    CDataCollectionCounted<std::map<ServerData::ECustomPlayerData, CCustomFlagValue>> Data;
};

class CPlayerDataCustomFlagsManager final : public CPlayerDataManagerBase<CPlayerDataCustomFlags> {
public:
    explicit CPlayerDataCustomFlagsManager(CPlayerDataCustomFlags& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& serverHits) { hits = &serverHits; }

    /// -1 for a key without an entry; reading creates none.
    int GetValueInt(ServerData::ECustomPlayerData pKey) const;
    bool GetValueBool(ServerData::ECustomPlayerData pKey) const;
    /// The request carries both halves: the other half as it stands, or for a new key -1 as the number of a flag
    /// and false as the flag of a number.
    void SetBool(ServerData::ECustomPlayerData pKey, bool pValue);
    void SetInt(ServerData::ECustomPlayerData pKey, int pValue);

private:
    void Send(ServerData::ECustomPlayerData pKey, ServerData::CCustomPlayerDataValueDto value);
    void OnServerResponse(const ServerData::CHitSetCustomPlayerDataResponse& pResponse);
    const CCustomFlagValue* Find(ServerData::ECustomPlayerData pKey) const;

    CServerHits* hits = nullptr;
};

}  // namespace Brinmoor
