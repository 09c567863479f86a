/// Revealing a new region on the continent view, played against the real local server.
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/world/model/CRegionReveal.h"
#include "tests/support/game/CLocalCore.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using enum EStoryProgressionTaskId;

TEST(RegionReveal, CreditsTheGoalThatAsksForTheRevealedRegionOnBothSides) {
    CLocalGame game{"level12"};
    ASSERT_TRUE(game.IsConnected());
    // Region 2 is open but not yet looked at, and region 1's last goal, which asks for it, is the one to work on
    // and has nothing yet: as for a player whose claim of the level counted before the goal was current.
    game.EditState([](CTransportUserInfoDto& state) {
        state.Progress->Level = 15;
        state.Progress->LastSeenLevel = 15;
        state.Progress->HighestUnlockedRegion = ERegion::Region2;
        state.Progress->LastRegionSeen = ERegion::Region1;
        state.StoryProgression->HighestCompletedStoryProgressionTaskId = Region1_10;
        std::erase_if(state.StoryProgression->ActiveTasks,
                      [](const CStoryProgressionTaskDto& task) { return task.Id == Region1_100; });
    });
    ASSERT_TRUE(game.Reconnect());

    CLocalCore core(game);
    CPlayerDataStoryProgressionManager story{core.playerData.StoryProgression()};
    core.Wire({.storyProgression = &story});
    story.Construct({.hits = core.hits, .progress = core.progress, .currencies = core.currencies});
    CRegionReveal reveal;
    reveal.Construct(core.hits, core.progress, core.modifiedData, &story);
    ASSERT_EQ(reveal.NewRegion(), ERegion::Region2);

    reveal.OpenRegion(ERegion::Region2);
    EXPECT_EQ(story.GetTask(Region1_100).Progress.LocalValue, 1) << "predicted at once";
    EXPECT_EQ(reveal.NewRegion(), ERegion::None);
    ASSERT_TRUE(game.Settle());
    EXPECT_THAT(game.Refusals(), testing::IsEmpty());
    EXPECT_TRUE(core.IsConsistent());

    const auto again = game.Reconnect();
    ASSERT_TRUE(again);
    EXPECT_EQ(StoredGoalProgress(*again, Region1_100), 1);
    EXPECT_EQ(again->Progress->LastRegionSeen, ERegion::Region2);
}

}  // namespace
}  // namespace Brinmoor::Testing
