/// The placement aids' rules with no building held: the footprints' overlap test and the figures' lookups.
#include "game/city/scene/builder/ranges/CBuildingRangeManager.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using Platform::Int2;
using Platform::Int3;
using ServerData::CConfigStatic;
using ServerData::EBuildingReward;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;

TEST(BuildingRangeCollision, OverlapNeedsCommonCellsNotACommonEdge) {
    struct SCase {
        Int3 target;
        Int2 size;
        bool overlaps;
    };
    // A support building of 2 by 2 at the origin with range 3 covers x -3..4 and z -3..4.
    const Int3 area{-3, 0, -3};
    const Int2 areaSize{8, 8};
    const SCase cases[] = {
        {{4, 0, 4}, {1, 1}, true},                                     // the area's last cell
        {{5, 0, 0}, {2, 2}, false},                                    // starts right beside it: the edges touch
        {{-5, 0, 0}, {2, 2}, false},                                   // ends right beside it
        {{-4, 0, -4}, {2, 2}, true},                                   // a corner cell in common
        {{0, 0, 5}, {3, 3}, false},  {{-10, 0, -10}, {20, 20}, true},  // around the whole area
    };
    for (const SCase& each : cases)
        EXPECT_EQ(CBuildingRangeManager::IsCollision(area, areaSize, each.target, each.size), each.overlaps)
            << each.target.x << "," << each.target.z;
}

TEST(BuildingRangeRewards, AValueIsTheLevelsTotalAndZeroWhereTheLevelHasNone) {
    for (const auto* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        if (building->Type != ECityBuildingType::Support)
            continue;
        const auto* first = building->GetUpgradeConfigForLevel(1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(CBuildingRangeManager::GetRewardValue(building->Id, 1, EBuildingReward::BoostAreaRange),
                  first->GetReward(EBuildingReward::BoostAreaRange).TotalValueOnLevel);
        EXPECT_EQ(CBuildingRangeManager::GetRewardValue(building->Id, 1000, EBuildingReward::BoostAreaRange), 0);
        return;
    }
    FAIL() << "no support building in the table";
}

}  // namespace
}  // namespace Brinmoor
