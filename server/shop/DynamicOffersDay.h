/// The dynamic offers that the server composes: from the player's second day on, one set a day in turn, each sold
/// until the day ends: the bundle of the highest region's soft currency and a special item, for hard currency below
/// its worth; three offers side by side, each bought once; a row of rewards for real money below a dearer price; a
/// park for the city with soft currency beside it; the starter pack for real money, in the first turn only (the later
/// turns have the row again); and the dispatchers' pack for hard currency. Both packs hire three dispatchers for a
/// week, at once, into the purchase's delta. The client times its pop-ups by the set's interval. An offer priced in a
/// store tier is sold for real money once its payment is verified.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <optional>

namespace LocalServer::DynamicOffers {

/// The sets of the player's day of `now`.
CPlayerDataDynamicOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now);
/// The purchase of the offer `offerGuid` for the game's own currency, as the client predicts it: its price, its
/// currencies, its materials and its building, built from `buildingSeed` as the client drew it, once for each buy
/// left. None, having changed nothing, when it cannot be bought.
std::optional<CValidatePurchaseResponse> BuyForCurrency(CPlayerSession& session, const std::string& offerGuid,
                                                        int32_t buildingSeed);
/// The purchase of the offer for a verified payment of the store product `storeProduct`, which must be the offer's
/// own price. A payment counts when it was made, at `paidAt`: paid while the offer was on sale, it is granted even when
/// it is validated after the offer ended or the day renewed the offers; paid after, it is refused. The session stays
/// open, for the caller to book the payment and finish. None when it cannot be bought.
std::optional<CValidatePurchaseResponse> BuyForMoney(CPlayerSession& session, const std::string& offerGuid,
                                                     const std::string& storeProduct, int32_t buildingSeed,
                                                     int64_t paidAt);

}  // namespace LocalServer::DynamicOffers
