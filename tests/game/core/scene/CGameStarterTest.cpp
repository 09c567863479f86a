#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigDebug.h"
#include "game/core/scene/CConfigServer.h"
#include "game/core/scene/CDebugConsole.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "platform/assets/Assets.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <numeric>

namespace Brinmoor::Testing {
namespace {

using namespace std::chrono_literals;

using StartUp = GameRun;

TEST_F(StartUp, AFirstStartReportsEveryStageInOrderAndASecondIsTheSamePlayer) {
    ASSERT_TRUE(StartReadyGame());
    std::vector<int> expected(34);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(ReportedStages(), expected);
    const std::string player = CBaseGame::Instance()->GetPlayerDataInternal()->Profile().PlayerId;

    Quit();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_EQ(CBaseGame::Instance()->GetPlayerDataInternal()->Profile().PlayerId, player);
    // Each stage goes once per installation.
    EXPECT_EQ(ReportedStages(), expected);
}

/// The developers' log viewer comes only with its debug switch, and shows what is logged, marked by severity.
TEST_F(StartUp, TheLogViewerComesOnlyWithItsSwitchAndShowsTheLastLines) {
    const auto consoles = [] {
        return Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CDebugConsole>(
            Platform::Search::IncludeInactive);
    };
    ASSERT_TRUE(StartReadyGame());
    EXPECT_TRUE(consoles().empty());
    Quit();

    CConfigDebug& debug = *CConfigDebug::Instance();
    debug.EnableDebugConsole = true;
    Launch();
    const bool ready = RunUntil(IsGameReady);
    debug.EnableDebugConsole = false;
    ASSERT_TRUE(ready);
    ASSERT_EQ(consoles().size(), 1u);
    Platform::Log::Warning("The road to the quarry is closed");
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("! The road to the quarry is closed"); }, 1));
    EXPECT_LE(consoles().front()->Lines().size(), CDebugConsole::shownLines);
}

/// The game's warnings and errors reach the crash reporter as well, in a build against the live servers.
TEST_F(StartUp, WarningsAndErrorsGoToTheCrashReporterToo) {
    ASSERT_TRUE(StartReadyGame());
    Platform::Log::Warning("a warning that the crash reporter hears");
    ASSERT_TRUE(RunUntil(
        [] {
            const std::optional<std::string> crashes =
                Platform::Files::Read(Platform::DataFolder::Current().Path() / "crashes.jsonl");
            return crashes && crashes->find("a warning that the crash reporter hears") != std::string::npos;
        },
        5));
}

/// Once the player is known, both crash reporters name them, and the adverts hear of the game's pauses.
TEST_F(StartUp, TheCrashReportsNameThePlayerAndTheAdvertsHearOfPauses) {
    ASSERT_TRUE(StartReadyGame());
    const std::string player = CBaseGame::Instance()->GetPlayerDataInternal()->Profile().PlayerId;
    const std::filesystem::path folder = Platform::DataFolder::Current().Path();
    const std::optional<std::string> crashes = Platform::Files::Read(folder / "crashes.jsonl");
    ASSERT_TRUE(crashes);
    EXPECT_THAT(*crashes, testing::HasSubstr(fmt::format(R"("kind":"userId","value":"{}")", player)));
    EXPECT_THAT(*crashes,
                testing::HasSubstr(fmt::format(R"("kind":"customKey","key":"PlayerUid","value":"{}")", player)));

    Platform::Stage::Current().SetPaused(true);
    Platform::Stage::Current().SetPaused(false);
    EXPECT_THAT(Platform::Files::Read(folder / "adverts.jsonl").value_or(""),
                testing::HasSubstr(R"("kind":"pause","value":true)"));
}

/// A game that a tap on one of its local notifications opened tells the analytics which one.
TEST_F(StartUp, OpenedByANotificationItSaysWhichOne) {
    const std::filesystem::path folder = Platform::DataFolder::Current().Path();
    Platform::Files::Write(folder / "services.json", R"({"openedByNotification": 1003})");
    Platform::Services::ResetToDesktop();
    ASSERT_TRUE(StartReadyGame());
    const std::optional<std::string> analytics = Platform::Files::Read(folder / "analytics.jsonl");
    ASSERT_TRUE(analytics);
    const size_t line = analytics->find("OpenThruNotification");
    ASSERT_NE(line, std::string::npos);
    EXPECT_THAT(analytics->substr(line, analytics->find('\n', line) - line), testing::HasSubstr("\"1003\""));
}

/// A build that starts as a new player on this device starts with the device's settings at their defaults too.
TEST_F(StartUp, StartingAsANewPlayerForgetsTheDevicesSettings) {
    ASSERT_TRUE(StartReadyGame());
    CSettingsData& settings = CBaseGame::Instance()->Settings();
    settings.Audio.SetVolume(0.25f, CBaseGame::Instance()->SettingsTarget());
    settings.Save();
    Quit();
    CConfigServer::Instance()->deletePlayer = true;
    Launch();
    const bool ready = RunUntil(IsGameReady);
    CConfigServer::Instance()->deletePlayer = false;
    ASSERT_TRUE(ready);
    EXPECT_FLOAT_EQ(CBaseGame::Instance()->Settings().Audio.volume, CSettingsDataAudio().volume);
}

/// A core bundle that cannot be read leaves no empty screen: the start-up says so, tries again, and goes on once the
/// bundle is there.
TEST_F(StartUp, WithoutItsCoreBundleTheStartSaysSoAndTriesAgain) {
    const ::Testing::TemporaryFolder bundles;
    const std::filesystem::path packaged = Platform::Assets::PackagedFolder();
    for (const auto& file : std::filesystem::directory_iterator(packaged))
        if (file.path().filename() != "core")
            std::filesystem::create_symlink(file.path(), bundles.Path() / file.path().filename());
    UseBundlesFrom(bundles.Path());
    const ::Testing::LogCapture log;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("The game's files could not be read. Trying again…"); }, 20));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("The core bundle could not be loaded")));
    std::filesystem::create_symlink(packaged / "core", bundles.Path() / "core");
    ASSERT_TRUE(RunUntil(IsGameReady, 60));
    EXPECT_FALSE(IsTextVisible("The game's files could not be read. Trying again…"));
}

/// On an iOS device whose remote configuration asks for our own word before the tracking prompt, the start-up waits
/// for that word's button, and then goes on into the game.
TEST_F(StartUp, TheTrackingPrepromptHoldsTheStartUntilItIsConfirmed) {
    Platform::Files::Write(Platform::DataFolder::Current().Path() / "services.json",
                           R"({"remoteConfig": {"abtest_show_att_preprompt": "1"}})");
    Platform::Services::ResetToDesktop();
    Platform::Services::Current().device.platform = Platform::DevicePlatform::Ios;
    StartServer();
    Launch();
    ASSERT_TRUE(RunUntil([] { return IsTextVisible("Before your device asks"); }, 60));
    RunSeconds(2);
    EXPECT_FALSE(IsGameReady());
    ASSERT_TRUE(TapText("Continue"));
    EXPECT_TRUE(RunUntil(IsGameReady));
    EXPECT_FALSE(IsTextVisible("Before your device asks"));
}

/// The desktop's back end, whose remote configuration answers only a while after it is asked, as over a slow network.
class HeldRemoteConfig final : public Platform::ProviderBackEnd {
public:
    HeldRemoteConfig(std::shared_ptr<Platform::ProviderBackEnd> desktop, Platform::Duration hold)
        : desktop(std::move(desktop)), hold(hold) {}

    std::optional<std::string> ReadDatabase(const std::vector<std::string>& path) const override {
        return desktop->ReadDatabase(path);
    }
    void WriteDatabase(const std::vector<std::string>& path, const Platform::Value& value) override {
        desktop->WriteDatabase(path, value);
    }
    void SetRemoteDefaults(std::vector<std::pair<std::string, std::string>> defaults) override {
        desktop->SetRemoteDefaults(std::move(defaults));
    }
    void FetchRemoteConfig(Platform::Duration cacheExpiration, std::function<void(FetchStatus)> done) override {
        askedAt = Platform::Clock::Monotonic();
        desktop->FetchRemoteConfig(cacheExpiration,
                                   [this, done](FetchStatus status) { held = [done, status] { done(status); }; });
    }
    bool ActivateRemoteConfig() override { return desktop->ActivateRemoteConfig(); }
    std::vector<std::string> RemoteKeys() const override { return desktop->RemoteKeys(); }
    std::string RemoteValue(std::string_view key) const override { return desktop->RemoteValue(key); }
    Platform::UtcTime RemoteFetchTime() const override { return desktop->RemoteFetchTime(); }
    std::string RemoteFailureReason() const override { return desktop->RemoteFailureReason(); }
    std::optional<std::string> Country() const override { return desktop->Country(); }

    /// Gives the held answer once its time has come; called between frames, on the main thread.
    void AnswerWhenDue() {
        if (held && Platform::Clock::Monotonic() >= *askedAt + hold)
            std::exchange(held, nullptr)();
    }

    bool Answered() const { return askedAt && !held; }

    /// When the fetch was asked for, on the monotonic clock.
    std::optional<Platform::Duration> askedAt;

private:
    std::shared_ptr<Platform::ProviderBackEnd> desktop;
    Platform::Duration hold;
    std::function<void()> held;
};

struct SlowFetch {
    std::string name;
    Platform::Duration answeredAfter;
    /// Whether the fetched values are the active ones once the game is ready.
    bool fetchedActive;
};

void PrintTo(const SlowFetch& fetch, std::ostream* out) {
    *out << fetch.name;
}

class StartUpWithASlowFetch : public GameRun, public testing::WithParamInterface<SlowFetch> {};

/// The start-up waits for the remote configuration's answer a second at most. An answer within it is active at once:
/// on iOS the remote configuration here asks for the word before the tracking prompt, which the start-up then shows.
/// A later answer is recorded, but the game has gone on without it, with the values active before, and keeps them.
TEST_P(StartUpWithASlowFetch, TheLoadWaitsASecondAtMost) {
    const SlowFetch& fetch = GetParam();
    Platform::Files::Write(Platform::DataFolder::Current().Path() / "services.json",
                           R"({"remoteConfig": {"abtest_show_att_preprompt": "1"}})");
    Platform::Services::ResetToDesktop();
    Platform::Services& services = Platform::Services::Current();
    services.device.platform = Platform::DevicePlatform::Ios;
    const auto backEnd = std::make_shared<HeldRemoteConfig>(services.backEnd, fetch.answeredAfter);
    services.backEnd = backEnd;
    StartServer();
    Launch();

    // Past the fetch, the load shows the word before the tracking prompt when the active values ask for it, or else
    // connects to the server: it goes on as soon as the answer comes, or once the second is up.
    bool prompted = false;
    const auto frame = [&] {
        backEnd->AnswerWhenDue();
        prompted = prompted || IsTextVisible("Before your device asks");
    };
    const auto goneOn = [&] {
        return prompted || std::ranges::count(ReportedStages(), int(EFirstTechnicalFlow::ServerConectionStarted)) > 0;
    };
    ASSERT_TRUE(RunUntil([&] { return frame(), goneOn(); }, 60));
    ASSERT_TRUE(backEnd->askedAt);
    const Platform::Duration waited = Platform::Clock::Monotonic() - *backEnd->askedAt;
    const Platform::Duration expected = std::min<Platform::Duration>(fetch.answeredAfter, 1s);
    EXPECT_GE(waited, expected);
    EXPECT_LT(waited, expected + 200ms);

    if (fetch.fetchedActive) {
        ASSERT_TRUE(RunUntil([&] { return frame(), prompted; }, 30));
        ASSERT_TRUE(TapText("Continue"));
    }
    ASSERT_TRUE(RunUntil([&] { return frame(), IsGameReady() && backEnd->Answered(); }));
    EXPECT_EQ(prompted, fetch.fetchedActive);
    const CRemoteConfigQuenta& remote = CBaseGame::Instance()->RemoteConfig();
    EXPECT_EQ(remote.LastFetchStatusDone, EFetchStatus::Success) << "the answer is recorded in any case";
    const std::optional<CRemoteConfigValue> preprompt = remote.GetValue(ERemoteConfigKey::ShowAttPreprompt);
    ASSERT_TRUE(preprompt);
    EXPECT_EQ(preprompt->BoolValue, fetch.fetchedActive);
}

INSTANTIATE_TEST_SUITE_P(, StartUpWithASlowFetch,
                         testing::Values(SlowFetch{"AnsweredInHalfASecond", 500ms, true},
                                         SlowFetch{"AnsweredAfterTwoSeconds", 2s, false}),
                         [](const testing::TestParamInfo<SlowFetch>& info) { return info.param.name; });

}  // namespace
}  // namespace Brinmoor::Testing
