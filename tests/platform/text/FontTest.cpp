/*
 * Checks how fonts are stored, loaded and drawn, from the stored value down to the pixels of an
 * atlas page. The fixture registers ready system fonts under short names, so that a stored font or
 * a style read from JSON can refer to them. The font tests pass Lato Bold through Font::Store and
 * Font::Load, then compare what lies under a laid out quad with a fresh drawing of the same glyph.
 * The distance field and the atlas are tested on made up pixels, without a font.
 */
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/scene/SceneCodec.h"
#include "platform/text/TextLayout.h"
#include "tests/platform/text/SystemFonts.h"
#include "tests/support/scene/InlineAssets.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

class FontTest : public testing::Test {
protected:
    FontTest() {
        // These names are what the tests write as a fallback, as the bolder face or as a style's
        // font. A name that is not put here, such as "nobody", makes loading fail with a
        // DataError.
        assets.Put(Font::kind, "noto", fonts.noto);
        assets.Put(Font::kind, "black", fonts.black);
    }

    /// The atlas's pixels under a glyph's quad.
    static Pixels Under(const GlyphQuad& quad) {
        const Vec2 size(quad.texture->Size());
        // A quad's uv is a share of its page, so it is scaled by the page's size to get pixels.
        // Rounding matters because the product may fall just short of a whole number, and cutting
        // it off would shift the copy by a pixel.
        const Int2 corner = glm::round(quad.uv.position * size), extent = glm::round(quad.uv.size * size);
        Pixels cut(extent, quad.texture->GetPixels().format);
        for (int y = 0; y < extent.y; ++y)
            for (int x = 0; x < extent.x; ++x)
                cut.Set({x, y}, quad.texture->GetPixels().At(corner + Int2(x, y)));
        return cut;
    }

    const Testing::SystemFonts& fonts = Testing::SystemFonts::Get();
    Testing::InlineAssets assets;
    std::string lato = *Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf");
};

TEST_F(FontTest, KeepsTheGlyphsBakedByTheBuilderAndDrawsOthersOnFirstUse) {
    const std::vector<std::string> fallbacks{"noto"};
    // The baked set "Coal c" holds C, o, a, l, the space and c, which is each character of "Coal
    // coal". Laying that text out therefore needs no new drawing.
    const std::shared_ptr<Font> font = Font::Load("lato", Font::Store(lato, fallbacks, "black", U"Coal c"), assets);
    EXPECT_EQ(font->Fallbacks().front(), fonts.noto);
    EXPECT_EQ(&font->Bold(), fonts.black.get());

    const TextStyle style{.font = font, .size = 40};
    const TextLayout baked = LayOutText("<u>Coal coal</u>", style, {1000, 100});
    EXPECT_EQ(font->GlyphsDrawn(), 0) << "nor the underline";
    // Eight letters and one underline make nine quads, as the space has none.
    ASSERT_EQ(baked.quads.size(), 9);
    const uint32_t c = font->Face().GlyphOf(U'C');
    const Pixels fresh = font->Face().Draw(c).pixels;
    EXPECT_EQ(Under(baked.quads[0]).bytes, fresh.bytes);

    const TextLayout drawn = LayOutText("Iron", style, {1000, 100});
    // The o of "Iron" was baked with "Coal c", so three of its four glyphs are new.
    EXPECT_EQ(font->GlyphsDrawn(), 3) << "I, r and n";
    EXPECT_EQ(drawn.quads[0].texture, baked.quads[0].texture) << "in the same page";
    EXPECT_EQ(Under(drawn.quads[0]).bytes, font->Face().Draw(font->Face().GlyphOf(U'I')).pixels.bytes);
    EXPECT_EQ(Under(baked.quads[0]).bytes, fresh.bytes) << "nothing is drawn over a baked glyph";
    // The second layout finds the glyphs that the first one drew, so the count stays at 3.
    LayOutText("Iron", style, {1000, 100});
    EXPECT_EQ(font->GlyphsDrawn(), 3);
}

TEST_F(FontTest, RefusesWhatItCannotUse) {
    const auto failsWith = [](const char* problem) {
        return testing::ThrowsMessage<DataError>(testing::HasSubstr(problem));
    };
    const std::vector<std::string> nobody{"nobody"};
    EXPECT_THAT([&] { Font::Load("lato", Font::Store(lato, nobody, "", U""), assets); },
                failsWith("there is no font 'nobody'"));
    // The value is stored from a good file and spoiled afterwards, so that the failure comes from
    // Load. Store refuses unreadable bytes itself, with a std::runtime_error, as the last check
    // shows.
    Value stored = Font::Store(lato, {}, "", U"C");
    stored["file"] = "no font";
    EXPECT_THAT([&] { Font::Load("lato", stored, assets); }, failsWith("FreeType could not read the font"));
    EXPECT_THROW(Font::Store("no font", {}, "", U""), std::runtime_error);
}

TEST_F(FontTest, AStyleIsReadFromContent) {
    TextStyle style;
    ContentContext context(assets);
    ReadValue(style, ParseJson(R"({"font": "black", "size": 48, "color": "#1F3A56", "horizontal": "Center",
                                   "autoSize": true, "outlineWidth": 2, "richText": false})"),
              context);
    EXPECT_EQ(style.font, fonts.black);
    EXPECT_EQ(style.size, 48);
    EXPECT_EQ(style.color, Color::Parse("#1F3A56"));
    EXPECT_EQ(style.horizontal, HorizontalAlignment::Center);
    EXPECT_TRUE(style.autoSize);
    EXPECT_FALSE(style.richText);
    EXPECT_THROW(ReadValue(style, ParseJson(R"({"font": "nobody"})"), context), DataError);
}

TEST(DistanceFieldTest, MeasuresFromTheEdgeThatTheCoverageShows) {
    // A square of 8 pixels, whose left column is half covered: its edge runs through the middle of that column.
    Pixels coverage({8, 8}, PixelFormat::Alpha);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            coverage.Row(y)[x] = x == 0 ? 128 : 255;
    const Pixels field = DistanceField(coverage, 4);
    // The field adds the spread of 4 on each side: 8 + 2 * 4 = 16. Column 0 of the square is thus
    // column 4 of the field, where the edge runs.
    ASSERT_EQ(field.size, Int2(16));
    const auto at = [&](int x, int y) { return field.Row(y)[x] / 255.0f; };
    struct Case {
        int x;
        float distance;  // from the edge, in pixels, positive inside
    };
    // An edge is stored as 0.5 and the spread of 4 on either side fills the range, hence the
    // division by 8: one pixel inside gives 0.5 + 1 / 8 = 0.625, three outside give 0.125. Row 8
    // is row 4 of the square, at least 3.5 pixels from its top and bottom, so the left edge is the
    // nearest one for these cases.
    for (const Case& test : {Case{4, 0}, Case{5, 1}, Case{7, 3}, Case{3, -1}, Case{1, -3}})
        EXPECT_NEAR(at(test.x, 8), 0.5f + test.distance / 8, 0.02f) << test.x;
    EXPECT_EQ(at(0, 0), 0) << "beyond the spread";
    EXPECT_GT(at(8, 8), at(7, 8)) << "deeper inside";
}

TEST(GlyphAtlasTest, PacksGlyphsApartAndStartsANewPageWhenOneIsFull) {
    GlyphAtlas atlas(PixelFormat::Alpha);
    std::vector<AtlasPlace> places;
    Pixels glyph({100, 70}, PixelFormat::Alpha);
    for (int i = 0; i < 200; ++i) {
        // Each glyph is filled with its own number, and the pages are read only after the last one
        // is added. A glyph that was written over by a later one would show the wrong number at
        // its centre.
        glyph.bytes.assign(glyph.bytes.size(), static_cast<uint8_t>(i));
        places.push_back(atlas.Add(glyph));
    }
    ASSERT_EQ(atlas.Pages().size(), 2);
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].texture->GetPixels().At(Int2(places[i].rect.Center())).a, (i % 256) / 255.0f);
        // Only places on the same page are compared, since two pages may use the same rectangle.
        for (size_t j = 0; j < i; ++j)
            if (places[i].texture == places[j].texture)
                ASSERT_FALSE(places[i].rect.Overlaps(places[j].rect)) << i << " and " << j;
    }
    EXPECT_THROW(atlas.Add(Pixels({4, 4})), std::invalid_argument) << "of another format";
    EXPECT_THROW(atlas.Add(Pixels({2000, 4}, PixelFormat::Alpha)), std::invalid_argument);
}

}  // namespace
}  // namespace Platform
