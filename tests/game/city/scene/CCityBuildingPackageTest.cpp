/// The postal packages' area claim as a rule with no window: the square that it searches and the spiral's path.
#include "game/city/scene/packages/CCityBuildingPackageManager.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using Platform::Int3;

TEST(PackageSpiral, StartsAtTheCellThenWindsRightForwardLeftBackWithLongerLegs) {
    std::vector<Int3> path;
    CCityBuildingPackageManager::WalkSpiral({5, 0, -5}, 3, [&path](Int3 cell) {
        path.push_back(cell);
        return true;
    });
    // One right, one forward, two left, two back, then right again: nine cells of a three by three square.
    const std::vector<Int3> expected{{5, 0, -5}, {6, 0, -5}, {6, 0, -4}, {5, 0, -4}, {4, 0, -4},
                                     {4, 0, -5}, {4, 0, -6}, {5, 0, -6}, {6, 0, -6}};
    EXPECT_EQ(path, expected);
}

TEST(PackageSpiral, CoversTheWholeSquareOnceAndStopsWhenAsked) {
    std::set<std::pair<int, int>> seen;
    int visits = 0;
    CCityBuildingPackageManager::WalkSpiral({0, 0, 0}, 10, [&](Int3 cell) {
        ++visits;
        seen.insert({cell.x, cell.z});
        return true;
    });
    EXPECT_EQ(visits, 100);
    EXPECT_EQ(seen.size(), 100u);
    for (const auto& [x, z] : seen) {
        EXPECT_GE(x, -4);
        EXPECT_LE(x, 5);
        EXPECT_GE(z, -4);
        EXPECT_LE(z, 5);
    }
    visits = 0;
    CCityBuildingPackageManager::WalkSpiral({0, 0, 0}, 10, [&](Int3) { return ++visits < 7; });
    EXPECT_EQ(visits, 7);
}

TEST(PackageSpiral, TheSquareGrowsWithEveryTwentyFiveEconomyBuildings) {
    const std::pair<int, int> cases[] = {{10, 10}, {24, 10}, {25, 12}, {49, 12}, {50, 14}, {74, 14}, {75, 16}};
    for (const auto& [economy, side] : cases)
        EXPECT_EQ(CCityBuildingPackageManager::AreaSide(economy), side) << economy;
}

}  // namespace
}  // namespace Brinmoor
