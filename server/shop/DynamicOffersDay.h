/// The dynamic offers that the server composes: each day of the player's one bundle of the highest region's soft
/// currency and a special item, sold once for hard currency below its worth, until the day ends. Only what the game's
/// own currency buys is composed here; the client times its pop-ups by the set's interval.
#pragma once

#include "server/player/CPlayerSession.h"
#include "serverdata/protocol/messages/Purchases.h"

#include <optional>

namespace LocalServer::DynamicOffers {

/// The sets of the player's day of `now`.
CPlayerDataDynamicOffersDto OfTheDay(const CTransportUserInfoDto& state, int64_t now);
/// The purchase of the offer `offerGuid` for the game's own currency, as the client predicts it: its price, its
/// currencies and its materials, once for each buy left. None, having changed nothing, when it cannot be bought.
std::optional<CValidatePurchaseResponse> BuyForCurrency(CPlayerSession& session, const std::string& offerGuid);

}  // namespace LocalServer::DynamicOffers
