#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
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

/// What the tutorials and rewards aim at on the top bar: the keys' counter, the shop's button and the warehouse.
TEST_F(MainMenuInTheGame, TheTopBarNamesItsKeysShopAndWarehouseAsTargets) {
    ASSERT_TRUE(StartReadyGame());
    const CStatusBar* const bar = FindFirst<CStatusBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->SilverKeysButtonTransform().Owner().Path(), bar->Owner().Path() + "/Currencies/SoftKey");
    ASSERT_NE(bar->ShopButtonTransform(), nullptr);
    EXPECT_EQ(bar->ShopButtonTransform()->Owner().Path(), bar->Owner().Path() + "/Currencies/Shop");
    EXPECT_EQ(bar->WarehouseButton().Owner().Path(), bar->Owner().Path() + "/Warehouse");
}

}  // namespace
}  // namespace Brinmoor::Testing
