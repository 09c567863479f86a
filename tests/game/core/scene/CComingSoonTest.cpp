/*
 * Opens the coming-soon menu through the global menu manager, waits for its texts and closes it
 * with a tap.
 */
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using ComingSoon = GameRun;

TEST_F(ComingSoon, TheTraysMenuOpensWithItsTextAndClosesAgain) {
    ASSERT_TRUE(StartReadyGame());
    const std::vector<CMenuManagerGlobal*> menus =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>(
            Platform::Search::IncludeInactive);
    ASSERT_EQ(menus.size(), 1u);
    CMenuManagerGlobal& global = *menus.front();
    // The manager's queries take the menu's id as a plain number.
    const int id = int(EGlobalMenuId::ComingSoon);
    global.OpenComingSoon();
    // Without a fetched value the built-in one speaks to the player.
    ASSERT_TRUE(RunUntil(
        [] {
            return IsTextVisible("Coming soon") &&
                   IsTextVisible("New regions, vehicles and events are on their way. Follow us to hear first!");
        },
        10));
    // The first tap after the window shows closes it.
    ASSERT_TRUE(Tap("Window/Close"));
    // The menu stops counting as opened right after the tap, while it may stay active and visible
    // a little longer. So the first check is made at once and the second one waits.
    EXPECT_FALSE(global.IsOpenedMenu(id));
    EXPECT_TRUE(RunUntil([&] { return !global.IsMenuActive(id) && !IsTextVisible("Coming soon"); }, 10));
}

}  // namespace
}  // namespace Brinmoor::Testing
