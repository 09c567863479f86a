/// Where a league period's final place takes a player: the server moves the player so at the claim, and the ranking
/// shows the same places with their arrows while the period runs.
#pragma once

#include "serverdata/config/ids/Leagues.h"

namespace ServerData::LeagueRules {

enum class ELeagueMove { Stay, Up, Down };

/// The move of the player at `rank` (from 0) of a full group in `league`: the first `PlayersToPromote` go up unless
/// the league is the highest, the last `PlayersToDemote` go down unless nobody is demoted from the league.
ELeagueMove MoveOfRank(int rank, ELeague league);
/// The league of the next period after finishing at `rank` in `league`.
ELeague LeagueAfter(ELeague league, int rank);

}  // namespace ServerData::LeagueRules
