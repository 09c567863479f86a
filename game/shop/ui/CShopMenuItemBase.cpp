/*
 * Gives shop items their attention pulse and builds the price labels of real-money products. A
 * label request by product id is resolved to a store id through the config and the pricer, then
 * goes to the overload that takes a store id, which asks purchasing for price and currency and
 * formats them. Both overloads fill priceString on failure too, so a caller can show it either way
 * and use the result to decide whether buying is possible.
 */
#include "game/shop/ui/CShopMenuItemBase.h"

#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/ui/ShopUiText.h"
#include "platform/base/NumberFormat.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/config/shop/CProductBase.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CShopMenuItemBase)

void CShopMenuItemBase::DoPulse() {
    // Overlapping punches would disturb each other's scale. The opening wait belongs to the
    // sequence, so a call during it is dropped as well.
    if (pulseTween.IsActive())
        return;
    const Punch still{.vibrato = 0, .elasticity = 0};
    // Half a second of rest and two punches of 0.4 seconds make 1.3 seconds in all.
    pulseTween = Sequence(Owner())
                     .AppendInterval(0.5f)
                     .Append(Tweens::PunchScale(Owner(), Vec3(0.03f, 0.03f, 0), 0.4f, still))
                     .Append(Tweens::PunchScale(Owner(), Vec3(0.03f, 0.03f, 0), 0.4f, still));
    pulseTween.OnComplete(Unowned([this] { pulseTween = {}; }));
}

RectTransform& CShopMenuItemBase::GetBuyButtonRectTransform(ServerData::EProductId) {
    return RectTransform();
}

RectTransform& CShopMenuItemBase::RectTransform() {
    return Owner().Require<Platform::RectTransform>();
}

bool CShopMenuItemBase::TryGetStoreProductPriceString(ServerData::EProductId id, const ServerData::CInAppPricer& pricer,
                                                      const CPurchasingBq& purchasing, std::string& priceString,
                                                      float overridePrice) {
    // Tested before any lookup, so the player reads that the store is not ready rather than an
    // error about one product.
    if (!purchasing.IsInitialized()) {
        priceString = TextOrEmpty("Shop.InitializationFailed.Button", {});
        return false;
    }
    const auto* product = ServerData::CConfigStatic::StoreSortiment().GetProduct<ServerData::CProductStore>(id);
    // A product that is not in the config, or has no store id at the pricer, goes on as an empty
    // id, and the overload below decides the label.
    const std::optional<std::string> storeId = product ? pricer.GetPrice(product->priceId) : std::nullopt;
    return TryGetStoreProductPriceString(storeId.value_or(std::string()), purchasing, priceString, overridePrice);
}

bool CShopMenuItemBase::TryGetStoreProductPriceString(std::string_view storeId, const CPurchasingBq& purchasing,
                                                      std::string& priceString, float overridePrice) {
    const std::optional<PurchasingService::Metadata> metadata = purchasing.GetProductMetadata(storeId);
    // A negative override, the default, means that the store's price counts. An override of 0 is
    // taken but then fails the test below and gives the error label. Metadata is needed even with
    // an override, since the currency comes from it.
    const double price = overridePrice >= 0 ? overridePrice : purchasing.GetProductPrice(storeId);
    if (!metadata || price <= 0) {
        priceString = "ERROR";
        return false;
    }
    priceString = FormatStorePrice(price, metadata->isoCurrencyCode);
    return true;
}

std::string CShopMenuItemBase::FormatStorePrice(double price, std::string_view isoCurrencyCode) {
    const bool dollars = isoCurrencyCode == "USD";
    // 1234.5 becomes "USD 1 234.5" for dollars and "1 234,5 EUR" for euros: the currency code
    // decides both the decimal sign and the side it stands on.
    const NumberStyle style{.decimalDigits = 2, .groupSeparator = " ", .decimalSeparator = dollars ? "." : ","};
    const std::string number = "<nobr>" + FormatNumber(price, "#,0.##", style) + "</nobr>";
    return dollars ? std::string(isoCurrencyCode) + " " + number : number + " " + std::string(isoCurrencyCode);
}

void CShopMenuItemBase::ShowFailedTooltip() {
    CUiSimpleTooltip::ShowMain("Shop.InitializationFailed.Tooltip");
}

}  // namespace Brinmoor
