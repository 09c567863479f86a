/// The day's building offers of a player: for each kind of building that a round holds, premium buildings drawn from
/// those that the player's level reaches and the player may own more of, ordinary ones and those of the live event
/// that runs, each hidden until the player reveals it.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

/// The offers of a day; `daySeed` is the day's draw for the player, so the same day draws the same offers.
CDailyBuildingsDto MakeDailyBuildings(const CTransportUserInfoDto& state, int32_t daySeed, int64_t now);

}  // namespace LocalServer
