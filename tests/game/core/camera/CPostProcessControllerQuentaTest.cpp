#include "game/core/camera/CPostProcessControllerQuenta.h"

#include "engine/render/CPostProcessBlur.h"
#include "engine/render/CRenderQuality.h"
#include "engine/render/CRenderTexture.h"
#include "platform/assets/Assets.h"
#include "platform/input/Screen.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "tests/support/render/RenderTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using Testing::IsColor;

/// A camera that looks at a red card on black, with the game's controller on it and no stack of its own.
class CPostProcessControllerQuentaTest : public Testing::RenderTest {
protected:
    CPostProcessControllerQuentaTest() {
        stage.Get<BackgroundWork>().awaited = true;
        for (const BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        camera.fieldOfView = 90;
        MeshData data;
        data.AddQuad({-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}, red);
        card.mesh = std::make_shared<Mesh>(data);
        card.material = Material::Require("unlit");
        card.Owner().SetPosition({0, 0, 10});
        controller.Init();
    }

    Color Middle() { return Shot().At({32, 32}); }

    /// A stack that composes the game's render input onto the screen, with no effect and so no blur of its own.
    static std::shared_ptr<OrvelEngine::CPostProcessStack> StackWithoutABlur() {
        auto stack = std::make_shared<OrvelEngine::CPostProcessStack>();
        stack->composer = std::make_shared<OrvelEngine::CPostProcessComposerToBackbuffer>();
        stack->renderInput = std::make_shared<OrvelEngine::CRenderInputQuenta>();
        return stack;
    }

    /// The card's red through a blur, which brings in some of the black around it.
    void ExpectBlurredRed() {
        const Color middle = Middle();
        EXPECT_GT(middle.r, 0.6f);
        EXPECT_LT(middle.r, 0.98f);
        EXPECT_LT(middle.g + middle.b, 0.02f);
    }

    Assets& assets = Assets::Install();
    MeshRenderer& card = Make<MeshRenderer>();
    Camera& camera = Make<Camera>();
    CPostProcessControllerQuenta& controller = camera.Owner().Add<CPostProcessControllerQuenta>();
};

TEST_F(CPostProcessControllerQuentaTest, AFrozenViewDrawsNothingOfTheWorldAndShowsItsStill) {
    // The controller has no stack, and so no blur of its own: the still is blurred by the default one.
    controller.SetFreezeRenderer(true, true);
    EXPECT_TRUE(controller.FreezedRenderer().IsRendererFreezed());
    RunFrames();
    EXPECT_GT(controller.FreezedRenderer().Alpha(), 0);
    EXPECT_LT(controller.FreezedRenderer().Alpha(), 1);
    EXPECT_EQ(camera.cullingMask, allLayers);  // still drawing while it blends in
    RunSeconds(0.3f);
    EXPECT_EQ(controller.FreezedRenderer().Alpha(), 1);
    EXPECT_EQ(camera.cullingMask, 0);
    ExpectBlurredRed();  // the still, though the card is no longer drawn

    controller.SetFreezeRenderer(false, true);
    EXPECT_EQ(camera.cullingMask, allLayers);
    RunSeconds(0.3f);
    EXPECT_FALSE(controller.FreezedRenderer().IsRendererFreezed());
    EXPECT_THAT(Middle(), IsColor(red));
}

/// Freezing draws nothing in the logic that asks for it: the still is the world as the next drawing finds it, and
/// stays so while the world changes behind it.
TEST_F(CPostProcessControllerQuentaTest, TheStillIsTakenAtTheNextDrawingAndKept) {
    controller.SetFreezeRenderer(true, false);
    card.Owner().SetPosition({0, 0, -10});  // behind the camera
    EXPECT_THAT(Middle(), IsColor(Color::black));
    card.Owner().SetPosition({0, 0, 10});
    EXPECT_THAT(Middle(), IsColor(Color::black));
    controller.SetFreezeRenderer(false, false);
    EXPECT_THAT(Middle(), IsColor(red));

    controller.SetFreezeRenderer(true, false);
    ExpectBlurredRed();
}

/// Once blurred, the still's own target and the blur's levels go back at once, and unfreezing gives back the rest.
/// None of them waits in the pool for the next freeze, which may be long in coming.
TEST_F(CPostProcessControllerQuentaTest, AFrozenViewHoldsOnlyTheBlurredStill) {
    const RenderTexturePool& pool = stage.Get<RenderTexturePool>();
    Middle();
    const int camerasOwn = pool.TakenCount();  // the camera's smoothed view
    const int pooled = pool.Count();
    controller.SetFreezeRenderer(true, false);
    ExpectBlurredRed();
    EXPECT_EQ(pool.TakenCount(), camerasOwn + 1);
    EXPECT_EQ(pool.Count(), pooled + 1);
    controller.SetFreezeRenderer(false, false);
    EXPECT_EQ(pool.TakenCount(), camerasOwn);
    EXPECT_EQ(pool.Count(), pooled);
}

/// The frame that takes the still draws the world once, into the still, and lays the blurred one over that still, in
/// one pass, in place of the camera's view; the frames of the blend after it draw the view again under the blurred
/// still. The still's own target goes back after that frame, and the camera's mask is as it was.
TEST_F(CPostProcessControllerQuentaTest, TheFrameThatTakesTheStillDrawsTheWorldOnce) {
    // A world of 20 triangles, so that drawing it a second time shows beside the blits' two.
    constexpr int world = 20;
    MeshData data;
    for (int quad = 0; quad < world / 2; ++quad)
        data.AddQuad({-4, -4, 0}, {-4, 4, 0}, {4, 4, 0}, {4, -4, 0}, red);
    card.mesh = std::make_shared<Mesh>(data);
    const RenderTexturePool& pool = stage.Get<RenderTexturePool>();
    const auto stack = StackWithoutABlur();
    for (const bool stacked : {false, true}) {
        controller.SetPostProcessStack(stacked ? stack : nullptr);
        const DrawStats plain = rendering.DrawFrame();
        // Under a stack the plain frame also composes the stack's result onto the screen, which a freeze does not.
        const int composed = stacked ? 1 : 0;
        const int taken = pool.TakenCount();
        controller.SetFreezeRenderer(true, true);
        const DrawStats first = rendering.DrawFrame();
        // The world once, into the still; the blur's seven quads; the still and the blurred still mixed.
        EXPECT_EQ(first.triangles, plain.triangles - 2 * composed + 7 * 2 + 2) << stacked;
        EXPECT_EQ(first.drawCalls, plain.drawCalls - composed + 7 + 1) << stacked;
        // The blend has not begun: the sharp red of the still, not the blurred one, which is darker.
        const Color middle = rendering.ScreenTexture().Read().At({32, 32});
        EXPECT_GT(middle.r, 0.98f) << stacked;
        EXPECT_EQ(camera.cullingMask, allLayers) << stacked;
        EXPECT_EQ(pool.TakenCount(), taken + 1) << stacked;  // the blurred still alone
        // The view and the blurred still over it.
        EXPECT_EQ(rendering.DrawFrame().triangles, plain.triangles - 2 * composed + 2) << stacked;
        // Unfrozen before the blend's first step: all goes back, a stack's at its next drawing.
        controller.SetFreezeRenderer(false, false);
        EXPECT_FALSE(controller.FreezedRenderer().IsRendererFreezed()) << stacked;
        rendering.DrawFrame();
        EXPECT_EQ(pool.TakenCount(), taken) << stacked;
    }
}

/// A freeze whose blend has run for a while before the next drawing shows, in that drawing, the still and the blurred
/// one mixed at the blend's opacity.
TEST_F(CPostProcessControllerQuentaTest, TheFirstDrawingOfAFreezeMixesTheStillsAtTheBlendsOpacity) {
    controller.SetFreezeRenderer(true, true);
    RunFrames(6);  // frames of logic alone: half of the blend's 0.2 s
    const float alpha = controller.FreezedRenderer().Alpha();
    ASSERT_NEAR(alpha, 0.5f, 0.01f);
    const Color first = Middle();
    RunSeconds(0.3f);
    const Color blurred = Middle();
    ExpectBlurredRed();
    EXPECT_NEAR(first.r, (1 - alpha) * 1 + alpha * blurred.r, 0.02f);
    EXPECT_LT(first.g + first.b, 0.02f);
}

TEST_F(CPostProcessControllerQuentaTest, ASecondFreezeDuringTheBlendChangesNothing) {
    controller.SetFreezeRenderer(true, true);
    RunFrames(3);
    const float alpha = controller.FreezedRenderer().Alpha();
    controller.SetFreezeRenderer(true, true);
    EXPECT_EQ(controller.FreezedRenderer().Alpha(), alpha);
    RunFrames();
    EXPECT_GT(controller.FreezedRenderer().Alpha(), alpha);
}

TEST_F(CPostProcessControllerQuentaTest, UnfreezingAtOnceDuringTheBlendEndsItAll) {
    controller.SetFreezeRenderer(true, true);
    RunFrames(3);
    controller.SetFreezeRenderer(false, false);
    EXPECT_EQ(controller.FreezedRenderer().Alpha(), 0);
    EXPECT_FALSE(controller.FreezedRenderer().IsRendererFreezed());
    EXPECT_EQ(camera.cullingMask, allLayers);
    RunSeconds(0.3f);
    EXPECT_EQ(controller.FreezedRenderer().Alpha(), 0);  // the blend-in was stopped
}

TEST_F(CPostProcessControllerQuentaTest, AStackWithoutABlurFreezesWithTheDefaultOne) {
    controller.SetPostProcessStack(StackWithoutABlur());
    controller.SetFreezeRenderer(true, false);
    EXPECT_EQ(camera.cullingMask, 0);
    ExpectBlurredRed();
    controller.SetFreezeRenderer(false, false);
    EXPECT_THAT(Middle(), IsColor(red));
}

/// A warm-up draws what a freeze draws, once, at the next drawing and into targets of its own: the world, the blur's
/// four levels down and three up, and both blends: over the sharp still, as in a freeze's first frame, and over the
/// view, as after it. The screen shows the world as before, and every target goes back.
/// Of the world, only each call's first triangle is drawn.
/// Under a stack the still is the stack's render input, with its four samples.
TEST_F(CPostProcessControllerQuentaTest, AWarmUpDrawsTheFreezeOnceOutOfSight) {
    const RenderTexturePool& pool = stage.Get<RenderTexturePool>();
    const auto stack = StackWithoutABlur();
    for (const bool stacked : {false, true}) {
        controller.SetPostProcessStack(stacked ? stack : nullptr);
        const DrawStats plain = rendering.DrawFrame();
        const int camerasOwn = pool.TakenCount();  // the camera's smoothed view, when it draws to the screen
        controller.WarmUpFreezedRenderer();
        const DrawStats warm = rendering.DrawFrame();
        EXPECT_EQ(warm.drawCalls, plain.drawCalls + 1 + 7 + 2) << stacked;
        // The world's calls draw their first triangle alone, which compiles as much: the card one of its two. The
        // blur's and the blends' quads are whole.
        EXPECT_EQ(warm.triangles, plain.triangles + 1 + (7 + 2) * 2) << stacked;
        EXPECT_EQ(pool.TakenCount(), camerasOwn) << stacked;
        EXPECT_EQ(rendering.DrawFrame().drawCalls, plain.drawCalls) << stacked;
        EXPECT_THAT(Middle(), IsColor(red)) << stacked;
        EXPECT_FALSE(controller.FreezedRenderer().IsRendererFreezed());
    }
}

/// The warm-up's still is small, but its sides and those of its blur's levels are powers of two exactly where the
/// real ones' are. A screen whose still is one and whose first level is not (1024 is, the 960 of 720 rows is not)
/// has no such small size.
TEST_F(CPostProcessControllerQuentaTest, TheWarmUpsStillMatchesTheRealOnesPowersOfTwo) {
    OrvelEngine::CPostProcessBlur blur;  // four levels
    struct Case {
        Int2 still, warmUp;
    };
    for (const Case& test : {Case{{1280, 720}, {24, 24}}, Case{{2400, 1080}, {24, 24}}, Case{{64, 64}, {1, 1}},
                             Case{{64, 48}, {1, 24}}, Case{{1024, 768}, {1024, 768}}})
        EXPECT_EQ(CPostProcessFreezedRenderer::WarmUpSize(test.still, blur), test.warmUp) << test.still.x;
    blur.downsampleIterations = 2;
    EXPECT_EQ(CPostProcessFreezedRenderer::WarmUpSize({1280, 720}, blur), Int2(6, 6));
}

/// A freeze that comes first compiles all itself; the warm-up must not follow it once the view thaws, in sight.
TEST_F(CPostProcessControllerQuentaTest, AFreezeBeforeTheWarmUpTakesItsPlace) {
    const int plain = rendering.DrawFrame().drawCalls;
    controller.WarmUpFreezedRenderer();
    controller.SetFreezeRenderer(true, false);
    ExpectBlurredRed();
    controller.SetFreezeRenderer(false, false);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, plain);
}

/// The small target keeps the 3D view's aspect at no more than 720 pixels high; the big one is the view's whole size.
TEST_F(CPostProcessControllerQuentaTest, TheRenderTargetsFollowTheViewsSize) {
    struct Case {
        Int2 screen;
        float downsample;
        Int2 small, big;
    };
    for (const Case& test :
         {Case{{2400, 1080}, 1, {1600, 720}, {2400, 1080}}, Case{{1024, 768}, 1, {960, 720}, {1024, 768}},
          Case{{1280, 720}, 0.5f, {640, 360}, {640, 360}}}) {
        Screen::Current().SetSize(test.screen);
        OrvelEngine::CRenderQuality::Current().SetScreenDownsample([&] { return test.downsample; });
        std::shared_ptr<RenderTexture> small = CPostProcessControllerQuenta::GetSmallRenderTarget();
        std::shared_ptr<RenderTexture> big = CPostProcessControllerQuenta::GetBigRenderTarget();
        EXPECT_EQ(small->Format(), (TargetFormat{.size = test.small, .depth = true, .samples = 4})) << test.screen.x;
        EXPECT_EQ(big->Format(), (TargetFormat{.size = test.big, .depth = true, .samples = 4})) << test.screen.x;
        OrvelEngine::CRenderTexture::ReleaseTemporary(small);
        OrvelEngine::CRenderTexture::ReleaseTemporary(big);
    }
    OrvelEngine::CRenderQuality::Current().SetScreenDownsample(nullptr);
}

/// What was drawn at the full resolution lies over the low one where it has drawn, and lets it show elsewhere.
TEST_F(CPostProcessControllerQuentaTest, TheComposedInputLaysTheFullLayerOverTheLowOne) {
    Camera& painter = Make<Camera>();
    painter.fieldOfView = 90;
    painter.SetEnabled(false);
    const auto paint = [&painter](Int2 size, Color background) {
        auto target = std::make_shared<RenderTexture>(TargetFormat{.size = size, .depth = true});
        painter.target = target;
        painter.background = background;
        painter.Render();
        return target;
    };
    const std::shared_ptr<RenderTexture> low = paint({16, 16}, blue);
    const std::shared_ptr<RenderTexture> high = paint({64, 64}, Color::clear);

    Pixels composed = controller.ComposeRenderInput(*low, *high).Read();
    EXPECT_EQ(composed.size, Int2(64, 64));
    EXPECT_THAT(composed.At({32, 32}), IsColor(red));
    EXPECT_THAT(composed.At({2, 2}), IsColor(blue));
}

}  // namespace
}  // namespace Brinmoor
