/*
 * Drives the settings row that picks the game's language, from the click on a dropdown row to the
 * value read back from disk. A prefab written as JSON supplies the element with its dropdown,
 * header and table, and the element is bound to real CSettingsData plus a target that records the
 * language codes it is told. A test makes the element, opens it, raises button clicks and then
 * compares the stored language, the header text and the selected row. What was saved is checked by
 * opening the same temporary folder again with new settings. The last test stands apart and drives
 * a single flag button with a callback.
 */
#include "game/ui/menus/CLanguageSettingsElement.h"

#include "platform/base/DataFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;

// Answers for the platform with fixed values, so that a run does not depend on the machine. With
// the system language at "en" and an empty folder, the first test expects the settings to start at
// ELanguage::En.
struct FakeTarget final : ISettingsTarget {
    void SetMusicMuted(bool) override {}
    void SetMusicVolume(float) override {}
    void SetEffectsVolume(float) override {}
    void SetQualityLevel(int) override {}
    bool IsShaderKeywordEnabled(std::string_view) override { return false; }
    void SetShaderKeyword(std::string_view, bool) override {}
    void SetTargetFrameRate(int) override {}
    // Stores a string of its own, because a string_view does not keep its characters alive after
    // the call.
    void SetLanguage(std::string_view code) override { languages.emplace_back(code); }
    bool IsFontReady(ELanguage) override { return true; }
    std::string SystemLanguageCode() override { return "en"; }
    int SystemMemoryMegabytes() override { return 4000; }
    std::pair<int, int> ScreenSize() override { return {1920, 1080}; }
    int DisplayRefreshRate() override { return 60; }
    void RequestNotificationPermission() override {}
    bool NotificationsPermitted() override { return true; }
    void CancelPendingNotifications() override {}

    // Codes in the order they were told. Starting and opening may add some, so a test compares the
    // count before and after a step instead of expecting an empty list.
    std::vector<std::string> languages;
};

/// The language row with a dropdown of three languages, over real settings in a folder of their own.
constexpr std::string_view rowJson = R"({
    "RectTransform": {},
    "CLanguageSettingsElement": {"applyImmediately": APPLY, "dropdown": "Dropdown"},
    "children": {"Dropdown": {
        "RectTransform": {},
        "CDropdownMenuLanguages": {"header": "Header", "table": "Table", "elementTemplate": "Table/Rows/Row",
                                   "elementOrder": ["En", "De", "Fr"]},
        "children": {
            "Header": {"RectTransform": {}, "Image": {}, "Button": {},
                       "CDropdownHeaderLanguages": {"button": ".", "languageName": "Name"},
                       "children": {"Name": {"RectTransform": {}, "Text": {}}}},
            "Table": {"RectTransform": {}, "CDropdownTableLanguage": {"tableRoot": ".", "elementRoot": "Rows"},
                      "children": {"Rows": {"RectTransform": {}, "children": {"Row": {
                          "RectTransform": {"size": [400, 60]}, "Image": {}, "Button": {},
                          "CDropdownElementLanguage": {"button": ".", "selectedGraphics": "Chosen",
                                                       "languageName": "Name"},
                          "children": {"Chosen": {"RectTransform": {}, "CanvasGroup": {}},
                                       "Name": {"RectTransform": {}, "Text": {}}}}}}}}}}}})";

class LanguageSettingsElementTest : public Testing::StageTest {
protected:
    CLanguageSettingsElement& Make(bool applyImmediately) {
        Testing::InlineAssets& assets = Testing::InlineAssets::Install();
        std::string json(rowJson);
        // Puts a bare JSON true or false in place of the five letters, giving for example
        // "applyImmediately": true. The search is case-sensitive, so the key itself does not
        // match; without the placeholder, replace would throw std::out_of_range.
        json.replace(json.find("APPLY"), 5, applyImmediately ? "true" : "false");
        CLanguageSettingsElement& element =
            Instantiate(assets.AddPrefab("Language", json).Require<CLanguageSettingsElement>());
        // Bound before Init, and to the fixture's own settings object: the tests read data->Others
        // afterwards to see what a pick wrote.
        element.Bind(*data, target);
        element.Init();
        return element;
    }

    /// The settings as a new start of the game reads them.
    std::unique_ptr<CSettingsData> Start() {
        // The old DataFolder is destroyed before the new one is built on the same path. The
        // assignment alone would build the new one first, and two would briefly share the folder.
        dataFolder.reset();
        dataFolder = std::make_unique<DataFolder>(folder.Path());
        auto settings = std::make_unique<CSettingsData>(target);
        settings->Init();
        return settings;
    }

    /// As the menu opens it.
    static void Open(CLanguageSettingsElement& element) {
        element.SetElementsActive(true);
        element.Refresh();
    }
    // Raises the row's click directly, with no pointer involved, so a test may pick a language
    // without unfolding the dropdown first.
    static void Tap(CLanguageSettingsElement& element, ELanguage language) {
        element.Dropdown().ElementOf(language)->button->Clicked.Raise();
    }
    static std::string HeaderText(CLanguageSettingsElement& element) {
        return element.Owner().Find("Dropdown/Header/Name")->Require<Text>().GetText();
    }

    // The order of these members matters: the initialiser of data calls Start, which uses folder,
    // dataFolder and target, so those three must be built before it. They are also destroyed after
    // it.
    Testing::TemporaryFolder folder;
    std::unique_ptr<DataFolder> dataFolder;
    FakeTarget target;
    std::unique_ptr<CSettingsData> data = Start();
};

TEST_F(LanguageSettingsElementTest, OpeningShowsTheStoredLanguageAndAPickAppliesAndIsKept) {
    ASSERT_EQ(data->Others.language, ELanguage::En);
    CLanguageSettingsElement& element = Make(true);
    CDropdownMenuLanguages& dropdown = element.Dropdown();
    EXPECT_FALSE(dropdown.Owner().IsActiveSelf()) << "hidden until the menu opens";
    EXPECT_EQ(dropdown.ElementCount(), 3);

    Open(element);
    EXPECT_TRUE(dropdown.Owner().IsActiveSelf());
    EXPECT_EQ(HeaderText(element), "Language.1");  // the language's number, not its name
    EXPECT_TRUE(dropdown.ElementOf(ELanguage::En)->IsSelected());
    EXPECT_FALSE(dropdown.ElementOf(ELanguage::De)->IsSelected());
    EXPECT_FALSE(element.IsModified()) << "showing the current language is no choice";

    dropdown.header->button->Clicked.Raise();
    EXPECT_FALSE(dropdown.IsFolded());
    Tap(element, ELanguage::De);
    EXPECT_TRUE(dropdown.IsFolded());
    EXPECT_EQ(data->Others.language, ELanguage::De);
    EXPECT_EQ(element.CurrentValue(), ELanguage::De);
    // Built from the enum, so this check holds whatever number De has, while the literal
    // "Language.1" above ties En to 1.
    EXPECT_EQ(HeaderText(element), fmt::format("Language.{}", int(ELanguage::De)));
    EXPECT_TRUE(dropdown.ElementOf(ELanguage::De)->IsSelected());
    EXPECT_FALSE(dropdown.ElementOf(ELanguage::En)->IsSelected());
    // Start replaces the fixture's DataFolder but not data, so the element stays bound to the
    // settings it had, and the checks below go on with them.
    EXPECT_EQ(Start()->Others.language, ELanguage::De) << "saved at once";

    // Closing the menu hides the dropdown and deselects its rows.
    element.SetElementsActive(false);
    EXPECT_FALSE(dropdown.Owner().IsActiveSelf());
    EXPECT_EQ(dropdown.ActiveElement(), nullptr);
}

TEST_F(LanguageSettingsElementTest, TheSameLanguageAgainDoesNothing) {
    // Applying at once is switched on so that a pick would be written; with it off, the stored
    // language would stay En for another reason.
    CLanguageSettingsElement& element = Make(true);
    Open(element);
    const size_t told = target.languages.size();
    Tap(element, ELanguage::En);
    EXPECT_FALSE(element.IsModified());
    EXPECT_EQ(target.languages.size(), told);
    EXPECT_EQ(data->Others.language, ELanguage::En);
    EXPECT_TRUE(element.Dropdown().ElementOf(ELanguage::En)->IsSelected());
}

/// The row reads the stored language back after each pick, so that one which does not write back at once drops it.
TEST_F(LanguageSettingsElementTest, WithoutApplyingAtOnceAPickIsDroppedAgain) {
    CLanguageSettingsElement& element = Make(false);
    Open(element);
    Tap(element, ELanguage::Fr);
    EXPECT_EQ(data->Others.language, ELanguage::En);
    EXPECT_EQ(element.CurrentValue(), ELanguage::En);
    EXPECT_EQ(HeaderText(element), "Language.1");
    EXPECT_TRUE(element.Dropdown().ElementOf(ELanguage::En)->IsSelected());
}

TEST_F(LanguageSettingsElementTest, AFlagButtonPassesItsLanguageOnAndShowsWhetherItIsChosen) {
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CLanguageFlagButton& flag =
        Instantiate(assets
                        .AddPrefab("Flag", R"({"RectTransform": {}, "Image": {"color": "#FF0000"}, "Button": {},
                                   "CLanguageFlagButton": {"button": ".", "bg": ".", "deselectedColor": "#00FF00"}})")
                        .Require<CLanguageFlagButton>());
    std::vector<ELanguage> chosen;
    flag.Init(ELanguage::De, nullptr, Unowned([&chosen](ELanguage language) { chosen.push_back(language); }));
    Image& bg = flag.Owner().Require<Image>();
    // Read before the first SetSelected. The prefab names only a colour for the deselected state,
    // so selecting again has to bring back the image's own colour, and this is the value to
    // compare with.
    const Color selected = bg.GetColor();
    flag.SetSelected(false);
    EXPECT_EQ(bg.GetColor(), *Color::Parse("#00FF00"));
    flag.SetSelected(true);
    EXPECT_EQ(bg.GetColor(), selected);
    flag.Owner().Require<Button>().Clicked.Raise();
    // Exactly one entry: the click passed De on, and the two SetSelected calls before it did not
    // run the callback.
    EXPECT_THAT(chosen, testing::ElementsAre(ELanguage::De));
}

}  // namespace
}  // namespace Brinmoor
