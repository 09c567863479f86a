/// What a new day does to the lucky wheel and the welcome rewards of a player's state: a new wheel from a seeded draw,
/// its spins back to 0, and the perfect spins of the day before counted off.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

/// The wheel and welcome track of a player who has never played: no day claimed yet, and every perfect spin to come.
void StartPassSections(CTransportUserInfoDto& state, int32_t daySeed);
/// At the day refresh; `daySeed` is the day's draw for the player.
void RefreshPassDay(CTransportUserInfoDto& state, int32_t daySeed);

}  // namespace LocalServer
