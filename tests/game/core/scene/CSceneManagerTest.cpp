#include "game/core/scene/CSceneManager.h"

#include "engine/base/CPlayerPrefsX.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "platform/base/Log.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/DataFolder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/protocol/dto/Profile.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalGame.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace Brinmoor::Testing {
namespace {

using SoftRestart = GameRun;

/// The bytes that the heap holds now. The resident size would say little: the sanitizer's quarantine makes it swing by
/// tens of megabytes.
size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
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
    // Nor does the screen stay over the next start-up's own screens, as after a load that failed with it shown.
    const Platform::Ref<Platform::CanvasGroup> screen = game.LoadingScreen().Owner().Get<Platform::CanvasGroup>();
    EXPECT_EQ(screen->Alpha(), 0);
    EXPECT_FALSE(screen->BlocksRaycasts());
    // The start-up's load shows the loading screen again, and so comes to its end.
    EXPECT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(shown);
}

TEST_F(SoftRestart, AFailedSceneLoadStopsThereShowsTheErrorAndItsButtonBringsTheGameBack) {
    const ::Testing::LogCapture log;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CBaseGame& game = *CBaseGame::Instance();
    int done = 0;
    game.SceneManager().OnLoadingDone.AddListener(Platform::Unowned([&done] { ++done; }));
    // The building's live view has no scene in this build.
    const std::shared_ptr<CLoadingProgressData> progress = game.SceneManager().LoadBuildingLive();
    game.LoadingScreen().SetData(progress);
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("The game could not be loaded."); }, 10));
    EXPECT_TRUE(progress->LoadProcessFailed);
    EXPECT_FALSE(progress->OnLoadingDoneFired);
    EXPECT_EQ(done, 0);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("building_live")));

    ASSERT_TRUE(TapText("Restart"));
    EXPECT_TRUE(RunUntil(IsGameReady));
}

TEST_F(SoftRestart, TheDevelopersFormStopsOnceTheConnectionScreenIsThereAndWithoutADebuggerGoesOn) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    std::vector<bool> connectionScreenAtBreak;
    const Platform::Log::Listener breaks([&](Platform::Log::Severity, std::string_view text) {
        if (text.find("debugger") != std::string_view::npos)
            connectionScreenAtBreak.push_back(
                CBaseGame::Instance()->SceneManager().GetSceneIndex(connectionSceneName) >= 0);
    });
    CBaseGame::Instance()->SceneManager().LoadConnectionScreenAndBreak();
    EXPECT_TRUE(RunUntil(IsGameReady));
    EXPECT_THAT(connectionScreenAtBreak, testing::ElementsAre(true));
}

/// Until the world is built, a player whom the world map would greet (a region unlocked but not seen yet, a tutorial
/// before its way into the city) starts in the city too, rather than in a load that can never succeed.
TEST_F(SoftRestart, APlayerWhomTheWorldWouldGreetStartsInTheCity) {
    using ServerData::CTransportUserInfoDto;
    const std::vector<std::pair<std::string, std::function<void(CTransportUserInfoDto&)>>> players{
        {"region unlocked, not seen",
         [](CTransportUserInfoDto& state) {
             state.Progress->HighestUnlockedRegion = ServerData::ERegion::Region2;
             state.Progress->LastRegionSeen = ServerData::ERegion::Region1;
         }},
        {"tutorial before the city",
         [](CTransportUserInfoDto& state) {
             state.Progress->TutorialStates.TutorialStateGlobal = ServerData::ETutorialState::TrainClaimed;
         }},
    };
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    for (const auto& [name, edit] : players) {
        CLocalGame::EditStoredState(Platform::DataFolder::Current().Path(), edit);
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady)) << name;
        EXPECT_EQ(CBaseGame::Instance()->SceneManager().CurrentGameMode(), EGameMode::City) << name;
    }
}

/// The root object's own services follow every loading screen, also in the runs after a restart: the device's
/// moments are saved when a loading starts, and the sound is heard through the helper listener while it lasts and
/// through the camera's after it.
TEST_F(SoftRestart, TheRootObjectsServicesStillFollowTheLoadingScreenAfterIt) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
    ASSERT_TRUE(RunUntil(IsGameReady));

    CBaseGame& game = *CBaseGame::Instance();
    const Platform::Ref<Platform::AudioListener> helper = game.Owner().Get<Platform::AudioListener>();
    const std::vector<CCameraController*> cameras =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCameraController>();
    ASSERT_TRUE(helper);
    ASSERT_EQ(cameras.size(), 1u);
    const Platform::Ref<Platform::AudioListener> camera =
        cameras.front()->ActiveCamera()->Owner().Get<Platform::AudioListener>();
    ASSERT_TRUE(camera);
    EXPECT_FALSE(helper->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());

    game.MiscLocalSave().LastBoxNotificationTime = 1'748'822'999;
    const int level = game.GetPlayerDataInternal()->Progress().Level.LocalValue;
    game.LoadingScreen().ShowLoadingScreen(Platform::Unowned(
        [&game, level] { game.LoadingScreen().SetData(game.SceneManager().LoadCity(level, {}, {}, {})); }));
    EXPECT_EQ(OrvelEngine::CPlayerPrefsX::GetLong(CMiscLocalSave::boxNotificationKey), 1'748'822'999);
    EXPECT_TRUE(helper->IsEnabled());
    EXPECT_FALSE(camera->IsEnabled());
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(helper->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());
}

TEST_F(SoftRestart, TwentyInARowAreCleanAndMemoryDoesNotGrow) {
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    size_t settled = 0;
    for (int restart = 1; restart <= 20; ++restart) {
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady)) << "restart " << restart;
        if (restart == 5)
            settled = HeapInUse();
    }
    // After the caches have filled, fifteen more runs may not keep memory of their own: the heap holds the same from
    // one run to the next, so a run's player data or scenes left behind would show at once.
    EXPECT_LT(HeapInUse(), settled + 256 * 1024);
    EXPECT_NE(CBaseGame::Instance()->GetPlayerDataInternal(), nullptr);
}

}  // namespace
}  // namespace Brinmoor::Testing
