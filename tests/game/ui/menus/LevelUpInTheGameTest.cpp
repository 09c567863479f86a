/// The level-up menus in the real game against its own server, over a player who reached levels elsewhere.
#include "game/ui/menus/CLevelUpLocker.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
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

/// A claim's coins and keys fly from the menu's reward cards to the HUD's counters, which end on the exact totals.
TEST(LevelUpInTheGame, LevelsReachedElsewhereOpenTheirMenusInTurnAndEachClaimIsKept) {
    for (const Platform::Int2 size :
         {Platform::Int2{1280, 720}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        const ::Testing::TemporaryFolder folder;
        ASSERT_TRUE(Play(folder.Path(), "start tutorial-skipped\nquit\n", size));
        Testing::ReachLevel(folder.Path(), 3);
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
see SettingsMenu/Window/Title
)",
                         size));
    }
}

/// The story contracts' camera intro and the world's new-material pop-up lock the HUD's gate from the maps' scenes, so
/// the scene that a mode loads must reach the one locker that the XP bar opens its menus through.
TEST(LevelUpInTheGame, TheModesSceneReachesTheHudsLevelUpLocker) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = {1280, 720}});
    ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\n", {1280, 720}));
    const auto& scenes = Platform::Stage::Current().Get<Platform::Scenes>();
    const std::vector<CLevelUpLocker*> lockers = scenes.FindAll<CLevelUpLocker>(Platform::Search::IncludeInactive);
    ASSERT_EQ(lockers.size(), 1u);
    EXPECT_EQ(scenes.All().back()->Services().Find<CLevelUpLocker>(), lockers.front())
        << "the scene of the mode, " << scenes.All().back()->Name();
}

}  // namespace
}  // namespace Brinmoor
