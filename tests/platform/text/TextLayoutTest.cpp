/*
 * Checks the layout of text as plain numbers, without a renderer: lines, character places and
 * glyph quads, and at the end the batches made from them. Most tests change the fixture's style,
 * lay a text out with Lay and compare the result with another layout rather than with fixed
 * widths, so they do not depend on the exact metrics of the typeface. Which font supplied a glyph
 * is read from the atlas page that its quad points to. Positions grow upwards from the bottom of
 * the box.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Unicode.h"
#include "platform/text/TextBatch.h"
#include "tests/platform/text/SystemFonts.h"

#include <gmock/gmock.h>

#include <thread>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Testing::SystemFonts;

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() { style.size = 40; }

    // The style is read at the time of the call, so a test sets its fields first and earlier
    // layouts keep what they were made with. The default box is wide enough for the short texts
    // here to stay unwrapped.
    TextLayout Lay(std::string_view text, Vec2 box = {1000, 400}) const { return LayOutText(text, style, box); }

    /// The text of each line, as shown.
    static std::vector<std::string> LineTexts(std::string_view shown, const TextLayout& layout) {
        // Lines count characters, not bytes, so the text is decoded before it is cut. Texts with
        // tags must be passed here as they are shown, without the tags, or the indices would not
        // match.
        const std::u32string characters = Unicode::Decode(shown);
        std::vector<std::string> texts;
        // lastCharacter is included in the line, hence the 1 that is added. An empty line has its
        // last character one before its first, which gives a length of 0, and substr accepts a
        // start at the very end of the text.
        for (const TextLine& line : layout.lines)
            texts.push_back(
                Unicode::Encode(std::u32string_view(characters)
                                    .substr(line.firstCharacter, line.lastCharacter + 1 - line.firstCharacter)));
        return texts;
    }

    /// The quads that came from one character.
    static std::vector<GlyphQuad> QuadsOf(const TextLayout& layout, int character) {
        // The quads are copied in the layout's order, so the result may outlive a temporary
        // layout. A space gives an empty list, a letter one quad, and a letter that starts an
        // underline two, the glyph first.
        std::vector<GlyphQuad> quads;
        for (const GlyphQuad& quad : layout.quads)
            if (quad.character == character)
                quads.push_back(quad);
        return quads;
    }

    const SystemFonts& fonts = SystemFonts::Get();
    TextStyle style{.font = fonts.bold};
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndBreaksAWordOnlyWhenItIsWiderThanTheBox) {
    const std::string text = "Deliver coal to the harbour";
    const TextLayout wide = Lay(text);
    ASSERT_EQ(wide.lines.size(), 1);
    const float width = wide.lines[0].width;

    const TextLayout wrapped = Lay(text, {width * 0.6f, 400});
    EXPECT_THAT(LineTexts(text, wrapped), ElementsAre("Deliver coal to ", "the harbour"));
    for (const TextLine& line : wrapped.lines)
        EXPECT_LE(line.width, width * 0.6f);
    EXPECT_LT(wrapped.lines[1].baseline, wrapped.lines[0].baseline);
    // Character 15 is the space after "to". It belongs to the first line and has a place, but the
    // line's width stops before it.
    EXPECT_LT(wrapped.lines[0].width, wrapped.characters[15].right) << "the space that ends a line does not count";

    // The box is narrower than the word, so there is no space to break at and the word itself must
    // be split, with each piece still within the 60 units.
    const TextLayout broken = Lay("Harbourmaster", {60, 400});
    EXPECT_GT(broken.lines.size(), 2);
    for (const TextLine& line : broken.lines)
        EXPECT_LE(line.width, 60);

    const std::string dashed = "Long-distance trains";
    // Character 8 is the t of "dist", so the box ends in the middle of the second part of the
    // word. The line breaks after the dash, which stays on the first line, instead of inside
    // "distance".
    const TextLayout atDash = Lay(dashed, {Lay(dashed).characters[8].right, 400});
    EXPECT_THAT(LineTexts(dashed, atDash), ElementsAre("Long-", "distance ", "trains"));

    style.wrap = false;
    EXPECT_EQ(Lay(text, {width * 0.6f, 400}).lines.size(), 1);
}

TEST_F(TextLayoutTest, BreaksAtNewLinesAndKeepsTheEmptyLineAfterALastOne) {
    // Each newline belongs to the line that it ends, and three of them make four lines, the last
    // one empty. An empty text is a different case and has no lines at all.
    EXPECT_THAT(LineTexts("Coal\n\nIron\n", Lay("Coal\n\nIron\n")), ElementsAre("Coal\n", "\n", "Iron\n", ""));
    EXPECT_TRUE(Lay("").lines.empty());
    EXPECT_EQ(Lay("").size, Vec2(0));
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const Vec2 box{600, 300};
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    const TextLayout topLeft = Lay("Coal\nIron ore", box);
    ASSERT_EQ(topLeft.lines.size(), 2);
    // The top of the first line equals the height of the box, as y is 0 at the bottom.
    EXPECT_FLOAT_EQ(topLeft.lines[0].top, box.y);
    EXPECT_NEAR(topLeft.characters[0].left, 0, 1e-3);
    EXPECT_NEAR(topLeft.characters[5].left, 0, 1e-3);

    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float lineLeft;    // of each line, as a share of the room that it leaves
        float textBottom;  // as a share of the room that the text leaves
    };
    for (const Case& test : {Case{HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5f, 0.5f},
                             Case{HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 0}}) {
        style.horizontal = test.horizontal;
        style.vertical = test.vertical;
        const TextLayout layout = Lay("Coal\nIron ore", box);
        for (const TextLine& line : layout.lines)
            EXPECT_NEAR(layout.characters[line.firstCharacter].left, (box.x - line.width) * test.lineLeft, 1e-3);
        EXPECT_NEAR(layout.lines.back().bottom, (box.y - layout.size.y) * test.textBottom, 1e-3);
        EXPECT_NEAR(layout.lines.front().top - layout.lines.back().bottom, layout.size.y, 1e-3);
    }
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    style.autoSize = true;
    style.minSize = 20;
    style.maxSize = 80;
    const std::string text = "Deliver coal to the harbour before the winter";
    const Vec2 box{300, 120};
    const TextLayout fitted = Lay(text, box);
    // The result must lie strictly between the limits, or the test would show only that a limit
    // was taken and not that a size was searched for.
    EXPECT_GT(fitted.fontSize, 20);
    EXPECT_LT(fitted.fontSize, 80);
    EXPECT_LE(fitted.size.x, box.x);
    EXPECT_LE(fitted.size.y, box.y);

    // Laying out at the found size without autoSize must give as many lines, and a size only 0.25
    // larger must be too high for the box. Together they show that the search stops within a
    // quarter of a unit of the largest fitting size.
    style.autoSize = false;
    style.size = fitted.fontSize;
    EXPECT_EQ(Lay(text, box).lines.size(), fitted.lines.size());
    style.size = fitted.fontSize + 0.25f;
    const TextLayout larger = Lay(text, box);
    EXPECT_GT(larger.size.y, box.y);

    style.autoSize = true;
    EXPECT_EQ(Lay("Coal", box).fontSize, 80) << "what fits at the largest size keeps it";
    const TextLayout tooLong = Lay(text + text + text + text, box);
    EXPECT_EQ(tooLong.fontSize, 20) << "what fits at no size takes the smallest";
    // Without wrapping the width alone drives the size here, so the single line must fill the box
    // to within 2 units.
    style.wrap = false;
    const TextLayout oneLine = Lay("Deliver coal to the harbour", box);
    EXPECT_LE(oneLine.size.x, box.x);
    EXPECT_GT(oneLine.size.x, box.x - 2);
    EXPECT_EQ(oneLine.lines.size(), 1);
}

TEST_F(TextLayoutTest, AutoSizeShrinksRatherThanBreakAWord) {
    style.autoSize = true;
    style.minSize = 10;
    style.maxSize = 80;
    const TextLayout layout = Lay("Harbourmaster", {200, 400});
    // Breaking the word would let a larger size fit the height of 400, so a single line shows that
    // a size which needs a broken word is not accepted.
    EXPECT_EQ(layout.lines.size(), 1);
    EXPECT_LE(layout.lines[0].width, 200);
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    const std::string text = "Deliver coal to the harbour";
    const TextLayout wide = Lay(text);
    const TextLayout narrow = Lay(text, {300, 50});
    // The width is what the text would take without wrapping, whatever box it was given, while the
    // height is that of the wrapped lines. A caller can thus ask for the height that belongs to a
    // given width.
    EXPECT_FLOAT_EQ(narrow.preferredSize.x, wide.size.x);
    EXPECT_FLOAT_EQ(narrow.preferredSize.y, narrow.size.y);
    EXPECT_GT(narrow.preferredSize.y, wide.size.y);

    style.autoSize = true;
    style.maxSize = 80;
    const TextLayout fitted = Lay(text, {300, 50});
    EXPECT_LT(fitted.fontSize, 80);
    // With autoSize the preferred width is measured at maxSize and not at the fitted size. The
    // wide layout was made at 40, so at 80 it is twice as wide.
    EXPECT_NEAR(fitted.preferredSize.x, wide.size.x * 2, 0.01) << "at the largest size";
}

TEST_F(TextLayoutTest, PlacesEveryCharacterAndKerns) {
    const TextLayout layout = Lay("AV A V");
    ASSERT_EQ(layout.characters.size(), 6);
    // Each character starts where the one before it ends, spaces included, so kerning is part of
    // the places and leaves no gaps between them.
    for (size_t i = 1; i < layout.characters.size(); ++i)
        EXPECT_FLOAT_EQ(layout.characters[i].left, layout.characters[i - 1].right);
    EXPECT_THAT(QuadsOf(layout, 2), testing::IsEmpty()) << "a space has no glyph";
    const float kerned = layout.characters[1].right - layout.characters[0].left;
    // Characters 3 and 5 are the same A and V, set apart by a space. The pair at the start must be
    // at least one unit narrower than their sum.
    const float apart = (layout.characters[3].right - layout.characters[3].left) +
                        (layout.characters[5].right - layout.characters[5].left);
    EXPECT_LT(kerned, apart - 1);

    const GlyphQuad a = QuadsOf(layout, 0).at(0);
    // A quad covers the glyph and the margin of its distance field. The spread is given in field
    // pixels, so it is divided by the field's pixels per em and multiplied by the size of 40 to
    // get layout units. Without this rim a capital is 40 * 0.72 = 28.8 units high.
    const float rim = 40.0f * FontFace::fieldSpread / FontFace::fieldPixelsPerEm;
    EXPECT_NEAR(a.rect.Min().y + rim, layout.lines[0].baseline, 1) << "the field reaches beyond the glyph";
    EXPECT_NEAR(a.rect.size.y - 2 * rim, 40 * 0.72f, 1) << "a capital";
    EXPECT_EQ(a.color, Color::white);
    EXPECT_FALSE(a.bitmap);
}

TEST_F(TextLayoutTest, ReadsTags) {
    const TextLayout plain = Lay("Coal");
    // This untagged C at size 40 is the measure for the sizes and offsets below.
    const GlyphQuad c = QuadsOf(plain, 0).at(0);

    const TextLayout colored = Lay("<color=#FF0000>C</color>o<color=#00ff0080>a</color>l");
    EXPECT_EQ(QuadsOf(colored, 0).at(0).color, Color(1, 0, 0));
    EXPECT_EQ(QuadsOf(colored, 1).at(0).color, Color::white);
    // The eight digit form carries the opacity in its last two digits: 80 is 128 of 255. Hex
    // digits may be in lower case.
    EXPECT_EQ(QuadsOf(colored, 2).at(0).color, Color(0, 1, 0, 128 / 255.0f));
    EXPECT_EQ(colored.characters.size(), 4);

    // A plain number is a size in units and a percentage is relative to the style's size: 80
    // doubles the 40, and 50% gives 20. The third letter shows that closing a tag restores the
    // style's own size.
    const TextLayout sized = Lay("<size=80>C</size><size=50%>o</size>a");
    EXPECT_NEAR(QuadsOf(sized, 0).at(0).rect.size.y, c.rect.size.y * 2, 0.01);
    EXPECT_NEAR(QuadsOf(sized, 1).at(0).rect.size.y, QuadsOf(plain, 1).at(0).rect.size.y / 2, 0.01);
    EXPECT_NEAR(QuadsOf(sized, 2).at(0).rect.size.y, QuadsOf(plain, 2).at(0).rect.size.y, 0.01);

    const TextLayout raised = Lay("<voffset=+10>C</voffset>o");
    EXPECT_NEAR(QuadsOf(raised, 0).at(0).rect.position.y, c.rect.position.y + 10, 1e-3);
    EXPECT_NEAR(QuadsOf(raised, 1).at(0).rect.position.y, QuadsOf(plain, 1).at(0).rect.position.y, 1e-3);

    const TextLayout bold = Lay("<b>C</b>o");
    // The page shows that the glyph came from the bolder face. As that face is already heavy, the
    // quad is not thickened on top of it.
    EXPECT_EQ(QuadsOf(bold, 0).at(0).texture, fonts.black->Atlas().Pages().at(0).get());
    EXPECT_EQ(QuadsOf(bold, 0).at(0).thicken, 0);
    EXPECT_EQ(QuadsOf(bold, 1).at(0).texture, fonts.bold->Atlas().Pages().at(0).get());

    // The black font was made without a bolder face, so its bold text is the same glyph,
    // thickened. The character also advances further, so that thickened letters do not run
    // together.
    style.font = fonts.black;
    const TextLayout black = Lay("Co"), thickened = Lay("<b>C</b>o");
    EXPECT_GT(QuadsOf(thickened, 0).at(0).thicken, 0) << "a font without a bolder face";
    EXPECT_EQ(QuadsOf(thickened, 1).at(0).thicken, 0);
    EXPECT_GT(thickened.characters[0].right, black.characters[0].right) << "and takes more room";
}

TEST_F(TextLayoutTest, ShowsTextInUpperCaseWithItsTags) {
    // The reference is typed in capitals and laid out before upperCase is set, so it does not
    // depend on the conversion under test.
    const TextLayout upper = Lay("IRON ÖRE");
    style.upperCase = true;
    for (const std::string_view text :
         {"iron öre", "<color=#FF0000>iron</color> öre", "<COLOR=#FF0000>iron</COLOR> öre"}) {
        const TextLayout shown = Lay(text);
        ASSERT_EQ(shown.quads.size(), upper.quads.size()) << text;
        // Equal uv means the same place in the atlas, hence the same glyph. The Ö checks that
        // letters outside ASCII are converted too, and the colour check that the tags still work
        // in either case.
        for (size_t i = 0; i < shown.quads.size(); ++i)
            EXPECT_EQ(shown.quads[i].uv, upper.quads[i].uv) << text;
        EXPECT_EQ(shown.quads[0].color, text.starts_with("<") ? Color(1, 0, 0) : Color::white) << text;
    }
}

TEST_F(TextLayoutTest, UnderlinesWithAQuadUnderTheCharacters) {
    const TextLayout layout = Lay("Go <u>to the</u> port");
    // The line belongs to the first character that it underlines, here the t at index 3. It is one
    // quad that runs on to the e at index 8, across the space between the words.
    const std::vector<GlyphQuad> underline = QuadsOf(layout, 3);
    ASSERT_EQ(underline.size(), 2) << "the glyph and the line";
    const GlyphQuad& line = underline[1];
    EXPECT_FLOAT_EQ(line.rect.Min().x, layout.characters[3].left);
    EXPECT_FLOAT_EQ(line.rect.Max().x, layout.characters[8].right);
    EXPECT_LT(line.rect.Center().y, layout.lines[0].baseline);
    EXPECT_GT(line.rect.Center().y, layout.lines[0].bottom);
    // With no width in uv, the whole length of the line shows the same column of the field, so it
    // stretches to any length without its ends being stretched along.
    EXPECT_EQ(line.uv.size.x, 0) << "it reads one column of its field";

    EXPECT_EQ(Lay("Go to the port").quads.size() + 1, layout.quads.size());
}

TEST_F(TextLayoutTest, ShowsUnknownAndMalformedTagsAsText) {
    // The tag is well formed but for its length: 40 spaces are put before its closing bracket, and
    // it is then shown as text.
    const std::string longTag = "<color=#FF0000" + std::string(40, ' ') + ">Coal";
    for (const std::string& text :
         {std::string("<i>Coal</i>"), std::string("<color=#12>Coal"), std::string("<size=big>Coal"),
          std::string("a < b > c"), std::string("<b"), std::string("</>"), longTag}) {
        const TextLayout layout = Lay(text);
        // If a tag had been read, its characters would be gone from the layout. Equal counts mean
        // that each bracket is shown.
        EXPECT_EQ(layout.characters.size(), Unicode::Decode(text).size()) << text;
    }
    EXPECT_EQ(Lay("Coal</color></b>").characters.size(), 4) << "a known tag that closes nothing is still a tag";
}

TEST_F(TextLayoutTest, KeepsNoBreakTextOnOneLine) {
    const std::string text = "Reach <nobr>12 000</nobr> people";
    const TextLayout wide = Lay(text);
    // The box ends inside the number. Without the tag the line breaks at the space within it, and
    // with the tag the whole number moves to the next line.
    const float upToNumber = wide.characters[10].right;  // "Reach 12 0"

    EXPECT_EQ(LineTexts("Reach 12 000 people", Lay("Reach 12 000 people", {upToNumber, 400})).at(0), "Reach 12 ");
    EXPECT_EQ(LineTexts("Reach 12 000 people", Lay(text, {upToNumber, 400})).at(0), "Reach ");
}

TEST_F(TextLayoutTest, NeverReadsAPlayersNameAsTags) {
    const std::string name = "<b>Ann</b> <color=#FF0000>";
    style.richText = false;
    const TextLayout plain = Lay(name);
    // With richText off the tags in the name stay visible, so the layout has as many characters as
    // the name.
    EXPECT_EQ(plain.characters.size(), Unicode::Decode(name).size());
    for (const GlyphQuad& quad : plain.quads)
        EXPECT_EQ(quad.color, Color::white);

    style.richText = true;
    const std::string rich = "<color=#0000FF>" + EscapeTags(name) + "</color>!";
    const TextLayout escaped = Lay(rich);
    // Escaping must add nothing that shows: the count is that of the name and the exclamation mark
    // after it.
    ASSERT_EQ(escaped.characters.size(), Unicode::Decode(name).size() + 1);
    EXPECT_EQ(QuadsOf(escaped, 0).at(0).rect, QuadsOf(plain, 0).at(0).rect) << "shown as '<'";
    // The exclamation mark has the index that equals the name's length and stands after the
    // closing tag, so it is left out. The blue on the rest shows that neither tag in the name
    // changed or ended the outer colour.
    for (const GlyphQuad& quad : escaped.quads)
        if (quad.character < static_cast<int>(Unicode::Decode(name).size()))
            EXPECT_EQ(quad.color, Color(0, 0, 1));
}

TEST_F(TextLayoutTest, FallsBackToFontsThatHaveTheGlyph) {
    // Glyph 0 means that the face lacks the character. The test rests on this, since a font with
    // the sign would not need its fallbacks.
    ASSERT_EQ(fonts.bold->Face().GlyphOf(U'\u20BD'), 0) << "Lato has no rouble sign";
    const TextLayout layout = Lay("5 \u20BD \U0001F600!");
    // The emoji is one character here although it takes four bytes, so the indices are 5 at 0, the
    // rouble at 2, the emoji at 4 and the exclamation mark at 5.
    ASSERT_EQ(layout.characters.size(), 6);
    EXPECT_EQ(QuadsOf(layout, 0).at(0).texture, fonts.bold->Atlas().Pages().at(0).get());
    EXPECT_EQ(QuadsOf(layout, 2).at(0).texture, fonts.noto->Atlas().Pages().at(0).get());
    const GlyphQuad emoji = QuadsOf(layout, 4).at(0);
    EXPECT_EQ(emoji.texture, fonts.emoji->Atlas().Pages().at(0).get());
    EXPECT_TRUE(emoji.bitmap);
    EXPECT_NEAR(emoji.rect.size.x, 40 * 1.25f, 2) << "an emoji is about as wide as an em and a quarter";
    EXPECT_EQ(QuadsOf(layout, 5).at(0).texture, fonts.bold->Atlas().Pages().at(0).get()) << "back to Lato";

    const TextLayout flag = Lay("\U0001F1EC\U0001F1E7");
    EXPECT_EQ(flag.quads.size(), 1) << "two regional indicators make one flag";
}

TEST_F(TextLayoutTest, LaysOutIntoAUsedLayoutAndBatchesAsIntoNewOnes) {
    // Each text is laid out into what the one before it left, longer and shorter, with more textures and fewer.
    struct Case {
        std::string text;
        Vec2 box;
        bool autoSize;
    };
    // The order of the cases is part of the test. The second is shorter and needs fewer textures
    // than the first, the third grows again with raised letters and autoSize, and the empty one
    // must clear what the third left before bold text follows.
    const Case cases[] = {
        {"<color=#FF0000>Deliver</color> <u>coal</u> to the harbour \U0001F600 and back", {300, 400}, false},
        {"Go", {1000, 400}, false},
        {"<voffset=+12>N</voffset><voffset=+00>ew</voffset> goals\nare waiting \u20BD", {200, 100}, true},
        {"", {1000, 400}, false},
        {"<b>Iron</b> ore", {1000, 400}, false},
    };
    TextLayout reused;
    std::vector<TextBatch> batches;
    for (const Case& next : cases) {
        SCOPED_TRACE(next.text);
        style.autoSize = next.autoSize;
        // This form writes into an existing layout, so whatever it fails to reset shows up as a
        // difference from the fresh one.
        LayOutText(next.text, style, next.box, reused);
        // On a thread of its own, whose working lists start empty, so that nothing left in them hides on both sides.
        TextLayout fresh;
        // The thread is joined at once, so fresh is complete before it is compared, and style is
        // not changed while the thread reads it.
        std::thread([&] { fresh = Lay(next.text, next.box); }).join();
        EXPECT_EQ(reused.quads, fresh.quads);
        EXPECT_EQ(reused.lines, fresh.lines);
        EXPECT_EQ(reused.characters, fresh.characters);
        EXPECT_EQ(reused.fontSize, fresh.fontSize);
        EXPECT_EQ(reused.size, fresh.size);
        EXPECT_EQ(reused.preferredSize, fresh.preferredSize);

        // The list of batches is reused in the same way. Its size must shrink with the text, down
        // to none for the empty one, and the offset is the same on both sides so that positions
        // can be compared exactly.
        BatchText(reused, {5, 7}, batches);
        const std::vector<TextBatch> made = BatchText(fresh, {5, 7});
        ASSERT_EQ(batches.size(), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(batches[i].texture, made[i].texture);
            EXPECT_EQ(batches[i].bitmap, made[i].bitmap);
            EXPECT_EQ(batches[i].indices, made[i].indices);
            // The sizes are asserted before the loop, because a shorter list would otherwise be
            // read past its end.
            ASSERT_EQ(batches[i].vertices.size(), made[i].vertices.size());
            for (size_t k = 0; k < made[i].vertices.size(); ++k) {
                EXPECT_EQ(batches[i].vertices[k].position, made[i].vertices[k].position);
                EXPECT_EQ(batches[i].vertices[k].uv, made[i].vertices[k].uv);
                EXPECT_EQ(batches[i].vertices[k].color, made[i].vertices[k].color);
            }
        }
    }
}

}  // namespace
}  // namespace Platform
