/// The purchase of a special offer of the best-offer tab for real money, as its card makes it: with the server's
/// override price and key where the player's offer has an override, else the product's own price. The card, the bot
/// and the tests all buy through here, and settle a validated purchase through here too.
#pragma once

#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/shop/model/CPurchaseResolver.h"
#include "platform/base/Callback.h"
#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

class CPlayerDataCurrencyManager;
class CPlayerDataStoreManager;
class CPurchasingBq;

struct SSpecialOfferPurchase {
    ServerData::EProductId productId = ServerData::EProductId::None;
    Platform::Callback<const ServerData::CValidatePurchaseResponse&> validated;
    /// Failed or cancelled: nothing changed.
    Platform::Callback<EPurchaseFailureReason> failed;
};

/// The override's key and price where the player's offer of `productId` has one, else no key and the product's
/// own price.
std::pair<std::optional<CPurchasedProductKey>, ServerData::EInAppPrice>
SpecialOfferPrice(const CPlayerDataStoreManager& store, ServerData::EProductId productId);

/// The reward that the offer gives: the override's first (0 when the override lists none), else the product's first.
ServerData::ERewardId SpecialOfferRewardId(const CPlayerDataStoreManager& store, ServerData::EProductId productId);

/// Starts the store's payment; false, with nothing started, when the store cannot sell the product.
bool BuySpecialOffer(CPurchasingBq& purchasing, const ServerData::CInAppPricer& pricer,
                     const CPlayerDataStoreManager& store, SSpecialOfferPurchase purchase);

/// The currency lines of the cards that show several: the monthly card and the region pack.
constexpr size_t SpecialOfferPackCurrencyLines = 3;
/// The crate pictures of the monthly card and of the multi-offer's crate part.
constexpr size_t SpecialOfferCratePictures = 2;

/// What a validated purchase of the offer credits at once, as its card shows it, for the player's highest region:
/// an override's extras on a vehicle offer, the currency lines of the monthly card, the region pack, the live event's
/// pack and the multi-offer's crate part. The server credits the same into the delta; crates, vehicles and the screw
/// offers' rewards come through the queue instead, and so are none of this. Worked out before the purchase, while the
/// offer still holds the override that was paid.
std::vector<ServerData::SCurrency> SpecialOfferCredit(const CPlayerDataStoreManager& store,
                                                      ServerData::EProductId productId, ServerData::ERegion highest);

/// Credits what `SpecialOfferCredit` gave, each currency flying from where `source` says (from nowhere without one).
void CreditSpecialOffer(CPlayerDataCurrencyManager& currencies, const std::vector<ServerData::SCurrency>& credit,
                        const std::function<Platform::Ref<Platform::Tracked>(ServerData::ECurrency)>& source = {});

/// A validated purchase of the offer: one fewer left to buy, and the server's new offers in place of the old.
void SettleSpecialOfferPurchase(CPlayerDataStoreManager& store, ServerData::EProductId productId,
                                const ServerData::CValidatePurchaseResponse& response);

}  // namespace Brinmoor
