/*
 * Checks the blur on its own, then the bloom built on it in whole frames, and last the stack found
 * among the assets. The fixture gives the bloom the same blur object that the tests set up and
 * read. Blur tests call `Init` and `Apply` directly, so the blurred texture stays taken until they
 * hand it back, while after a full frame no temporary texture may be left. Frame tests compare a
 * shot without the effect to one with it, and look at the composing material's keywords.
 */
#include "engine/render/CPostProcessBloom.h"
#include "engine/render/CRenderQuality.h"
#include "platform/render/Graphics.h"
#include "tests/engine/render/PostProcessTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

class BloomTest : public Testing::PostProcessTest {
protected:
    BloomTest() {
        Card(white, {0, 0, 10}, 4);
        bloom->bloomIntensity = 2;
        bloom->blur = blur;
        bloom->softKnee = {.useSoftKnee = true, .threshold = 0.9f, .softThreshold = 0.5f};
    }

    /// Blurs a picture whose left half is black and right half white.
    Pixels BlurredEdge() {
        // The edge lies between columns 31 and 32. The input is freed on return, but the blur
        // still holds its result, which callers see as one taken texture.
        Pixels edge(Int2(64, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 32; x < 64; ++x)
                edge.Set({x, y}, white);
        std::shared_ptr<RenderTexture> input = RenderTexture::GetTemporary({.size = edge.size});
        Graphics::Blit(Texture(edge), input.get());
        blur->Init(nullptr);
        CPostProcessBase::InputTexture next;
        blur->Apply(input, next);
        // The blur passes no picture on to the next effect; its result is fetched from
        // `BlurredTexture`.
        EXPECT_EQ(next, nullptr);
        return blur->BlurredTexture()->Read();
    }

    std::shared_ptr<CPostProcessBlur> blur = std::make_shared<CPostProcessBlur>();
    std::shared_ptr<CPostProcessBloomQuenta> bloom = std::make_shared<CPostProcessBloomQuenta>();
};

TEST_F(BloomTest, TheFirstLevelHasAtMost720RowsAndKeepsTheProportions) {
    struct Case {
        Int2 input;
        float factor;
        Int2 level;
    };
    // The cap comes before the factor: 1080 rows are cut to 720 and 1920 columns to 1920 * 720 /
    // 1080 = 1280, and a factor of 0.5 then gives 640 by 360. A factor of 2 does not enlarge 480
    // rows beyond the input.
    for (const auto& [input, factor, level] : {
             Case{{1920, 1080}, 1, {1280, 720}},
             Case{{1920, 1080}, 0.5f, {640, 360}},
             Case{{854, 480}, 1, {854, 480}},
             Case{{854, 480}, 2, {854, 480}},
             Case{{240, 135}, 1, {240, 135}},
         })
        EXPECT_EQ(CPostProcessBlur::CappedSize(input, factor), level) << input.y << " rows times " << factor;
}

TEST_F(BloomTest, TheBlurSoftensAnEdgeAndKeepsTheFirstLevelsSize) {
    const Pixels blurred = BlurredEdge();
    EXPECT_EQ(blurred.size, Int2(64, 32));
    const int y = 16;
    EXPECT_THAT(blurred.At({4, y}), IsColor(Color::black));
    EXPECT_THAT(blurred.At({60, y}), IsColor(white));
    // Columns 29 and 34 are each the third pixel from the edge, on the black and the white side,
    // so both must have taken on some of the other colour. Columns 4 and 60 are too far off to
    // change.
    EXPECT_GT(blurred.At({29, y}).r, 0.05f);
    EXPECT_LT(blurred.At({34, y}).r, 0.95f);
    // Brightness may not fall from left to right; the 0.01 leaves room for rounding.
    for (int x = 1; x < 64; ++x)
        EXPECT_GE(blurred.At({x, y}).r, blurred.At({x - 1, y}).r - 0.01f) << x;
}

TEST_F(BloomTest, OneIterationIsTheFirstLevelAndEveryLevelGoesBackOnce) {
    blur->downsampleIterations = 1;
    const Pixels blurred = BlurredEdge();
    EXPECT_EQ(blurred.size, Int2(64, 32));
    EXPECT_EQ(TakenTextures(), 1);
    blur->OnAfterRenderCompleted();
    EXPECT_EQ(blur->BlurredTexture(), nullptr);
    EXPECT_EQ(TakenTextures(), 0);

    blur->downsampleIterations = 4;
    BlurredEdge();
    // Four levels still leave one texture taken, so the smaller ones went back during `Apply`.
    EXPECT_EQ(TakenTextures(), 1);
    blur->DoCleanup();
    // A second clean-up must find nothing to return, or the texture would be given back twice.
    blur->DoCleanup();
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(BloomTest, BloomBrightensAroundABrightSpot) {
    Use({});
    const Pixels plain = ShotWith("Off");
    controller.SetPostProcessStack(nullptr);
    stack->postProcesses = {bloom};
    controller.SetPostProcessStack(stack);
    const Pixels glowing = ShotWith("On");

    // `beside` is off the card, as the plain shot shows, so light there is glow. It must be weaker
    // 20 pixels out than 12, and all but gone at 46.
    const Int2 centre(48, 48), beside(48 + 12, 48), far(94, 48);
    EXPECT_THAT(plain.At(centre), IsColor(white));
    EXPECT_THAT(plain.At(beside), IsColor(Color::black));
    EXPECT_THAT(glowing.At(centre), IsColor(white));
    EXPECT_GT(glowing.At(beside).r, 0.1f);
    EXPECT_GT(glowing.At(beside).r, glowing.At({48 + 20, 48}).r);
    EXPECT_THAT(glowing.At(far), IsColor(Color::black, 0.03f));
    EXPECT_TRUE(stack->Composer()->material->HasKeyword("_BLOOM_ENABLED"));
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(BloomTest, OnLowTheBloomCostsNothingAndItsKeywordIsOff) {
    Use({});
    rendering.DrawFrame();
    const int plainCalls = rendering.DrawFrame().drawCalls;
    const Pixels plain = ShotWith("Plain");
    stack->postProcesses = {bloom};
    controller.SetPostProcessStack(stack);
    // Draws a frame with the bloom in the stack first, so the drop to Low meets a stack already in
    // use.
    rendering.DrawFrame();
    CRenderQuality::Current().SetQuality(EQualitySettings::Low);

    EXPECT_EQ(rendering.DrawFrame().drawCalls, plainCalls);
    EXPECT_FALSE(stack->Composer()->material->HasKeyword("_BLOOM_ENABLED"));
    EXPECT_EQ(ShotWith("Low").bytes, plain.bytes);
    EXPECT_EQ(TakenTextures(), 0);

    // The stack is not set again: raising the quality alone has to bring the bloom back.
    CRenderQuality::Current().SetQuality(EQualitySettings::Medium);
    EXPECT_GT(rendering.DrawFrame().drawCalls, plainCalls);
    EXPECT_TRUE(stack->Composer()->material->HasKeyword("_BLOOM_ENABLED"));
}

TEST_F(BloomTest, TheShippedStackBloomsAndWarmsThePicture) {
    camera.background = grey;
    const Pixels plain = ShotWith("Plain");
    const std::shared_ptr<CPostProcessStack> shipped = assets.Find<CPostProcessStack>("effectsStack");
    ASSERT_TRUE(shipped);
    controller.defaultPostProcessStack = shipped;
    controller.Init();
    const Pixels shown = ShotWith("Shipped");

    const Int2 beside(48 + 12, 48), corner(2, 2);
    EXPECT_THAT(plain.At(corner), IsColor(grey));
    // Grey has equal red and blue, so a gap between them comes from the effects.
    EXPECT_GT(shown.At(corner).r, shown.At(corner).b + 0.04f);  // the grade warms the picture
    EXPECT_GT(shown.At(beside).g, shown.At(corner).g + 0.05f);  // and the card glows
    EXPECT_TRUE(shipped->Composer()->material->HasKeyword("_BLOOM_ENABLED"));
    EXPECT_TRUE(shipped->Composer()->material->HasKeyword("_SIMPLE_COLOR_GRADE"));
    EXPECT_EQ(TakenTextures(), 0);
}

}  // namespace
}  // namespace OrvelEngine
