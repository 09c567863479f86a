/// The day's special offers of a player, drawn from the configuration's sets: one vehicle, one of screws and one
/// smart set by their priority, the pack of the highest region the level has reached, and the running event's packs,
/// which stand beside the most offers allowed. A vehicle the player owns and a one-time offer bought are not offered.
/// What the player followed stays; the marks of offers seen stay for those offered again.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::SpecialOffers {

/// The offers of the player's day of `now`, which expire at its end.
CSpecialOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::SpecialOffers
