/// The server's side of the live events: it gives a player from the events' level on the holiday event whose window
/// holds the day, with its pass, its challenges and a leaderboard of seeded rivals, always names the next event, and
/// pays the claims of the event pass and of the leaderboard.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <optional>

namespace LocalServer::LiveEvents {

/// The event of `now`, when the player has none or another, with its challenges and no event tokens, and the next
/// one; false when nothing changed. Only at a connect: the client takes a new event only with the snapshot.
bool AssignIfDue(CTransportUserInfoDto& state, int64_t now);
/// Moves the board's rivals on to `now`, never past the lock, and the player's row to the player's tokens, as at a
/// connect; true when a row moved.
bool AdvanceBoard(CTransportUserInfoDto& state, int64_t now);
/// The player's event has opened and not locked by `now`: only then do its challenges take progress and claims.
[[nodiscard]] bool IsRunning(const CTransportUserInfoDto& state, int64_t now);
/// The event's next challenge for the player, which stands in for one claimed or discarded; none when the event has
/// no challenges or none more that the player's level allows.
std::optional<CChallengeDto> NextChallenge(const CTransportUserInfoDto& state);

}  // namespace LocalServer::LiveEvents
