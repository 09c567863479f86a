/*
 * Draws labels with a real font and checks them in two ways: by counting pixels in a picture of
 * the screen, and by reading the layout that a text reports. Positions are given in canvas units
 * and scaled to pixels only where a picture is read. Most tests build their labels, run a frame so
 * that layout and drawing happen, and then look. The test of translations mostly needs no frame,
 * since a text changes as soon as the translator or the language does.
 */
#include "platform/ui/Text.h"

#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextInput.h"
#include "tests/platform/ui/UiTest.h"

#include <map>

namespace Platform {
namespace {

/// With the game's fonts.
class TextTest : public Testing::UiTest {
protected:
    TextTest() {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
    }

    // Adds the text to a new box and gives it the font and size the tests share; a test that needs
    // another style changes it on the returned label before running a frame.
    Text& Label(std::string words, Vec2 at, Vec2 size, Node* parent = nullptr) {
        Text& label = Box("Label", Anchor::BottomLeft, at, size, parent).Owner().Add<Text>();
        label.style.font = assets.Find<Font>("lato-bold");
        label.style.size = 48;
        label.SetText(words);
        return label;
    }

    /// How many pixels of the area, in canvas units, are lit.
    int LitIn(const Pixels& shot, Rect units) {
        // At a scale of two thirds, units 150 to 300 become pixels 100 to 200, with the upper edge
        // left out.
        const Int2 min(units.Min() * canvas.ScaleFactor()), max(units.Max() * canvas.ScaleFactor());
        // Only red is looked at, so white glyphs count while a black background and a blue rim do
        // not.
        int lit = 0;
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x)
                lit += shot.At({x, y}).r > 0.5f;
        return lit;
    }

    Assets& assets = Assets::Install();
};

TEST_F(TextTest, ALabelIsDrawnInItsRectangleAndClippedByItsMask) {
    Label("Iron ore", {100, 100}, {600, 100});
    // The window spans 100 to 250 across, while the label inside it is 600 wide and would run on
    // past its edge.
    Image& window = Solid("Window", Color::black, Anchor::BottomLeft, {100, 400}, {150, 100});
    window.Owner().Add<RectMask>();
    Label("Iron ore", {0, 0}, {600, 100}, &window.Owner());
    RunFrames();

    const Pixels shot = Shot();
    EXPECT_GT(LitIn(shot, {{100, 100}, {250, 100}}), 200);
    // The unmasked label has ink beyond 250 units, which proves that the empty area checked below
    // is the work of the mask and not of short words. That area starts at 255, five units clear of
    // the mask's edge.
    EXPECT_GT(LitIn(shot, {{250, 100}, {400, 100}}), 100);
    EXPECT_GT(LitIn(shot, {{100, 400}, {150, 100}}), 200);
    EXPECT_EQ(LitIn(shot, {{255, 400}, {400, 100}}), 0);  // what the mask hides
}

TEST_F(TextTest, AnOutlineRimsTheGlyphs) {
    Text& plain = Label("I", {100, 100}, {200, 200});
    plain.style.size = 160;
    Text& rimmed = Label("I", {400, 100}, {200, 200});
    rimmed.style.size = 160;
    rimmed.style.outlineWidth = 8;
    rimmed.style.outlineColor = blue;
    RunFrames();
    const Pixels shot = Shot();
    // Counts pixels with much blue and little red, so the white of the glyph, which is high in
    // both, is not taken for the rim.
    const auto blueIn = [&](Rect units) {
        int count = 0;
        const Int2 min(units.Min() * canvas.ScaleFactor()), max(units.Max() * canvas.ScaleFactor());
        for (int y = min.y; y < max.y; ++y)
            for (int x = min.x; x < max.x; ++x)
                count += shot.At({x, y}).b > 0.5f && shot.At({x, y}).r < 0.3f;
        return count;
    };
    EXPECT_EQ(blueIn({{100, 100}, {200, 200}}), 0);
    EXPECT_GT(blueIn({{400, 100}, {200, 200}}), 100);
    EXPECT_GT(LitIn(shot, {{400, 100}, {200, 200}}), 300);  // and the glyph itself stays white
}

TEST_F(TextTest, TextReportsItsLinesAndSizesItsLayout) {
    Text& label = Label("Iron ore and coal", {0, 0}, {220, 300});
    RunFrames();
    EXPECT_EQ(label.Layout().lines.size(), 2);
    // The preferred width is that of the words without wrapping, so it exceeds the 220 units that
    // forced two lines.
    EXPECT_GT(label.PreferredSize().x, 220);

    Node& row = Box("Row", Anchor::BottomLeft, {0, 600}, {100, 100}).Owner();
    row.Add<HorizontalLayout>().childForceExpandWidth = false;
    // The row starts 100 wide and its label 10; the fitter takes the row's width from what the
    // text asks for, so neither starting size may survive.
    row.Add<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    Text& name = Label("Tom<b>", {0, 0}, {10, 10}, &row);
    name.style.richText = false;  // a player's name is never read as tags
    // The style was changed after the words were set, so the text is told to rebuild itself.
    name.SetVerticesDirty();
    RunFrames();
    // All six characters of "Tom<b>" count; read as a tag, the last three would be gone.
    EXPECT_EQ(name.Layout().characters.size(), 6);
    EXPECT_NEAR(RectTransform::Of(row).Size().x, name.Layout().preferredSize.x, 0.01f);
}

TEST_F(TextTest, FiveHundredLabelledWidgetsTakeTwoCalls) {
    // Cards and icons share this one sprite, so 1000 images can go into one batch and the 500
    // texts into the other.
    const auto atlas = std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(4))));
    for (int i = 0; i < 500; ++i) {
        // Twenty cards to a row, 96 by 48 units apart: number 21 stands at (104, 56). At 80 by 40
        // the cards never overlap, and inside each the icon ends at 34 before the amount starts at
        // 36.
        const Vec2 at(static_cast<float>(i % 20) * 96 + 8, static_cast<float>(i / 20) * 48 + 8);
        Image& card = Solid("Card", Color::white, Anchor::BottomLeft, at, {80, 40});
        card.SetSprite(atlas);
        Image& icon = Solid("Icon", Color::white, Anchor::BottomLeft, {2, 2}, {32, 36}, &card.Owner());
        icon.SetSprite(atlas);
        Text& amount = Label(std::to_string(i), {36, 0}, {44, 40}, &card.Owner());
        amount.style.size = 26;
        amount.style.wrap = false;
    }
    RunFrames();
    EXPECT_EQ(canvas.BatchCount(), 2);
    EXPECT_LE(rendering.DrawFrame().drawCalls, 10);
}

TEST_F(TextTest, ATextInputShowsWhatIsTypedAndWhereTheNextCharacterGoes) {
    // The tap below reaches the field through this raycaster, which the fixture does not add by
    // itself.
    canvasNode.Add<GraphicRaycaster>();
    Image& field = Solid("Field", Color::black, Anchor::BottomLeft, {100, 100}, {600, 100});
    TextInput& typing = field.Owner().Add<TextInput>();
    Text& view = Label("", {0, 0}, {600, 100}, &field.Owner());
    Text& hint = Label("Your name", {0, 0}, {600, 100}, &field.Owner());
    Image& caret = Solid("Caret", Color::white, Anchor::Left, {0, 0}, {4, 60}, &field.Owner());
    typing.textView = &view;
    typing.placeholder = &hint;
    typing.caretGraphic = &caret;
    RunFrames();

    Tap({300, 150});
    EXPECT_FALSE(hint.IsEnabled());
    input.FeedText("Tom<b>");
    RunFrames();
    EXPECT_EQ(view.GetText(), "Tom<b>");
    EXPECT_EQ(view.Layout().characters.size(), 6);  // shown as typed, not read as a tag
    EXPECT_TRUE(caret.IsEnabled());
    // The caret's local position counts from the field's pivot. Taking away the field's left edge
    // gives the distance from that edge, which can be compared with the right side of the last
    // character.
    EXPECT_NEAR(caret.Owner().LocalPosition().x - RectTransform::Of(field.Owner()).GetRect().Min().x,
                view.Layout().characters.back().right, 0.5f);

    // The text is emptied before typing ends, because the hint comes back only over an empty
    // field.
    typing.SetText("");
    typing.EndTyping();
    EXPECT_TRUE(hint.IsEnabled());
    EXPECT_FALSE(caret.IsEnabled());
}

TEST_F(TextTest, AKeyShowsItsTranslationAndFollowsTheLanguage) {
    std::map<std::string, std::string> words{{"Shop.Title", "Shop"}};
    Text& title = Label("", {100, 100}, {600, 100});
    title.SetKey("Shop.Title");
    Text& hidden = Label("", {100, 300}, {600, 100});
    hidden.SetKey("Shop.Title");
    // Switched off before there is a translator, so it misses both the first translation and the
    // change of language.
    hidden.Owner().SetActive(false);
    Text& unknown = Label("kept", {100, 500}, {600, 100});
    unknown.SetKey("Shop.None");
    std::vector<std::string> changes;
    title.Changed.Add(&title, [&](const std::string& text) { changes.push_back(text); });
    EXPECT_EQ(title.GetText(), "");  // nothing fills it in before a translator is set

    TextTranslations& translations = stage.Get<TextTranslations>();
    // Looks the key up in the map at each call, so editing the map changes the answer, but labels
    // ask again only when told that the language changed.
    const auto translate = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = words.find(std::string(key));
        return found == words.end() ? std::nullopt : std::optional(found->second);
    };
    translations.SetTranslator(translate);
    EXPECT_EQ(title.GetText(), "Shop");
    EXPECT_EQ(hidden.GetText(), "");
    // A key without a translation leaves the text as it was.
    EXPECT_EQ(unknown.GetText(), "kept");

    words["Shop.Title"] = "Laden";
    translations.LanguageChanged();
    EXPECT_EQ(title.GetText(), "Laden");
    EXPECT_EQ(hidden.GetText(), "");  // a disabled one catches up when it is enabled
    hidden.Owner().SetActive(true);
    EXPECT_EQ(hidden.GetText(), "Laden");
    EXPECT_EQ(changes, (std::vector<std::string>{"Shop", "Laden"}));
    RunFrames();
    EXPECT_GT(LitIn(Shot(), {{100, 100}, {600, 100}}), 200);

    // A text made later takes its translation as it is enabled; a destroyed one is forgotten.
    Text& later = Label("", {100, 700}, {600, 100});
    later.SetKey("Shop.Title");
    EXPECT_EQ(later.GetText(), "Laden");
    title.Owner().Destroy();
    RunFrames();
    // Needs no check after it: the call must simply get through without touching the destroyed
    // title.
    translations.LanguageChanged();
}

}  // namespace
}  // namespace Platform
