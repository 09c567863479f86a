/*
 * Runs the settings, the login tokens and the local save against real files in a temporary folder,
 * with a fake device in place of the platform. CSettingsData::Init reads the stored parts, falls
 * back to defaults that depend on the device, and applies the result to the ISettingsTarget; the
 * setters change a value and pass it on to the same target. Saving is a separate step, which may
 * first ask for disk space. Most round trips write, call Restart and read again with a new object,
 * so that a value can only have come from the files.
 */
#include "game/core/model/CSettingsData.h"

#include "game/core/model/CAuthToken.h"
#include "game/core/model/CMiscLocalSave.h"
#include "game/core/model/CSaveHandler.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace Brinmoor {
namespace {

using testing::ElementsAre;

// Remembers what the settings push to the device and answers their questions with fixed values.
// Those answers decide the defaults: 4000 MB gives High quality and "de" gives German, while the
// 90 Hz display is what FPSMax turns into.
struct FakeTarget final : ISettingsTarget {
    void SetMusicMuted(bool muted) override { musicMuted = muted; }
    void SetMusicVolume(float) override {}
    void SetEffectsVolume(float) override {}
    void SetQualityLevel(int level) override { qualityLevel = level; }
    bool IsShaderKeywordEnabled(std::string_view keyword) override { return keywords.contains(std::string(keyword)); }
    void SetShaderKeyword(std::string_view keyword, bool enabled) override {
        enabled ? (void)keywords.insert(std::string(keyword)) : (void)keywords.erase(std::string(keyword));
        // Counts calls, not changes to the set, so that switching a keyword to the state it
        // already has is noticed.
        ++keywordSwitches;
    }
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    void SetLanguage(std::string_view code) override { language = code; }
    bool IsFontReady(ELanguage) override { return true; }
    std::string SystemLanguageCode() override { return "de"; }
    int SystemMemoryMegabytes() override { return 4000; }
    std::pair<int, int> ScreenSize() override { return screen; }
    int DisplayRefreshRate() override { return 90; }
    void RequestNotificationPermission() override { ++permissionRequests; }

    std::set<std::string> keywords;
    int keywordSwitches = 0;
    // Not constant, so that a test can swap the screen after Init.
    std::pair<int, int> screen{1920, 1080};
    int permissionRequests = 0;

    bool musicMuted = false;
    // Low is passed on as level 0, so the start value has to be something else to tell "never set"
    // from Low.
    int qualityLevel = -1;
    int frameRate = 0;
    std::string language;
};

/// A data folder that can be closed and opened again, as a restart does.
class SettingsTest : public testing::Test {
protected:
    // The token state is static and would outlive the folder, so it is reloaded too; otherwise a
    // token that was never written could still be found in memory. The old folder is closed before
    // the new one is made, because a plain assignment would build the second while the first is
    // still open on the same path.
    void Restart() {
        CAuthToken::Reload();
        dataFolder.reset();
        dataFolder = std::make_unique<Platform::DataFolder>(folder.Path());
    }
    std::filesystem::path File(std::string_view name) const { return folder / name; }

    ::Testing::TemporaryFolder folder;
    // Declared after the temporary folder, whose path it needs: members are built in this order
    // and destroyed in reverse, so the data folder closes before its directory goes.
    std::unique_ptr<Platform::DataFolder> dataFolder = std::make_unique<Platform::DataFolder>(folder.Path());
    FakeTarget target;
};

TEST_F(SettingsTest, SettingsSurviveARestart) {
    {
        // Lives in its own scope so that it is gone before the folder closes; the second object
        // has nothing but the files to read from.
        CSettingsData settings(target);
        settings.Init();
        settings.Audio.SetVolumeMusic(0, target);
        settings.Video.SetQuality(EQualitySettings::Low, target);
        settings.Others.language = ELanguage::Fr;
        settings.Notifications.productionCompleted = true;
        settings.Save();
    }
    Restart();
    CSettingsData settings(target);
    settings.Init();
    EXPECT_EQ(settings.Audio.volumeMusic, 0);
    EXPECT_TRUE(target.musicMuted);
    EXPECT_EQ(settings.Video.quality, EQualitySettings::Low);
    EXPECT_EQ(target.qualityLevel, 0);
    EXPECT_EQ(settings.Others.language, ELanguage::Fr);
    EXPECT_EQ(target.language, "fr");
    EXPECT_TRUE(settings.Notifications.productionCompleted);
}

TEST_F(SettingsTest, WithTooLittleRoomNothingIsWrittenUntilTheDialogsRetrySucceeds) {
    // Grants room only while free is set. Otherwise it keeps the retry, as a dialog would until
    // its button is pressed.
    struct CFullDisk final : IDiskSpace {
        bool CheckDiskSpace(int megabytes, Platform::Action retry) override {
            asked.push_back(megabytes);
            if (free)
                return true;
            this->retry = std::move(retry);
            return false;
        }
        bool free = false;
        std::vector<int> asked;
        Platform::Action retry;
    } disk;
    {
        CSettingsData settings(target, &disk);
        settings.Init();
        settings.Others.language = ELanguage::De;
        settings.Save();
        EXPECT_FALSE(std::filesystem::exists(File(CSettingsDataOther::Filepath)));
        ASSERT_TRUE(disk.retry);
        // Set before the retry runs, because the retry asks for room again. A second refusal would
        // assign to the stored action while that same action is executing.
        disk.free = true;
        disk.retry();
        // One question from the refused Save and one from its retry.
        EXPECT_THAT(disk.asked,
                    testing::ElementsAre(CSettingsData::requiredMegabytes, CSettingsData::requiredMegabytes));
        settings.Save();
        // The refusal that follows leaves a fresh retry in disk, which the end of the scope then
        // separates from its settings.
        disk.free = false;
        settings.Save();
    }
    // A retry that outlives the settings does nothing.
    disk.retry();
    Restart();
    CSettingsData settings(target);
    settings.Init();
    EXPECT_EQ(settings.Others.language, ELanguage::De);
}

TEST_F(SettingsTest, ADamagedOrOutdatedFileGivesDefaults) {
    CSettingsDataVideo stored;
    // Both stored values differ from the defaults, Low against High and 30 against 60, so a
    // damaged file that was read after all would show.
    stored.quality = EQualitySettings::Low;
    stored.fps = EFpsSettings::FPS30;
    const std::string name(CSettingsDataVideo::Filepath);
    CSaveHandler::Save(stored, name, CSettingsDataVideo::Version);
    // The raw bytes as saved: the source for the damaged copies, and the intact file that is put
    // back at the end.
    const std::string good = Platform::Files::Read(File(name)).value();

    // Only the quality is wrong here. The frame rate of 30 is a valid choice, yet 60 is expected,
    // because one bad value discards the whole video part.
    std::string outOfRange = "{\"quality\":9,\"fps\":30,\"qualityOldValue\":1,\"fpsOldValue\":30}";
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"truncated", [&] { Platform::Files::Write(File(name), good.substr(0, good.size() - 5)); }},
        {"too short", [&] { Platform::Files::Write(File(name), good.substr(0, 6)); }},
        {"garbled",
         [&] {
             std::string bad = good;
             // Picks a letter that is sure to differ from the present one, so the content changes
             // while the length stays the same.
             bad[bad.size() - 10] = bad[bad.size() - 10] == 'A' ? 'B' : 'A';
             Platform::Files::Write(File(name), bad);
         }},
        {"older version", [&] { CSaveHandler::Save(stored, name, 2); }},
        {"vector length beyond the file",
         [&] {
             std::string bad = good;
             bad[8] = '\x7f';
             Platform::Files::Write(File(name), bad);
         }},
        {"quality out of range", [&] { CSaveHandler::SaveText(outOfRange, name, CSettingsDataVideo::Version); }},
    };
    for (const auto& [damage, make] : damages) {
        ::Testing::LogCapture log;
        make();
        CSettingsData settings(target);
        settings.Init();
        EXPECT_EQ(settings.Video.quality, EQualitySettings::High) << damage;  // the default for 4000 MB
        EXPECT_EQ(settings.Video.fps, EFpsSettings::FPS60) << damage;
    }

    // Shows that the defaults above came from the damage and not from a reader that turns every
    // file down.
    Platform::Files::Write(File(name), good);
    CSettingsData settings(target);
    settings.Init();
    EXPECT_EQ(settings.Video.quality, EQualitySettings::Low) << "the intact file still reads";

    // A frame rate that is none of the choices is set to 60 as it applies; the quality stays the player's.
    CSaveHandler::SaveText("{\"quality\":2,\"fps\":50,\"qualityOldValue\":2,\"fpsOldValue\":50}", name,
                           CSettingsDataVideo::Version);
    CSettingsData odd(target);
    odd.Init();
    EXPECT_EQ(odd.Video.quality, EQualitySettings::Medium);
    EXPECT_EQ(odd.Video.fps, EFpsSettings::FPS60);
    EXPECT_EQ(target.frameRate, 60);
}

TEST_F(SettingsTest, TwoSavesOfOneObjectDifferButReadTheSame) {
    CSettingsDataAudio audio{.volumeMusic = 0.5f, .volume = 0.25f};
    CSaveHandler::Save(audio, "a", 1);
    CSaveHandler::Save(audio, "b", 1);
    // Equal values saved under the same version still give different bytes, so comparing files
    // cannot tell whether the settings have changed.
    EXPECT_NE(Platform::Files::Read(File("a")), Platform::Files::Read(File("b")));
    EXPECT_EQ(CSaveHandler::TryLoad<CSettingsDataAudio>("b", 1)->volume, 0.25f);
    // A key comes out 32 bytes long: 10 characters are followed by 22 zero bytes, and 40
    // characters are cut after the 32nd.
    EXPECT_EQ(CSaveHandler::ConvertToKeyBytes("0123456789"), std::string("0123456789") + std::string(22, '\0'));
    EXPECT_EQ(CSaveHandler::ConvertToKeyBytes(std::string(40, 'k')), std::string(32, 'k'));
}

TEST_F(SettingsTest, DefaultsFollowTheDevice) {
    // Pins both sides of each threshold. 5500 and 2000 still belong to the lower level, so one
    // megabyte more moves up, whereas 3000 itself already counts as High.
    for (const auto& [memory, quality] :
         std::vector<std::pair<int, EQualitySettings>>{{5501, EQualitySettings::VeryHigh},
                                                       {5500, EQualitySettings::High},
                                                       {3000, EQualitySettings::High},
                                                       {2999, EQualitySettings::Medium},
                                                       {2001, EQualitySettings::Medium},
                                                       {2000, EQualitySettings::Low}})
        EXPECT_EQ(CSettingsDataVideo::GetDefaultQuality(memory), quality) << memory;
    CSettingsData settings(target);
    settings.Init();
    // Nothing has been stored yet, so the language comes from the device's "de".
    EXPECT_EQ(settings.Others.language, ELanguage::De);
    ::Testing::LogCapture log;
    // What has no match becomes English in both directions, so a caller gets a usable language
    // either way.
    EXPECT_EQ(CSettingsData::LanguageFromString("pt-BR"), ELanguage::En);
    EXPECT_EQ(CSettingsData::StringFromLanguage(ELanguage::None), "en");
}

TEST_F(SettingsTest, VideoSettingsFollowTheScreenAndTheBatterySaver) {
    CSettingsData settings(target);
    settings.Init();
    settings.Video.SetQuality(EQualitySettings::Medium, target);
    // Medium aims at 820 lines: 820 / 1080 is about 0.759, and 1920 times that is 1457.8, rounded
    // to 1458. The 700 lines of the second screen are already fewer, so the factor stops at 1 and
    // the picture is not enlarged.
    EXPECT_NEAR(settings.Video.ScreenDownsample(target), 820.0f / 1080.0f, 1e-6);
    EXPECT_EQ(settings.Video.RawScreenSize(target), (std::pair<int, int>{1458, 820}));
    target.screen = {1000, 700};
    EXPECT_EQ(settings.Video.ScreenDownsample(target), 1.0f);

    const int switches = target.keywordSwitches;
    settings.Video.SetQuality(EQualitySettings::Medium, target);
    EXPECT_EQ(target.keywordSwitches, switches) << "a keyword is switched only when it changes";
    // Init applied High before Medium was chosen, so this also shows that no keyword of the
    // earlier level stays on.
    EXPECT_EQ(target.keywords, (std::set<std::string>{"_QUALITY_MEDIUM"}));

    settings.Video.SetFps(EFpsSettings::FPSMax, target);
    // FPSMax is replaced by the display's refresh rate before it reaches the device.
    EXPECT_EQ(target.frameRate, 90);
    settings.Video.SetFps(EFpsSettings(50), target);
    EXPECT_EQ(settings.Video.fps, EFpsSettings::FPS60);

    // The old values are what comes back when the battery saver is switched off. VeryHigh and 45
    // are stored first; the Low stored later with true is ignored, or the saver's own low quality
    // would replace the player's choice.
    settings.Video.SetQualityOldValue(EQualitySettings::VeryHigh, false);
    settings.Video.SetFpsOldValue(EFpsSettings::FPS45, false);
    settings.Others.SetBatterySaver(true, settings.Video, target);
    settings.Video.SetQuality(EQualitySettings::Low, target);
    settings.Video.SetQualityOldValue(EQualitySettings::Low, true);
    settings.Others.SetBatterySaver(false, settings.Video, target);
    EXPECT_EQ(settings.Video.quality, EQualitySettings::VeryHigh);
    EXPECT_EQ(settings.Video.fps, EFpsSettings::FPS45);

    settings.Notifications.SetNotificationsEnabled(false, target);
    settings.Notifications.SetNotificationsEnabled(true, target);
    // One request in all: neither Init nor switching off asks for the permission, only switching
    // on does.
    EXPECT_EQ(target.permissionRequests, 1);
}

TEST_F(SettingsTest, LoginTokensSurviveARestart) {
    EXPECT_EQ(CAuthToken::SavedToken(), "");
    CAuthToken::SetAuthToken({.Services = {{.Service = ELoginService::GooglePlay, .LoginToken = "g"},
                                           {.Service = ELoginService::FaceBook, .LoginToken = "f"}},
                              .AuthToken = "server token"},
                             false);
    // SetAuthToken has to have written the tokens itself, since nothing here calls Save.
    Restart();
    EXPECT_EQ(CAuthToken::SavedToken(), "server token");
    EXPECT_THAT(CAuthToken::LoginTokens().GetAllServiceIds(),
                ElementsAre(ELoginService::GooglePlay, ELoginService::FaceBook));
    // The name gets a part for each service logged in to, in the order of the list; with no
    // service left it ends in "_di", as checked below.
    EXPECT_EQ(CAuthToken().GetServiceShortName(), "_at_gp_fb");
    // In the owner's credential store, never among the plain preferences.
    EXPECT_EQ(std::filesystem::status(File("credentials.json")).permissions() & std::filesystem::perms::all,
              Platform::Files::ownerOnly);
    // A preferences file that does not exist counts as one without the token.
    EXPECT_EQ(Platform::Files::Read(File("preferences.json")).value_or("").find("server token"), std::string::npos);

    CAuthToken::LoginTokens().DeleteToken(ELoginService::FaceBook);
    // Removing a token is followed by a Save, so that the reload in Restart finds the shortened
    // list.
    CAuthToken::LoginTokens().Save();
    Restart();
    EXPECT_THAT(CAuthToken::LoginTokens().GetAllServiceIds(), ElementsAre(ELoginService::GooglePlay));
    EXPECT_TRUE(CAuthToken::LoginTokens().IsLogged(ELoginService::GooglePlay));

    // Drops the server token and the services together, and the cleared state is still there after
    // the restart without a Save.
    CAuthToken::ClearAuthToken();
    Restart();
    EXPECT_EQ(CAuthToken::SavedToken(), "");
    EXPECT_EQ(CAuthToken().GetServiceShortName(), "_at_di");
}

TEST_F(SettingsTest, OnlyKnownLoginTokensAreKeptWhenTheyAreChecked) {
    // The last argument turns the check on. The Google Play token is dropped and the Facebook one
    // kept, whereas the test above passes false and keeps both.
    CAuthToken::SetAuthToken({.Services = {{.Service = ELoginService::GooglePlay, .LoginToken = "unknown"},
                                           {.Service = ELoginService::FaceBook, .LoginToken = "any"}},
                              .AuthToken = "t"},
                             true);
    EXPECT_THAT(CAuthToken::LoginTokens().GetAllServiceIds(), ElementsAre(ELoginService::FaceBook));
}

}  // namespace
}  // namespace Brinmoor

namespace Brinmoor {
namespace {

TEST_F(SettingsTest, TheLocalMomentsAreWrittenWhenALoadingScreenBegins) {
    OrvelEngine::CEvent<> loadingStarted;
    CMiscLocalSave save;
    save.Init(loadingStarted);
    // Needs more than 32 bits: cut to an int, this value would come back as 0.
    save.LastOpenStoryProgressionTime = int64_t(1) << 40;
    // The event is the only trigger for writing here; the test never saves by hand.
    loadingStarted.Invoke();
    save.Dispose();
    Restart();
    CMiscLocalSave restarted;
    // Load alone is enough to read the moments back; no event has to be connected first.
    restarted.Load();
    EXPECT_EQ(restarted.LastOpenStoryProgressionTime, int64_t(1) << 40);
    CUserId::SetLastKnownUserId("P-7");
    EXPECT_EQ(CUserId::LastKnownUserId(), "P-7");
}

}  // namespace
}  // namespace Brinmoor
