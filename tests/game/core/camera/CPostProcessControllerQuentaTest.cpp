#include "game/core/camera/CPostProcessControllerQuenta.h"

#include "engine/render/CPostProcessBlur.h"
#include "platform/assets/Assets.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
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
        MeshRenderer& card = Make<MeshRenderer>();
        card.mesh = std::make_shared<Mesh>(data);
        card.material = Material::Require("unlit");
        card.Owner().SetPosition({0, 0, 10});
        controller.Init();
    }

    Color Middle() { return Shot().At({32, 32}); }

    /// The card's red through a blur, which brings in some of the black around it.
    void ExpectBlurredRed() {
        const Color middle = Middle();
        EXPECT_GT(middle.r, 0.6f);
        EXPECT_LT(middle.r, 0.98f);
        EXPECT_LT(middle.g + middle.b, 0.02f);
    }

    Assets& assets = Assets::Install();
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
    auto stack = std::make_shared<OrvelEngine::CPostProcessStack>();
    stack->composer = std::make_shared<OrvelEngine::CPostProcessComposerToBackbuffer>();
    stack->renderInput = std::make_shared<OrvelEngine::CRenderInputQuenta>();
    controller.SetPostProcessStack(stack);
    controller.SetFreezeRenderer(true, false);
    EXPECT_EQ(camera.cullingMask, 0);
    ExpectBlurredRed();
    controller.SetFreezeRenderer(false, false);
    EXPECT_THAT(Middle(), IsColor(red));
}

}  // namespace
}  // namespace Brinmoor
