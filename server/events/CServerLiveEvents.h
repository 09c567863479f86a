/// The server's side of the live events: it gives a player from the events' level on the holiday event whose window
/// holds the day, with its pass and a leaderboard of seeded rivals, always names the next event, and pays the claims
/// of the event pass.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer::LiveEvents {

/// The event of `now`, when the player has none or another, and the next one; false when nothing changed.
bool AssignIfDue(CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::LiveEvents
