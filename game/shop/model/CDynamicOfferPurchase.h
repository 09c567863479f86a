/// The purchase of one offer of a pop-up offer set, as the offer's menu makes it: for real money through the store,
/// or for the game's own currency, spent at once and validated by the server. The menu, the bot and the tests all buy
/// through it, so they buy alike.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/values/Amounts.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CPlayerDataDispatchersManager;
class CPlayerDataPityGatchaManager;
class CPlayerDataQueuedRewardsManager;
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
    /// What a pack's menu credits once the server has granted the pack `guid`: `shown`, the hard and soft currency as
    /// the menu showed them (each with the place its particles rise from), the pity counters, and each dispatcher that
    /// the delta hires (the first three) with the expiry the server gave it. Gives those dispatchers, in order.
    static std::vector<ServerData::EDispatcher>
    CreditPack(const ServerData::CValidatePurchaseResponse& response,
               std::span<const std::pair<ServerData::SCurrency, CParticleSource>> shown,
               CPlayerDataCurrencyManager& currencies, CPlayerDataPityGatchaManager& pity,
               CPlayerDataDispatchersManager& dispatchers);
    /// Books each dispatcher that the delta of a granted offer hires (at most `most`) with the expiry that the server
    /// gave it, and gives them in order.
    static std::vector<ServerData::EDispatcher> BookDispatchers(const ServerData::CValidatePurchaseResponse& response,
                                                                CPlayerDataDispatchersManager& dispatchers,
                                                                size_t most = SIZE_MAX);
    /// Ends a granted purchase of offer `guid`, after its menu has begun to close: one buy fewer, and a buy for the
    /// game's currency hands its queued rewards on (one for real money reaches them through the store's validation).
    static void FinishPurchase(std::string_view guid, const ServerData::CValidatePurchaseResponse& response,
                               bool forGameCurrency, CPlayerDataStoreManager& store,
                               CPlayerDataQueuedRewardsManager& queuedRewards);
    /// The price that the last refusal for `TooLittleCurrency` could not pay.
    const ServerData::SCurrency& Missing() const { return missing; }
    /// The offer of a set that holds `guid`, while it can be bought; null otherwise.
    const CDataDynamicOffer* OnSale(std::string_view guid) const;

private:
    /// Through the store, which must be able to sell the offer's price now.
    EDynamicOfferBuy BuyForRealMoney(const CDataDynamicOffer& offer, int buildingSeed,
                                     Platform::Callback<const ServerData::CValidatePurchaseResponse&> onValidated);
    /// For the game's own currency: spent at once, then validated by the server.
    EDynamicOfferBuy BuyInternal(const CDataDynamicOffer& offer, int buildingSeed,
                                 Platform::Callback<const ServerData::CValidatePurchaseResponse&> onValidated,
                                 CParticleSource particleSource);

    SCollaborators with;
    ServerData::SCurrency missing;
};

}  // namespace Brinmoor
