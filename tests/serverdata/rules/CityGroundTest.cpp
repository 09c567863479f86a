/*
 * Checks which city cells can be built on and which are joined to the highway. A CCityGround is
 * made from the owned plots and the road cells; Occupy then adds building footprints, and later
 * IsFree and FindPlace calls answer from that changed state, so the order of calls matters.
 * FindPlace can ask for a road link as well as for free ground.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/rules/CCityGround.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using testing::Optional;

/// A street north from the highway, and a piece of road that leads nowhere.
const std::vector<SInt2> street{{-1, -13}, {-1, -12}, {-1, -11}, {5, -5}, {5, -4}};

TEST(CityGround, OnlyTheCityInsideItsEdgesOnOwnedLandIsOpen) {
    const CCityGround ground({}, {});
    const std::pair<SInt2, bool> cases[] = {
        {{5, -21}, false},   {{5, -20}, true},   {{20, 0}, false},    {{19, -5}, true},
        {{-50, -20}, false}, {{-10, -20}, true}, {{-11, -11}, false}, {{40, 20}, false},
        {{50, 30}, false},   {{-1, -15}, false}, {{1, -15}, true},
    };
    for (const auto& [cell, open] : cases)
        EXPECT_EQ(ground.IsOpen(cell), open) << cell.ToString();

    const ELandForSale owned[] = {CConfigStatic::LandForSale().GetLandByPos({-11, -11})};
    EXPECT_TRUE(CCityGround(owned, {}).IsOpen({-11, -11})) << "a bought plot opens";
}

TEST(CityGround, RoadsAndBuildingsTakeTheirCells) {
    CCityGround ground({}, street);
    EXPECT_FALSE(ground.IsFree({-1, -12}));
    EXPECT_FALSE(ground.IsFree({-2, -12}, {2, 2})) << "one road cell is enough";
    EXPECT_TRUE(ground.IsFree({0, -12}, {3, 2}));
    // A footprint grows from its cell towards larger x and z. This one takes x 0 to 2 and z -12 to
    // -11, so (2, -11) is its last cell and (3, -11) the first one past it.
    ground.Occupy({0, -12}, {3, 2});
    EXPECT_FALSE(ground.IsFree({2, -11}));
    EXPECT_TRUE(ground.IsFree({3, -11}));
    EXPECT_TRUE(ground.IsFree({3, -11}, {0, 5})) << "an empty footprint takes nothing";
}

TEST(CityGround, ABuildingReachesTheHighwayThroughASideNotACorner) {
    const CCityGround ground({}, street);
    EXPECT_TRUE(ground.ReachesHighway(CConfigStaticCity::HighwayPosition));
    EXPECT_TRUE(ground.ReachesHighway({-1, -11}));
    EXPECT_FALSE(ground.ReachesHighway({5, -5})) << "a road that does not join the street";

    EXPECT_TRUE(ground.IsConnectedToHighway({0, -12}, {2, 2}));
    EXPECT_FALSE(ground.IsConnectedToHighway({0, -10}, {2, 2})) << "(-1, -11) touches only its corner";
    EXPECT_TRUE(ground.IsConnectedToHighway({-2, -10}, {2, 2})) << "from above the street's end";
    EXPECT_FALSE(ground.IsConnectedToHighway({6, -5}, {2, 2})) << "beside the lone road";
    EXPECT_TRUE(ground.IsConnectedToHighway({0, -14}, {1, 1})) << "beside the highway itself";
}

TEST(CityGround, APlaceIsTheNearestFreeFootprint) {
    CCityGround ground({}, street);
    EXPECT_THAT(ground.FindPlace({2, 2}, {0, -5}, false), Optional(SInt2{0, -5}));
    EXPECT_THAT(ground.FindPlace({2, 2}, {-2, -12}, false), Optional(SInt2{-3, -12}))
        << "the nearest that misses the road";
    // The expected place fits a distance that adds both offsets: from (3, -5), (0, -11) is 3 + 6 =
    // 9 away and (-1, -10) is 4 + 5 = 9, so z decides. A straight-line distance would prefer the
    // second.
    EXPECT_THAT(ground.FindPlace({2, 2}, {3, -5}, true), Optional(SInt2{0, -11})) << "ties go to the smaller z";
    // Covers (0, -11), which leaves the other place of that tie.
    ground.Occupy({0, -13}, {1, 3});
    EXPECT_THAT(ground.FindPlace({2, 2}, {3, -5}, true), Optional(SInt2{-1, -10}));
    EXPECT_EQ(ground.FindPlace({60, 2}, {0, 0}, false), std::nullopt);
}

}  // namespace
}  // namespace ServerData
