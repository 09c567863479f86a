/*
 * Works out from the player's state how many units the warehouse may hold and how many it holds,
 * without changing the state.
 */
#include "server/production/CWarehouse.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

namespace LocalServer {

int CWarehouse::Capacity(const CTransportUserInfoDto& state) {
    const CConfigStaticProfile& profile = CConfigStatic::Profile();
    int capacity = 0;
    // Walks down to the nearest level that has a row: at level 5 with no rows for 5 and 4, row 3
    // counts. Without a profile it starts at 0; with no row found, only the league's share
    // remains.
    for (int level = state.Profile ? state.Profile->WarehouseLevel : 0; level >= 0; --level)
        if (const CConfigStaticWarehouseLevelInfo* row = profile.GetWarehouseLevelInfo(level)) {
            capacity = row->Capacity;
            break;
        }
    if (state.League && state.League->CurrentLeague != ELeague::None)
        if (const CLeagueData* league = CConfigStatic::Leagues().GetLeague(state.League->CurrentLeague))
            capacity += league->Reward.WarehouseCapacity;
    return capacity;
}

int64_t CWarehouse::Total(const CTransportUserInfoDto& state) {
    int64_t total = 0;
    if (state.Materials)
        for (const CMaterialItemDto& material : *state.Materials)
            total += material.Amount;
    return total;
}

}  // namespace LocalServer
