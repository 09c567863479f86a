/// The purchase of a special offer of the best-offer tab for real money, as its card makes it: with the server's
/// override price and key where the player's offer has an override, else the product's own price. The card, the bot
/// and the tests all buy through here, and settle a validated purchase through here too.
#pragma once

#include "game/shop/model/CPlayerDataStoreSortiment.h"
#include "game/shop/model/CPurchaseResolver.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/InAppPrices.h"
#include "serverdata/config/ids/Products.h"
#include "serverdata/config/ids/Rewards.h"

#include <optional>
#include <utility>

namespace ServerData {
class CInAppPricer;
struct CValidatePurchaseResponse;
}  // namespace ServerData

namespace Brinmoor {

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

/// A validated purchase of the offer: one fewer left to buy, and the server's new offers in place of the old.
void SettleSpecialOfferPurchase(CPlayerDataStoreManager& store, ServerData::EProductId productId,
                                const ServerData::CValidatePurchaseResponse& response);

}  // namespace Brinmoor
