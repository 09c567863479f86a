/*
 * Feeds small SVG pictures, written as strings, through the importer and checks the textures and
 * sprites that come out: placing, borders, scale, pixels, opacity and the line an error names. A
 * test hands its pictures to the run first, then calls Import, which runs the importer and loads
 * the stored textures into the asset source. Sprites are loaded after that, because they find
 * their texture through that source. Loaded textures are kept there, so comparing texture pointers
 * tells which atlas a sprite lies on. The last test expects failing runs and therefore makes its
 * own.
 */
#include "platform/base/Json.h"
#include "platform/render/Sprite.h"
#include "tests/tools/content/ImportRun.h"
#include "tools/content/Atlas.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

/// A picture of `size` pixels with `body` inside its root element.
std::string Svg(Int2 size, std::string_view body, std::string_view attributes = "") {
    // The body begins on the second line of the text and the closing tag stands on the third, with
    // a line break after it. MistakesNameTheirLine counts on this layout, so a line added here
    // shifts the numbers it expects.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" {}>
{}
</svg>
)",
                       size.x, size.y, attributes, body);
}

class NoAssets : public AssetSource {
public:
    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view name) override {
        // A texture name that was not imported makes at() throw, so a sprite that refers to an
        // unknown atlas fails its test here instead of going on with a null texture. Other kinds
        // are answered with null.
        return kind == Texture::kind ? textures.at(std::string(name)) : nullptr;
    }
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

class PicturesTest : public testing::Test {
protected:
    // Call it after the last File and before SpriteOf: a sprite loaded earlier would find no
    // texture under the name of its atlas.
    void Import() {
        run.Run(".svg");
        for (const auto& [id, stored] : run.added)
            if (id.first == Texture::kind)
                assets.textures[id.second] = Texture::Load(id.second, stored, assets);
    }

    // Takes the picture's name without folder and ending, so ui/button.svg is asked for as
    // "button". A picture that gave no sprite makes at() throw.
    std::shared_ptr<Sprite> SpriteOf(const std::string& name) {
        return Sprite::Load(name, run.added.at({"sprite", name}), assets);
    }

    // The offset counts texture pixels, not the picture's own units, from the region's corner with
    // the lowest coordinates. It may leave the region: negative values, or values from the
    // region's size on, read the rim around the sprite.
    Color At(const Sprite& sprite, Int2 inSprite) const {
        return sprite.GetTexture()->GetPixels().At(Int2(sprite.Region().rect.position) + inSprite);
    }

    Testing::ImportRun run;
    NoAssets assets;
};

TEST_F(PicturesTest, EachPictureBecomesASpriteOfOneAtlasWithItsBorderAndScale) {
    run.File("ui/button.svg", Svg({48, 40}, R"(<rect width="48" height="40" fill="#2E9149"/>)",
                                  R"(data-border="12 8 12 10" data-scale="2")"));
    run.File("ui/dot.svg", Svg({10, 10}, R"(<circle cx="5" cy="5" r="5" fill="#F00"/>)"));
    // The square covers the SVG's rows 0 to 9. Counted from the bottom of a picture 30 high these
    // are rows 29 to 20, so the pixel (2, 27) read at the end of this test lies inside it.
    run.File("ui/corner.svg", Svg({20, 30}, R"(<rect width="10" height="10" fill="#00F"/>)", R"(data-border="4")"));
    Import();

    ASSERT_EQ(assets.textures.size(), 1u);
    const auto button = SpriteOf("button"), dot = SpriteOf("dot"), corner = SpriteOf("corner");
    EXPECT_EQ(button->GetTexture(), assets.textures.at("test.atlas"));
    // A scale of 2 doubles the pixels in the atlas, 48x40 to 96x80, while Size and Border stay in
    // the units of the SVG. A layout that uses the sprite thus does not change with its scale.
    EXPECT_EQ(button->Region().rect.size, Vec2(96, 80));
    EXPECT_EQ(button->Size(), Vec2(48, 40));
    EXPECT_EQ(button->Border(), Vec4(12, 8, 12, 10));
    EXPECT_EQ(corner->Border(), Vec4(4));
    EXPECT_EQ(dot->Size(), Vec2(10, 10));

    // The sprites lie apart, each with a rim that repeats its edge.
    const Rect rects[] = {button->Region().rect, dot->Region().rect, corner->Region().rect};
    // Visits each pair once. Growing the first rectangle by atlasPadding on every side shows that
    // its rim does not reach into the other picture.
    for (size_t i = 0; i < std::size(rects); ++i)
        for (size_t j = i + 1; j < std::size(rects); ++j)
            EXPECT_FALSE(Rect::FromCorners(rects[i].Min() - Vec2(atlasPadding), rects[i].Max() + Vec2(atlasPadding))
                             .Overlaps(rects[j]));
    EXPECT_EQ(At(*button, {-1, 5}), At(*button, {0, 5}));
    // The region's last pixel is (95, 79), and the rim goes on for atlasPadding pixels along both
    // axes. This reads the rim's outermost corner, which must still repeat that last pixel.
    EXPECT_EQ(At(*button, {96 + atlasPadding - 1, 79 + atlasPadding}), At(*button, {95, 79}));
    // The blue square fills the top left of the corner, whose rows count from the bottom.
    EXPECT_EQ(At(*corner, {2, 27}), *Color::Parse("#0000FF"));
}

TEST_F(PicturesTest, AlphaStaysStraightAndClearPixelsTakeTheColourBesideThem) {
    run.File("glow.svg", Svg({8, 8}, R"(<rect x="2" y="2" width="4" height="4" fill="#FF8000" fill-opacity="0.5"/>)"));
    Import();
    const auto glow = SpriteOf("glow");
    // The square covers pixels 2 to 5 on both axes, so (3, 3) is inside it whichever way rows are
    // counted. The third point has negative offsets and so lies in the rim, which must stay clear
    // as well.
    const Color inside = At(*glow, {3, 3}), outside = At(*glow, {0, 0}), beyond = At(*glow, {-atlasPadding, -1});
    EXPECT_NEAR(inside.a, 0.5f, 0.01f);
    // Colour multiplied by its alpha would read about 0.5 for red and 0.25 for green here;
    // straight colour keeps 1 and 0.5.
    EXPECT_NEAR(inside.r, 1, 0.01f);
    EXPECT_NEAR(inside.g, 0.5f, 0.01f);
    EXPECT_EQ(outside.a, 0);
    EXPECT_GT(outside.r, 0.9f) << "no dark fringe when the clear pixel is blended in";
    EXPECT_EQ(beyond.a, 0);
}

// The width and its two rims come to exactly largestAtlas, so nothing fits beside a picture. Two
// heights exceed largestAtlas by about 20 pixels even before their rims are counted.
TEST_F(PicturesTest, WhatOneAtlasCannotHoldGoesOnTheNext) {
    // Each fills a row, and two rows are higher than an atlas.
    const Int2 size(largestAtlas - 2 * atlasPadding, largestAtlas / 2 + 10);
    for (const char* name : {"a", "b"})
        run.File(fmt::format("{}.svg", name), Svg(size, fmt::format("<rect width='{}' height='{}'/>", size.x, size.y)));
    Import();
    EXPECT_EQ(assets.textures.size(), 2u);
    EXPECT_EQ(assets.textures.at("test.atlas")->Size().x, largestAtlas);
    EXPECT_GE(assets.textures.at("test.atlas")->Size().y, size.y + 2 * atlasPadding);
    EXPECT_EQ(SpriteOf("a")->GetTexture(), assets.textures.at("test.atlas"));
    // The first atlas has the plain name; the number is added from the second one on, beginning
    // with 2.
    EXPECT_EQ(SpriteOf("b")->GetTexture(), assets.textures.at("test.atlas.2"));
}

TEST_F(PicturesTest, PicturesOfOneFolderShareAPageThatHeightAloneWouldSplit) {
    // Tallest first, the tag's icon would end the first page under the two large pictures and its badge, shorter than
    // the strip, would go onto the second.
    const auto rect = [](Int2 size) {
        return Svg(size, fmt::format("<rect width='{}' height='{}'/>", size.x, size.y));
    };
    // With its rims a picture this wide takes a whole row, so a, b and the strip can only be
    // stacked, while the icon and the badge may stand side by side.
    const int wide = largestAtlas - 2 * atlasPadding;
    run.File("big/a.svg", rect({wide, 1000}));
    run.File("big/b.svg", rect({wide, 1000}));
    run.File("tags/icon.svg", rect({36, 36}));
    run.File("tags/badge.svg", rect({10, 10}));
    run.File("other/strip.svg", rect({wide, 20}));
    Import();

    ASSERT_EQ(assets.textures.size(), 2u);
    const auto first = assets.textures.at("test.atlas"), second = assets.textures.at("test.atlas.2");
    EXPECT_EQ(SpriteOf("icon")->GetTexture(), first);
    EXPECT_EQ(SpriteOf("badge")->GetTexture(), first);
    EXPECT_EQ(SpriteOf("strip")->GetTexture(), first);
    EXPECT_EQ(SpriteOf("a")->GetTexture(), second);
    EXPECT_EQ(SpriteOf("b")->GetTexture(), second);
    // The rectangles name no fill, which SVG paints black. Black in two opposite corners shows
    // that each region lies exactly over its own picture, also after the pictures were shared out
    // among the pages.
    for (const char* name : {"icon", "badge", "strip", "a", "b"}) {
        const auto sprite = SpriteOf(name);
        EXPECT_EQ(At(*sprite, {0, 0}), Color::black) << name;
        EXPECT_EQ(At(*sprite, Int2(sprite->Region().rect.size) - 1), Color::black) << name;
    }
    // The strip and the icon need 20 + 36 = 56 rows plus rims, and the badge fits beside the icon,
    // so 200 leaves ample room without letting a page of full height pass.
    EXPECT_LT(first->Size().y, 200) << "a page is no higher than what it holds";
}

TEST_F(PicturesTest, TokensOfTheThemeStandForColours) {
    // The theme must be set before Import, since the importer replaces ${go} with the colour while
    // it reads the picture.
    run.theme = ParseJson(R"({"go": "#2E9149"})");
    run.File("go.svg", Svg({4, 4}, R"(<rect width="4" height="4" fill="${go}"/>)"));
    Import();
    EXPECT_EQ(At(*SpriteOf("go"), {1, 1}), *Color::Parse("#2E9149"));
}

TEST_F(PicturesTest, APictureMarkedAsATextureStaysOutOfTheAtlas) {
    run.File("dot.svg", Svg({10, 10}, R"(<circle cx="5" cy="5" r="5" fill="#F00"/>)"));
    run.File("mask.svg", Svg({4, 16}, R"(<rect width="4" height="4" fill="#FF0000"/>)", R"(data-texture="true")"));
    Import();
    ASSERT_TRUE(assets.textures.contains("mask"));
    EXPECT_FALSE(run.added.contains({"sprite", "mask"}));
    const Pixels& mask = assets.textures.at("mask")->GetPixels();
    ASSERT_EQ(mask.size, Int2(4, 16));
    EXPECT_EQ(mask.At({1, 15}), *Color::Parse("#FF0000"));  // the top rows, which count from the bottom
    EXPECT_EQ(mask.At({1, 0}).a, 0);
    EXPECT_EQ(SpriteOf("dot")->GetTexture(), assets.textures.at("test.atlas"));
}

/// A sprite is marked opaque inside when its middle and the ring of pixels around the middle, which smoothing reads at
/// the middle's edge, are wholly opaque: a canvas leaves out what such a middle hides.
TEST_F(PicturesTest, ASpriteIsOpaqueInsideWhenItsMiddleAndTheRingAroundItAre) {
    // The cases "inset" and "ringclear" share one drawing, opaque from pixel 4 to 27, and differ
    // by one pixel of border. With a border of 5 the middle is 5 to 26 and its ring lies on 4 and
    // 27, still opaque. With 4 the middle is 4 to 27 and the ring falls on 3 and 28, which are
    // clear.
    const struct {
        const char* name;
        std::string svg;
        bool opaqueInside;
    } cases[] = {
        {"paper", Svg({32, 32}, R"(<rect width="32" height="32" rx="8" fill="#F6F1E7"/>)", R"(data-border="10")"),
         true},
        {"frame",
         Svg({32, 32}, R"(<rect x="3" y="3" width="26" height="26" fill="none" stroke="#000" stroke-width="6"/>)",
             R"(data-border="8")"),
         false},
        {"inset", Svg({32, 32}, R"(<rect x="4" y="4" width="24" height="24" fill="#000"/>)", R"(data-border="5")"),
         true},
        {"ringclear", Svg({32, 32}, R"(<rect x="4" y="4" width="24" height="24" fill="#000"/>)", R"(data-border="4")"),
         false},
        {"glass",
         Svg({32, 32}, R"(<rect width="32" height="32" fill="#000" fill-opacity="0.9"/>)", R"(data-border="8")"),
         false},
        {"square", Svg({16, 16}, R"(<rect width="16" height="16" fill="#2A7FC9"/>)"), true},
        {"dot", Svg({16, 16}, R"(<circle cx="8" cy="8" r="8" fill="#2A7FC9"/>)"), false},
    };
    for (const auto& each : cases)
        run.File(fmt::format("ui/{}.svg", each.name), each.svg);
    Import();
    for (const auto& each : cases)
        EXPECT_EQ(SpriteOf(each.name)->Region().opaqueInside, each.opaqueInside) << each.name;
}

TEST_F(PicturesTest, MistakesNameTheirLine) {
    const struct {
        std::string svg;
        uint32_t line;
        const char* problem;
    } cases[] = {
        {Svg({8, 8}, "<rect width='4' height='4'>"), 4, "Premature end of data"},
        {Svg({8, 8}, "", "\n  data-boarder='2'"), 2, "no attribute 'data-boarder'"},
        {Svg({8, 8}, "", "data-border='1 2 3'"), 1, "expected 1 or 2 or 4 numbers"},
        {Svg({8, 8}, "", "data-border='4'"), 1, "nothing in the middle"},
        {Svg({8, 8}, "", "data-scale='0'"), 1, "more than 0"},
        {Svg({8, 8}, "", "data-texture='yes'"), 1, "'true' or left out"},
        {Svg({8, 8}, "", "data-texture='true' data-border='2'"), 1, "has no border"},
        {Svg({8, 8}, "<rect fill='${nothing}'/>"), 2, "no colour 'nothing'"},
        {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'/>", 1, "needs a width and a height"},
        {"just text", 1, "no <svg> element"},
    };
    for (const auto& [svg, line, problem] : cases) {
        // Every case gets a fresh run, so nothing stored by the case before can affect it. The
        // sound picture goes in first to show that the reported place counts on across files.
        Testing::ImportRun one;
        one.File("fine.svg", Svg({4, 4}, ""));
        one.File("sick.svg", svg);
        try {
            one.Run(".svg");
            ADD_FAILURE() << svg;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem)) << svg;
            EXPECT_EQ(error.origin, 4 + line) << svg;  // after the five lines of the fine one
        }
    }
}

}  // namespace
}  // namespace Tools
