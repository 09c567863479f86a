/*
 * Checks the tables of regions, continents and world buildings at the values where an answer
 * changes, and what they give for None or a number outside the enum. Such input is not handled in
 * one way: depending on the method it throws, returns None, zero or null, or logs an error and
 * returns a neutral factor.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ERegion;
using testing::ElementsAre;

TEST(Regions, OpenByPlayerLevel) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    const std::pair<int, ERegion> cases[] = {{-5, None},     {0, Region1},   {14, Region1},  {15, Region2},
                                             {499, Region7}, {500, Region8}, {600, Region9}, {9000, Region9}};
    for (const auto& [level, highest] : cases) {
        EXPECT_EQ(regions.GetPlayerHighestAvailableRegion(level), highest) << level;
        // Comparing the count with the enum's number holds only while regions are numbered in the
        // order they open.
        EXPECT_EQ(regions.GetAvailableRegionCount(level), int(highest)) << level;
        // Differs from the highest available region for a negative level, which gives Region1 and
        // not None.
        EXPECT_EQ(regions.GetMaxRegion(level), level < 0 ? Region1 : highest) << level;
    }
    // Region6 is in Europe too, but is not yet open at level 120.
    EXPECT_THAT(regions.GetPlayerAvailableRegions(120, EContinent::Continent2_Europe), ElementsAre(Region4));
    EXPECT_TRUE(regions.IsPlayerLevelRegionOpenLevel(100));
    EXPECT_FALSE(regions.IsPlayerLevelRegionOpenLevel(101));
    // Region2 opens at level 15 and stays fresh through 18.
    EXPECT_TRUE(regions.IsRegionFresh(Region2, 18));
    EXPECT_FALSE(regions.IsRegionFresh(Region2, 19));
}

TEST(Regions, TheLastTwoHaveNoNeighboursAndNoSpan) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    // Both ends of a span count: Region2 runs from 15 to 49, which is 35 levels. Region7 names
    // Region8 as its next, but Region8 names no previous region, so the chain cannot be walked
    // back from there.
    const struct {
        ERegion region, previous, next;
        int maxLevel, levels;
    } cases[] = {
        {Region1, None, Region2, 14, 15}, {Region2, Region1, Region3, 49, 35}, {Region7, Region6, Region8, 499, 100},
        {Region8, None, None, 0, 0},      {Region9, None, None, 0, 0},         {None, None, None, 0, 0},
    };
    for (const auto& [region, previous, next, maxLevel, levels] : cases) {
        SCOPED_TRACE(EnumName(region));
        EXPECT_EQ(regions.GetPreviousRegion(region), previous);
        EXPECT_EQ(regions.GetNextRegion(region), next);
        EXPECT_EQ(regions.GetCurrentMaxLevelForRegion(region), maxLevel);
        EXPECT_EQ(regions.GetLevelsInRegion(region), levels);
    }
}

TEST(Regions, ScaleOnlySoftCurrencyAndScrews) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    EXPECT_EQ(regions.GetModifiedCurrency({ECurrency::SoftCurrency, 100}, Region3, false).Value, 200);
    // No whole factor turns 3 into 4, so this case pins the rounding as well.
    EXPECT_EQ(regions.GetModifiedCurrency({ECurrency::CommonScrew, 3}, Region2, false).Value, 4);
    EXPECT_EQ(regions.GetModifiedCurrency({ECurrency::RareScrew, 10}, Region7, false).Value, 10);
    // The last argument decides whether RareScrew is scaled: 10 stays 10 with false and becomes
    // 100 with true.
    EXPECT_EQ(regions.GetModifiedCurrency({ECurrency::RareScrew, 10}, Region7, true).Value, 100);
    EXPECT_EQ(regions.GetModifiedCurrency({ECurrency::HardCurrency, 5}, Region6, true).Value, 5);
}

TEST(Regions, AnUnknownRegionHasNoRowAndScalesNothing) {
    const CConfigStaticRegions& regions = CConfigStatic::Regions();
    EXPECT_THROW(regions.GetRegion(None), std::out_of_range);
    EXPECT_TRUE(regions.IsRegionBigger(Region1, ERegion(10)));
    EXPECT_EQ(regions.GetRegionUpToRegion(Region3).size(), 3u);
    EXPECT_EQ(regions.GetRegionUpToRegion(None).size(), 0u);
    // None gives no regions in the call above, but all nine here.
    EXPECT_EQ(regions.GetPlayerHighestAvailableRegions(None).size(), 9u);

    const Testing::LogCapture log;
    // The factor 1 leaves a product unchanged, where GetRegion throws for the same None.
    EXPECT_EQ(regions.GetRegionMaterialIncomeMod(None), 1);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("Region None neni dafinovany")));
}

TEST(Continents, FollowTheRegionOfWhatIsAsked) {
    const CConfigStaticContinent& continents = CConfigStatic::Continent();
    EXPECT_EQ(continents.GetContinent(Region6), EContinent::Continent2_Europe);
    EXPECT_EQ(continents.GetContinent(ERegion(10)), EContinent::None);
    EXPECT_EQ(continents.GetContinent(EMaterialId::Lumber), EContinent::Continent1_America);
    EXPECT_EQ(continents.GetContinent(EMaterialId::Mail), EContinent::None);
}

TEST(WorldBuildings, AreFoundByIdAndByMaterial) {
    const CConfigStaticWorldBuildings& buildings = CConfigStatic::WorldBuildings();
    // Going through the whole enum makes an id without a configured building fail here.
    for (const EWorldBuildingId id : EnumValues<EWorldBuildingId>())
        EXPECT_EQ(buildings.GetBuilding(id) != nullptr, id != EWorldBuildingId::None) << EnumName(id);
    EXPECT_EQ(buildings.GetBuildingByMaterial(EMaterialId::Steel)->Id, EWorldBuildingId::SteelFactory);
    EXPECT_EQ(buildings.GetBuildingByMaterial(EMaterialId::None), nullptr);
}

}  // namespace
}  // namespace ServerData
