/*
 * Builds the fixed list of daily deal slots and works out what each costs in a region. The
 * constructor adds the deals in slot order, and a caller then asks a slot for its price through
 * the virtual GetPrice. Deals of screws hand the sum to the screw config, while boxes and
 * exchanges start from a price stored in the slot and scale its soft currency part by the region's
 * spend factor. Stored prices are never changed, so the same slot can be priced for any region.
 */
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <stdexcept>

namespace ServerData {

namespace {

// Only soft currency depends on the region; other currencies come back untouched. The result is
// rounded down, so 5 at a factor of 1.5 becomes 7, whereas the soft currency price of screws is
// rounded to the nearest whole number.
SCurrency PriceInRegion(SCurrency price, ERegion region) {
    if (price.Id != ECurrency::SoftCurrency)
        return price;
    const float spendFactor = CConfigStatic::Regions().GetRegionSoftCurrencySpendModificator(region);
    return {price.Id, CMath::FloorToInt(static_cast<float>(price.Value) * spendFactor)};
}

}  // namespace

std::vector<SCurrency> CConfigStaticDailyDealScrew::GetPrice(ERarity rarity, ERegion region, int rewardsCount) const {
    // A deal without a currency still yields one entry, with the amount 0, and not an empty list.
    // RewardModificator is not applied here: rewardsCount is priced exactly as passed.
    return {{CurrencyType, GetScrewsPrice(CurrencyType, rarity, rewardsCount, region)}};
}

int CConfigStaticDailyDealScrew::GetScrewsPrice(ECurrency currencyType, ERarity rarity, int count, ERegion region) {
    switch (currencyType) {
    case ECurrency::None: return 0;
    case ECurrency::HardCurrency: return CConfigStatic::Screw().GetScrewsHcPrice(rarity, count, region);
    case ECurrency::SoftCurrency: return CConfigStatic::Screw().GetScrewsScPrice(rarity, count, region);
    // A slot with an unsupported currency can be constructed without complaint; it throws only
    // once its price is asked for.
    default: throw std::out_of_range(fmt::format("Screws have no price for the currencyType {}", currencyType));
    }
}

std::vector<SCurrency> CConfigStaticDailyDealBox::GetPrice(ERarity, ERegion region, int) const {
    return {PriceInRegion(Price, region)};
}

// Keeps the order of the stored amounts and scales each on its own. At a spend factor of 1.5, 1000
// common screws and 800 soft currency become 1000 and 1200. The Reward does not vary with the
// region.
std::vector<SCurrency> CConfigStaticDailyDealScrewExchange::GetPrice(ERarity, ERegion region, int) const {
    std::vector<SCurrency> prices;
    for (const SCurrency price : Price)
        prices.push_back(PriceInRegion(price, region));
    return prices;
}

// The position of a call is the slot's index, so a deal inserted in the middle shifts all the
// later slots.
CConfigStaticDailyDeals::CConfigStaticDailyDeals() {
    using enum ECurrency;
    using T = EDailyDealType;
    using Screws = CConfigStaticDailyDealScrew;
    using Box = CConfigStaticDailyDealBox;
    using Exchange = CConfigStaticDailyDealScrewExchange;

    // The type, the multiplier, the purchases a day and the name in analytics; then the price.
    // clang-format off
    AddDeal(Screws  ({T::Screw,            1,  1, "Screw1_Free"},                          None));
    AddDeal(Screws  ({T::Screw,            2,  1, "Screw2_Rewarded"},                      None));
    AddDeal(Screws  ({T::Screw,            1,  1, "Screw3_SoftCurrency"},                  SoftCurrency));
    // For a box the type also decides the crate, through CrateOfDailyDeal, so type and price have
    // to be changed together when another box is put on sale.
    AddDeal(Box     ({T::AdvancedScrewBox, 1,  1, "Screw4_AdvancedScrewBox_SoftCurrency"}, {SoftCurrency, 800}));
    AddDeal(Box     ({T::VehicleBox,       1,  2, "VehicleBox_SoftCurrency"},              {SoftCurrency, 1500}));
    AddDeal(Screws  ({T::Screw,            8,  3, "Screw5_HardCurrency"},                  HardCurrency));
    AddDeal(Screws  ({T::Screw,            12, 3, "Screw6_HardCurrency"},                  HardCurrency));
    AddDeal(Exchange({T::ScrewExchange,    1,  3, "Screw_Exchange"},                       {{CommonScrew, 1000}, {SoftCurrency, 800}}, {UncommonScrew, 250}));
    // clang-format on
}

}  // namespace ServerData
