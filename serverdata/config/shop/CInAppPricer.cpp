/*
 * Keeps the store product id of each price tier it is given and looks it up by tier, with Standard
 * supplying a ready list.
 */
#include "serverdata/config/shop/CInAppPricer.h"

#include "engine/base/CDebug.h"

namespace ServerData {

CInAppProductsDto CInAppProductsDto::Standard() {
    CInAppProductsDto list;
    // Each name but None must start with Usd, because its first three characters are cut off
    // unchecked: a tier named Usd5 would get an id ending in usd5.
    for (const EInAppPrice tier : EnumValues<EInAppPrice>())
        if (tier != EInAppPrice::None)
            list.Products.push_back({tier, "brinmoor_usd" + EnumName(tier).substr(std::string_view("Usd").size())});
    return list;
}

void CInAppPricer::AddPrices(std::span<const CInAppProductDto> products) {
    for (const CInAppProductDto& product : products)
        if (!inApps.Contains(product.Id))
            inApps.Add(product.Id, product.StoreId);
}

std::optional<std::string> CInAppPricer::GetPrice(EInAppPrice id) const {
    if (const std::string* storeId = inApps.Find(id))
        return *storeId;
    CDebug::LogError(fmt::format("Nenasel jsem price ID {0} v konfigu", id));
    return std::nullopt;
}

}  // namespace ServerData
