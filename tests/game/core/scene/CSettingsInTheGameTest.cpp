#include "engine/render/CRenderQuality.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/menus/CLanguageSettingsElement.h"
#include "game/ui/menus/CQualityBasedDisabler.h"
#include "game/ui/menus/CSettingsMenu.h"
#include "game/ui/widgets/CDropdownLanguages.h"
#include "platform/audio/AudioMixer.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Services.h"
#include "platform/ui/ScrollView.h"
#include "tests/game/core/scene/GameRun.h"
#include "tests/support/net/LoopbackExchange.h"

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

    void SetUp() override { ASSERT_TRUE(OpenFromTheHud("tutorial-skipped", "Bottom/Settings", "Battery saver")); }
};

TEST_F(SettingsInTheGame, ATapOnAVolumeSliderIsHeardAtOnce) {
    const CAudioController& audio = CBaseGame::Instance()->AudioController();
    const CSettingsDataAudio& chosen = CBaseGame::Instance()->Settings().Audio;
    const struct {
        std::string slider;
        const std::shared_ptr<Platform::MixerGroup>& group;
        const float& volume;
    } sliders[] = {{"Music/Slider", audio.musicGroup, chosen.volumeMusic},
                   {"Effects/Slider", audio.sfxGroup, chosen.volume}};
    for (const auto& [slider, group, volume] : sliders) {
        ASSERT_FLOAT_EQ(group->Gain(), 1) << slider;
        ASSERT_TRUE(Tap(slider));
        RunSeconds(0.1);
        EXPECT_NEAR(volume, 0.5f, 0.05f) << slider << ": a tap in the middle of the slider halves it";
        EXPECT_NEAR(group->Gain(), volume, 1e-3f) << slider;
    }
}

/// What the player chose is there again when the game starts next: the volumes in the mixer, and the quality in the
/// renderer and in what the city shows.
TEST_F(SettingsInTheGame, ChosenVolumesAndQualityOutliveARestart) {
    using OrvelEngine::EQualitySettings;
    ASSERT_TRUE(Tap("Effects/Slider"));
    RunSeconds(0.1);
    const float effects = CBaseGame::Instance()->Settings().Audio.volume;
    ASSERT_LT(effects, 0.9f);
    for (int step = static_cast<int>(OrvelEngine::CRenderQuality::Current().Quality());
         step > static_cast<int>(EQualitySettings::Low); --step) {
        ASSERT_TRUE(Tap("Quality/Previous"));
        RunSeconds(0.3);
    }
    ASSERT_TRUE(Tap("Window/Close"));
    RunSeconds(1);
    ASSERT_EQ(OrvelEngine::CRenderQuality::Current().Quality(), EQualitySettings::Low);

    Quit();
    Launch();
    ASSERT_TRUE(RunUntil(IsGameReady));
    EXPECT_FLOAT_EQ(CBaseGame::Instance()->Settings().Audio.volume, effects);
    EXPECT_NEAR(CBaseGame::Instance()->AudioController().sfxGroup->Gain(), effects, 1e-3f);
    EXPECT_EQ(OrvelEngine::CRenderQuality::Current().Quality(), EQualitySettings::Low);
    EXPECT_TRUE(Platform::Graphics::Globals().HasKeyword("_QUALITY_LOW"));
    EXPECT_EQ(Platform::Rendering::Current().quality.shadowMapSize, 0) << "Low draws no shadows from the start";

    // On Low the city leaves its woods out.
    CGameModeManager* const modes = FindFirst<CGameModeManager>();
    ASSERT_NE(modes, nullptr);
    modes->LoadGameMode(EGameMode::City, nullptr);
    ASSERT_TRUE(RunUntil([&] { return modes->ActiveGameMode() == EGameMode::City && IsGameReady(); }));
    const CQualityBasedDisabler* const disabler = FindFirst<CQualityBasedDisabler>();
    ASSERT_NE(disabler, nullptr);
    const Platform::Node* const woods = disabler->Owner().Find("Woods");
    ASSERT_NE(woods, nullptr);
    EXPECT_FALSE(woods->IsActiveSelf());
}

/// The quality that the player picks reaches the renderer when the settings close: its level, the shaders' keyword,
/// and what the renderer draws (samples, shadows, levels of detail), the scene's shadow distance kept.
TEST_F(SettingsInTheGame, AQualityPickedInTheMenuReachesTheRendererAsTheMenuCloses) {
    using OrvelEngine::EQualitySettings;
    OrvelEngine::CRenderQuality& renderer = OrvelEngine::CRenderQuality::Current();
    const Platform::Quality& drawn = Platform::Rendering::Current().quality;
    const EQualitySettings start = renderer.Quality();
    ASSERT_GT(start, EQualitySettings::Low) << "the device's default";
    const Platform::Quality atStart = Platform::Quality::Level(static_cast<int>(start) - 1);
    EXPECT_EQ(drawn.samples, atStart.samples);
    EXPECT_EQ(drawn.shadowMapSize, atStart.shadowMapSize);
    EXPECT_GT(drawn.shadowMapSize, 0);
    const float shadowDistance = drawn.shadowDistance;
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
    EXPECT_EQ(drawn.samples, 1);
    EXPECT_EQ(drawn.shadowMapSize, 0);
    EXPECT_LT(drawn.lodBias, atStart.lodBias);
    EXPECT_EQ(drawn.shadowDistance, shadowDistance);
}

/// The language dropdown offers each language that the game has texts for, and no other; a tap on the header folds
/// the list out, and the language already chosen, picked again, folds it in and changes nothing.
TEST_F(SettingsInTheGame, TheLanguageDropdownOffersTheLanguagesWithTextsAndKeepsTheChosenOne) {
    CLanguageSettingsElement* const element = FindFirst<CLanguageSettingsElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->AppliesImmediately());
    const std::optional<std::vector<std::string>> codes =
        OrvelEngine::CTranslation::Instance()->GetSupportedLanguages();
    ASSERT_TRUE(codes);
    std::vector<ELanguage> withTexts;
    for (const std::string& code : *codes)
        withTexts.push_back(CSettingsData::LanguageFromString(code));
    std::ranges::sort(withTexts);
    CDropdownMenuLanguages& dropdown = element->Dropdown();
    std::vector<ELanguage> offered;
    for (const ELanguage language : Platform::EnumValues<ELanguage>())
        if (dropdown.ElementOf(language))
            offered.push_back(language);
    EXPECT_EQ(offered, withTexts);

    // The row is the last of the column.
    element->Owner().GetInParents<Platform::ScrollView>()->SetVerticalNormalizedPosition(0);
    RunSeconds(0.3);
    ASSERT_TRUE(IsTextVisible("English"));
    ASSERT_TRUE(Tap("Dropdown/Header"));
    RunSeconds(0.5);
    ASSERT_FALSE(dropdown.IsFolded());
    ASSERT_TRUE(Tap("Rows/Row"));
    RunSeconds(0.5);
    EXPECT_TRUE(dropdown.IsFolded());
    EXPECT_EQ(CBaseGame::Instance()->Settings().Others.language, ELanguage::En);
    EXPECT_FALSE(element->IsModified());
    EXPECT_FALSE(GlobalMenus()->IsMenuActiveOrInQueue(int(EGlobalMenuId::DownloadFont)));
    EXPECT_TRUE(IsTextVisible("English"));
}

/// A language whose letters lie in the bundle of extended fonts is chosen only once that bundle is there. The game
/// has texts in English alone, so the choice is made as a row of that language would make it.
TEST_F(SettingsInTheGame, ALanguageWhoseFontIsMissingIsChosenOnceItsFontsAreFetched) {
    CLanguageSettingsElement* const element = FindFirst<CLanguageSettingsElement>();
    ASSERT_NE(element, nullptr);
    const CSettingsData& settings = CBaseGame::Instance()->Settings();
    ASSERT_FALSE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(int(EBundleId::ExtendedFonts)));
    element->Dropdown().OnElementClick(ELanguage::Ru);
    ASSERT_TRUE(RunUntil([] { return GlobalMenus()->IsOpenedMenu(int(EGlobalMenuId::DownloadFont)); }, 10));
    ASSERT_TRUE(RunUntil([&] { return settings.Others.language == ELanguage::Ru; }, 10));
    EXPECT_TRUE(CBaseGame::Instance()->BundleManager().IsBundleLoaded(int(EBundleId::ExtendedFonts)));
    EXPECT_EQ(element->CurrentValue(), ELanguage::Ru);
    EXPECT_EQ(element->Dropdown().header->ActiveElementId(), ELanguage::Ru);
}

/// The pages are the deployment's: the game's server names them at the connect and serves them itself.
TEST_F(SettingsInTheGame, PrivacyAndTermsOpenTheServersPagesInTheBrowser) {
    const auto browser = std::make_shared<CRecordingBrowser>();
    Platform::Services::Current().browser = browser;
    ASSERT_TRUE(TapText("Privacy"));
    RunSeconds(0.5);
    ASSERT_TRUE(TapText("Terms"));
    RunSeconds(0.5);
    const std::string server = fmt::format("http://127.0.0.1:{}", serverPort);
    ASSERT_THAT(browser->opened, testing::ElementsAre(server + "/pages/privacy.html", server + "/pages/terms.html"));
    const struct {
        std::string address;
        std::string title;
    } pages[] = {{browser->opened[0], "Privacy statement"}, {browser->opened[1], "Terms of service"}};
    for (const auto& [address, title] : pages) {
        const std::string page = ::Testing::GetOverLoopback(address);
        EXPECT_THAT(page, testing::StartsWith("HTTP/1.1 200 OK\r\n")) << address;
        EXPECT_THAT(page, testing::HasSubstr("Content-Type: text/html")) << address;
        EXPECT_THAT(page, testing::HasSubstr(fmt::format("<h1>{}</h1>", title))) << address;
    }
    EXPECT_FALSE(IsTextVisible("The page cannot be opened right now."));
}

/// Without an address, or when the browser does not take it, the player is told so, and nothing else happens.
TEST_F(SettingsInTheGame, APageThatCannotOpenSaysSo) {
    struct CRefusingBrowser : CRecordingBrowser {
        bool Open(std::string_view address) override {
            CRecordingBrowser::Open(address);
            return false;
        }
    };
    const auto browser = std::make_shared<CRefusingBrowser>();
    Platform::Services::Current().browser = browser;
    ASSERT_TRUE(TapText("Terms"));
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("The page cannot be opened right now."); }, 2));
    EXPECT_EQ(browser->opened.size(), 1u);

    RunSeconds(4);  // the tooltip has gone
    CBaseGame::Instance()->RemoteConfig().SetServerValues({});
    ASSERT_TRUE(TapText("Privacy"));
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("The page cannot be opened right now."); }, 2));
    EXPECT_EQ(browser->opened.size(), 1u) << "no address reaches the browser";
    EXPECT_TRUE(IsTextVisible("Battery saver")) << "the settings stay open";
}

/// The developers' memory button, hidden from players, leaves the game for the blank scene alone: the run's scenes
/// and its player data are gone, and nothing restarts.
TEST_F(SettingsInTheGame, TheMemoryButtonLeavesTheBlankSceneAlone) {
    CSettingsInternalErrorButton* const debug = FindFirst<CSettingsInternalErrorButton>();
    ASSERT_NE(debug, nullptr);
    EXPECT_FALSE(debug->Owner().IsActive()) << "no player sees the developers' buttons";
    debug->button_MemDebug();
    RunSeconds(3);
    std::vector<std::string> loaded;
    const Platform::Scenes& scenes = Platform::Stage::Current().Get<Platform::Scenes>();
    for (const std::unique_ptr<Platform::Scene>& scene : scenes.All())
        if (scene.get() != &scenes.Persistent())
            loaded.push_back(scene->Name());
    EXPECT_THAT(loaded, testing::ElementsAre("_Blank"));
    EXPECT_EQ(CBaseGame::Instance()->GetPlayerDataInternal(), nullptr);
    EXPECT_FALSE(CBaseGame::Instance()->SceneManager().IsIdle());
}

}  // namespace
}  // namespace Brinmoor::Testing
