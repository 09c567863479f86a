/// The level-up menus in the real game against its own server, over a player who reached levels elsewhere.
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

/// Plays `text` in a game on `folder`; with BRINMOOR_SHOTS set, its `shot` steps save there, else they are left out.
bool Play(const std::filesystem::path& folder, std::string text, Platform::Int2 size = {1280, 720}) {
    Tools::Driver driver({.dataFolder = folder, .size = size});
    return Testing::PlayIn(driver, std::move(text), size);
}

/// Sets the stored player's level; the levels between the last seen one and it are reached but not seen.
void ReachLevel(const std::filesystem::path& folder, int level) {
    LocalServer::CDatabase database(folder / LocalServer::CServer::databaseName);
    LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
    ASSERT_TRUE(select.Step());
    const int64_t player = select.Int(0);
    LocalServer::CPlayerStates states(database);
    const auto state = states.Find(player);
    state->Progress->Level = level;
    states.Save(player, *state);
}

/// A claim's coins and keys fly from the menu's reward cards to the HUD's counters, which end on the exact totals.
TEST(LevelUpInTheGame, LevelsReachedElsewhereOpenTheirMenusInTurnAndEachClaimIsKept) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        const ::Testing::TemporaryFolder folder;
        ASSERT_TRUE(Play(folder.Path(), "start\nquit\n", size));
        ReachLevel(folder.Path(), 3);
        ASSERT_TRUE(Play(folder.Path(), R"(start
see "Level up!"
wait 1
shot levelup-2
tap "Claim"
wait 1
see "Level up!"
wait 1
shot levelup-3
tap "Claim"
wait 0.5
shot levelup-claim-flight
gone "Level up!"
wait 3
see "150"
see "100"
expect /Progress/LastSeenLevel 3
shot hud-after-level-ups
tap Bottom/Settings
see "Battery saver"
)",
                         size));
    }
}

}  // namespace
}  // namespace Brinmoor
