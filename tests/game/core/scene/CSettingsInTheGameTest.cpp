#include "engine/render/CRenderQuality.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/ui/menus/CLanguageSettingsElement.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "tests/game/core/scene/GameRun.h"

namespace Brinmoor::Testing {
namespace {

/// The settings menu of the started game, opened from the HUD, over the real mixer and the device's browser.
class SettingsInTheGame : public GameRun {
protected:
    struct CRecordingBrowser : Platform::Browser {
        bool Open(std::string_view address) override {
            opened.emplace_back(address);
            return true;
        }
        std::vector<std::string> opened;
    };

    void SetUp() override {
        StartServer();
        Launch();
        ASSERT_TRUE(RunUntil(IsGameReady));
        RunSeconds(1);  // the HUD's groups slide in, and take taps once they are in
        ASSERT_TRUE(Tap("Bottom/Settings"));
        ASSERT_TRUE(RunUntil([] { return IsTextVisible("Battery saver"); }, 5));
        RunSeconds(1);
    }
};

TEST_F(SettingsInTheGame, ATapOnTheMusicSliderIsHeardAtOnce) {
    const CAudioController& audio = CBaseGame::Instance()->AudioController();
    ASSERT_FLOAT_EQ(audio.musicGroup->Gain(), 1);
    ASSERT_TRUE(Tap("Music/Slider"));
    RunSeconds(0.1);
    const float chosen = CBaseGame::Instance()->Settings().Audio.volumeMusic;
    EXPECT_NEAR(chosen, 0.5f, 0.05f) << "a tap in the middle of the slider halves the music";
    EXPECT_NEAR(audio.musicGroup->Gain(), chosen, 1e-3f);
}

/// The quality that the player picks reaches the renderer when the settings close: its level and the shaders' keyword.
TEST_F(SettingsInTheGame, AQualityPickedInTheMenuReachesTheRendererAsTheMenuCloses) {
    using OrvelEngine::EQualitySettings;
    OrvelEngine::CRenderQuality& renderer = OrvelEngine::CRenderQuality::Current();
    const EQualitySettings start = renderer.Quality();
    ASSERT_GT(start, EQualitySettings::Low) << "the device's default";
    for (int step = static_cast<int>(start); step > static_cast<int>(EQualitySettings::Low); --step) {
        ASSERT_TRUE(Tap("Quality/Previous"));
        RunSeconds(0.3);
    }
    EXPECT_EQ(renderer.Quality(), start) << "it applies as the menu closes";
    ASSERT_TRUE(Tap("Window/Close"));
    RunSeconds(1);
    EXPECT_EQ(renderer.Quality(), EQualitySettings::Low);
    EXPECT_TRUE(Platform::Graphics::Globals().HasKeyword("_QUALITY_LOW"));
    EXPECT_FALSE(Platform::Graphics::Globals().HasKeyword("_QUALITY_HIGH"));
}

/// The language row offers each language that the game has texts for, with its flag, and no other; a choice there
/// applies at once.
TEST_F(SettingsInTheGame, TheLanguagesOfferedAreThoseWithTextsEachWithItsFlag) {
    const std::vector<CLanguageSettingsElement*> found =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CLanguageSettingsElement>();
    ASSERT_EQ(found.size(), 1u);
    const std::optional<std::vector<std::string>> codes =
        OrvelEngine::CTranslation::Instance()->GetSupportedLanguages();
    ASSERT_TRUE(codes);
    std::vector<ELanguage> withTexts;
    for (const std::string& code : *codes)
        withTexts.push_back(CSettingsData::LanguageFromString(code));
    std::vector<ELanguage> offered;
    for (const Platform::Ref<CLanguageFlagButton>& button : found.front()->Buttons()) {
        offered.push_back(button->Id());
        const Platform::Node* const flag = button->Owner().Find("Face/Flag");
        ASSERT_NE(flag, nullptr);
        EXPECT_TRUE(flag->Require<Platform::Image>().GetSprite()) << Platform::EnumName(button->Id());
    }
    EXPECT_EQ(offered, withTexts);
    EXPECT_TRUE(found.front()->AppliesImmediately());
}

/// The pages are the deployment's: their addresses come from its remote configuration.
class SettingsPagesInTheGame : public SettingsInTheGame {
protected:
    void SetUp() override {
        Platform::Files::Write(remoteValues, R"({"remoteConfig": {"privacy_policy_url": "https://example.org/privacy",
                                                                  "terms_of_service_url": "https://example.org/terms"}})");
        Platform::Services::ResetToDesktop();  // which read the remote values as they are made
        SettingsInTheGame::SetUp();
    }
    void TearDown() override { std::filesystem::remove(remoteValues); }

    const std::filesystem::path remoteValues = Platform::DataFolder::Current().Path() / "services.json";
};

TEST_F(SettingsPagesInTheGame, PrivacyAndTermsOpenTheDeploymentsPagesInTheBrowser) {
    const auto browser = std::make_shared<CRecordingBrowser>();
    Platform::Services::Current().browser = browser;
    ASSERT_TRUE(TapText("Privacy"));
    RunSeconds(0.5);
    ASSERT_TRUE(TapText("Terms"));
    RunSeconds(0.5);
    EXPECT_THAT(browser->opened, testing::ElementsAre("https://example.org/privacy", "https://example.org/terms"));
}

}  // namespace
}  // namespace Brinmoor::Testing
