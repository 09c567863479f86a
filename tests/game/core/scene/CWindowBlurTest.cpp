/*
 * Opens and closes the settings in the running game and checks that the world's picture is frozen
 * while they are open and released afterwards.
 */
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CPostProcessControllerQuenta.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

using WindowBlur = GameRun;

// Inactive cameras count too, and one without a post-process controller is passed over; with no
// camera at all the answer is false.
bool IsWorldFrozen() {
    for (const CCameraController* camera :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCameraController>(
             Platform::Search::IncludeInactive))
        if (const CPostProcessControllerQuenta* post = camera->PostProcessController();
            post && post->FreezedRenderer().IsRendererFreezed())
            return true;
    return false;
}

TEST_F(WindowBlur, TheSettingsBlurTheWorldWhileTheyAreOpen) {
    ASSERT_TRUE(StartReadyGame());
    RunSeconds(1);  // the HUD slides in before it takes taps
    ASSERT_FALSE(IsWorldFrozen());
    ASSERT_TRUE(Tap("Bottom/Settings"));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Battery saver"); }, 10));
    // Polled, since the freeze need not coincide with the window's text appearing.
    EXPECT_TRUE(RunUntil(IsWorldFrozen, 2));
    ASSERT_TRUE(Tap("Window/Close"));
    EXPECT_TRUE(RunUntil([] { return !IsWorldFrozen(); }, 2));
}

}  // namespace
}  // namespace Brinmoor::Testing
