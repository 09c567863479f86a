#include "game/core/scene/CSceneManager.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/core/CConfigOrvel.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/camera/CCameraAnimator.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerHits.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "game/core/scene/CUiLoadingScreen.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/motion/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasGroup.h"
#include "serverdata/protocol/dto/Profile.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/game/services/model/RecordingAnalytics.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/CLocalGame.h"

#include <filesystem>
#include <fstream>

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
    // The live views' bundle is missing; the building's view loads behind the loading screen, as a mode does.
    const ::Testing::TemporaryFolder bundles;
    const std::filesystem::path packaged = Platform::Assets::PackagedFolder();
    for (const auto& file : std::filesystem::directory_iterator(packaged))
        if (file.path().filename() != "vehiclelive")
            std::filesystem::create_symlink(file.path(), bundles.Path() / file.path().filename());
    UseBundlesFrom(bundles.Path());
    const ::Testing::LogCapture log;
    ASSERT_TRUE(StartReadyGame());
    CBaseGame& game = *CBaseGame::Instance();
    int done = 0;
    game.SceneManager().OnLoadingDone.AddListener(Platform::Unowned([&done] { ++done; }));
    std::shared_ptr<CLoadingProgressData> progress;
    game.LoadingScreen().ShowLoadingScreen(Platform::Unowned([&game, &progress] {
        progress = game.SceneManager().LoadBuildingLive();
        game.LoadingScreen().SetData(progress);
    }));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("The game could not be loaded."); }, 10));
    EXPECT_TRUE(progress->LoadProcessFailed);
    EXPECT_FALSE(progress->OnLoadingDoneFired);
    EXPECT_EQ(done, 0);
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("vehiclelive")));

    RunSeconds(1);  // the dialog has opened
    ASSERT_TRUE(TapText("Restart"));
    EXPECT_TRUE(RunUntil([] { return !IsTextVisible("The game could not be loaded.") && IsGameReady(); }));
}

/// A load that needs more room than the disk has says so with the megabytes to free, and the loading error that
/// follows does not take that dialog's place; its button brings the game back once there is room.
TEST_F(SoftRestart, TooLittleDiskForALoadKeepsItsOwnDialog) {
    ASSERT_TRUE(StartReadyGame());
    CBaseGame& game = *CBaseGame::Instance();
    // The world map's scenes as a store would deliver them: not on the device yet, and larger than any disk.
    OrvelEngine::CConfigOrvel& switches = *OrvelEngine::CConfigOrvel::Instance();
    const OrvelEngine::CConfigOrvel before = switches;
    switches.BundleOfflineMode = false;
    switches.AllowBundlePAD = true;
    const std::shared_ptr<OrvelEngine::CAssetBundleBase> world =
        game.BundleManager().GetBundleInfo(int(EBundleId::Scene_World))->OrvelBundle;
    const auto delivery = std::pair(world->androidDeliveryType, world->iosDeliveryType);
    const int64_t size = world->sizeInKb;
    world->androidDeliveryType = world->iosDeliveryType = OrvelEngine::EBundleType::PlayDelivery;
    world->sizeInKb = int64_t{1'000'000'000'000};

    std::shared_ptr<CLoadingProgressData> progress;
    game.LoadingScreen().ShowLoadingScreen(Platform::Unowned([&game, &progress] {
        progress = game.SceneManager().LoadContinent(ServerData::EContinent::Continent1_America, 1, {}, {}, {});
        game.LoadingScreen().SetData(progress);
    }));
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Not enough space"); }, 10));
    RunSeconds(2);
    EXPECT_TRUE(progress->LoadProcessFailed);
    EXPECT_TRUE(IsTextVisible("Not enough space"));
    EXPECT_FALSE(IsTextVisible("The game could not be loaded."));

    switches = before;
    std::tie(world->androidDeliveryType, world->iosDeliveryType) = delivery;
    world->sizeInKb = size;
    ASSERT_TRUE(TapText("OK"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(IsTextVisible("Not enough space"));
}

/// An error without a text of its own (an exception with an empty message, say) still opens the error dialog, whose
/// restart is the only way on.
TEST_F(SoftRestart, AnErrorWithAnEmptyTextStillOffersTheRestart) {
    ASSERT_TRUE(StartReadyGame());
    CBaseGame::Instance()->ErrorManager().ShowError(std::string_view());
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Something went wrong"); }, 5));
    RunSeconds(1);
    ASSERT_TRUE(TapText("Restart"));
    EXPECT_TRUE(RunUntil([] { return !IsTextVisible("Something went wrong") && IsGameReady(); }));
}

TEST_F(SoftRestart, TheDevelopersFormStopsOnceTheConnectionScreenIsThereAndWithoutADebuggerGoesOn) {
    ASSERT_TRUE(StartReadyGame());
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

/// Whether any root of the loaded scene of that name is switched on.
bool IsSceneShown(std::string_view name) {
    const Platform::Scene* scene = Platform::Stage::Current().Get<Platform::Scenes>().Find(name);
    if (!scene)
        return false;
    return std::ranges::any_of(scene->Roots(), [](const auto& root) { return root->IsActiveSelf(); });
}

/// Whether the sound of that name plays now, wherever its source was put.
bool IsPlaying(std::string_view sound) {
    return std::ranges::any_of(Platform::Stage::Current().Get<Platform::Scenes>().FindAll<Platform::AudioSource>(),
                               [sound](const Platform::AudioSource* source) {
                                   return source->IsPlaying() && source->sound && source->sound->name == sound;
                               });
}

/// A region unlocked but not seen yet greets the player on the continent that holds it, and the tutorial up to its way
/// into the city greets them on the first continent; others start in the city, unless the build's developer switch
/// starts them on the map.
TEST_F(SoftRestart, ThePlayersProgressChoosesTheFirstScene) {
    using ServerData::CTransportUserInfoDto;
    using ServerData::ERegion;
    struct SCase {
        std::string name;
        std::function<void(CTransportUserInfoDto&)> edit;
        EGameMode debugStart;
        EGameMode mode;
        std::string continentScene;
    };
    const std::vector<SCase> cases{
        {"region unlocked, not seen",
         [](CTransportUserInfoDto& state) {
             state.Progress->HighestUnlockedRegion = ERegion::Region4;
             state.Progress->LastRegionSeen = ERegion::Region3;
         },
         EGameMode::None, EGameMode::World, "continent2"},
        {"tutorial on its way into the city",
         [](CTransportUserInfoDto& state) {
             state.Progress->LastRegionSeen = state.Progress->HighestUnlockedRegion;
             state.Progress->TutorialStates.TutorialStateGlobal = ServerData::ETutorialState::GoToCity;
         },
         EGameMode::None, EGameMode::World, "continent1"},
        {"tutorial past the city",
         [](CTransportUserInfoDto& state) {
             state.Progress->LastRegionSeen = state.Progress->HighestUnlockedRegion;
             state.Progress->TutorialStates.TutorialStateGlobal = ServerData::ETutorialState::MaterialInProduction;
         },
         EGameMode::None, EGameMode::City, ""},
        {"tutorial past the city, the map asked for", [](CTransportUserInfoDto&) {}, EGameMode::World, EGameMode::World,
         "continent1"},
    };
    // The build's own switch comes back whatever happens here.
    struct SDebugStart {
        CConfigDebug& debug = *CConfigDebug::Instance();
        const EGameMode buildsStart = debug.StartupGameMode;
        ~SDebugStart() { debug.StartupGameMode = buildsStart; }
    } start;
    CConfigDebug& debug = start.debug;
    ASSERT_TRUE(StartReadyGame());
    for (const SCase& test : cases) {
        CLocalGame::EditStoredState(Platform::DataFolder::Current().Path(), test.edit);
        debug.StartupGameMode = test.debugStart;
        CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
        ASSERT_TRUE(RunUntil(IsGameReady)) << test.name;
        EXPECT_EQ(CBaseGame::Instance()->SceneManager().CurrentGameMode(), test.mode) << test.name;
        if (!test.continentScene.empty())
            EXPECT_TRUE(IsSceneShown(test.continentScene)) << test.name;
    }
}

/// The opening that the camera plays now.
std::string CameraOpening() {
    const std::vector<CCameraController*> cameras =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CCameraController>();
    if (cameras.size() != 1 || !cameras.front()->CameraAnimator())
        return {};
    return cameras.front()->CameraAnimator()->animator->CurrentState();
}

/// The continents and their regions stay loaded and go off with the world map: back in the city none of them shows
/// around it, and a second continent shows alone. The map's ambience is heard on the map only, and the camera glides
/// in at each arrival.
TEST_F(SoftRestart, TheWorldsScenesGoOffWhenTheCityOrAnotherContinentIsShown) {
    ASSERT_TRUE(StartReadyGame());
    const std::vector<CGameModeManager*> managers =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CGameModeManager>();
    ASSERT_EQ(managers.size(), 1u);
    CGameModeManager& modes = *managers.front();
    const auto show = [&](EGameMode mode, ServerData::EContinent continent) {
        auto data = std::make_shared<CGameModeDataWorld>();
        data->SetContinent(continent);
        modes.LoadGameMode(mode, mode == EGameMode::World ? data : nullptr);
        RunSeconds(0.1);
        return RunUntil(IsGameReady);
    };

    ASSERT_TRUE(show(EGameMode::World, ServerData::EContinent::Continent1_America));
    EXPECT_TRUE(IsSceneShown("continent1"));
    EXPECT_TRUE(IsSceneShown("region1"));
    EXPECT_FALSE(IsSceneShown("city"));
    EXPECT_TRUE(IsPlaying("WorldLoop"));
    EXPECT_EQ(CameraOpening(), "OpeningWorld");

    ASSERT_TRUE(show(EGameMode::City, ServerData::EContinent::None));
    EXPECT_TRUE(IsSceneShown("city"));
    EXPECT_FALSE(IsSceneShown("continent1"));
    EXPECT_FALSE(IsSceneShown("region1"));
    EXPECT_FALSE(IsPlaying("WorldLoop"));
    EXPECT_EQ(CameraOpening(), "OpeningCity");

    ASSERT_TRUE(show(EGameMode::World, ServerData::EContinent::Continent2_Europe));
    EXPECT_TRUE(IsSceneShown("continent2"));
    EXPECT_FALSE(IsSceneShown("continent1"));
    EXPECT_FALSE(IsSceneShown("region1"));
}

/// What has not been drawn for 10 s leaves the GPU once the mode that a load brought has drawn: loads in a row, each
/// sooner than the let-go's every 5 s, would otherwise keep it there for as long as they come.
TEST_F(SoftRestart, WhatIsIdleGoesOnceTheNewModeHasDrawnWhenLoadsComeInARow) {
    ASSERT_TRUE(StartReadyGame());
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    ASSERT_NE(modes, nullptr);
    Platform::Rendering& rendering = Platform::Rendering::Current();
    rendering.DrawFrame();  // the map's copies go to the GPU
    const float drawn = Platform::Time::RealNow();

    for (EGameMode mode = EGameMode::City;; mode = mode == EGameMode::City ? EGameMode::World : EGameMode::City) {
        const float start = Platform::Time::RealNow();
        auto data = std::make_shared<CGameModeDataWorld>();
        data->SetContinent(ServerData::EContinent::Continent1_America);
        modes->LoadGameMode(mode, mode == EGameMode::World ? data : nullptr);
        RunSeconds(0.1);
        ASSERT_TRUE(RunUntil(IsGameReady));
        ASSERT_LT(Platform::Time::RealNow() - start, 4.f) << "the next load starts before the let-go's wait is over";
        if (mode == EGameMode::City && Platform::Time::RealNow() - drawn > 10.5f)
            break;
    }
    rendering.DrawFrame();  // the city, which draws none of the map's
    EXPECT_EQ(Platform::Assets::Current().LetIdleCopiesGo(), 0u) << "what the map sent went after the city's drawing";
}

/// The brightness steps that the analytics have sent, in order.
std::vector<int> ReportedBrightness() {
    std::vector<int> steps;
    std::ifstream lines(Platform::DataFolder::Current().Path() / "analytics.jsonl");
    for (std::string line; std::getline(lines, line);) {
        const Platform::Value record = Platform::ParseJson(line);
        if (const Platform::Value* name = record.Find("name");
            name && name->IsText() && name->AsText() == "DisplayBrightness")
            steps.push_back(static_cast<int>(record.At("parameters").At("State2").AsInteger()));
    }
    return steps;
}

/// Every switch of the shown scenes reports the display's brightness, once for each step it moves to; a device that
/// does not tell it, as the desktop's, reports none.
TEST_F(SoftRestart, TheDisplaysBrightnessGoesWithTheScenesSwitchesWhereTheDeviceTellsIt) {
    ASSERT_TRUE(StartReadyGame());
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    ASSERT_NE(modes, nullptr);
    const auto show = [&](EGameMode mode, std::optional<float> brightness) {
        Platform::Services::Current().device.screenBrightness = brightness;
        auto data = std::make_shared<CGameModeDataWorld>();
        data->SetContinent(ServerData::EContinent::Continent1_America);
        modes->LoadGameMode(mode, mode == EGameMode::World ? data : nullptr);
        RunSeconds(0.1);
        return RunUntil(IsGameReady);
    };
    EXPECT_THAT(ReportedBrightness(), testing::IsEmpty());

    ASSERT_TRUE(show(EGameMode::World, 0.44f));
    ASSERT_TRUE(show(EGameMode::City, 0.41f));
    EXPECT_THAT(ReportedBrightness(), testing::ElementsAre(4)) << "the same step goes once";
    ASSERT_TRUE(show(EGameMode::World, 0.75f));
    ASSERT_TRUE(show(EGameMode::City, std::nullopt));
    EXPECT_THAT(ReportedBrightness(), testing::ElementsAre(4, 8));
}

/// The root object's own services follow every loading screen, also in the runs after a restart: the device's
/// moments are saved when a loading starts, and the sound is heard through the helper listener while it lasts and
/// through the camera's after it.
TEST_F(SoftRestart, TheRootObjectsServicesStillFollowTheLoadingScreenAfterIt) {
    ASSERT_TRUE(StartReadyGame());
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
    // The city, as a mode switch asks for it.
    const std::vector<CGameModeManager*> modes =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CGameModeManager>();
    ASSERT_EQ(modes.size(), 1u);
    modes.front()->LoadGameMode(EGameMode::City, nullptr);
    EXPECT_EQ(OrvelEngine::CPlayerPrefsX::GetLong(CMiscLocalSave::boxNotificationKey), 1'748'822'999);
    EXPECT_TRUE(helper->IsEnabled());
    EXPECT_FALSE(camera->IsEnabled());
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(helper->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());
}

/// The connect's answer starts the attribution with the player's public id, once for the process: the connect of a
/// soft restart finds it started.
TEST_F(SoftRestart, TheAttributionStartsWithThePlayersIdOnceForTheProcess) {
    const auto attribution = std::make_shared<RecordingAttribution>();
    Platform::Services::Current().attribution = attribution;
    ASSERT_TRUE(StartReadyGame());
    const CPlayerData* const playerData = CBaseGame::Instance()->GetPlayerDataInternal();
    ASSERT_NE(playerData, nullptr);
    const std::string publicUid = playerData->Profile().PublicUid;
    EXPECT_FALSE(publicUid.empty());
    EXPECT_THAT(attribution->starts, testing::ElementsAre(publicUid));

    CBaseGame::Instance()->SceneManager().LoadConnectionScreen();
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_THAT(attribution->starts, testing::ElementsAre(publicUid));
}

TEST_F(SoftRestart, TwentyInARowAreCleanAndMemoryDoesNotGrow) {
    ASSERT_TRUE(StartReadyGame());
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
