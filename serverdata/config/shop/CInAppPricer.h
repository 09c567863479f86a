/// Turns a tier of real-money prices into the id of the store product that is sold at it.
#pragma once

#include "platform/base/Fields.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/InAppPrices.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ServerData {

struct CInAppProductDto {
    EInAppPrice Id{};
    std::string StoreId;
    FIELDS(Id, StoreId)
};

struct CInAppProductsDto {
    std::vector<CInAppProductDto> Products;
    FIELDS(Products)

    /// A product for every tier, under the ids of our own price lists. This is what the local server sends.
    static CInAppProductsDto Standard();
};

class CInAppPricer {
public:
    /// The first product of a tier wins.
    void AddPrices(std::span<const CInAppProductDto> products);
    /// The store product's id. Logs an error when the tier has none.
    std::optional<std::string> GetPrice(EInAppPrice id) const;

private:
    OrderedMap<EInAppPrice, std::string> inApps;
};

}  // namespace ServerData
