/// What the menus that sell a server-made offer show of it alike: its price on the buy button, the struck-through
/// price beside it, and the background picture that the server names by its address.
#pragma once

#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/InAppPrices.h"

#include <functional>
#include <string>

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace ServerData {
class CInAppPricer;
struct SClientDynamicOfferPrice;
}  // namespace ServerData

namespace Brinmoor {

class CUiPriceDisplay;
struct CDataDynamicOffer;

namespace ShopUi {

/// The store's label of a real-money price; false, with `label` as the lookup left it, while the store does not know
/// the product (or there is no store).
bool TryStorePrice(ServerData::EInAppPrice price, const ServerData::CInAppPricer& pricer, std::string& label);

/// An offer's price on its buy button: the store's label of a real-money price in `realPrice`, or an in-game price in
/// `internalPrice` (its group shows only for one) while `realPrice` holds an unseen text as wide as its amount, so
/// that the button keeps the width that the display beside it needs.
void ShowOfferPrice(const ServerData::SClientDynamicOfferPrice& price, const ServerData::CInAppPricer& pricer,
                    Platform::Text& realPrice, Platform::CanvasGroup& internalPriceGroup,
                    CUiPriceDisplay& internalPrice);

/// The struck-through price beside it: a store's label, or an amount with its currency's icon; hidden when the offer
/// has none, or its product is one that the store does not know.
void ShowFakePrice(const ServerData::SClientDynamicOfferPrice& price, const ServerData::CInAppPricer& pricer,
                   Platform::Text& fakePrice, Platform::CanvasGroup& fakePriceGroup, Platform::Image& currencyIcon);

}  // namespace ShopUi

/// An offer's background picture on a menu: shown at once when the picture cache holds it, else as soon as the cache
/// receives one, for the offer that the menu shows by then. Without a picture, or while it is on its way, the image is
/// clear.
class COfferBackground : public Platform::Tracked {
public:
    COfferBackground() = default;
    COfferBackground(const COfferBackground&) = delete;
    COfferBackground& operator=(const COfferBackground&) = delete;
    ~COfferBackground() { Stop(); }

    /// `shown` tells which offer the menu shows when a picture arrives (null when none): the menu may have moved on.
    void Show(Platform::Image& image, const CDataDynamicOffer& offer, std::function<const CDataDynamicOffer*()> shown);
    /// Waits no longer for a picture.
    void Stop();
    bool IsWaiting() const { return waiting; }

private:
    Platform::Ref<Platform::Image> image;
    std::function<const CDataDynamicOffer*()> shown;
    bool waiting = false;
};

}  // namespace Brinmoor
