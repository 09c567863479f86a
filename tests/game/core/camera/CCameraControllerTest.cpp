#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraShakeController.h"
#include "game/core/resources/CResources.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "tests/game/core/camera/CameraRigTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

using CCameraControllerTest = CameraRigTest;

TEST_F(CCameraControllerTest, ThePointerIsTestedOnceAFrameAndIsOverTheUiDuringLoading) {
    AddPanel();
    MoveTo({100, 300});
    const int before = controller.HitTestCount();
    EXPECT_TRUE(controller.IsPointerOverUi());
    input.FeedPointer({1000, 300});
    EXPECT_TRUE(controller.IsPointerOverUi());
    EXPECT_FALSE(controller.IsPointerOverVehicle());
    EXPECT_EQ(controller.HitTestCount(), before + 1);
    RunFrames();
    EXPECT_FALSE(controller.IsPointerOverUi());  // the answer changes with the next frame

    loadingScreen.shown = true;
    RunFrames();
    EXPECT_TRUE(controller.IsPointerOverUi());
}

TEST_F(CCameraControllerTest, AnActivatedSceneSetsTheViewOrLeavesTheDefaults) {
    Rendering& rendering = Rendering::Current();
    rendering.fog.end = 320;
    const float shadows = rendering.quality.shadowDistance;
    CConfigScene city;
    city.overrideCameraFov = 40;
    city.overrideShadowDistance = 90;
    controller.ApplySceneConfig(&city);
    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_EQ(rendering.quality.shadowDistance, 90);
    EXPECT_EQ(camera.farClip, 320);

    const CConfigScene zero;
    controller.ApplySceneConfig(&zero);
    EXPECT_EQ(camera.fieldOfView, 35);
    controller.ApplySceneConfig(&city);
    scenes.activated.Invoke(ESceneId::City);  // without resources, no scene has a configuration
    EXPECT_EQ(camera.fieldOfView, 35);
    EXPECT_EQ(rendering.quality.shadowDistance, shadows);
}

TEST_F(CCameraControllerTest, TheSkyBoxViewMovesTheFarClipOutAndBack) {
    camera.farClip = 400;
    controller.UpdateSkyBox(false, 300);  // off without having been on
    EXPECT_EQ(camera.farClip, 400);
    controller.UpdateSkyBox(true, 300);
    EXPECT_EQ(camera.farClip, CCameraController::SkyBoxDistance);
    EXPECT_EQ(camera.layerCullDistances[static_cast<size_t>(CLayer::Skybox)], CCameraController::SkyBoxDistance);
    EXPECT_EQ(camera.layerCullDistances[0], 300);
    EXPECT_FALSE(HasLayer(camera.cullingMask, CLayer::Clouds));
    controller.UpdateSkyBox(false, 300);
    EXPECT_EQ(camera.farClip, 400);
    EXPECT_FALSE(HasLayer(camera.cullingMask, CLayer::Skybox));
    EXPECT_TRUE(HasLayer(camera.cullingMask, CLayer::Clouds));
}

TEST_F(CCameraControllerTest, ALiveViewBorrowsTheHolderAndGivesItBack) {
    const Vec3 position = holder.Position();
    Node& stage = Node::Create("Stage");
    stage.SetPosition({100, 2, 5});
    controller.SetCameraForVehicleLive(stage);
    EXPECT_EQ(holder.Parent(), &stage);
    EXPECT_EQ(holder.Position(), Vec3(100, 2, 5));
    controller.ResetCameraFromVehicleLive();
    EXPECT_EQ(holder.Parent(), &secondary);
    EXPECT_LT(glm::distance(holder.Position(), position), 1e-4f);
}

TEST_F(CCameraControllerTest, ShakesAddUpToFullStrengthAndDieAway) {
    CCameraShakeController& shake = Node::Create("Shake", &rig).Add<CCameraShakeController>();
    shake.Init(controller);
    shake.Shake(0.8f);
    shake.Shake(0.8f);
    EXPECT_EQ(shake.TargetNoise(), 1);
    RunFrames();
    EXPECT_NE(camera.Owner().LocalRotation(), noRotation);
    RunSeconds(2);
    EXPECT_EQ(shake.TargetNoise(), 0);
}

TEST_F(CCameraControllerTest, ThePointerMeetsTheGroundWhereTheCameraLooks) {
    EnableMovement();
    input.FeedPointer(Vec2(Screen::Current().Size()) / 2.f);
    RunFrames();
    EXPECT_LT(glm::distance(controller.GetPointerForwardIntersection(), rig.Position()), 0.05f);
    EXPECT_LT(glm::distance(controller.GetCameraForwardIntersection(), rig.Position()), 0.05f);
    // A ray that runs level never meets it.
    EXPECT_EQ(CCameraController::GetPointForwardIntersection({1, 5, 1}, {1, 0, 0}), Vec3(1, 5, 1));
}

}  // namespace
}  // namespace Brinmoor
