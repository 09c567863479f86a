#include "game/core/camera/CCameraController.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using CameraViewInTheGame = GameRun;

/// Each mode's scene brings its own fog, and the camera sees as far as that fog reaches: the map's far beyond the
/// city's, again after a visit to the city.
TEST_F(CameraViewInTheGame, TheCameraSeesAsFarAsTheShownModesFog) {
    ASSERT_TRUE(StartReadyGame());
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    CCameraController* const camera = FindFirst<CCameraController>();
    ASSERT_TRUE(modes && camera && camera->ActiveCamera());
    const auto far = [&] { return camera->ActiveCamera()->farClip; };
    ASSERT_EQ(modes->ActiveGameMode(), EGameMode::World);
    const float world = far();
    EXPECT_EQ(world, Platform::Rendering::Current().fog.end);

    modes->LoadGameMode(EGameMode::City, nullptr);
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }));
    EXPECT_EQ(far(), Platform::Rendering::Current().fog.end);
    EXPECT_LT(far(), world);

    modes->LoadGameMode(EGameMode::World, std::make_shared<CGameModeDataWorld>());
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::World && IsGameReady(); }));
    EXPECT_EQ(far(), world);
}

}  // namespace
}  // namespace Brinmoor::Testing
