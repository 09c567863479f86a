#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using WorldNameTagsInTheGame = GameRun;

/// The map's tags hang on its manager's pools, and the base scene's registry hides them with the city's: both need the
/// manager started when the world scene comes in, as the city's is.
TEST_F(WorldNameTagsInTheGame, TheMapsTagManagerStartsWithItsSceneAndJoinsTheRegistry) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    CUiNameTagManagerGlobal* const registry = FindFirst<CUiNameTagManagerGlobal>();
    ASSERT_TRUE(modes && registry);
    // The build starts on the map; the city's manager joins once the city has come in.
    modes->LoadGameMode(EGameMode::City, nullptr);
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }));
    EXPECT_NE(registry->Manager(EGameMode::City), nullptr);

    modes->LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }));
    ASSERT_NE(FindFirst<CUiNameTagManagerWorld>(), nullptr);
    EXPECT_EQ(registry->Manager(EGameMode::World), FindFirst<CUiNameTagManagerWorld>());
}

}  // namespace
}  // namespace Brinmoor::Testing
