/// A finished story goal claimed in the real game against its own server: the card shrinks away, the list moves on
/// and the next goal comes first, open; the claim is kept for the next start.
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryProgression.h"
#include "serverdata/config/contracts/CStoryProgressionRequirement.h"
#include "serverdata/rules/CStoryProgressionRules.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

// The driver lives for this one call, so a second call on the same folder is a fresh start of the
// game that knows only what was stored there.
bool Play(const std::filesystem::path& folder, std::string text, Platform::Int2 size) {
    Tools::Driver driver({.dataFolder = folder, .size = size});
    return Testing::PlayIn(driver, std::move(text), size);
}

/// Meets the stored player's current goal, as the city or the fleet would have; returns it and the one after it.
std::pair<EStoryProgressionTaskId, EStoryProgressionTaskId> FinishCurrentGoal(const std::filesystem::path& folder) {
    // Opens the game server's own database file, so it belongs between two runs: a run must
    // already have stored a player, and the next one reads the change.
    LocalServer::CDatabase database(folder / LocalServer::CServer::databaseName);
    // The first row is taken as the player, which fits a folder in which a single new game was
    // started.
    LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
    EXPECT_TRUE(select.Step());
    const int64_t player = select.Int(0);
    LocalServer::CPlayerStates states(database);
    const auto state = states.Find(player);
    const EStoryProgressionTaskId current =
        CStoryProgressionRules::CurrentGoal(state->StoryProgression->HighestCompletedStoryProgressionTaskId);
    const auto* row = CConfigStatic::StoryProgression().GetTask(current);
    std::vector<CStoryProgressionTaskDto>& active = state->StoryProgression->ActiveTasks;
    // An entry already under way for this goal goes first, so that the list holds the goal once,
    // with its progress at the target.
    std::erase_if(active, [current](const CStoryProgressionTaskDto& task) { return task.Id == current; });
    active.push_back({.Id = current, .Progress = CStoryProgressionRules::Target(*row)});
    // The edit is made on the state in memory; saving it under the same player is what lets the
    // next start find the goal finished.
    states.Save(player, *state);
    const auto* next = CConfigStatic::StoryProgression().GetNextTask(current);
    // None stands for a current goal that is the last one; the caller checks for it, as its script
    // needs a goal to follow.
    return {current, next ? next->TaskId : EStoryProgressionTaskId::None};
}

TEST(StoryClaimInTheGame, AClaimedGoalMakesWayForTheNextWhichTheServerKeeps) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        const ::Testing::TemporaryFolder folder;
        // This first run only creates the stored player that the edit below needs.
        ASSERT_TRUE(Play(folder.Path(), "start level12\nquit\n", size));
        const auto [claimed, next] = FinishCurrentGoal(folder.Path());
        ASSERT_NE(next, EStoryProgressionTaskId::None);
        const std::string nextTitle = fmt::format("StoryProgressionMenu.Task.{}.Title", int(next));
        // The short waits after the claim catch the card while it shrinks and the list while it
        // slides; the two seconds after them let both end before "Claim" must be gone. The claimed
        // goal's number fills both placeholders: it is expected once in the running game and again
        // after quit and start, when it can only come from storage.
        ASSERT_TRUE(Play(folder.Path(),
                         fmt::format(R"(start
wait 3
tap Bottom/Story
see "Story progression"
see "Claim"
wait 1
shot story-claim-ready
tap "Claim"
wait 0.15
shot story-claim-shrinking
wait 0.25
shot story-claim-sliding
wait 2
shot story-claim-next
gone "Claim"
expect /StoryProgression/HighestCompletedStoryProgressionTaskId {}
tap StoryProgressionMenu/Window/Close
quit
start
expect /StoryProgression/HighestCompletedStoryProgressionTaskId {}
)",
                                     int(claimed), int(claimed)),
                         size))
            << size.x << " " << nextTitle;
    }
}

}  // namespace
}  // namespace Brinmoor
