/// The day's special offers of a player, drawn from the configuration's sets: one vehicle, one of screws and one
/// smart set and the monthly set by their priority, every region pack that the level allows and the player has not
/// bought, and the running event's packs, which stand beside the most offers allowed and whose buys count over the
/// event. A vehicle the player owns and a one-time offer bought are not offered. Now and then a day puts its override
/// on the region packs and the monthly card: a dearer former price, a crate more and extra coins and gold. What the
/// player followed stays; the marks of offers seen stay for those offered again.
#pragma once

#include "server/player/CPlayerSession.h"

namespace LocalServer::SpecialOffers {

/// The offers of the player's day of `now`, which expire at its end.
CSpecialOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now);

/// How many of a special offer the player was granted for payments made on the player's day `day` (as
/// `CDayRefresh::DayOf` numbers it), which a payment validated later counts against that day's buys.
int BoughtOnDay(CRequestContext& context, EProductId id, int day);
/// Counts a grant of the offer for a payment made on the day.
void CountBuy(CRequestContext& context, EProductId id, int day);
/// Whether the offer is an event's pack whose buys count over the event rather than a day.
bool CountsBuysPerEvent(EProductId id);

/// Whether the player's day of `now` puts its override on the offers: one day in four, from level 6, by the day's draw.
bool IsOverrideDay(const CTransportUserInfoDto& state, int64_t now);

}  // namespace LocalServer::SpecialOffers
