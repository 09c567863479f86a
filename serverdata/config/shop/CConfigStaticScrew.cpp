/*
 * Works out how many screws a reward holds and what a number of screws costs in soft or hard
 * currency. All of these sums rest on one multiplier per rarity: a rarer screw drops in smaller
 * numbers and costs proportionally more. The constructor fills the tables, the base class looks
 * values up in them, and the region's factors are read from the region config at each call.
 */
#include "serverdata/config/shop/CConfigStaticScrew.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

namespace {

/// The common screws in a reward before any factor.
constexpr float baseDrop = 4 * CConfigStaticScrew::BaseDropFromRewardMultiplicator;

// Used for reward sizes and for the hard currency price alike, so changing a region's factor moves
// both. It must not be zero, since the price divides by it.
float RewardFactor(ERegion region) {
    return CConfigStatic::Regions().GetRegion(region).RewardScrewsModificator;
}

}  // namespace

// Expects a single currency; a result of None has to be caught before it is passed to
// GetScrewsCountMultiplier, which has no entry for it.
ERarity CConfigStaticScrewBase::GetScrewRarity(ECurrency currency) {
    switch (currency) {
    case ECurrency::CommonScrew: return ERarity::Common;
    case ECurrency::UncommonScrew: return ERarity::Uncommon;
    case ECurrency::RareScrew: return ERarity::Rare;
    case ECurrency::EpicScrew: return ERarity::Epic;
    case ECurrency::LegendaryScrew: return ERarity::Legendary;
    default: return ERarity::None;
    }
}

float CConfigStaticScrewBase::GetScrewsCountMultiplier(ERarity rarity) const {
    return rarityCountMultiplicator.At(rarity);
}

float CConfigStaticScrewBase::GetScrewMultiplier(EScrewMultiplier purpose) const {
    return screwMultiplierData.At(purpose);
}

float CConfigStaticScrewBase::GetScrewSizeToMultiplier(EScrewSize size) const {
    return screwSizeToMultiplier.At(size);
}

// The wheel holds each pairing of the five rarities and four sizes once, 20 segments in mixed
// order. The advanced box takes a copy, so it has to be assigned after the first list is filled,
// and later edits to one list would not reach the other.
CConfigStaticScrew::CConfigStaticScrew() {
    using enum ERarity;
    using Size = EScrewSize;

    // The common screw is the unit. From a base drop of 32 these give 32, 24, 10.24, 4.8 and 2.56
    // screws, before the factors for region and purpose.
    rarityCountMultiplicator = {{Common, 1}, {Uncommon, 0.75f}, {Rare, 0.32f}, {Epic, 0.15f}, {Legendary, 0.08f}};
    screwSizeToMultiplier = {{Size::S, 0.65f}, {Size::M, 0.85f}, {Size::L, 1}, {Size::XL, 1.5f}};
    screwMultiplierData = {
        {EScrewMultiplier::ShopScrewsBox, 1},
        {EScrewMultiplier::DailyDeals, 1},
        {EScrewMultiplier::ShopBigScrewsBox, 5},
        {EScrewMultiplier::VehicleCompensation, 2},
    };
    // clang-format off
    screwBoxItems = {
        {Common, Size::XL},   {Common, Size::S},    {Legendary, Size::XL}, {Uncommon, Size::S},  {Rare, Size::M},
        {Rare, Size::L},      {Epic, Size::M},      {Common, Size::M},     {Uncommon, Size::M},  {Uncommon, Size::L},
        {Legendary, Size::M}, {Legendary, Size::L}, {Common, Size::L},     {Rare, Size::S},      {Rare, Size::XL},
        {Epic, Size::S},      {Epic, Size::XL},     {Uncommon, Size::XL},  {Legendary, Size::S}, {Epic, Size::L},
    };
    // clang-format on
    screwBoxAdvancedItems = screwBoxItems;
}

int CConfigStaticScrew::GetBaseNumberOfScrewsForRewards(ERarity rarity, ERegion region,
                                                        EScrewMultiplier purpose) const {
    // Stays a fraction until the purpose is applied. For legendary screws at a region factor of 1,
    // 2.56 times the 5 of ShopBigScrewsBox is 12.8, hence 13; rounding first would give 15.
    const float inRegion = GetScrewsCountMultiplier(rarity) * baseDrop * RewardFactor(region);
    return CMath::RoundToInt(inRegion * GetScrewMultiplier(purpose));
}

int CConfigStaticScrew::GetScrewsScPrice(ERarity rarity, int count, ERegion region) const {
    // The price of one screw is left unrounded: an epic one costs about 26.67, so three cost 80 at
    // a spend factor of 1, not 81.
    const float each = 1 / GetScrewsCountMultiplier(rarity) * CConfigStaticDailyDeals::BaseSoftCurrencyPriceForOneScrew;
    const float spendFactor = CConfigStatic::Regions().GetRegionSoftCurrencySpendModificator(region);
    return CMath::RoundToInt(spendFactor * (each * static_cast<float>(count)));
}

int CConfigStaticScrew::GetScrewsHcPrice(ERarity rarity, int count, ERegion region) const {
    // The common screws one big box is worth: 160 at a region factor of 1. Scaled by rarity that
    // is 51.2 rare screws, so 512 rare screws cost as much as ten advanced boxes. A higher reward
    // factor makes each screw cheaper, and the spend factor plays no part.
    const float commonInBox = RewardFactor(region) * baseDrop * GetScrewMultiplier(EScrewMultiplier::ShopBigScrewsBox);
    const float each =
        CConfigStaticStoreSortiment::AdvancedScrewBoxPriceHc / (GetScrewsCountMultiplier(rarity) * commonInBox);
    return CMath::RoundToInt(each * static_cast<float>(count));
}

}  // namespace ServerData
