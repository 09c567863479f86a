#include "engine/render/CPostProcessFakeDoF.h"
#include "platform/render/Graphics.h"
#include "tests/engine/render/PostProcessTest.h"

namespace OrvelEngine {
namespace {

using Testing::IsColor;

class DepthOfFieldTest : public Testing::PostProcessTest {
protected:
    DepthOfFieldTest() {
        camera.background = white;
        for (float x = -10; x <= 10; x += 2)
            Card(Color::black, {x, 0, 10}, 1).Owner().SetLocalScale({1, 30, 1});
        Pixels mask(Int2(1, 8));
        for (int y = 0; y < 8; ++y)
            mask.Set({0, y}, y < 2 || y >= 6 ? white : Color::black);
        dof->dofMask = std::make_shared<Texture>(mask);
    }

    /// How far the row's pixels stray from their mean: large for sharp stripes, small when blurred.
    static float Spread(const Pixels& shot, int y) {
        float sum = 0, squares = 0;
        for (int x = 0; x < shot.size.x; ++x) {
            const float level = shot.At({x, y}).r;
            sum += level;
            squares += level * level;
        }
        const float mean = sum / static_cast<float>(shot.size.x);
        return std::sqrt(squares / static_cast<float>(shot.size.x) - mean * mean);
    }

    std::shared_ptr<CPostProcessBlurForDoF> blur = std::make_shared<CPostProcessBlurForDoF>();
    std::shared_ptr<CPostProcessFakeDoF> dof = std::make_shared<CPostProcessFakeDoF>();
};

TEST_F(DepthOfFieldTest, TheBandBlurFillsTheBottomAndTopQuartersOnly) {
    // A frame of 1080 rows blurs at 720: 180 rows of image at the bottom and the top, and black between.
    std::shared_ptr<RenderTexture> input = RenderTexture::GetTemporary({.size = {192, 1080}});
    Graphics::SetTarget(input.get());
    Graphics::Clear(white, false);
    blur->Init(nullptr);
    CPostProcessBase::InputTexture next;
    blur->Apply(input, next);
    const Pixels bands = blur->BlurredTexture()->Read();
    ASSERT_EQ(bands.size, Int2(128, 720));
    for (const int y : {2, 90, 150, 570, 630, 717})
        EXPECT_THAT(bands.At({64, y}), IsColor(white, 0.05f)) << y;
    for (const int y : {200, 360, 520})
        EXPECT_THAT(bands.At({64, y}), IsColor(Color::black, 0.05f)) << y;
}

TEST_F(DepthOfFieldTest, EveryLevelOfTheBandBlurKeepsTheBottomAndTopFifthInPlace) {
    // Red rises from the bottom row to the top one, so that each row of a band says which row of the source it shows.
    Pixels ramp(Int2(32, 384));
    for (int y = 0; y < ramp.size.y; ++y)
        for (int x = 0; x < ramp.size.x; ++x)
            ramp.Set({x, y}, Color((static_cast<float>(y) + 0.5f) / static_cast<float>(ramp.size.y), 0, 0));
    std::shared_ptr<RenderTexture> input = RenderTexture::GetTemporary({.size = ramp.size});
    Graphics::Blit(Texture(ramp), input.get());
    blur->downsampleIterations = 4;
    blur->Init(nullptr);
    CPostProcessBase::InputTexture next;
    blur->Apply(input, next);
    const Pixels bands = blur->BlurredTexture()->Read();
    // A band row at v shows the source at v * 0.8 from its edge of the frame, however many levels the blur has.
    for (const int y : {24, 48, 72, 312, 336, 360}) {
        const float v = (static_cast<float>(y) + 0.5f) / 384;
        const float shown = v < 0.5f ? v * 0.8f : 1 - (1 - v) * 0.8f;
        EXPECT_NEAR(bands.At({16, y}).r, shown, 0.03f) << y;
    }
}

TEST_F(DepthOfFieldTest, TheMaskBlursTheTopAndBottomOfTheView) {
    Use({blur, dof});
    dof->isEnabled = false;
    const Pixels sharp = ShotWith("Off");
    EXPECT_FALSE(stack->Composer()->material->HasKeyword("_DOF_ENABLED"));
    dof->isEnabled = true;
    const Pixels soft = ShotWith("On");
    EXPECT_TRUE(stack->Composer()->material->HasKeyword("_DOF_ENABLED"));

    EXPECT_GT(Spread(sharp, 4), 0.4f);
    EXPECT_LT(Spread(soft, 4), Spread(sharp, 4) / 2);
    EXPECT_LT(Spread(soft, 92), Spread(sharp, 92) / 2);
    EXPECT_EQ(Spread(soft, 48), Spread(sharp, 48));
    EXPECT_EQ(TakenTextures(), 0);
}

TEST_F(DepthOfFieldTest, WithoutItsBlurTheDepthOfFieldComposesNothing) {
    blur->isEnabled = false;
    Use({blur, dof});
    const Pixels sharp = ShotWith("");
    EXPECT_FALSE(stack->Composer()->material->HasKeyword("_DOF_ENABLED"));
    EXPECT_GT(Spread(sharp, 4), 0.4f);

    stack->postProcesses = {dof};
    controller.SetPostProcessStack(stack);
    rendering.DrawFrame();
    EXPECT_FALSE(stack->Composer()->material->HasKeyword("_DOF_ENABLED"));
}

}  // namespace
}  // namespace OrvelEngine
