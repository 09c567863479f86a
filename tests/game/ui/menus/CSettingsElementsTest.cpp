/*
 * Checks the settings menu's elements for quality, frame rate, battery saver, notifications and
 * volume against real settings and a recording target. Refresh brings the stored value into the
 * switch, toggle or slider, and Apply takes it back, its argument telling whether the settings are
 * saved as well. A test therefore looks in three places: the control, the settings object in
 * memory, and the settings a new Start reads from the same folder. Two rules are tested on their
 * own as tables of cases, and two tests play the whole game through the driver.
 */
#include "game/ui/menus/CSettingsElements.h"

#include "engine/render/CRenderQuality.h"
#include "game/ui/menus/CNotificationSettingsElements.h"
#include "game/ui/menus/CQualityBasedDisabler.h"
#include "platform/base/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Journey.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;

// Keeps the last value of the calls the tests look at and counts the notification calls. The
// starting -1 and 0 are not values the tests set, so a call that never came can be told from one
// that did.
struct FakeTarget final : ISettingsTarget {
    void SetMusicMuted(bool) override {}
    void SetMusicVolume(float volume) override { music = volume; }
    void SetEffectsVolume(float volume) override { effects = volume; }
    void SetQualityLevel(int level) override { qualityLevel = level; }
    bool IsShaderKeywordEnabled(std::string_view) override { return false; }
    void SetShaderKeyword(std::string_view, bool) override {}
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    void SetLanguage(std::string_view) override {}
    bool IsFontReady(ELanguage) override { return true; }
    std::string SystemLanguageCode() override { return "en"; }
    int SystemMemoryMegabytes() override { return memory; }
    std::pair<int, int> ScreenSize() override { return {1920, 1080}; }
    int DisplayRefreshRate() override { return 60; }
    void RequestNotificationPermission() override { ++permissionRequests; }
    bool NotificationsPermitted() override { return permitted; }
    void CancelPendingNotifications() override { ++cancels; }

    // Tests that depend on the memory must set it before Start, because the settings choose their
    // default quality then. The 4000 here is enough for the two highest qualities, which need
    // 3000.
    int memory = 4000;
    bool permitted = true;
    int permissionRequests = 0;
    int cancels = 0;
    float music = -1;
    float effects = -1;
    int qualityLevel = -1;
    int frameRate = 0;
};

// Shared by the quality and frame-rate switches. The order of the list put in for VALUES is the
// order in which Previous and Next step through it.
constexpr std::string_view switchJson = R"({
    "SWITCH": {"previousButton": "Previous", "nextButton": "Next", "text": "Label", "values": VALUES},
    "children": {"Previous": {"RectTransform": {}, "Image": {}, "Button": {}},
                 "Next": {"RectTransform": {}, "Image": {}, "Button": {}},
                 "Label": {"RectTransform": {}, "Text": {}}}})";

// Works on its own copy and replaces the first match only. A placeholder that is not there makes
// replace throw std::out_of_range, so a misspelt one stops the test at once.
std::string Replace(std::string text, std::string_view what, std::string_view with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

/// The quality, frame-rate, battery-saver and volume elements over real settings in a folder of their own.
class SettingsElementsTest : public Testing::StageTest {
protected:
    void SetUp() override {
        Testing::InlineAssets& assets = Testing::InlineAssets::Install();
        std::string quality = Replace(std::string(switchJson), "SWITCH", "CQualitySwitchButton");
        quality = Replace(quality, "VALUES",
                          R"([{"Value": "Low", "LangKey": "L"}, {"Value": "Medium", "LangKey": "M"},
                              {"Value": "High", "LangKey": "H"}, {"Value": "VeryHigh", "LangKey": "V"}])");
        // Position 1 is just behind the opening brace, so the element lands on the same node as
        // its switch. The frame-rate prefab puts its switch on a child instead, which is why the
        // tests reach one with Get and the other with GetInChildren. Only the quality element is
        // told here to apply at once.
        quality.insert(1, R"("CQualitySettingsElement": {"applyImmediately": true},)");
        std::string fps = R"({"CFPSSettingsElement": {}, "children": {"Switch": )" +
                          Replace(Replace(std::string(switchJson), "SWITCH", "CFPSSwitchButton"), "VALUES",
                                  R"([{"Value": "FPS30", "LangKey": "30"}, {"Value": "FPS60", "LangKey": "60"}])") +
                          "}}";
        qualityPrefab = &assets.AddPrefab("Quality", quality);
        fpsPrefab = &assets.AddPrefab("Fps", fps);
        saverPrefab = &assets.AddPrefab(
            "Saver",
            R"({"CBatterySaverSettingsElement": {}, "children": {"Toggle": {"RectTransform": {}, "Toggle": {}}}})");
        notificationsPrefab = &assets.AddPrefab(
            "Notifications",
            R"({"CNotificationsSettingsElement": {}, "children": {"Toggle": {"RectTransform": {}, "Toggle": {}}}})");
        volumePrefab = &assets.AddPrefab(
            "Volume", R"({"CVolumeSettingsElement": {}, "children": {"Slider": {"RectTransform": {}, "Slider": {}}}})");
    }

    // Makes a new instance on each call, so one prefab can serve several elements in a test. The
    // settings are passed in, as a test may hold more than one set; they must live as long as the
    // element is in use.
    template <class T>
    T& Make(const Node& prefab, CSettingsData& data) {
        T& element = Instantiate(prefab.Require<T>());
        element.Bind(data, target);
        element.Init();
        return element;
    }

    /// The settings as a new start of the game reads them.
    std::unique_ptr<CSettingsData> Start() {
        // Let go before its successor opens the same folder. Settings from an earlier Start stay
        // alive in their test, so a value in memory can be compared with the one on disk.
        dataFolder.reset();
        dataFolder = std::make_unique<DataFolder>(folder.Path());
        auto data = std::make_unique<CSettingsData>(target);
        data->Init();
        return data;
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<DataFolder> dataFolder;
    FakeTarget target;
    const Node* qualityPrefab = nullptr;
    const Node* fpsPrefab = nullptr;
    const Node* saverPrefab = nullptr;
    const Node* volumePrefab = nullptr;
    const Node* notificationsPrefab = nullptr;
};

TEST(CQualitySettingsElementRuleTest, MemoryLimitsTheQualityWithTheDefaultsThreshold) {
    using enum EQualitySettings;
    struct Case {
        int memory;
        EQualitySettings asked, allowed;
    };
    // A quality that is too much for the memory drops straight to Low and not by one step: with
    // 2500, High gives Low although Medium is allowed there. The pair 2999 and 3000 pins the limit
    // for High, which itself counts as enough.
    for (const Case& c : {Case{2000, Medium, Low},
                          {2500, High, Low},
                          {2500, VeryHigh, Low},
                          {2500, Medium, Medium},
                          {2999, High, Low},
                          {3000, High, High},
                          {3000, VeryHigh, VeryHigh},
                          {8000, VeryHigh, VeryHigh}})
        EXPECT_EQ(CQualitySettingsElement::BestValueForMemory(c.asked, c.memory), c.allowed) << c.memory;
}

TEST(CQualityBasedDisablerTest, ShowsWithinTheRangeAndNoneHasNoUpperEnd) {
    using enum EQualitySettings;
    struct Case {
        EQualitySettings quality, minimum, maximum;
        bool shown;
    };
    // Both ends belong to the range: Medium passes a minimum of Medium, and High passes a maximum
    // of High. None as the maximum lifts the limit, so VeryHigh passes there but fails against
    // High.
    for (const Case& c : {Case{Low, Medium, VeryHigh, false},
                          {Medium, Medium, VeryHigh, true},
                          {VeryHigh, Medium, High, false},
                          {VeryHigh, Medium, None, true},
                          {High, Low, High, true}})
        EXPECT_EQ(CQualityBasedDisabler::IsShown(c.quality, c.minimum, c.maximum), c.shown)
            << EnumName(c.quality) << " " << EnumName(c.minimum) << " " << EnumName(c.maximum);
}

TEST_F(SettingsElementsTest, OpeningWithThreeGigabytesKeepsTheDefaultHigh) {
    // The least memory that still allows High, set before Start so that the default is chosen with
    // it.
    target.memory = 3000;
    auto data = Start();
    ASSERT_EQ(data->Video.quality, EQualitySettings::High);
    CQualitySettingsElement& element = Make<CQualitySettingsElement>(*qualityPrefab, *data);
    // Refresh and Apply with nothing touched in between is what opening and closing the menu
    // amounts to; it must change neither the settings in memory nor those on disk.
    element.Refresh();
    element.Apply(true);
    EXPECT_EQ(data->Video.quality, EQualitySettings::High);
    EXPECT_EQ(Start()->Video.quality, EQualitySettings::High);
}

TEST_F(SettingsElementsTest, TheBatterySaverLocksMediumAndThirtyAndGivesThemBack) {
    auto data = Start();
    // Starts above what the saver allows, at VeryHigh and 60, so that both the drop to Medium and
    // 30 and the way back can be seen.
    data->Video.SetQuality(EQualitySettings::VeryHigh, target);
    data->Video.SetQualityOldValue(EQualitySettings::VeryHigh, false);
    data->Video.SetFps(EFpsSettings::FPS60, target);
    CQualitySettingsElement& quality = Make<CQualitySettingsElement>(*qualityPrefab, *data);
    // The three elements are given no pointers to each other; what they share is the settings
    // object and the target.
    CFPSSettingsElement& fps = Make<CFPSSettingsElement>(*fpsPrefab, *data);
    CBatterySaverSettingsElement& saver = Make<CBatterySaverSettingsElement>(*saverPrefab, *data);
    auto* fpsSwitch = fps.Owner().GetInChildren<CFPSSwitchButton>();
    auto* qualitySwitch = quality.Owner().Get<CQualitySwitchButton>();
    // The list's type is spelled out because pointers to three different classes give no common
    // type to deduce.
    for (CSettingsElementBase* element : std::initializer_list<CSettingsElementBase*>{&quality, &fps, &saver})
        element->Refresh();

    // The saver is applied first here, then the other two, and only the last call saves. The new
    // start below still finds all three values, so one save covers what the earlier calls changed.
    saver.Owner().GetInChildren<Toggle>()->SetIsOn(true);
    saver.Apply(false);
    fps.Apply(false);
    quality.Apply(true);
    EXPECT_EQ(qualitySwitch->Value(), EQualitySettings::Medium);
    EXPECT_EQ(fpsSwitch->Value(), EFpsSettings::FPS30);
    EXPECT_EQ(data->Video.quality, EQualitySettings::Medium);
    EXPECT_EQ(target.frameRate, 30);
    EXPECT_FALSE(qualitySwitch->Owner().Find("Next")->Require<Button>().IsInteractable());

    auto restarted = Start();
    EXPECT_TRUE(restarted->Others.batterySaver);
    EXPECT_EQ(restarted->Video.quality, EQualitySettings::Medium);
    EXPECT_EQ(restarted->Video.fps, EFpsSettings::FPS30);

    // Applying the saver alone brings both switches back, without an Apply of their own, and Next
    // can be pressed again.
    saver.Owner().GetInChildren<Toggle>()->SetIsOn(false);
    saver.Apply(false);
    EXPECT_EQ(qualitySwitch->Value(), EQualitySettings::VeryHigh);
    EXPECT_EQ(fpsSwitch->Value(), EFpsSettings::FPS60);
    EXPECT_TRUE(qualitySwitch->Owner().Find("Next")->Require<Button>().IsInteractable());
}

/// In the game the menu writes its elements back in the order of its rows, where quality and frame rate come before
/// the saver; turning the saver on must still leave Medium and 30 stored.
TEST(SettingsInTheGame, TheBatterySaverLocksMediumAndThirtyInTheGame) {
    // Declared outside the block below, so the folder outlives the driver. The block ends the
    // driver before the test opens the same folder to read it.
    const Testing::TemporaryFolder folder;
    {
        Tools::Driver driver({.dataFolder = folder.Path()});
        // The window is closed before the game quits, because it is the menu, and not this test,
        // that writes the rows back.
        ASSERT_TRUE(driver.Play(Tools::ReadJourney(R"(start tutorial-skipped
wait 1
tap Bottom/Settings
see "Battery saver"
tap Fps/Next
tap BatterySaver/Toggle
see "30"
tap Window/Close
gone "Battery saver"
quit
)")));
    }
    // CSettingsData is not handed a folder, so this object has to exist before Init and stay alive
    // through it, just as Start arranges.
    const DataFolder data(folder.Path());
    FakeTarget target;
    CSettingsData restarted(target);
    restarted.Init();
    EXPECT_TRUE(restarted.Others.batterySaver);
    // Low passes as well: the driver is given no memory size here, and a small one limits the
    // quality to Low.
    EXPECT_LE(restarted.Video.quality, EQualitySettings::Medium);
    EXPECT_EQ(restarted.Video.fps, EFpsSettings::FPS30);
}

/// The quality decides at what size the 3D view is drawn: on a screen 1080 pixels high, Medium draws it 820 high.
TEST(SettingsInTheGame, TheQualitySetsTheSizeAtWhichTheViewIsDrawn) {
    Tools::Driver driver({.size = {1920, 1080}});
    ASSERT_TRUE(driver.Play(Tools::ReadJourney(R"(start tutorial-skipped
wait 1
tap Bottom/Settings
see "Very high"
tap Quality/Previous
tap Quality/Previous
see "Medium"
tap Window/Close
gone "Battery saver"
)")));
    // The width follows the screen's shape: 820 * 1920 / 1080 is 1457.8, rounded to 1458. The two
    // taps on Previous lead from Very high through High to Medium.
    EXPECT_EQ(OrvelEngine::CRenderQuality::Current().RawScreenSize(), Platform::Int2(1458, 820));
}

/// Permission withdrawn in the system's settings shows the switch off; opening and closing the menu must not turn the
/// player's own choice off with it, nor cancel what is scheduled, nor ask for the permission again.
TEST_F(SettingsElementsTest, WithoutPermissionTheNotificationSwitchShowsOffAndKeepsThePlayersChoice) {
    auto data = Start();
    ASSERT_TRUE(data->Notifications.NotificationsEnabled());
    // Withdrawn after the stored choice was asserted to be on, so the switch and the choice now
    // differ.
    target.permitted = false;
    auto& element = Make<CNotificationsSettingsElement>(*notificationsPrefab, *data);
    Toggle& toggle = *element.Owner().GetInChildren<Toggle>();
    element.Refresh();
    EXPECT_FALSE(toggle.IsOn());
    // The toggle stands at off while the stored choice is on, so writing the toggle straight back
    // would lose that choice.
    element.Apply(true);
    EXPECT_TRUE(data->Notifications.NotificationsEnabled());
    EXPECT_TRUE(Start()->Notifications.NotificationsEnabled());
    EXPECT_EQ(target.cancels, 0);
    EXPECT_EQ(target.permissionRequests, 0);

    target.permitted = true;
    // The permission is read again on a refresh; with it granted, the switch shows the choice that
    // was kept all along.
    element.Refresh();
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(false);  // the player's own switch off still cancels what was scheduled
    element.Apply(true);
    EXPECT_FALSE(Start()->Notifications.NotificationsEnabled());
    EXPECT_EQ(target.cancels, 1);
}

TEST_F(SettingsElementsTest, TheSwitchWrapsAndIgnoresUnknownValues) {
    auto data = Start();
    CQualitySettingsElement& quality = Make<CQualitySettingsElement>(*qualityPrefab, *data);
    auto& qualitySwitch = quality.Owner().Require<CQualitySwitchButton>();
    // Low is the first value in the prefab's list, so Previous wraps to the last one, VeryHigh,
    // and Next wraps back to Low.
    qualitySwitch.SetValue(EQualitySettings::Low);
    quality.Owner().Find("Previous")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(qualitySwitch.Value(), EQualitySettings::VeryHigh);
    EXPECT_EQ(data->Video.quality, EQualitySettings::VeryHigh);  // applied at once
    quality.Owner().Find("Next")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(qualitySwitch.Value(), EQualitySettings::Low);
    // None is not among the prefab's values, so the switch keeps the Low it had.
    qualitySwitch.SetValue(EQualitySettings::None);
    EXPECT_EQ(qualitySwitch.Value(), EQualitySettings::Low);
}

TEST_F(SettingsElementsTest, TheVolumeSliderWorksOnlyWhileTheMenuIsOpenAndIsKept) {
    auto data = Start();
    CVolumeSettingsElement& volume = Make<CVolumeSettingsElement>(*volumePrefab, *data);
    Slider& slider = *volume.Owner().GetInChildren<Slider>();
    // Init leaves the slider disabled; OnMenuOpenStart enables it, and OnMenuCloseEnd turns it off
    // again.
    EXPECT_FALSE(slider.IsEnabled());
    volume.Refresh();
    volume.OnMenuOpenStart();
    EXPECT_TRUE(slider.IsEnabled());
    slider.SetValue(0.25f);
    volume.Apply(true);
    volume.OnMenuCloseEnd();
    EXPECT_FALSE(slider.IsEnabled());
    EXPECT_FLOAT_EQ(target.effects, 0.25f);
    EXPECT_FLOAT_EQ(Start()->Audio.volume, 0.25f);

    // Applied again with nothing moved, it leaves a volume that changed elsewhere meanwhile as it is.
    data->Audio.SetVolume(0.75f, target);
    // The slider still stands at 0.25 while the settings now hold 0.75. Writing its position back
    // regardless would undo the change made elsewhere.
    volume.Apply(true);
    EXPECT_FLOAT_EQ(data->Audio.volume, 0.75f);
    EXPECT_FLOAT_EQ(Start()->Audio.volume, 0.25f) << "and saves nothing";

    // Not applied at once, a moved slider changes nothing until the menu applies it; the apply sets the volume, and
    // keeps it for the next start only when it saves.
    struct Case {
        bool save;
        float moved;
    };
    // The steps build on one another through the disk, which starts at 0.25. Moving to 0.4 without
    // saving leaves 0.25, moving to 0.6 with saving stores 0.6, and moving to 0.1 without saving
    // leaves 0.6.
    for (const Case& step : {Case{false, 0.4f}, Case{true, 0.6f}, Case{false, 0.1f}}) {
        SCOPED_TRACE(testing::Message() << "save " << step.save << ", moved to " << step.moved);
        auto settings = Start();
        const float kept = settings->Audio.volume;
        CVolumeSettingsElement& element = Make<CVolumeSettingsElement>(*volumePrefab, *settings);
        // The volume prefab does not set applyImmediately, and the checks between moving and
        // applying make sense only while it is off.
        ASSERT_FALSE(element.AppliesImmediately());
        element.Refresh();
        element.OnMenuOpenStart();
        // Read after the new settings and element are in place, so a volume they set on the way is
        // not taken for one caused by the slider.
        const float heard = target.effects;
        element.Owner().GetInChildren<Slider>()->SetValue(step.moved);
        EXPECT_FLOAT_EQ(settings->Audio.volume, kept);
        EXPECT_FLOAT_EQ(target.effects, heard);
        element.Apply(step.save);
        EXPECT_FLOAT_EQ(settings->Audio.volume, step.moved);
        EXPECT_FLOAT_EQ(target.effects, step.moved);
        // Reads the disk with yet another start, since settings already holds the moved value
        // whether or not it was saved.
        EXPECT_FLOAT_EQ(Start()->Audio.volume, step.save ? step.moved : kept);
    }
}

}  // namespace
}  // namespace Brinmoor
