/// The story progression's counting and claims on a fixture server.
#include "game/contracts/model/CPlayerDataStoryProgression.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using enum EStoryProgressionTaskId;

/// The city's side: its population and how many vehicle buildings stand at a level.
struct CFakeCity final : IStoryCity, IWorldBuildingUnlocks {
    OrvelEngine::CEvent<int>& OnPopulationChange() override { return population; }
    int GetUpgradedBuildingsCount(ECityBuildingType, int) const override { return upgraded; }
    void UnlockWorldBuilding(EWorldBuildingId) override {}
    int WarehouseMaxCapacity() const override { return capacity; }
    OrvelEngine::CEvent<int> population;
    int upgraded = 0;
    int capacity = 0;
};

class StoryProgression : public Testing::PlayerDataTest {
protected:
    StoryProgression() {
        manager.Construct(
            {.hits = hits, .progress = progress, .currencies = currencies, .city = &city, .warehouse = &city});
        manager.Initialize();
    }

    int Progress(EStoryProgressionTaskId id) { return manager.GetTask(id).Progress.LocalValue; }

    CFakeCity city;
    CStoryProgressionDto dto;
    CPlayerDataStoryProgression part{dto};
    CPlayerDataStoryProgressionManager manager{part};
};

TEST_F(StoryProgression, WithNothingClaimedTheFirstGoalAndTheEarlyOnesOfTheKindCount) {
    EXPECT_EQ(manager.GetCurrentActiveTask(), Region1_3);
    EXPECT_FALSE(manager.HasTaskToClaim());
    // Region1_1 asks for five dumps and counts early; a gain may pass the target once, and then it stops.
    manager.IncreaseProgress(EStoryProgressionRequirement::ClearWasteDumps, 4);
    manager.IncreaseProgress(EStoryProgressionRequirement::ClearWasteDumps, 5);
    EXPECT_EQ(Progress(Region1_1), 9);
    manager.IncreaseProgress(EStoryProgressionRequirement::ClearWasteDumps, 5);
    EXPECT_EQ(Progress(Region1_1), 9);
    // A single step never passes the target.
    const auto* hire = CConfigStatic::StoryProgression().GetTask(Region1_3);
    manager.IncreaseProgress(hire);
    manager.IncreaseProgress(hire);
    EXPECT_EQ(Progress(Region1_3), 1);
}

TEST_F(StoryProgression, TheCurrentGoalIsClaimedOnceAndTheChainMovesOnAtOnce) {
    manager.IncreaseProgress(CConfigStatic::StoryProgression().GetTask(Region1_3));
    ASSERT_TRUE(manager.HasTaskToClaim());
    const int coins = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    answer = [](const CAnyHit&) {
        CHitClaimStoryProgressionTaskResponse response;
        response.HighestCompletedStoryProgressionTaskId = Region1_3;
        response.ModifiedData = Testing::EmptyDelta();
        return MakeHit(response);
    };
    ASSERT_TRUE(manager.ClaimTask(Region1_3));
    const int paid = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    EXPECT_GT(paid, coins);
    EXPECT_EQ(manager.GetCurrentActiveTask(), Region1_1);

    ::Testing::LogCapture log;
    EXPECT_FALSE(manager.ClaimTask(Region1_3));
    EXPECT_FALSE(manager.ClaimTask(Region1_1));
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), paid);
    Settle();
    EXPECT_EQ(part.HighestCompletedStoryProgressionTaskId.ServerValue, Region1_3);
}

TEST_F(StoryProgression, OpeningARegionCreditsOnlyTheGoalThatEndsTheRegionSeenBefore) {
    // Revealing region 2 while region 1 is the one seen last: region 1's last goal asks for it.
    playerData.Progress().LastRegionSeen.UpdateValue(ERegion::Region1, EPlayerDataType::All);
    manager.IncreaseProgressRegionOpen();
    EXPECT_EQ(Progress(Region1_100), 1);
    // The regions under cloud have no goal at all, nor has the last region a region after it.
    for (const ERegion seen : {ERegion::Region7, ERegion::Region8, ERegion::Region9}) {
        SCOPED_TRACE(fmt::format("{}", seen));
        ::Testing::LogCapture log;
        playerData.Progress().LastRegionSeen.UpdateValue(seen, EPlayerDataType::All);
        manager.IncreaseProgressRegionOpen();
        EXPECT_EQ(Progress(Region1_100), 1);
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

TEST_F(StoryProgression, WhatThePlayerHasCountsFromTheClaimedGoalOnwards) {
    part.HighestCompletedStoryProgressionTaskId.UpdateValue(Region2_2, EPlayerDataType::All);
    city.population.Invoke(2999);
    EXPECT_EQ(Progress(Region2_9), 0);
    city.population.Invoke(3000);
    EXPECT_EQ(Progress(Region2_9), 1);
    // Four vehicle buildings at level 2 are asked for; three stand, and a second look adds nothing more.
    city.upgraded = 3;
    manager.UpdateSpecialTasks();
    manager.UpdateSpecialTasks();
    EXPECT_EQ(Progress(Region2_3), 3);
    city.capacity = 1500;
    manager.UpdateSpecialTasks();
    EXPECT_EQ(Progress(Region2_11), 1);
}

TEST_F(StoryProgression, TheServersFiguresBecomeTheServerCopies) {
    manager.IncreaseProgress(EStoryProgressionRequirement::UpgradeAnyVehicle, 2);
    const std::vector<CStoryProgressionTaskDto> modified{{Region1_7, 2}, {Region1_9, 1}};
    manager.SyncData(modified);
    EXPECT_TRUE(manager.GetTask(Region1_7).Progress.IsConsistent());
    EXPECT_EQ(manager.GetTask(Region1_9).Progress.ServerValue, 1);
    EXPECT_EQ(manager.GetTask(Region1_9).Progress.LocalValue, 0);
}

}  // namespace
}  // namespace Brinmoor
