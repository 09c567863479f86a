#include "game/core/scene/CSceneManager.h"

#include "game/core/model/CServerHits.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "tests/game/core/scene/GameRun.h"

#include <unistd.h>

#include <fstream>

namespace Brinmoor::Testing {
namespace {

using SoftRestart = GameRun;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST_F(SoftRestart, DuringTheLoadingScreensFadeTheNextLoadStillShowsIt) {
    StartServer();
    Launch();
    const bool ready = RunUntil(IsGameReady);
    ASSERT_TRUE(ready);
    CBaseGame& game = *CBaseGame::Instance();
    bool shown = false;
    game.LoadingScreen().ShowLoadingScreen(Platform::Unowned([&shown] { shown = true; }));
    RunSeconds(0.05);
    ASSERT_TRUE(game.LoadingScreen().IsActive());
    game.SceneManager().LoadConnectionScreen();
    EXPECT_FALSE(game.LoadingScreen().IsActive());
    // The start-up's load shows the loading screen again, and so comes to its end.
    EXPECT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(shown);
}

TEST_F(SoftRestart, TwentyInARowAreCleanAndMemoryDoesNotGrow) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    double settled = 0;
    for (int restart = 1; restart <= 20; ++restart) {
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady)) << "restart " << restart;
        if (restart == 5)
            settled = ResidentMegabytes();
    }
    // After the caches have filled, fifteen more runs may not take memory of their own.
    EXPECT_LT(ResidentMegabytes() - settled, 24.0);
    EXPECT_NE(CBaseGame::Instance()->GetPlayerDataInternal(), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
