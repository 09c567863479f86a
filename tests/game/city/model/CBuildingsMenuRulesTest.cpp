/*
 * Checks the rules behind the buildings menu: which cards a shop or stash row holds and in what
 * order, what the badges count, and where a row scrolls to. The rules are free functions that read
 * the static configuration and take the player's state as plain arguments, with the number built
 * passed as a function, so no player data is set up. Some expectations are computed from the
 * configuration by a second route. Others are written out as numbers and hold only while the
 * unlock levels stay as they are.
 */
#include "game/city/model/CBuildingsMenuRules.h"

#include "game/city/model/CPlayerDataCity.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include <gtest/gtest.h>

#include <map>

namespace Brinmoor {
namespace {

using namespace ServerData;
using namespace BuildingsMenuRules;

// A kind missing from the map counts as none built. The map is moved into the returned function,
// which therefore owns its data and can outlive the argument.
std::function<int(ECityBuildingId)> Built(std::map<ECityBuildingId, int> counts) {
    return [counts = std::move(counts)](ECityBuildingId id) {
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    };
}

TEST(BuildingsMenuCards, EachShopRowHoldsItsTypeByUnlockLevelAndWithinALevelTheConfigurationsOrder) {
    const auto configured = CConfigStatic::CityBuildings().GetAllBuildings();
    // The place of a kind in the configuration, which breaks ties between equal unlock levels.
    const auto position = [&configured](ECityBuildingId id) {
        return std::ranges::find(configured, id, &CConfigStaticCityBuildingItem::Id) - configured.begin();
    };
    for (const ECityBuildingType type :
         {ECityBuildingType::Basic, ECityBuildingType::Economy, ECityBuildingType::Support}) {
        const std::vector<SBuildingsMenuCard> row = ShopRow(type);
        // Counted without ShopRow. With the right number of cards, each of the right type and not
        // premium, and none twice by the strict order below, the row must be exactly the
        // configured set.
        size_t expected = 0;
        for (const CConfigStaticCityBuildingItem* building : configured)
            expected += building->Type == type && !building->IsPremium;
        ASSERT_EQ(row.size(), expected) << EnumName(type);
        for (size_t i = 0; i < row.size(); ++i) {
            const CConfigStaticCityBuildingItem& building = *CConfigStatic::CityBuildings().GetBuilding(row[i].Id);
            EXPECT_EQ(building.Type, type);
            EXPECT_FALSE(building.IsPremium) << EnumName(row[i].Id);
            EXPECT_FALSE(row[i].InventoryData);
            if (i == 0)
                continue;
            // Comparing neighbours is enough to prove the order of the whole row.
            const int before = UnlockLevel(row[i - 1].Id);
            const int here = UnlockLevel(row[i].Id);
            EXPECT_LE(before, here) << EnumName(row[i - 1].Id) << " before " << EnumName(row[i].Id);
            // Strictly smaller, so the same building twice in a row fails too.
            if (before == here)
                EXPECT_LT(position(row[i - 1].Id), position(row[i].Id));
        }
    }
    // The first home of the city is the first card of its row.
    EXPECT_EQ(ShopRow(ECityBuildingType::Economy).front().Id, ECityBuildingId::ClassicTownhouse);
}

TEST(BuildingsMenuCards, TheStashGroupsByKindAndLevelWithTheHigherLevelFirst) {
    // Writes an expected stash card. Its inventory data carries the uid of the first building of
    // the group, the one that gets placed, and the shop cards above are told apart by having none.
    const auto group = [](ECityBuildingId id, int firstUid, int level, int count, int templateIndex) {
        return SBuildingsMenuCard{id, templateIndex, CInventoryItemData{firstUid, level, count}};
    };
    struct Case {
        std::string_view what;
        std::vector<SStashedBuilding> stashed;
        std::vector<SBuildingsMenuCard> row;
    };
    // Take the third case: uids 7, 9 and 11 at levels 1, 4 and 1 give a card for level 4 with uid
    // 9 and a count of 1, then one for level 1 with uid 7 and a count of 2.
    const Case cases[] = {
        {"nothing stashed", {}, {}},
        {"two of a kind and level are one card of two, placing the first",
         {{7, ECityBuildingId::ClassicTownhouse, 2}, {9, ECityBuildingId::ClassicTownhouse, 2}},
         {group(ECityBuildingId::ClassicTownhouse, 7, 2, 2, 0)}},
        {"two levels are two cards, the higher first",
         {{7, ECityBuildingId::ClassicTownhouse, 1},
          {9, ECityBuildingId::ClassicTownhouse, 4},
          {11, ECityBuildingId::ClassicTownhouse, 1}},
         {group(ECityBuildingId::ClassicTownhouse, 9, 4, 1, 0), group(ECityBuildingId::ClassicTownhouse, 7, 1, 2, 0)}},
        {"a support building takes the second template, and the earlier unlock comes first",
         {{3, ECityBuildingId::SmallPark, 1}, {5, ECityBuildingId::ClassicTownhouse, 1}},
         {group(ECityBuildingId::ClassicTownhouse, 5, 1, 1, 0), group(ECityBuildingId::SmallPark, 3, 1, 1, 1)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StashRow(c.stashed), c.row) << c.what;
}

TEST(BuildingsMenuBadges, ATabCountsWhatTheClaimedLevelAllowsOnlyWhileTheLevelAllowsMore) {
    // Townhouses: two at level 12, a third at 13, a fourth at 14.
    struct Case {
        std::string_view what;
        int level;
        int claimed;
        int built;
        int count;
    };
    // The reached level decides whether anything shows, the claimed level how much. At level 14
    // four are allowed and three built, so the badge counts, but the claimed level 12 allows two:
    // 2 - 3 = -1. With five built at level 12 the first condition fails and the result is 0, not
    // -3.
    const Case cases[] = {
        {"none allowed yet", 11, 11, 0, 0},
        {"two allowed, none built", 12, 12, 0, 2},
        {"all built", 13, 13, 3, 0},
        {"more built than allowed", 12, 12, 5, 0},
        {"the new one waits for its level to be claimed", 13, 12, 2, 0},
        {"and counts below zero with more built", 14, 12, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildingCount(ECityBuildingId::ClassicTownhouse, c.level, c.claimed, c.built), c.count) << c.what;
}

TEST(BuildingsMenuBadges, TheHudCountsCoinBuildingsAndTheStashWhileItShowsAndTheTabsCountGoldOnesToo) {
    // At level 19 the skyscrapers, paid in gold, are allowed: the Economy tab counts them, the HUD does not.
    const auto built = Built({});
    // Both sums are built up one kind at a time through BuildingCount, so this test is about which
    // kinds are included, not about the count of one kind.
    int coinPaid = 0;
    int allEconomy = 0;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        if (building->IsPremium)
            continue;
        const int free = BuildingCount(building->Id, 19, 19, 0);
        if (building->Type == ECityBuildingType::Economy)
            allEconomy += free;
        // A building counts as paid in coins when its coin price is the larger of the two.
        if (building->Price.SoftCurrency > building->Price.HardCurrency)
            coinPaid += free;
    }
    // Without a free skyscraper the two sums need not differ, and the test would not show that the
    // tab includes what the HUD leaves out.
    ASSERT_GT(BuildingCount(ECityBuildingId::ClassicSkyscraper, 19, 19, 0), 0);
    EXPECT_EQ(TabCount(ECityBuildingType::Economy, 19, 19, built), allEconomy);
    EXPECT_EQ(HudCount(true, 19, 19, built, 3), coinPaid + 3);
    // While hidden, the HUD drops the three stashed buildings as well.
    EXPECT_EQ(HudCount(false, 19, 19, built, 3), 0);
    // The six townhouses that level 19 allows built: the HUD counts six fewer.
    EXPECT_EQ(HudCount(true, 19, 19, Built({{ECityBuildingId::ClassicTownhouse, 6}}), 0), coinPaid - 6);
}

TEST(BuildingsMenuBadges, OnlyHiddenOffersWithCopiesLeftAndNoLiveEventCount) {
    const CConfigStaticDailyBuilding* ordinary = nullptr;
    const CConfigStaticDailyBuilding* event = nullptr;
    for (const CConfigStaticDailyBuilding* row : CConfigStatic::DailyBuildings().AllDailyBuildings()) {
        const ECityBuildingType type = CConfigStatic::CityBuildings().GetBuilding(row->BuildingId)->Type;
        // Both rows are Economy buildings, so the live event is what separates them when the tab
        // is asked for.
        if (!ordinary && row->LiveEvent == ELiveEvent::None && type == ECityBuildingType::Economy)
            ordinary = row;
        if (!event && row->LiveEvent != ELiveEvent::None && type == ECityBuildingType::Economy)
            event = row;
    }
    ASSERT_TRUE(ordinary && event);
    const auto offer = [](ECityBuildingId id, int left, bool revealed) {
        return CDailyBuilding(CDailyBuildingDto{"g", id, left, revealed});
    };
    // Of the five, the first and the last count: the second is revealed, the third has no copies
    // left and the fourth belongs to a live event. An offer counts once however many copies it
    // has, so the total is 2 and not 3.
    const std::vector<CDailyBuilding> offers = {
        offer(ordinary->BuildingId, 2, false), offer(ordinary->BuildingId, 2, true),
        offer(ordinary->BuildingId, 0, false), offer(event->BuildingId, 2, false),
        offer(ECityBuildingId::SmallPark, 1, false)};
    EXPECT_EQ(HiddenOffers(offers, std::nullopt), 2);
    EXPECT_EQ(HiddenOffers(offers, ECityBuildingType::Economy), 1);
    EXPECT_EQ(HiddenOffers(offers, ECityBuildingType::Support), 1);
    EXPECT_EQ(HiddenOffers(offers, ECityBuildingType::Basic), 0);
}

// The position is the index divided by the count less one, at most 1: card 1 of 3 gives 1 / 2 =
// 0.5, and index 6 of 4 would give 2 and is held at 1. Rows of one or no card give 0, as there is
// nothing to divide by.
TEST(BuildingsMenuScrolling, ARowOfOneCardScrollsToItsStartAndOthersByTheirShare) {
    EXPECT_EQ(ScrollPosition(0, 1), 0);
    EXPECT_EQ(ScrollPosition(3, 1), 0);
    EXPECT_EQ(ScrollPosition(0, 0), 0);
    EXPECT_EQ(ScrollPosition(1, 3), 0.5f);
    EXPECT_EQ(ScrollPosition(3, 4), 1);
    EXPECT_EQ(ScrollPosition(6, 4), 1);
}

// The result is an index into the row, or -1 when nothing may be built. At level 12 the park is
// still locked, so the townhouse at 1 is found. At 17 the park at 0 comes first. At 20, with six
// townhouses and a park built, the apartments at 2 remain.
TEST(BuildingsMenuScrolling, TheFirstAvailableCardIsTheFirstWhoseKindMayStillBeBuilt) {
    std::vector<SBuildingsMenuCard> row(3);
    row[0].Id = ECityBuildingId::SmallPark;
    row[1].Id = ECityBuildingId::ClassicTownhouse;
    row[2].Id = ECityBuildingId::ClassicApartments;
    EXPECT_EQ(FindFirstAvailable(row, 12, Built({})), 1);
    EXPECT_EQ(FindFirstAvailable(row, 17, Built({})), 0);
    EXPECT_EQ(FindFirstAvailable(row, 12, Built({{ECityBuildingId::ClassicTownhouse, 2}})), -1);
    EXPECT_EQ(
        FindFirstAvailable(row, 20, Built({{ECityBuildingId::ClassicTownhouse, 6}, {ECityBuildingId::SmallPark, 1}})),
        2);
}

}  // namespace
}  // namespace Brinmoor
