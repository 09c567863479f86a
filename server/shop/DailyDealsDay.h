/// The day's daily deals of a player, made from the configuration's slots: the free screws, the screws for an advert,
/// the screws and the exchange for currency. Amounts and prices follow the player's highest region.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

namespace LocalServer {

/// `daySeed` is the day's draw for the player; the same seed makes the same deals.
CDailyDealsDto MakeDailyDeals(const CTransportUserInfoDto& state, int32_t daySeed);

}  // namespace LocalServer
