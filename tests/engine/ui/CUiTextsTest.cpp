/*
 * Exercises translated texts, the wrappers around text, image and slider components, the tint
 * helpers and the filter for typed text, on real components of a test stage. A test builds its
 * nodes by hand or from inline prefabs, binds and initialises the wrapper, drives it, and then
 * mostly reads the platform component to see what would show. English comes from the base fixture
 * and German is added here, so a change of language goes through the CTranslation instance that
 * the whole stage shares.
 */
#include "engine/ui/CTextChanges.h"
#include "engine/ui/CTextTranslation.h"
#include "engine/ui/CTextValidation.h"
#include "engine/ui/CUiWrappers.h"
#include "platform/base/Files.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

class CUiTextsTest : public CMenuFixture {
protected:
    CUiTextsTest() {
        AddLanguage("de", {{"Menu.Title", "Titel"}, {"Menu.Close", "Schließen"}});
        // The log is one global for the whole program, so entries of an earlier test would
        // otherwise still be in it.
        hookLog.clear();
    }
};

TEST_F(CUiTextsTest, SwitchingTheLanguageChangesTheTextsOfAMenu) {
    assets.AddPrefab("Menus/Texts", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 1}, "children": {
        "Title": {"Text": {}, "CTextTranslation": {"key": "Menu.Title"}},
        "Close": {"Text": {}, "CTextTranslation": {"key": "Menu.Close", "capitalize": true}},
        "Hidden": {"active": false, "Text": {}, "CTextTranslation": {"key": "Menu.Title"}}}})");
    Node& managerTemplate =
        assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"menuTemplates": [{"Menu": "@Menus/Texts"}]}})");
    CTestMenuManager& manager = Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
    manager.Init();
    manager.OpenMenu(1);
    Node& menu = manager.GetMenu<CMenuBase>(1)->Owner();
    // Looks the node up and reads its component at each call, so a check sees the present text and
    // not a copy from before the switch.
    const auto shown = [&](std::string_view path) { return menu.Find(path)->Require<Text>().GetText(); };
    RunFrames(1);
    EXPECT_EQ(shown("Title"), "Title");
    EXPECT_EQ(shown("Close"), "CLOSE");

    // No frame runs between the switch and the reads below, so the active texts have to change
    // within the call itself.
    CTranslation::Instance()->SetLanguage("de");
    EXPECT_EQ(shown("Title"), "Titel");
    EXPECT_EQ(shown("Close"), "SCHLIEßEN");  // letter by letter
    EXPECT_EQ(shown("Hidden"), "");          // catches up only when it shows
    menu.Find("Hidden")->SetActive(true);
    EXPECT_EQ(shown("Hidden"), "Titel");

    CTranslation::Instance()->SetLanguage("en");
    EXPECT_EQ(shown("Title"), "Title");
}

TEST_F(CUiTextsTest, AnEmptyOrUnknownKeyIsLoggedAndLeavesTheText) {
    Testing::LogCapture log;
    Node& node = Node::Create("Label");
    node.Add<Text>().SetText("before");
    // No key is set, so it stays empty; the error names the node, which is how a maintainer finds
    // the faulty prefab.
    node.Add<CTextTranslation>();
    RunFrames(1);
    Node& unknown = Node::Create("Unknown");
    unknown.Add<Text>().SetText("kept");
    unknown.Add<CTextTranslation>().SetKey("No.Such");
    RunFrames(1);
    EXPECT_EQ(node.Require<Text>().GetText(), "before");
    EXPECT_EQ(unknown.Require<Text>().GetText(), "kept");
    EXPECT_THAT(log.Errors(), testing::Contains("Object Label has empty localization key !! [Label]"));
    EXPECT_THAT(log.Errors(), testing::Contains("There is no translation of 'No.Such'"));
}

TEST_F(CUiTextsTest, ATextWrapperWritesOnlyWhatChanged) {
    Text& label = Make<Text>();
    label.SetText("0");
    int writes = 0;
    // Added after the first SetText, so that write is not counted and the count starts from a
    // label that already shows 0.
    CTextChanges::OnTextChanged().AddListener(&label, [&] { ++writes; });
    CUiText text;
    text.text = label;
    text.Init();
    // SetValue tells whether the wrapper's value changed, while `writes` counts changes of the
    // component. The calls 0, 0, 5, 5 return true, false, true, false, yet only the first 5 alters
    // the label, which gives one write.
    EXPECT_TRUE(text.SetValue(0));  // a text read from the component is no number
    EXPECT_FALSE(text.SetValue(0));
    EXPECT_TRUE(text.SetValue(5));
    EXPECT_FALSE(text.SetValue(5));
    EXPECT_EQ(writes, 1);  // the first 0 was there already

    EXPECT_TRUE(text.SetValue("Sold out"));
    EXPECT_FALSE(text.SetValue("Sold out"));
    EXPECT_TRUE(text.SetValue(0));  // after a text, a 0 shows
    EXPECT_EQ(label.GetText(), "0");

    text.SetValue(SOrvelTimeSpan(90));
    // Taken from the label instead of being spelled out, so the test does not depend on how a time
    // span is formatted.
    const std::string ninety = label.GetText();
    EXPECT_NE(ninety, "0");
    const int written = writes;
    text.SetValue(SOrvelTimeSpan(90));
    EXPECT_EQ(writes, written);

    // Switching off empties the component but not the wrapper's memory, which is what brings the
    // same text back. Clear below leaves that memory in place too, so Text() still gives it.
    text.SetActive(false);
    EXPECT_EQ(label.GetText(), "");
    text.SetActive(true);
    EXPECT_EQ(label.GetText(), ninety);
    text.Clear();
    EXPECT_EQ(label.GetText(), "");
    EXPECT_EQ(text.Text(), ninety);

    // The last argument decides whether the colour's own alpha is applied; with false only red,
    // green and blue reach the label.
    text.SetColor(Color{1, 0, 0, 0.5f}, false);
    EXPECT_EQ(label.GetColor().a, 1);  // alpha kept
    text.SetColor(Color{1, 0, 0, 0.2f}, false);
    EXPECT_EQ(label.GetColor().a, 1);  // only the alpha differs: nothing
    text.SetColor(Color{1, 0, 0, 0.2f}, true);
    EXPECT_FLOAT_EQ(label.GetColor().a, 0.2f);
    // Green was 0 in the red set above, so a 1 shows that the earlier colour is back.
    text.ResetColor();
    EXPECT_EQ(label.GetColor().g, 1);
}

TEST_F(CUiTextsTest, AnImageWrapperSnapsTinyValuesToZero) {
    Platform::Image& component = Make<Platform::Image>();
    CUiImage image;
    image.Init(&component);
    // The value is 5e-7, and the check is for exactly 0, not for something near it.
    image.SetAlpha(0.0000005f);
    EXPECT_EQ(component.GetColor().a, 0);
    image.SetFill(0.5f);
    EXPECT_EQ(component.FillAmount(), 0.5f);
    image.SetActive(false);
    EXPECT_FALSE(component.IsEnabled());
}

TEST_F(CUiTextsTest, ASliderWrapperNotifiesOnlyOnChange) {
    Platform::Slider& component = Make<Platform::Slider>();
    int changes = 0;
    component.Changed.Add(&component, [&] { ++changes; });
    CUiSlider slider;
    slider.slider = component;
    slider.Init();
    // Of the three calls only the step from 0 to 0.5 raises the event: the slider stands at 0 at
    // first, and the second 0.5 is no change.
    slider.SetValue(0);
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(component.Value(), 0.5f);
}

TEST_F(CUiTextsTest, AMultiTintFadesFromEachDefault) {
    Node& root = Node::Create("Root");
    Platform::Image& first = root.Add<Platform::Image>();
    first.SetColor({1, 1, 1, 0.8f});
    Platform::Image& second = Make<Platform::Image>(&root);
    CUiMultiTint tint;
    tint.rootObject = root;
    // At this point the two images have the alphas 0.8 and 1, which are the defaults that later
    // fades scale.
    tint.Init();
    tint.TintAlpha(0);  // the remembered alpha starts at 0
    EXPECT_FLOAT_EQ(first.GetColor().a, 0.8f);
    // Each default is multiplied by the tint: 0.8 * 0.5 = 0.4 for the first image and 1 * 0.5 =
    // 0.5 for the second.
    tint.TintAlpha(0.5f);
    EXPECT_FLOAT_EQ(first.GetColor().a, 0.4f);
    EXPECT_FLOAT_EQ(second.GetColor().a, 0.5f);
}

TEST_F(CUiTextsTest, AMultiImageNeedsOneTintPerSprite) {
    Node& node = Node::Create("Icon");
    node.Add<Platform::Image>();
    // One tint stands against no sprites, so the counts differ while switchTints is on, and Init
    // refuses the set-up.
    Node& icon =
        assets.AddPrefab("Icon", R"({"Image": {}, "CMultiImageBase": {"switchTints": true, "tints": ["#FF0000"]}})");
    CMultiImageBase& broken = Platform::Instantiate(icon).Require<CMultiImageBase>();
    EXPECT_THROW(broken.Init(), std::invalid_argument);
    CMultiImageBase& plain = node.Add<CMultiImageBase>();
    plain.Init();
    EXPECT_EQ(plain.Size(), 0);
    // Hiding shows in the alpha, so the image component stays on its node.
    plain.SetVisible(false);
    EXPECT_EQ(node.Require<Platform::Image>().GetColor().a, 0);
}

// A fade after a switch keeps the tint that the switch chose, rather than the colour that the picture had before.
TEST_F(CUiTextsTest, AMultiImageFadesTheTintItSwitchedTo) {
    // The prefab below names these sprites, so they are put among the assets first.
    for (const char* name : {"Dim", "Lit"})
        assets.Put(Platform::Sprite::kind, name,
                   std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(Platform::Pixels({4, 4}))));
    Node& icon = assets.AddPrefab("Tinted", R"({"Image": {}, "CMultiImageBase":
        {"sprites": ["Dim", "Lit"], "switchTints": true, "tints": ["#FF0000", "#0000FF"]}})");
    CMultiImageBase& image = Platform::Instantiate(icon).Require<CMultiImageBase>();
    image.Init();
    image.SetImage(1);
    // Image 1 brought the tint #0000FF, so blue 1 and red 0 have to survive a fade that sets only
    // the alpha.
    image.UiImage()->SetAlpha(0.5f);
    const Color shown = image.UiImage()->Image()->GetColor();
    EXPECT_FLOAT_EQ(shown.b, 1);
    EXPECT_FLOAT_EQ(shown.r, 0);
    EXPECT_FLOAT_EQ(shown.a, 0.5f);
}

/// Judges by a real font.
class CLatoValidation : public CTextValidation {
protected:
    // Null until a test assigns `font`, and without a font no typed character is accepted.
    std::shared_ptr<Font> GetCurrentFontAsset() override { return font; }

public:
    std::shared_ptr<Font> font;
    COMPONENT(CLatoValidation, CTextValidation)
};
DEFINE_COMPONENT(CLatoValidation)

TEST_F(CUiTextsTest, TypedTextKeepsWhatTheFontDrawsAndIsNotForbidden) {
    CLatoValidation& validation = Make<CLatoValidation>();
    validation.Init();
    EXPECT_EQ(validation.ParsePlayerInput("Ab"), "");  // no font yet
    validation.font = std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    CTranslation::Instance()->SetLanguage("de");  // refreshes
    EXPECT_EQ(validation.ParsePlayerInput("A<b>"), "Ab");
    EXPECT_EQ(validation.ParsePlayerInput("Zug 7 😀"), "Zug 7 ");
    // Quotes, brackets, the ampersand, the semicolon and the line break go, but spaces stay, so
    // the two around the ampersand end up side by side.
    EXPECT_EQ(validation.ParsePlayerInput("Tom's (\"best\") & co;\n"), "Toms best  co");
    EXPECT_EQ(validation.ParsePlayerInput("東京"), "");  // Lato has no such glyphs
    // Takes effect with the next parse, with no change of language in between.
    validation.SetInvalidUnicodeSet(
        std::make_shared<const std::unordered_set<char32_t>>(std::initializer_list<char32_t>{U'o'}));
    EXPECT_EQ(validation.ParsePlayerInput("Tom<"), "Tm<");  // the new set replaces the old
}

}  // namespace
}  // namespace OrvelEngine
