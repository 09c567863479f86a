/// The city grid's rules on a grid with nothing entered but what the tests put there: coordinates, the closed area,
/// footprints, roads, plots and the search for a free place.
#include "game/city/scene/grid/CCityGrid.h"

#include "engine/base/CRandom.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::Int2;
using Platform::Int3;

class CityGrid : public Testing::StageTest {
protected:
    void SetUp() override { grid.InitGrid(); }

    CCityGrid& grid = Make<CCityGrid>();
};

TEST(CityGridCoordinates, WorldXAndZAreExchangedInTheGrid) {
    const std::pair<Int3, SGridCoordinate> cases[] = {
        {{0, 0, 0}, {50, 50}}, {{-50, 0, -50}, {0, 0}}, {{49, 0, 49}, {99, 99}}, {{10, 0, -3}, {47, 60}}};
    for (const auto& [world, grid] : cases) {
        EXPECT_EQ(CCityGrid::GetGridSpaceCoordinates(world), grid);
        EXPECT_EQ(CCityGrid::GetWorldSpaceCoordinates(grid.x, grid.y), world);
    }
}

TEST_F(CityGrid, ClosesTheSouthAndTheEastOfTheOldTownAndTheHighwayStrip) {
    // The closed area: occupied and masked.
    for (const Int3 cell : {Int3{5, 0, -21}, Int3{20, 0, 0}}) {
        EXPECT_FALSE(grid.IsPositionValid(cell));
        EXPECT_TRUE(grid.IsPositionMasked(cell));
    }
    for (const Int3 cell : {Int3{5, 0, -20}, Int3{19, 0, 0}, Int3{40, 0, 20}}) {
        EXPECT_TRUE(grid.IsPositionValid(cell));
        EXPECT_FALSE(grid.IsPositionMasked(cell));
    }
    // The city's building mask closes the highway's strip, x -2..0 by z -20..-14, without occupying it.
    EXPECT_TRUE(grid.IsPositionMasked({-1, 0, -16}));
    EXPECT_TRUE(grid.IsPositionValid({-1, 0, -16}));
    EXPECT_FALSE(grid.IsBuildingPositionValid({-1, 0, -16}, {1, 1}));
    EXPECT_FALSE(grid.IsPositionMasked({-3, 0, -16}));
}

TEST_F(CityGrid, FootprintsSpanXByZAndStayInsideTheGrid) {
    EXPECT_FALSE(grid.IsBuildingPositionValid({48, 0, 30}, {3, 1}));
    EXPECT_TRUE(grid.IsBuildingPositionValid({47, 0, 30}, {3, 1}));
    EXPECT_TRUE(grid.IsBuildingPositionValid({0, 0, 0}, {0, 5}));

    auto& building = Make<CCityBuildingBase>();
    grid.SetOccupiedFields({0, 0, 0}, {3, 2}, &building);
    for (int x = 0; x <= 2; ++x)
        for (int z = 0; z <= 1; ++z)
            EXPECT_EQ(grid.GetCityBuilding({x, 0, z}), &building) << x << "," << z;
    EXPECT_EQ(grid.GetCityBuilding({3, 0, 0}), nullptr);
    EXPECT_EQ(grid.GetCityBuilding({0, 0, 2}), nullptr);
    CCityBuildingBase* found = nullptr;
    EXPECT_TRUE(grid.IsBuildingOnGridPosition(51, 52, found));
    EXPECT_EQ(found, &building);

    // Over a building a held one may hover, but not stand.
    EXPECT_TRUE(grid.IsBuildingMovementValid({1, 0, 0}, {2, 2}));
    EXPECT_FALSE(grid.IsBuildingPositionValid({1, 0, 0}, {2, 2}));
    EXPECT_TRUE(grid.IsRoadBlocked({1, 0, 1}));

    grid.SetOccupiedFields({0, 0, 0}, {3, 2}, nullptr);
    EXPECT_TRUE(grid.IsBuildingPositionValid({0, 0, 0}, {3, 2}));
    EXPECT_FALSE(grid.IsBuildingOnGridPosition(51, 52, found));
}

TEST_F(CityGrid, AServersFootprintOutsideTheGridOrOverAnotherIsLeftOut) {
    auto& standing = Make<CCityBuildingBase>();
    auto& other = Make<CCityBuildingBase>();
    ASSERT_TRUE(grid.TrySetOccupiedFields({0, 0, 0}, {3, 2}, standing));
    ASSERT_TRUE(grid.TryBuildAndSet({10, 0, 10}));
    Testing::LogCapture log;
    const std::pair<Int3, Int2> refused[] = {{{2, 0, 1}, {2, 2}},    // over the standing building's corner
                                             {{9, 0, 9}, {2, 2}},    // over a road
                                             {{48, 0, 30}, {3, 1}},  // past the east edge
                                             {{-51, 0, 0}, {1, 1}},  // past the west edge
                                             {{0, 0, 48}, {1, 3}}};  // past the north edge
    for (const auto& [corner, size] : refused) {
        EXPECT_FALSE(grid.TrySetOccupiedFields(corner, size, other)) << corner.x << "," << corner.z;
        EXPECT_EQ(grid.GetCityBuilding(corner + Int3{size.x - 1, 0, 0}) == &other, false);
    }
    EXPECT_EQ(log.Errors().size(), std::size(refused));
    // Nothing of a refused footprint was written: the cells beside the standing building are still free.
    EXPECT_EQ(grid.GetCityBuilding({2, 0, 1}), &standing);
    EXPECT_TRUE(grid.IsBuildingPositionValid({3, 0, 1}, {1, 2}));
    EXPECT_TRUE(grid.TrySetOccupiedFields({3, 0, 0}, {2, 2}, other));
    EXPECT_EQ(grid.GetCityBuilding({4, 0, 1}), &other);
}

TEST_F(CityGrid, RoadCellsKeepOccupancyAndTheRoadSetInStep) {
    EXPECT_TRUE(grid.TryBuildAndSet({4, 0, 4}));
    EXPECT_FALSE(grid.TryBuildAndSet({4, 0, 4}));
    EXPECT_TRUE(grid.IsRoadOnPosition({4, 0, 4}));
    EXPECT_FALSE(grid.IsRoadBlocked({4, 0, 4}));
    EXPECT_FALSE(grid.IsPositionValid({4, 0, 4}));
    EXPECT_FALSE(grid.TryBuildAndSet({5, 0, -21}));
    EXPECT_FALSE(grid.TryRemoveAndSet({5, 0, -21}));  // the closed area stays closed
    EXPECT_TRUE(grid.TryRemoveAndSet({4, 0, 4}));
    EXPECT_FALSE(grid.IsRoadOnPosition({4, 0, 4}));
    EXPECT_TRUE(grid.IsPositionValid({4, 0, 4}));
    EXPECT_TRUE(grid.IsRoadBlocked({60, 0, 0}));
}

TEST_F(CityGrid, APlotIsMaskedWhileForSaleAndTwiceIsOnce) {
    const auto lands = ServerData::CConfigStatic::LandForSale().GetAll();
    ASSERT_FALSE(lands.empty());
    const auto* land = lands.front();
    const Int3 corner{static_cast<int>(std::lround(land->position.x)), 0,
                      static_cast<int>(std::lround(land->position.y))};
    for (const bool owned : {false, false, true, true}) {
        grid.SetLandForSaleMask(land->Id, owned);
        EXPECT_EQ(grid.IsPositionMasked(corner), !owned);
        EXPECT_EQ(grid.IsPositionMasked(corner + Int3{9, 0, 9}), !owned);
    }
}

TEST_F(CityGrid, TheSearchTakesTheNearestFreeFootprintByItsLargestCorner) {
    bool valid = false;
    // An open grid: the footprint's largest corner on the target itself.
    Int3 found = grid.FindBuildingPosition({0, 0, 0}, {2, 3}, grid.ComputeCumulativeGrid(), valid, false);
    EXPECT_TRUE(valid);
    EXPECT_EQ(found, (Int3{-1, 0, -2}));

    // With a road asked for, only a footprint beside the road counts, never one at its corner.
    ASSERT_TRUE(grid.TryBuildAndSet({10, 0, 10}));
    found = grid.FindBuildingPosition({0, 0, 0}, {1, 1}, grid.ComputeCumulativeGrid(), valid, true);
    EXPECT_TRUE(valid);
    // Of the four cells beside the road, (10, 0, 9) and (9, 0, 10) are nearest; the smaller row (z) wins.
    EXPECT_EQ(found, (Int3{10, 0, 9}));
}

TEST_F(CityGrid, AFullGridFallsBackOnTheOriginCorner) {
    CCityGrid::CumulativeGrid full{};
    bool valid = true;
    EXPECT_EQ(grid.FindBuildingPosition({5, 0, 5}, {3, 2}, full, valid, false), (Int3{-2, 0, -1}));
    EXPECT_FALSE(valid);
}

TEST_F(CityGrid, RandomValuesAreTheSeededDrawsRowsOutermost) {
    OrvelEngine::CRandom random(0);
    const float first = static_cast<float>(random.Next(0, 100)) / 100.0f;
    const float second = static_cast<float>(random.Next(0, 100)) / 100.0f;
    EXPECT_EQ(grid.GetCityRandom({-50, 0, -50}), first);
    EXPECT_EQ(grid.GetCityRandom({-49, 0, -50}), second);
    EXPECT_EQ(grid.GetCityRandom({50, 0, 0}), 0.0f);
}

}  // namespace
}  // namespace Brinmoor
