/// The purchase of one offer of a pop-up offer set, as the offer's menu makes it: for real money through the store,
/// or for the game's own currency, spent at once and validated by the server. The menu, the bot and the tests all buy
/// through it, so they buy alike.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "serverdata/config/values/Amounts.h"

#include <string>
#include <string_view>

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CPlayerDataStoreManager;
class CPurchasingBq;
class CServerHits;
struct CDataDynamicOffer;

/// `NotOnSale`: no buy is left, the offer has ended or no set holds it. `TooLittleCurrency`: the player lacks the
/// price, which is then `Missing`. `StoreNotReady`: the store cannot sell the offer's product now.
ENUM(EDynamicOfferBuy, Sent = 0, NotOnSale = 1, TooLittleCurrency = 2, StoreNotReady = 3);

class CDynamicOfferPurchase {
public:
    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataStoreManager& store;
        CPlayerDataCurrencyManager& currencies;
        const ServerData::CInAppPricer& pricer;
        /// Null where nothing is sold for real money.
        CPurchasingBq* purchasing = nullptr;
    };

    explicit CDynamicOfferPurchase(SCollaborators collaborators) : with(collaborators) {}

    /// Buys offer `guid`. `buildingSeed` is the seed from which the offer's building was drawn for the player to see
    /// (-1 without a building): the server builds it from the same seed, so both sides give it the same id.
    /// `onValidated` runs once the server has granted the purchase; nothing runs when it is refused, or when the
    /// store's payment fails. An in-game price is spent at once, its particles rising from `particleSource`.
    EDynamicOfferBuy Buy(std::string_view guid, int buildingSeed,
                         Platform::Callback<const ServerData::CValidatePurchaseResponse&> onValidated,
                         CParticleSource particleSource = {});
    /// The price that the last refusal for `TooLittleCurrency` could not pay.
    const ServerData::SCurrency& Missing() const { return missing; }
    /// The offer of a set that holds `guid`, while it can be bought; null otherwise.
    const CDataDynamicOffer* OnSale(std::string_view guid) const;

private:
    SCollaborators with;
    ServerData::SCurrency missing;
};

}  // namespace Brinmoor
