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

    TextDrawingTest() : RenderTest({320, 160}) {
        stage.Get<BackgroundWork>().awaited = true;
        for (const BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        material = std::make_shared<Material>(Shader::Require("text"));
        rendering.Add(this);
    }

    TextStyle Style(float size, std::string_view font = "lato-bold") {
        return {.font = assets.Find<Font>(font), .size = size, .wrap = false};
    }

    void Show(std::string text, TextStyle style, Rect box) { texts.push_back({std::move(text), style, box}); }

    std::optional<DrawOrder> OrderIn(const View& view) const override {
        return view.camera ? std::nullopt : std::optional(DrawOrder{});
    }

    void Draw(const View&) override {
        for (const Placed& placed : texts) {
            const TextLayout layout = LayOutText(placed.text, placed.style, placed.box.size);
            for (const TextBatch& batch : BatchText(layout, placed.box.position)) {
                Geometry geometry;
                geometry.Set(batch.vertices, batch.indices);
                ShaderValues values;
                SetTextValues(values, placed.style, layout, batch);
                Graphics::Draw(
                    {.geometry = geometry, .material = *material, .texture = batch.texture, .values = &values});
            }
        }
    }

    /// How many pixels of a row, from `from` to `to`, are neither the background nor the ink.
    static int Blurred(const Pixels& shot, int y, int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x)
            if (const float level = shot.At({x, y}).g; level > 0.1f && level < 0.9f)
                ++count;
        return count;
    }

    Assets& assets = Assets::Install();
    std::shared_ptr<Material> material;
    std::vector<Placed> texts;
};

TEST_F(TextDrawingTest, DrawsCrispEdgesAtEverySize) {
    for (const float size : {26.0f, 60.0f, 150.0f}) {
        texts.clear();
        Show("I", Style(size), {{10, 10}, {300, 150}});
        const Pixels shot = Shot();
        const TextLayout layout = LayOutText("I", Style(size), {300, 150});
        const int middle = 10 + static_cast<int>(layout.lines[0].baseline + size * 0.36f);
        const int centre = 10 + static_cast<int>(layout.characters[0].left + layout.characters[0].right) / 2;
        EXPECT_THAT(shot.At({centre, middle}), IsColor(Color::white)) << size;
        EXPECT_THAT(shot.At({centre + static_cast<int>(size * 0.3f), middle}), IsColor(Color::black)) << size;
        EXPECT_LE(Blurred(shot, middle, 0, 320), 4) << "each edge blends over a pixel or two, at " << size;
        EXPECT_GE(Blurred(shot, middle, 0, 320), 1) << "and is smoothed, at " << size;
    }
}

TEST_F(TextDrawingTest, DrawsAnOutlineAroundTheGlyphs) {
    TextStyle style = Style(60);
    style.outlineWidth = 4;
    style.outlineColor = Color(1, 0, 0);
    Show("I", style, {{10, 10}, {300, 150}});
    const TextLayout layout = LayOutText("I", style, {300, 150});
    const int middle = 10 + static_cast<int>(layout.lines[0].baseline + 20);
    const auto [left, right] = std::pair(layout.characters[0].left + 10, layout.characters[0].right + 10);
    const Pixels shot = Shot();

    int red = 0, white = 0;
    for (int x = static_cast<int>(left) - 10; x < right + 10; ++x) {
        const Color color = shot.At({x, middle});
        red += color.r > 0.9f && color.g < 0.1f;
        white += color.r > 0.9f && color.g > 0.9f;
    }
    EXPECT_GE(red, 2 * 3) << "four units on either side";
    EXPECT_LE(red, 2 * 5);
    EXPECT_GE(white, 8) << "the stem";

    texts.clear();
    Show("I", Style(60), {{10, 10}, {300, 150}});
    const Pixels plain = Shot();
    for (int x = 0; x < 320; ++x)
        EXPECT_LE(plain.At({x, middle}).r - plain.At({x, middle}).g, 0.01f) << "no red without an outline";
}

TEST_F(TextDrawingTest, DrawsEmojiInColourAndUnderlines) {
    Show("<u>Go</u> \U0001F600", Style(60), {{10, 10}, {300, 150}});
    const TextLayout layout = LayOutText("<u>Go</u> \U0001F600", Style(60), {300, 150});
    const Pixels shot = Shot();

    const CharacterPlace emoji = layout.characters.at(3);
    const Color face = shot.At({10 + static_cast<int>(emoji.left + (emoji.right - emoji.left) * 0.2f),
                                10 + static_cast<int>(layout.lines[0].baseline + 60 * 0.35f)});
    EXPECT_GT(face.r, 0.8f);
    EXPECT_GT(face.g, 0.5f);
    EXPECT_LT(face.b, 0.4f) << "a yellow face";

    const GlyphQuad& underline = layout.quads.back();
    const int y = 10 + static_cast<int>(underline.rect.Center().y);
    for (int x = 10 + static_cast<int>(layout.characters[0].left) + 2; x < 10 + layout.characters[1].right - 2; ++x)
        ASSERT_THAT(shot.At({x, y}), IsColor(Color::white, 0.3f)) << x;
    EXPECT_THAT(shot.At({10 + static_cast<int>(emoji.left + emoji.right) / 2, y}), testing::Not(IsColor(Color::white)));
}

}  // namespace
}  // namespace Platform
