/// The league shop as the server stocks it: each day of the player's a new assortment for league coins, drawn from the
/// wares below with the day's seed, some of them only for the better leagues.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::LeagueShop {

/// The assortment of the player's day of `now`, which expires at the day's end.
CPlayerDataLeagueShopDto Stock(const CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::LeagueShop
