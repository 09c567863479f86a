/*
 * Plays a text into a label a few characters at a time and compares what the label holds after a
 * given number of frames. SetText prepares the text and leaves the label empty unless it is
 * forced; DoPlayAnim then starts the reveal and takes an optional callback for its end. The
 * remaining tests cover line breaks, rich text tags, and what happens on a reset or an inactive
 * object.
 */
#include "engine/render/CGradualTextEffect.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class GradualTextEffectTest : public Testing::StageTest {
protected:
    GradualTextEffectTest() {
        stage.Get<BackgroundWork>().awaited = true;
        for (const BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        Text& text = Make<Text>();
        // Wide enough to keep the short texts on one line; the two tests about line breaks narrow
        // it to 90 and 140.
        RectTransform::Of(text.Owner()).SetSizeDelta({2000, 400});
        text.style.font = assets.Find<Font>("lato-bold");
        text.style.size = 26;
        effect.textLabel = &text;
    }

    std::string Shown() const { return effect.GetText()->GetText(); }

    // Members are initialised in the order they are declared, so the assets are installed before
    // the effect is made.
    Assets& assets = Assets::Install();
    CGradualTextEffect& effect = Make<CGradualTextEffect>();
};

// A tick of 0.035 s takes three frames of a sixtieth.
TEST_F(GradualTextEffectTest, TwoCharactersAppearEveryTick) {
    effect.SetText("Hello there", false);
    EXPECT_EQ(Shown(), "");
    bool done = false;
    effect.DoPlayAnim([&] { done = true; });
    EXPECT_TRUE(effect.IsRunning());
    // The first two characters are there as soon as DoPlayAnim returns, before a frame has run.
    EXPECT_EQ(Shown(), "He");
    RunFrames(3);
    EXPECT_EQ(Shown(), "Hell");
    // Twelve frames are four ticks, enough for eight characters, while seven of the eleven are
    // left: the last tick reveals just one.
    RunFrames(12);
    EXPECT_EQ(Shown(), "Hello there");
    EXPECT_FALSE(done);
    // The end is reported one tick after the last character appears, not together with it.
    RunFrames(3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(effect.IsRunning());
}

TEST_F(GradualTextEffectTest, WrappedLinesAreTypedOneAfterAnother) {
    RectTransform::Of(effect.GetText()->Owner()).SetSizeDelta({90, 400});
    effect.SetText("Hello <b>there</b> friend", false);
    effect.DoPlayAnim();
    RunSeconds(2);
    std::string shown = Shown();
    EXPECT_EQ(std::ranges::count(shown, '\n'), 2) << shown;
    std::erase(shown, '\n');  // a line ends in its space, and a tag stays before a break
    EXPECT_EQ(shown, "Hello <b>there</b> friend");
}

// The layout counts characters, and a typographic quote is three bytes: the lines still break between words.
TEST_F(GradualTextEffectTest, LinesOfTextBeyondAsciiBreakBetweenWords) {
    RectTransform::Of(effect.GetText()->Owner()).SetSizeDelta({140, 400});
    const std::string text = "\u201CCaf\u00E9 au lait, s\u2019il vous pla\u00EEt\u201D";
    effect.SetText(text, false);
    effect.DoPlayAnim();
    RunSeconds(3);
    std::string shown = Shown();
    // Without breaks the loop below would check nothing, so the test stops here if the text did
    // not wrap.
    ASSERT_GE(std::ranges::count(shown, '\n'), 2) << shown;
    for (size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1))
        EXPECT_EQ(shown[at - 1], ' ') << "a line ends in its space: " << shown;
    std::erase(shown, '\n');
    EXPECT_EQ(shown, text);
}

TEST_F(GradualTextEffectTest, ATagIsInsertedAsSoonAsTheRevealPassesIt) {
    // The plain text revealed so far, its length in characters, and the same text with the tags of
    // the target put back. After "A " the opening tag is still held back; at "A bo" the reveal has
    // passed it.
    struct Case {
        std::string_view output;
        int printed;
        std::string_view rich;
    };
    const std::string_view target = "A <b>bold</b> word";
    for (const auto& [output, printed, rich] : {
             Case{"A ", 2, "A "},
             Case{"A bo", 4, "A <b>bo"},
             Case{"A bold w", 8, "A <b>bold</b> w"},
             Case{"A bold word", 11, "A <b>bold</b> word"},
         })
        EXPECT_EQ(CGradualTextEffect::RichText(target, output, printed), rich) << output;
}

TEST_F(GradualTextEffectTest, AForcedTextStaysWholeAndTheLastLinesAreKept) {
    effect.SetText("Abcdef", false);
    // A forced text is in the label at once, without DoPlayAnim.
    effect.SetText("Xy", true);
    EXPECT_EQ(Shown(), "Xy");
    effect.DoPlayAnim();
    RunSeconds(0.2f);
    EXPECT_EQ(Shown(), "Xy");  // six characters of lines, of which the text has two
}

TEST_F(GradualTextEffectTest, NothingPlaysOnAnInactiveObject) {
    effect.SetText("Hidden", false);
    effect.Owner().SetActive(false);
    bool done = false;
    effect.DoPlayAnim([&] { done = true; });
    RunSeconds(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(Shown(), "");

    effect.Owner().SetActive(true);
    effect.DoPlayAnim();
    // No frame runs after DoPlayAnim, so the reset itself has to stop the reveal and leave the
    // label empty.
    effect.ResetAnimation(true);
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace OrvelEngine
