#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/ui/ports/CProgressScreens.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/hud/CStatusBar.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/core/scene/GameRun.h"
#include "tools/drive/Sight.h"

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

/// The player's progress reaches the HUD: the main menu attaches itself to the progress's port as it starts, so that
/// a gain animates the experience bar and a new region's load waits for the HUD's frame.
TEST_F(MainMenuInTheGame, TheProgressReachesTheHudOnceItHasStarted) {
    ASSERT_TRUE(StartReadyGame());
    Platform::Scene* const base = stage->Get<Platform::Scenes>().Find("base");
    ASSERT_NE(base, nullptr);
    const CProgressScreens& progress = base->Services().Resolve<CProgressScreens>();
    CMainMenu* const hud = FindFirst<CMainMenu>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(progress.Attached(), static_cast<IProgressHud*>(hud));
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

/// A tap on the experience bar shows its experience in the hint bubble, which hangs below the bar with its pin pointing
/// up at the bar's middle, leaving the level's number in sight.
TEST_F(MainMenuInTheGame, TheExperienceBubbleHangsBelowTheBarWithItsPinOverIt) {
    ASSERT_TRUE(StartReadyGame("level30"));
    RunSeconds(1);  // the HUD's groups slide in
    ASSERT_TRUE(Tap("Top/StatusBar/XPBar"));
    const auto seen = [](const std::string& path) {
        return Tools::Sight::Now().Find(Tools::Target::Parse(path, false));
    };
    ASSERT_TRUE(RunUntil([&] { return seen("HintBubble/Body/Text").has_value(); }, 2));
    RunSeconds(0.3);  // the fade in
    const Platform::Rect bar = seen("Top/StatusBar/XPBar")->area, level = seen("XPBar/Level")->area;
    const Platform::Rect body = seen("HintBubble/Body")->area, pin = seen("HintBubble/Pin")->area;
    // From the bottom left: the body's top lies under the bar's bottom, the pin between them.
    EXPECT_LE(body.Max().y, bar.Min().y);
    EXPECT_GE(pin.Max().y, body.Max().y);
    EXPECT_NEAR(pin.Center().x, bar.Center().x, pin.size.x);
    EXPECT_TRUE(body.Intersection(level).IsEmpty());
}

}  // namespace
}  // namespace Brinmoor::Testing
