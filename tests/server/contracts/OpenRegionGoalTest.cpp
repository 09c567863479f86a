/// The level claim that opens a region steps the story's goal of that region, which the next snapshot carries; a
/// claim that opens none steps nothing.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

/// The progress of the goal in the stored player; 0 when the goal has no record yet.
int GoalProgress(const CTransportUserInfoDto& state, EStoryProgressionTaskId id) {
    const auto& tasks = state.StoryProgression->ActiveTasks;
    const auto found = std::ranges::find(tasks, id, &CStoryProgressionTaskDto::Id);
    return found != tasks.end() ? found->Progress : 0;
}

/// A player whose XP has reached `level`, with the level before it claimed.
Testing::CStoredPlayer ReachedLevel(int level) {
    return Testing::CStoredPlayer(now, [level](CTransportUserInfoDto& state) {
        state.Progress->Level = level;
        state.Progress->LastSeenLevel = level - 1;
    });
}

TEST(OpenRegionGoal, IsSteppedByTheLevelClaimThatOpensItsRegion) {
    const int opening = CConfigStatic::Regions().GetRegion(ERegion::Region2).RequiredPlayerLevel;
    const auto* goal = CConfigStatic::StoryProgression().GetRegionTask(ERegion::Region2);
    ASSERT_NE(goal, nullptr);
    struct SCase {
        int level;
        int progress;
    };
    for (const SCase claim : {SCase{opening, 1}, SCase{opening - 1, 0}, SCase{opening + 1, 0}}) {
        SCOPED_TRACE(claim.level);
        Testing::CStoredPlayer store = ReachedLevel(claim.level);
        const CHitClaimLevelResponse response = store.Send(CHitClaimLevelRequest{});
        ASSERT_EQ(response.Error, EErrorState::Ok);
        EXPECT_EQ(GoalProgress(*store.State(), goal->TaskId), claim.progress);
        const auto& sent = response.Currencies->ModifiedModifiedTasks.ModifiedTasks;
        EXPECT_EQ(std::ranges::count(sent, goal->TaskId, &CStoryProgressionTaskDto::Id), claim.progress);
    }
}

}  // namespace
}  // namespace LocalServer
