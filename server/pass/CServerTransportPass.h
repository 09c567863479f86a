/// The server's side of the transport pass: it composes each season from the design's presets, and checks and pays
/// the claims of its tiers and the skips of a tier for hard currency.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer::TransportPass {

/// A season lasts four weeks.
constexpr int64_t SeasonSeconds = 28 * 86400;

/// Season `seasonId`, of the preset that follows `previous` and that the level allows, from `start` on. Its items'
/// guids are made from the season and the tier, so that the same season is composed the same way.
CTransportPassDto MakeSeason(int level, int seasonId, ETransportPassPreset previous, int64_t start);
/// The first season of a player who has none, or the next once the current one has ended. False when the current
/// one still runs.
bool StartSeasonIfDue(CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::TransportPass
