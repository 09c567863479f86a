/*
 * Checks screw amounts, screw prices and the special item crate against the shared static
 * configuration. Rarity and region decide the screw numbers, while contract rewards for special
 * items depend on the player's level. The wheels and the crate are checked as whole sets, so a
 * repeated or missing entry shows up.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ERarity;
using testing::ElementsAre;

TEST(Screws, AmountsAndPricesFollowRarityAndRegion) {
    using Purpose = EScrewMultiplier;
    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    EXPECT_EQ(screws.GetBaseNumberOfScrewsForRewards(Common, ERegion::Region1, Purpose::ShopScrewsBox), 32);
    EXPECT_EQ(screws.GetBaseNumberOfScrewsForRewards(Legendary, ERegion::Region1, Purpose::ShopBigScrewsBox), 13);
    EXPECT_EQ(screws.GetBaseNumberOfScrewsForRewards(Uncommon, ERegion::Region3, Purpose::DailyDeals), 60);
    EXPECT_EQ(screws.GetScrewsScPrice(Rare, 10, ERegion::Region3), 375);
    EXPECT_EQ(screws.GetScrewsHcPrice(Common, 16, ERegion::Region1), 5);
    // Top2 and Purpose::None have no multiplier, and the lookups throw instead of falling back to
    // a default.
    EXPECT_THROW(screws.GetScrewsCountMultiplier(Top2), std::out_of_range);
    EXPECT_THROW(screws.GetScrewMultiplier(Purpose::None), std::out_of_range);
}

TEST(Screws, EachWheelHasEveryRarityInEverySize) {
    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    for (const auto wheel : {screws.GetScrewBoxItems(), screws.GetAdvancedScrewBoxItems()}) {
        std::set<std::pair<float, float>> different;
        // Pairs of multipliers are collected, not enum values, so two rarities or sizes with equal
        // multipliers would merge and leave fewer than 20.
        for (const auto [rarity, size] : wheel)
            different.emplace(screws.GetScrewsCountMultiplier(rarity), screws.GetScrewSizeToMultiplier(size));
        EXPECT_EQ(wheel.size(), 20);
        EXPECT_EQ(different.size(), 20);
    }
}

TEST(SpecialItems, TheCrateHoldsEverySpecialMaterialInEverySize) {
    const CConfigStaticSpecialItem& section = CConfigStatic::SpecialItem();
    const std::span<const CSpecialItem> crate = section.GetSpecialItemCrateItems();
    ASSERT_EQ(crate.size(), 12);
    std::map<EMaterialId, int> totals;
    for (const CSpecialItem& item : crate)
        for (const auto [material, count] : item.Materials)
            totals[material] += count;
    EXPECT_EQ(totals.size(), 12);
    for (const auto [material, total] : totals) {
        EXPECT_TRUE(CConfigStatic::Materials().GetMaterial(material));
        // A material that lacked its middle size would total 8 here instead of 12.
        EXPECT_EQ(total, 2 + 4 + 6);
    }

    // Addresses are compared: the result must point at the crate's own items, not at copies.
    EXPECT_THAT(section.GetSpecialItem(Legendary), ElementsAre(&crate[0], &crate[3], &crate[6], &crate[9]));
    EXPECT_EQ(section.GetSpecialItem(All).size(), 12);
    EXPECT_THAT(section.GetSpecialItem(Uncommon), testing::IsEmpty());
}

TEST(SpecialItems, ContractRewardsGoByBandsOfLevels) {
    const CConfigStaticSpecialItem& section = CConfigStatic::SpecialItem();
    // A band includes its first level: 14 still belongs to the band from 0, and 15 opens the next.
    // Outside 0 to 399 there is no band, so the result must be tested before it is used.
    for (const auto& [level, from] : {std::pair(0, 0), {14, 0}, {15, 15}, {50, 50}, {399, 300}})
        EXPECT_EQ(section.GetSpecialItemRewardForLevel(level)->LevelRange.min, from) << level;
    EXPECT_FALSE(section.GetSpecialItemRewardForLevel(400));
    EXPECT_FALSE(section.GetSpecialItemRewardForLevel(-1));
}

}  // namespace
}  // namespace ServerData
