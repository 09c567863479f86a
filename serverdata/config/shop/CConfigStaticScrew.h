/// Screws, the five currencies of vehicle upgrades: how many a reward holds, what they cost, and the wheels of the two
/// screw boxes.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/RewardSizes.h"
#include "serverdata/config/ids/Vehicles.h"

#include <span>
#include <vector>

namespace ServerData {

/// One segment of a screw box's wheel.
struct CScrewPattern {
    ERarity Rarity{};
    EScrewSize Size{};
};

class CConfigStaticScrewBase {
public:
    /// `None` for a currency that is no screw.
    static ERarity GetScrewRarity(ECurrency currency);

    // These three throw `std::out_of_range` for `None` and for a combination of rarities.
    float GetScrewsCountMultiplier(ERarity rarity) const;
    float GetScrewMultiplier(EScrewMultiplier purpose) const;
    float GetScrewSizeToMultiplier(EScrewSize size) const;

    std::span<const CScrewPattern> GetScrewBoxItems() const { return screwBoxItems; }
    std::span<const CScrewPattern> GetAdvancedScrewBoxItems() const { return screwBoxAdvancedItems; }

protected:
    OrderedMap<ERarity, float> rarityCountMultiplicator;
    OrderedMap<EScrewMultiplier, float> screwMultiplierData;
    OrderedMap<EScrewSize, float> screwSizeToMultiplier;
    std::vector<CScrewPattern> screwBoxItems;
    std::vector<CScrewPattern> screwBoxAdvancedItems;
};

class CConfigStaticScrew : public CConfigStaticScrewBase {
public:
    static constexpr float BaseDropFromRewardMultiplicator = 8;

    CConfigStaticScrew();

    int GetBaseNumberOfScrewsForRewards(ERarity rarity, ERegion region, EScrewMultiplier purpose) const;
    /// In soft currency.
    int GetScrewsScPrice(ERarity rarity, int count, ERegion region) const;
    /// In hard currency, at the rate of the advanced screw box.
    int GetScrewsHcPrice(ERarity rarity, int count, ERegion region) const;
};

}  // namespace ServerData
