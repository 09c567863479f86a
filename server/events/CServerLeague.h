/// The server's side of the leagues: it places a player from the league level on in a group of simulated rivals,
/// whose points follow from the group's seed and the clock, and settles each period with its coins, promotion or
/// demotion, and the next group.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::Leagues {

/// The last hour of a period takes no more points.
constexpr int64_t LockBeforeEndSeconds = 3600;

/// A new period in `league` from `start`, with a group drawn from `seed`.
void StartPeriod(CTransportUserInfoDto& state, ELeague league, int64_t start, int32_t seed);
/// The first period of a player who has reached the league level and has none.
bool StartIfDue(CTransportUserInfoDto& state, int64_t now);
/// Moves the rivals' points on to `now` (never past the lock); the changed rows.
std::vector<CCompetitionPlayerDto> AdvanceRivals(CTransportUserInfoDto& state, int64_t now);
/// Puts the league as it stands now in the delta, with the rows that moved.
void Changed(CPlayerSession& session);

}  // namespace LocalServer::Leagues
