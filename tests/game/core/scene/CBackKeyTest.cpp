/*
 * Presses the back key in the running game and judges the outcome by the texts on the screen. Each
 * test begins with the game ready and the exit dialog closed. One lets an error dialog take the
 * exit dialog's place and restarts from it, the other holds the key back with an input lock.
 */
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

class BackKey : public GameRun {
protected:
    void SetUp() override { ASSERT_TRUE(StartReadyGame()); }

    // The key stays down for a moment so that running frames can see it before it is let go. The
    // longer wait after it gives a dialog time to come or go before the caller looks.
    void PressBack() {
        Platform::Input::Current().FeedKey(Platform::Key::Back, true);
        RunSeconds(0.05);
        Platform::Input::Current().FeedKey(Platform::Key::Back, false);
        RunSeconds(0.5);
    }
};

constexpr std::string_view exitHeader = "Leave the game?";
constexpr std::string_view loadError = "The game could not be loaded.";

TEST_F(BackKey, AnErrorDialogThatTookTheExitDialogsPlaceStaysWithItsRestart) {
    PressBack();
    ASSERT_TRUE(IsTextVisible(std::string(exitHeader)));
    CBaseGame::Instance()->ErrorManager().ShowLoadGameError();
    ASSERT_TRUE(RunUntil([] { return IsTextVisible(std::string(loadError)); }, 5));
    PressBack();
    EXPECT_TRUE(IsTextVisible(std::string(loadError)));
    ASSERT_TRUE(TapText("Restart"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    // The next run's exit dialog comes and goes with the key as before, once the HUD is in.
    RunSeconds(1);
    PressBack();
    EXPECT_TRUE(IsTextVisible(std::string(exitHeader)));
    PressBack();
    EXPECT_FALSE(IsTextVisible(std::string(exitHeader)));
}

TEST_F(BackKey, DoesNothingWhileTheHudsBlockerHoldsALock) {
    const std::vector<CUiInputBlocker*> blockers =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CUiInputBlocker>(Platform::Search::IncludeInactive);
    // The lock must go on the one blocker there is; with a second one, the front might not be the
    // HUD's.
    ASSERT_EQ(blockers.size(), 1u);
    const CInputLock lock("CameraMove");
    blockers.front()->AddLock(lock);
    PressBack();
    EXPECT_FALSE(IsTextVisible(std::string(exitHeader)));
    // Taking the same lock away and pressing again shows that the lock alone had stopped the key.
    blockers.front()->RemoveLock(lock);
    PressBack();
    EXPECT_TRUE(IsTextVisible(std::string(exitHeader)));
}

}  // namespace
}  // namespace Brinmoor::Testing
