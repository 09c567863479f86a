/*
 * Keeps a flag and a number per key, answers reads from the local copies and sends every write to
 * the server as a whole pair. SetBool and SetInt change their half locally and pass both halves to
 * Send; OnServerResponse then feeds the answer back as Remote values. Reads work at once, but a
 * write needs the hits object that Construct sets.
 */
#include "game/core/model/CPlayerDataCustomFlags.h"

#include "game/core/model/CServerHits.h"

namespace Brinmoor {

using ServerData::CCustomPlayerDataValueDto;
using ServerData::ECustomPlayerData;

// The server count is the length of the list. A key listed twice keeps its first value, as
// try_emplace leaves an existing entry alone.
CPlayerDataCustomFlags::CPlayerDataCustomFlags(std::span<const ServerData::CCustomPlayerDataDto> dto)
    : Data(static_cast<int>(dto.size()), {}) {
    for (const ServerData::CCustomPlayerDataDto& entry : dto)
        Data.Collection.try_emplace(entry.Id, entry.Value.BoolValue, entry.Value.IntValue);
}

const CCustomFlagValue* CPlayerDataCustomFlagsManager::Find(ECustomPlayerData pKey) const {
    const auto entry = data->Data.Collection.find(pKey);
    return entry == data->Data.Collection.end() ? nullptr : &entry->second;
}

// A stored -1 reads the same as a missing key.
int CPlayerDataCustomFlagsManager::GetValueInt(ECustomPlayerData pKey) const {
    const CCustomFlagValue* value = Find(pKey);
    return value ? value->IntValue.LocalValue : -1;
}

bool CPlayerDataCustomFlagsManager::GetValueBool(ECustomPlayerData pKey) const {
    const CCustomFlagValue* value = Find(pKey);
    return value && value->BoolValue.LocalValue;
}

// The server keeps the value that a request carries whole, so a write of one half carries the other half as the
// client holds it; a new key's other half is the default.
void CPlayerDataCustomFlagsManager::SetBool(ECustomPlayerData pKey, bool pValue) {
    // A new entry is built from the value itself, so only an existing one needs the local update.
    const auto [entry, added] = data->Data.Collection.try_emplace(pKey, pValue, -1);
    if (!added)
        entry->second.BoolValue.UpdateValue(pValue, EPlayerDataType::Local);
    Send(pKey, {.BoolValue = pValue, .IntValue = entry->second.IntValue.LocalValue});
}

void CPlayerDataCustomFlagsManager::SetInt(ECustomPlayerData pKey, int pValue) {
    const auto [entry, added] = data->Data.Collection.try_emplace(pKey, false, pValue);
    if (!added)
        entry->second.IntValue.UpdateValue(pValue, EPlayerDataType::Local);
    Send(pKey, {.BoolValue = entry->second.BoolValue.LocalValue, .IntValue = pValue});
}

void CPlayerDataCustomFlagsManager::Send(ECustomPlayerData pKey, CCustomPlayerDataValueDto value) {
    hits->Hit(ServerData::CHitSetCustomPlayerDataRequest{.Id = pKey, .Data = value}, false)
        .SuccessCallback({this, &CPlayerDataCustomFlagsManager::OnServerResponse})
        .Go();
}

void CPlayerDataCustomFlagsManager::OnServerResponse(const ServerData::CHitSetCustomPlayerDataResponse& pResponse) {
    int& serverCount = data->Data.ServerItemsCount;
    const int entries = static_cast<int>(data->Data.Collection.size());
    // Moves the count at most one step toward the number of entries: 3 against 5 gives 4, and 5
    // against 5 stays 5.
    serverCount += (serverCount < entries) - (serverCount > entries);
    const auto [entry, added] =
        data->Data.Collection.try_emplace(pResponse.Id, pResponse.Data.BoolValue, pResponse.Data.IntValue);
    if (!added) {
        entry->second.BoolValue.UpdateValue(pResponse.Data.BoolValue, EPlayerDataType::Remote);
        entry->second.IntValue.UpdateValue(pResponse.Data.IntValue, EPlayerDataType::Remote);
    }
}

}  // namespace Brinmoor
