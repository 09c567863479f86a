/*
 * Merges the server's pity counts into the stored ones, tells the listeners, and answers lookups,
 * with a default for crates that have no record.
 */
#include "game/crates/model/CPlayerDataPityGatcha.h"

namespace Brinmoor {

void CPlayerDataPityGatchaManager::Sync(const ServerData::CPityGachaDto* newData) {
    data->Replace(newData);
    OnChange.Invoke();
}

int CPlayerDataPityGatchaManager::GetSpinsToLegendary(ServerData::ERewardId reward) const {
    int count = 0;
    return TryGetRewardCount(reward, count) ? count : defaultSpinsToLegendary;
}

bool CPlayerDataPityGatchaManager::TryGetRewardCount(ServerData::ERewardId reward, int& count) const {
    const auto found = data->records.find(reward);
    // `count` is written in both cases, so callers never read a stale value.
    count = found == data->records.end() ? 0 : found->second;
    return found != data->records.end();
}

}  // namespace Brinmoor
