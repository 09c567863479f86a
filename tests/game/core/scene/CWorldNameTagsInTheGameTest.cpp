#include "game/core/camera/CCameraController.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"
#include "tools/drive/Sight.h"

#include <glm/geometric.hpp>

namespace Brinmoor::Testing {
namespace {

using WorldNameTagsInTheGame = GameRun;

/// The map's tags hang on its manager's pools, and the base scene's registry hides them with the city's: both need the
/// manager started when the world scene comes in, as the city's is.
TEST_F(WorldNameTagsInTheGame, TheMapsTagManagerStartsWithItsSceneAndJoinsTheRegistry) {
    ASSERT_TRUE(StartReadyGame());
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

/// A tag is UI that the map's drag passes through: the camera sees a tag under the pointer, not the rest of the UI,
/// so a drag that starts on one moves the map as one that starts on the ground.
TEST_F(WorldNameTagsInTheGame, APointerOnATagIsOverATagAndADragFromItMovesTheMap) {
    ASSERT_TRUE(StartReadyGame());
    std::optional<Tools::Sighting> tag;
    // Until a tag has faded in whole it takes no taps, and one that the map's opening move takes under the HUD and
    // out again fades in once more.
    ASSERT_TRUE(RunUntil(
        [&] {
            tag = Tools::Sight::Now().Find(Tools::Target::Parse("StoryContract/Content/Touch", false));
            return tag && tag->takesTaps;
        },
        30));
    CCameraController* const camera = FindFirst<CCameraController>();
    ASSERT_NE(camera, nullptr);
    const Platform::Vec2 from = tag->Middle();
    Platform::Input::Current().FeedPointer(from);
    RunSeconds(0.1);
    EXPECT_TRUE(camera->IsPointerOverNameTag());
    EXPECT_FALSE(camera->IsPointerOverUi());

    const Platform::Vec3 before = camera->RootTransform().Position();
    Platform::Input::Current().FeedKey(Platform::Key::LeftMouse, true);
    RunSeconds(0.1);
    for (int frame = 1; frame <= 20; ++frame) {
        Platform::Input::Current().FeedPointer(from + Platform::Vec2(frame * 12, frame * 6));
        RunSeconds(1.0 / 60);
    }
    Platform::Input::Current().FeedKey(Platform::Key::LeftMouse, false);
    RunSeconds(0.5);
    EXPECT_GT(glm::distance(before, camera->RootTransform().Position()), 1.f);
}

}  // namespace
}  // namespace Brinmoor::Testing
