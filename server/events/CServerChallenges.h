/// The server's side of the challenges: it makes each day's and each season's from the design pool with the player's
/// seed, counts the actions that handlers answer with the same gate as the client, and pays claims.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/config/ids/Challenges.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer::Challenges {

/// A day's length, from which challenges unlock.
constexpr int64_t SecondsPerDay = 86400;

/// The day's daily challenges: those that the level always has, the rest drawn by priority, and the special one that
/// completes with all of them. None below the challenges' level.
std::vector<CChallengeDto> MakeDaily(int level, ERegion region, int32_t seed, int64_t dayStart);
/// The season's challenges, unlocking day after day from the season's start.
std::vector<CChallengeDto> MakeSeasonal(int level, ERegion region, int32_t seed, int64_t seasonStart);
/// Every challenge anew, for the player's level, the day of `now` and the season of the state's pass.
void Renew(CTransportUserInfoDto& state, int64_t now);

/// Counts `points` towards every challenge of this id that takes progress now, as the client predicts it, and puts
/// the changed ones in the delta.
void Count(CPlayerSession& session, EChallengeId id, int points);
/// Puts the challenge in the delta as it stands, once.
void Changed(CPlayerSession& session, const CChallengeDto& challenge);

}  // namespace LocalServer::Challenges
