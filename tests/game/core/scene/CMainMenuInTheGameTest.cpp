#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using MainMenuInTheGame = GameRun;

/// The HUD comes with the base scene but stays hidden until the first game mode has loaded, and a mode's menus are
/// there only once its scene has loaded.
TEST_F(MainMenuInTheGame, TheHudAndAModesMenusWaitForItsSceneToHaveLoaded) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return FindFirst<CMainMenu>() != nullptr; }));
    ASSERT_FALSE(IsGameReady()) << "the first scene is still to come";
    CMainMenu& hud = *FindFirst<CMainMenu>();
    EXPECT_EQ(hud.Owner().Require<Platform::CanvasGroup>().Alpha(), 0);
    EXPECT_EQ(hud.MenuManagerCity(), nullptr);
    EXPECT_EQ(hud.MenuManagerWorld(), nullptr);

    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_EQ(hud.Owner().Require<Platform::CanvasGroup>().Alpha(), 1);
    if (CBaseGame::Instance()->SceneManager().CurrentGameMode() == EGameMode::City)
        EXPECT_NE(hud.MenuManagerCity(), nullptr);
    else
        EXPECT_NE(hud.MenuManagerWorld(), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
