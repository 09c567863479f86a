/// The base of everything that the shop's tabs sell: a common attention pulse, the rectangle that a hint arrow points
/// at, and the price label of a real-money product, which every screen that sells for real money shows.
#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Products.h"

#include <string>
#include <string_view>

namespace Platform {
class RectTransform;
}

namespace ServerData {
class CInAppPricer;
}

namespace Brinmoor {

class CPurchasingBq;

class CShopMenuItemBase : public Platform::Component {
public:
    /// Ignored while one runs.
    virtual void DoPulse();
    /// The item itself unless a subclass knows better.
    virtual Platform::RectTransform& GetBuyButtonRectTransform(ServerData::EProductId productId);
    Platform::RectTransform& RectTransform();
    bool IsPulsing() const { return pulseTween.IsActive(); }

    /// The label of a real-money product. False, with the "store not ready" text, while purchasing is not set up;
    /// otherwise the result of the overload below for the product's store id.
    static bool TryGetStoreProductPriceString(ServerData::EProductId id, const ServerData::CInAppPricer& pricer,
                                              const CPurchasingBq& purchasing, std::string& priceString,
                                              float overridePrice = -1);
    /// False, with "ERROR", when the store does not know the id or its price is not positive. An override of 0 or
    /// more replaces the store's price.
    static bool TryGetStoreProductPriceString(std::string_view storeId, const CPurchasingBq& purchasing,
                                              std::string& priceString, float overridePrice = -1);
    /// The label of `price` in `isoCurrencyCode`: digits grouped by threes, at most two decimals, kept on one line.
    static std::string FormatStorePrice(double price, std::string_view isoCurrencyCode);
    /// The tooltip of a buy button whose product the store cannot sell.
    static void ShowFailedTooltip();

private:
    COMPONENT(CShopMenuItemBase, Platform::Component)

    Platform::Sequence pulseTween;
};

}  // namespace Brinmoor
