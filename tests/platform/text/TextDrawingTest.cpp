/*
 * Draws texts through the real render path and checks the pixels of the shots. A test queues texts
 * with Show, and the fixture, being itself a drawable, lays them out, batches them and submits
 * them when a shot is rendered. Tests often lay out the same text a second time to learn where in
 * the shot to look, so the style and box must match those given to Show. The last fixture repeats
 * this on a larger screen with a paper coloured background.
 */
#include "platform/assets/Assets.h"
#include "platform/render/Graphics.h"
#include "platform/render/View.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/text/TextBatch.h"
#include "tests/support/render/RenderTest.h"

namespace Platform {
namespace {

using Testing::IsColor;

/// Draws texts into the overlay with the game's fonts and text shader.
class TextDrawingTest : public Testing::RenderTest, public Tracked, public IDrawable {
protected:
    struct Placed {
        std::string text;
        TextStyle style;
        Rect box;
    };

    explicit TextDrawingTest(Int2 screen = {320, 160}) : RenderTest(screen) {
        stage.Get<BackgroundWork>().awaited = true;
        // Each bundle of the catalog is opened before a test looks for a font, because Style and
        // the tests find fonts by their asset names.
        for (const BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        material = std::make_shared<Material>(Shader::Require("text"));
        rendering.Add(this);
    }

    // Wrapping is off, so a text stays on one line unless a test turns wrapping on in its own copy
    // of the style.
    TextStyle Style(float size, std::string_view font = "lato-bold") {
        return {.font = assets.Find<Font>(font), .size = size, .wrap = false};
    }

    void Show(std::string text, TextStyle style, Rect box) { texts.push_back({std::move(text), style, box}); }

    // Returning no order leaves the drawable out of a view. Views with a camera are skipped, so
    // the texts appear once, in the view without one.
    std::optional<DrawOrder> OrderIn(const View& view) const override {
        return view.camera ? std::nullopt : std::optional(DrawOrder{});
    }

    // Everything is laid out anew from the fixture's fields for each drawing. A test can therefore
    // change texts, clip or separateOutlines between two shots, and the next shot shows it.
    void Draw(const View&) override {
        if (background)
            Graphics::Clear(background, false);
        for (const Placed& placed : texts) {
            const TextLayout layout = LayOutText(placed.text, placed.style, placed.box.size);
            std::vector<TextBatch> batches = BatchText(layout, placed.box.position);
            // The clip travels in the vertices, so it is written into each of them before the
            // geometry is set from them.
            for (TextBatch& batch : batches)
                for (TextVertex& vertex : batch.vertices)
                    vertex.clip = clip;
            // Both lists get their full size before the loop, because the draws below take
            // pointers into values, and growing the list would move its elements.
            std::vector<Geometry> geometries(batches.size());
            std::vector<ShaderValues> values(batches.size());
            for (size_t i = 0; i < batches.size(); ++i) {
                geometries[i].Set(batches[i].vertices, batches[i].indices);
                SetTextValues(values[i], placed.style, layout, batches[i]);
            }
            // Drawn apart, the outlines of the whole text come first and the glyphs after them, so
            // no outline can lie over a neighbouring glyph. The pass must stay the outer loop for
            // this: with two batches the order is outline 0, outline 1, glyphs 0, glyphs 1.
            const std::vector<int> passes =
                separateOutlines ? std::vector{outlinePass, glyphPass} : std::vector{glyphWithOutlinePass};
            for (const int pass : passes)
                for (size_t i = 0; i < batches.size(); ++i)
                    if (pass != outlinePass || HasOutline(placed.style, batches[i]))
                        Graphics::Draw({.geometry = geometries[i],
                                        .material = *material,
                                        .pass = pass,
                                        .texture = batches[i].texture,
                                        .values = &values[i]});
        }
    }

    /// How many pixels of a row, from `from` to `to`, are neither the background nor the ink.
    static int Blurred(const Pixels& shot, int y, int from, int to) {
        // The tests that use this draw white on black, so a green level between 0.1 and 0.9 is a
        // blended edge. The pixel at the end of the range is not counted.
        int count = 0;
        for (int x = from; x < to; ++x)
            if (const float level = shot.At({x, y}).g; level > 0.1f && level < 0.9f)
                ++count;
        return count;
    }

    Assets& assets = Assets::Install();
    std::shared_ptr<Material> material;
    std::vector<Placed> texts;
    std::optional<Color> background;
    bool separateOutlines = false;
    // Starts as a vertex's own default, so that texts are drawn as without a fixture until a test
    // narrows it.
    Vec4 clip = TextVertex().clip;
};

TEST_F(TextDrawingTest, DrawsCrispEdgesAtEverySize) {
    for (const float size : {26.0f, 60.0f, 150.0f}) {
        texts.clear();
        Show("I", Style(size), {{10, 10}, {300, 150}});
        const Pixels shot = Shot();
        const TextLayout layout = LayOutText("I", Style(size), {300, 150});
        // Layout coordinates start at the box's lower left corner and grow upwards, so the box's
        // offset of 10 is added. A point 0.36 em above the baseline is about half the height of a
        // capital: 21.6 units at size 60.
        const int middle = 10 + static_cast<int>(layout.lines[0].baseline + size * 0.36f);
        const int centre = 10 + static_cast<int>(layout.characters[0].left + layout.characters[0].right) / 2;
        EXPECT_THAT(shot.At({centre, middle}), IsColor(Color::white)) << size;
        EXPECT_THAT(shot.At({centre + static_cast<int>(size * 0.3f), middle}), IsColor(Color::black)) << size;
        // The row crosses two edges, and at most two blended pixels for each gives the limit of 4,
        // whatever the size. A glyph that was merely scaled up would blur over more pixels at 150.
        EXPECT_LE(Blurred(shot, middle, 0, 320), 4) << "each edge blends over a pixel or two, at " << size;
        EXPECT_GE(Blurred(shot, middle, 0, 320), 1) << "and is smoothed, at " << size;
    }
}

TEST_F(TextDrawingTest, DrawsAnOutlineAroundTheGlyphsInOnePassOrTwo) {
    TextStyle style = Style(60);
    style.outlineWidth = 4;
    style.outlineColor = Color(1, 0, 0);
    Show("I", style, {{10, 10}, {300, 150}});
    const TextLayout layout = LayOutText("I", style, {300, 150});
    const int middle = 10 + static_cast<int>(layout.lines[0].baseline + 20);
    const auto [left, right] = std::pair(layout.characters[0].left + 10, layout.characters[0].right + 10);

    for (const bool separate : {false, true}) {
        separateOutlines = separate;
        const Pixels shot = Shot();
        int red = 0, white = 0;
        // The scan starts and ends 10 pixels beyond the character, which leaves room for the
        // outline of 4 units on both sides.
        for (int x = static_cast<int>(left) - 10; x < right + 10; ++x) {
            const Color color = shot.At({x, middle});
            // Red and white both have a high red level and differ in green. Pixels blended between
            // the two count as neither, which is why the limits below leave a pixel of slack on
            // each side.
            red += color.r > 0.9f && color.g < 0.1f;
            white += color.r > 0.9f && color.g > 0.9f;
        }
        EXPECT_GE(red, 2 * 3) << "four units on either side";
        EXPECT_LE(red, 2 * 5);
        EXPECT_GE(white, 8) << "the stem";
    }

    // The same row is scanned without an outline. White on black has equal red and green in every
    // blend, so any surplus of red would come from an outline.
    texts.clear();
    Show("I", Style(60), {{10, 10}, {300, 150}});
    const Pixels plain = Shot();
    for (int x = 0; x < 320; ++x)
        EXPECT_LE(plain.At({x, middle}).r - plain.At({x, middle}).g, 0.01f) << "no red without an outline";
}

TEST_F(TextDrawingTest, KeepsOutlinesUnderTheNeighboursWhenDrawnApart) {
    TextStyle style = Style(60, "lato-black");
    // The outline is wide enough to reach the next letter's stem. In a single pass each glyph
    // brings its own outline along, which hides part of the stem drawn before it.
    style.outlineWidth = 9;
    style.outlineColor = Color(1, 0, 0);
    Show("llll", style, {{10, 10}, {300, 150}});
    const auto white = [&](const Pixels& shot) {
        int count = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 320; ++x)
                count += shot.At({x, y}).g > 0.9f;
        return count;
    };
    // This shot must be taken before separateOutlines is set, as it gives the count to compare
    // with.
    const int covered = white(Shot());
    separateOutlines = true;
    EXPECT_GT(white(Shot()), covered + 20) << "no outline covers the stem before it";
}

TEST_F(TextDrawingTest, ShowsNothingOutsideTheVerticesClip) {
    Show("IIIIIIII", Style(60), {{10, 10}, {300, 150}});
    const auto lit = [&](int from, int to) {
        const Pixels shot = Shot();
        int count = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = from; x < to; ++x)
                count += shot.At({x, y}).g > 0.5f;
        return count;
    };
    // This first check proves that the text reaches past column 60. Without it, finding nothing
    // there after the clip is set would say nothing.
    EXPECT_GT(lit(60, 320), 0);
    clip = {0, 0, 60, 160};
    EXPECT_EQ(lit(60, 320), 0);
    EXPECT_GT(lit(0, 60), 0);
}

TEST_F(TextDrawingTest, ThickensBoldGlyphsOfAFontWithoutABolderFace) {
    // Counts the lit pixels of a single row through the I, which is the width of its stem. The
    // texts are cleared first, so that the second measurement does not see the first letter as
    // well.
    const auto stemWidth = [&](std::string text) {
        texts.clear();
        Show(text, Style(60, "lato-black"), {{10, 10}, {300, 150}});
        const Pixels shot = Shot();
        int lit = 0;
        for (int x = 0; x < 320; ++x)
            lit += shot.At({x, 130}).g > 0.5f;
        return lit;
    };
    EXPECT_GE(stemWidth("<b>I</b>"), stemWidth("I") + 2);
}

TEST_F(TextDrawingTest, DrawsEmojiInColourAndUnderlines) {
    Show("<u>Go</u> \U0001F600", Style(60), {{10, 10}, {300, 150}});
    const TextLayout layout = LayOutText("<u>Go</u> \U0001F600", Style(60), {300, 150});
    const Pixels shot = Shot();

    // Tags do not count as characters: G is 0, o is 1, the space is 2 and the emoji is 3.
    const CharacterPlace emoji = layout.characters.at(3);
    const Color face = shot.At({10 + static_cast<int>(emoji.left + (emoji.right - emoji.left) * 0.2f),
                                10 + static_cast<int>(layout.lines[0].baseline + 60 * 0.35f)});
    EXPECT_GT(face.r, 0.8f);
    EXPECT_GT(face.g, 0.5f);
    EXPECT_LT(face.b, 0.4f) << "a yellow face";

    // The underline is the last quad of the layout, after those of the glyphs.
    const GlyphQuad& underline = layout.quads.back();
    const int y = 10 + static_cast<int>(underline.rect.Center().y);
    // Two pixels are left out at each end, where the line may blend into the background. The check
    // after the loop looks at the same height below the emoji, where the underline must have
    // ended.
    for (int x = 10 + static_cast<int>(layout.characters[0].left) + 2; x < 10 + layout.characters[1].right - 2; ++x)
        ASSERT_THAT(shot.At({x, y}), IsColor(Color::white, 0.3f)) << x;
    EXPECT_THAT(shot.At({10 + static_cast<int>(emoji.left + emoji.right) / 2, y}), testing::Not(IsColor(Color::white)));
}

TEST_F(TextDrawingTest, TheGameFontsComeWithTheirCommonGlyphsAndFallbacks) {
    const std::shared_ptr<Font> bold = assets.Find<Font>("lato-bold");
    EXPECT_EQ(&bold->Bold(), assets.Find<Font>("lato-black").get());
    ASSERT_EQ(bold->Fallbacks().size(), 2);
    EXPECT_EQ(bold->Fallbacks()[0], assets.Find<Font>("noto-sans-bold"));
    EXPECT_EQ(bold->Fallbacks()[1], assets.Find<Font>("emoji"));

    // The text mixes accents, digits, a euro sign, a dash and curly quotes, and its bold part uses
    // the black face. Counts of zero mean that the glyphs were already baked in both fonts.
    LayOutText("<u>Déjà vu: 12,50 € – “Hello!”</u> <b>Ok</b>", Style(40), {1000, 100});
    EXPECT_EQ(bold->GlyphsDrawn(), 0);
    EXPECT_EQ(assets.Find<Font>("lato-black")->GlyphsDrawn(), 0);
}

/// A fallback's file is read when a text first needs a character that the fonts before it lack, and not before.
TEST_F(TextDrawingTest, AFallbackReadsItsFileOnlyWhenATextNeedsIt) {
    const std::shared_ptr<Font> noto = assets.Find<Font>("noto-sans-bold");
    const std::shared_ptr<Font> emoji = assets.Find<Font>("emoji");
    // The colour flag is asked for first, so the later check that the emoji font is unread also
    // shows that asking did not read it.
    EXPECT_TRUE(emoji->IsColor()) << "known before the file is read";
    LayOutText("<b>Déjà vu</b>: 12,50 € – “Hello!”", Style(40), {1000, 100});
    EXPECT_TRUE(assets.Find<Font>("lato-bold")->IsRead());
    EXPECT_FALSE(noto->IsRead());
    EXPECT_FALSE(emoji->IsRead());

    // The order of the three texts matters, since each one needs a font further down the list of
    // fallbacks: first none, then the first, then the second.
    const TextLayout rouble = LayOutText("5 \u20BD", Style(40), {1000, 100});  // a sign that Lato lacks
    EXPECT_TRUE(noto->IsRead());
    EXPECT_FALSE(emoji->IsRead()) << "the first fallback has the sign";
    EXPECT_EQ(rouble.quads.back().texture, noto->Atlas().Pages().at(0).get());

    const TextLayout smiling = LayOutText("Ok \U0001F600", Style(40), {1000, 100});
    EXPECT_TRUE(emoji->IsRead());
    EXPECT_EQ(smiling.quads.back().texture, emoji->Atlas().Pages().at(0).get());
    EXPECT_TRUE(smiling.quads.back().bitmap);
}

class TextShotTest : public TextDrawingTest {
protected:
    // The background is set after the base has been built and before a shot is taken. With it set,
    // Draw clears the target to this colour before the texts.
    TextShotTest() : TextDrawingTest({640, 360}) { background = Color::Parse("#F6F1E7"); }
};

TEST_F(TextShotTest, ShowsLinesAtSeveralSizes) {
    const auto style = [&](float size, std::string_view font = "lato-bold") {
        TextStyle made = Style(size, font);
        made.color = Color::Parse("#1F3A56").value();
        return made;
    };
    TextStyle outlined = style(72, "lato-black");
    outlined.color = Color::white;
    outlined.outlineWidth = 4;
    outlined.outlineColor = Color::Parse("#1F3A56").value();
    TextStyle centred = style(36);
    centred.horizontal = HorizontalAlignment::Center;
    centred.wrap = true;

    Show("Deliver coal to the harbour, then <color=#2E9149>claim</color> your reward.", style(26),
         {{16, 320}, {608, 32}});
    Show("<b>Level 12</b> <size=75%>Iron ore</size> <u>12 500</u> ₽ 😀🇬🇧", style(36), {{16, 270}, {608, 48}});
    Show("Contracts", outlined, {{16, 180}, {608, 88}});
    Show("A long line that wraps, centred in its box.", centred, {{120, 16}, {400, 150}});
    Show("Lato Black, and <b>thickened as bold</b>", style(30, "lato-black"), {{16, 16}, {608, 40}});
    // Row 175 lies in the gap between two boxes: the one for the wrapped line ends at 16 + 150 =
    // 166 and the one for "Contracts" starts at 180. Every seventh pixel of it is sampled.
    const Pixels shot = Shot();

    // The paper behind the text stays paper where no line is.
    for (int x = 0; x < 640; x += 7)
        EXPECT_THAT(shot.At({x, 175}), IsColor(Color::Parse("#F6F1E7").value())) << x;
    // Ink is told from paper by its blue level: the paper's E7 is about 0.91, while the text's 56
    // is about 0.34 and the green word's 49 about 0.29. The rows 320 to 351 are those of the first
    // box, 32 units high.
    int inked = 0;
    for (int y = 320; y < 352; ++y)
        for (int x = 0; x < 640; ++x)
            inked += shot.At({x, y}).b < 0.5f;
    EXPECT_GT(inked, 1000) << "the small line shows";
}

}  // namespace
}  // namespace Platform
