/// The packs of the shop's coins tab: which products the tab lists, what each pack gives and costs the player, and
/// their purchases. Gold packs are sold by the store for real money; silver packs are paid with gold at once. The
/// card, the tests and the play bot all buy through these operations, so that they buy alike.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"

#include <optional>
#include <vector>

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CPlayerDataQueuedRewardsManager;
class CPurchasingBq;
class CServerHits;

struct SCurrencyPack {
    ServerData::EProductId product = ServerData::EProductId::None;
    /// What the pack gives, for the player's highest unlocked region.
    ServerData::SCurrency reward{};
    /// Its price in the player's own currency; `None` for a pack that the store sells.
    ServerData::SCurrency price{};

    bool IsStoreProduct() const { return price.Id == ServerData::ECurrency::None; }
};

class CCurrencyPacks {
public:
    /// The remote switch `NoMicroPackAB`: 1 leaves the smallest gold pack out, 2 sells the bigger micro pack in its
    /// place, anything else the plain one.
    static std::vector<ServerData::EProductId> TabProducts(int noMicroPackAB);
    /// Nothing for a product that gives no single currency.
    static std::optional<SCurrencyPack> Describe(ServerData::EProductId product, ServerData::ERegion highestRegion);

    /// A silver pack for gold: the gold goes and the silver comes at once, with their flights, and the server is
    /// asked, checked against the player's data; its answer goes to the reward queue. False, with nothing spent,
    /// when the player's gold does not reach the price.
    static bool BuyForHardCurrency(const SCurrencyPack& pack, CServerHits& hits, CPlayerDataCurrencyManager& currencies,
                                   CPlayerDataQueuedRewardsManager* queuedRewards, CParticleSource priceSource = {},
                                   CParticleSource rewardSource = {});
    /// Whether the store can sell the gold pack now: purchasing is set up and knows the product.
    static bool CanBuyForRealMoney(const SCurrencyPack& pack, const ServerData::CInAppPricer& pricer,
                                   const CPurchasingBq& purchasing);
    /// A gold pack from the store; `bought` hears of the validated receipt, after the pack's gold has joined the
    /// player's.
    static void BuyForRealMoney(const SCurrencyPack& pack, const ServerData::CInAppPricer& pricer,
                                CPurchasingBq& purchasing, CPlayerDataCurrencyManager& currencies,
                                CParticleSource rewardSource = {},
                                Platform::Callback<const ServerData::CValidatePurchaseResponse&> bought = {});
};

}  // namespace Brinmoor
