/*
 * Pins the static data of the city grid and of the plots for sale to known answers. The tables are
 * reached through CConfigStatic and are only read, so the tests can run in any order. Plots are
 * looked up by id or position, prices by the number of plots already owned.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

namespace ServerData {
namespace {

using enum ELandForSale;

// A flood fill from the highway, through side neighbours only. The list and the set must both hold
// 53 cells, which rules out duplicates.
TEST(City, EveryFirstRoadLeadsToTheHighway) {
    const std::vector<SInt2>& roads = CConfigStatic::City().GetRoads();
    std::unordered_set<SInt2> unreached(roads.begin(), roads.end());
    EXPECT_EQ(roads.size(), 53u);
    EXPECT_EQ(unreached.size(), 53u);

    for (std::vector open{CConfigStaticCity::HighwayPosition}; !open.empty();) {
        const SInt2 cell = open.back();
        open.pop_back();
        for (const SInt2 step : {SInt2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            // Erasing marks a cell as visited and tells whether it was still open, so no road is
            // pushed twice and the loop ends even on a ring of roads.
            if (unreached.erase(cell + step) > 0)
                open.push_back(cell + step);
        }
    }
    EXPECT_THAT(unreached, testing::IsEmpty());
}

TEST(City, MaskedCellsCannotBeBuiltOn) {
    const CConfigStaticCity& city = CConfigStatic::City();
    EXPECT_FALSE(city.IsPossibleToBuildOnPosition(-14, 0));
    EXPECT_FALSE(city.IsPossibleToBuildOnPosition(-20, -2));
    EXPECT_TRUE(city.IsPossibleToBuildOnPosition(-13, 0));
    EXPECT_TRUE(city.IsPossibleToBuildOnPosition(-14, 1));
}

TEST(LandForSale, PlotsAreFoundByIdAndByPosition) {
    const CConfigStaticLandForSale& land = CConfigStatic::LandForSale();
    ASSERT_EQ(land.GetAll().size(), 52u);
    EXPECT_EQ(land.GetAll()[41]->Id, LandForSale50);
    EXPECT_EQ(land.GetLand(LandForSale50)->position, Vec2(-10, 0));
    EXPECT_EQ(land.GetLand(None), nullptr);

    // The last position is far beyond the range of an int and must still find nothing.
    const std::pair<Vec2, ELandForSale> cases[] = {
        {{-45.5f, 45}, LandForSale1}, {{-50, 40}, LandForSale1}, {{-40.5f, 40}, LandForSale2},
        {{-11, -11}, LandForSale49},  {{25, 5}, None},           {{1e30f, -1e30f}, None},
    };
    for (const auto& [position, id] : cases)
        EXPECT_EQ(land.GetLandByPos(position), id) << position.x << " " << position.y;
}

TEST(LandForSale, ThePriceDependsOnThePlotsOwned) {
    const CConfigStaticLandForSale& land = CConfigStatic::LandForSale();
    // The price need not grow with each plot: the 46th costs 15000000, the 47th 2000000.
    for (const auto& [owned, price] : {std::pair{0, 200}, {45, 15000000}, {46, 2000000}, {51, 5000000}})
        EXPECT_EQ(land.GetPrice(owned)->SoftCurrency, price) << owned;
    EXPECT_THAT(land.GetPrice(2)->Materials,
                testing::ElementsAre(SMaterial{EMaterialId::BuildingPlans, 6}, SMaterial{EMaterialId::TotalStation, 2},
                                     SMaterial{EMaterialId::RoadBarricade, 4}));

    // Opened after the valid lookups, so just the error for 52 is captured. The last priced count
    // is 51.
    const Testing::LogCapture log;
    EXPECT_EQ(land.GetPrice(52), nullptr);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Neni urcena cena pro pozemek c.52")));
}

}  // namespace
}  // namespace ServerData
