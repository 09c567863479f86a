/*
 * Drives one camera controller on the shared test rig and reads the results from the camera, the
 * holder node and the current rendering settings. Pointer answers belong to a frame, so the
 * pointer tests run a frame between a change of input and the next question. The tests of fog, sky
 * box, shakes and live view first record or set the state of before, change it, and then expect
 * the end of the change to bring it back. The last test builds its data assets in memory and looks
 * at which provider the flare ends up with.
 */
#include "engine/render/CPostProcessFlare.h"
#include "engine/render/CPostProcessStack.h"
#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraShakeController.h"
#include "game/core/camera/CFogController.h"
#include "game/core/camera/CPostProcessFlareProviderQuenta.h"
#include "game/core/resources/CResources.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "tests/game/core/camera/CameraRigTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using namespace Platform;

using CCameraControllerTest = CameraRigTest;

TEST_F(CCameraControllerTest, ThePointerIsTestedOnceAFrameAndIsOverTheUiDuringLoading) {
    AddPanel();
    MoveTo({100, 300});
    // The count is read after the move, so the one hit test counted below is made by the first
    // question and its result is kept for the other two.
    const int before = controller.HitTestCount();
    EXPECT_TRUE(controller.IsPointerOverUi());
    // Feeding the pointer runs no frame. The point is off the panel, as the check after RunFrames
    // shows, yet the answers stay those of the frame's first test.
    input.FeedPointer({1000, 300});
    EXPECT_TRUE(controller.IsPointerOverUi());
    EXPECT_FALSE(controller.IsPointerOverVehicle());
    EXPECT_EQ(controller.HitTestCount(), before + 1);
    RunFrames();
    EXPECT_FALSE(controller.IsPointerOverUi());  // the answer changes with the next frame

    // The pointer still rests off the panel, so the loading screen alone makes the next answer
    // true.
    loadingScreen.shown = true;
    RunFrames();
    EXPECT_TRUE(controller.IsPointerOverUi());
}

TEST_F(CCameraControllerTest, ANameTagUnderThePointerIsATagAndNotUi) {
    // The same panel and the same spot as for the UI test; the layer alone turns the hit from UI
    // into a name tag.
    AddPanel().layer = CLayer::NameTag;
    MoveTo({100, 300});
    EXPECT_TRUE(controller.IsPointerOverNameTag());
    EXPECT_FALSE(controller.IsPointerOverUi());
}

TEST_F(CCameraControllerTest, AnActivatedSceneSetsTheViewOrLeavesTheDefaults) {
    Rendering& rendering = Rendering::Current();
    // Set before the configuration is applied, because the far clip is expected to take over the
    // fog's end.
    rendering.fog.end = 320;
    // Read before the first override, as the value that the last check wants back.
    const float shadows = rendering.quality.shadowDistance;
    CConfigScene city;
    city.overrideCameraFov = 40;
    city.overrideShadowDistance = 90;
    controller.ApplySceneConfig(&city);
    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_EQ(rendering.quality.shadowDistance, 90);
    EXPECT_EQ(camera.farClip, 320);

    // A configuration without overrides: its field of view is not taken literally, and the camera
    // returns to the default 35 instead of keeping the city's 40.
    const CConfigScene zero;
    controller.ApplySceneConfig(&zero);
    EXPECT_EQ(camera.fieldOfView, 35);
    // Puts the overrides back first, so that the defaults seen after the event are a real change.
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
    // The far clip now reaches out to the sky box, but layer 0 is still culled at the 300 passed
    // in, so the longer view does not draw more of that layer.
    EXPECT_EQ(camera.layerCullDistances[0], 300);
    // The clouds leave the culling mask while the sky box is in it; switching off swaps the two
    // back.
    EXPECT_FALSE(HasLayer(camera.cullingMask, CLayer::Clouds));
    controller.UpdateSkyBox(false, 300);
    EXPECT_EQ(camera.farClip, 400);
    EXPECT_FALSE(HasLayer(camera.cullingMask, CLayer::Skybox));
    EXPECT_TRUE(HasLayer(camera.cullingMask, CLayer::Clouds));

    // On twice, then off: the far clip of before the first comes back.
    controller.UpdateSkyBox(true, 300);
    // The camera already stands at the sky box distance here. If this call stored the far clip
    // again, the 400 would be lost.
    controller.UpdateSkyBox(true, 300);
    controller.UpdateSkyBox(false, 300);
    EXPECT_EQ(camera.farClip, 400);
}

/// Two intros' fogs one after the other without a release between: the release gives back the view of before both.
TEST_F(CCameraControllerTest, AFogAskedForTwiceGivesBackTheViewOfBeforeTheFirst) {
    // The far clip and the fog's end get different values, so that a mix-up of the two on release
    // would show.
    camera.farClip = 400;
    Rendering::Current().fog.end = 320;
    CFogController& fog = rig.Add<CFogController>();
    fog.Construct(controller);
    fog.UpdateFog(10, 60);
    // This call finds the first fog's view in place. Storing that as the view to return to would
    // make the release give back an end of 60 instead of 320.
    fog.UpdateFog(20, 80);
    EXPECT_EQ(Rendering::Current().fog.end, 80);
    fog.Release();
    EXPECT_EQ(Rendering::Current().fog.end, 320);
    EXPECT_FALSE(Rendering::Current().fog.enabled);
    EXPECT_EQ(camera.farClip, 400);
}

TEST_F(CCameraControllerTest, ALiveViewBorrowsTheHolderAndGivesItBack) {
    // Noted before the holder is borrowed, because under the stage it takes over the stage's
    // position.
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
    // 0.8 + 0.8 would be 1.6; the sum is capped at 1.
    shake.Shake(0.8f);
    EXPECT_EQ(shake.TargetNoise(), 1);
    RunFrames();
    EXPECT_NE(camera.Owner().LocalRotation(), noRotation);
    RunSeconds(2);
    // The noise has to arrive at exactly zero within the two seconds, not just come close to it.
    EXPECT_EQ(shake.TargetNoise(), 0);
}

TEST_F(CCameraControllerTest, ThePointerMeetsTheGroundWhereTheCameraLooks) {
    EnableMovement();
    // At the middle of the screen the pointer's ray and the camera's own coincide, so both must
    // meet the ground at the rig.
    input.FeedPointer(Vec2(Screen::Current().Size()) / 2.f);
    RunFrames();
    EXPECT_LT(glm::distance(controller.GetPointerForwardIntersection(), rig.Position()), 0.05f);
    EXPECT_LT(glm::distance(controller.GetCameraForwardIntersection(), rig.Position()), 0.05f);
    // A ray that runs level never meets it.
    EXPECT_EQ(CCameraController::GetPointForwardIntersection({1, 5, 1}, {1, 0, 0}), Vec3(1, 5, 1));
}

/// The air live view's flare follows the scene's sun once the scene's table names a stack with a flare; without that
/// row, without the tables or without a sun the flare keeps its own provider, and nothing is looked up in vain.
TEST_F(CCameraControllerTest, TheFlareFollowsTheAirViewsSunOnlyWhereItsSceneHasAStackWithAFlare) {
    const ::Testing::LogCapture log;  // a table without the air view's row says so
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    assets.Add<DataAsset>("AirStack",
                          R"({"type": "CPostProcessStack", "postProcesses": [{"type": "CPostProcessFlare"}]})");
    OrvelEngine::CPostProcessFlare& flare = *assets.Find<OrvelEngine::CPostProcessStack>("AirStack")
                                                 ->GetPostProcessModule<OrvelEngine::CPostProcessFlare>();
    // Makes resources whose scene rows are the ones given: the rows go into a table, the database
    // asset names the table, and the prefab's component names the database.
    const auto withScenes = [&](std::string_view rows) {
        assets.Add<DataAsset>("Scenes", fmt::format(R"({{"type": "CResourceTable", "rows": [{}]}})", rows));
        assets.Add<DataAsset>("Db", R"({"type": "CBqConfigsManager", "tables": ["Scenes"],
            "configAssets": [{"ConfigAssetsByType": [{"type": "CResourceTable"}]}]})");
        CResources& resources =
            Instantiate(assets.AddPrefab("Root", R"({"CResources": {"configsDb": "Db"}})")).Require<CResources>();
        resources.Init();
        return &resources;
    };
    Node& sun = Node::Create("Sun");
    sun.SetPosition({10, 50, 0});
    // The sun is set before Construct and Initialize, because by their end the provider has either
    // taken over the flare or left it alone.
    const auto provide = [&](CResources* resources, Node* sunNode) -> OrvelEngine::IPostProcessFlareProvider& {
        CPostProcessFlareProviderQuenta& provider = Node::Create("Flare").Add<CPostProcessFlareProviderQuenta>();
        provider.sunPosition = sunNode;
        provider.Construct(controller, resources);
        provider.Initialize();
        return provider;
    };

    // Both cases come with a sun, so the missing tables or the missing row must be what keeps the
    // flare as it was. They run before the case that takes the flare over.
    for (CResources* const resources :
         {static_cast<CResources*>(nullptr), withScenes(R"({"type": "CConfigScene", "id": "City"})")}) {
        const OrvelEngine::IPostProcessFlareProvider& provider = provide(resources, &sun);
        EXPECT_NE(&flare.Provider(), &provider) << (resources ? "no row for the air view" : "no tables");
    }
    CResources* const air =
        withScenes(R"({"type": "CConfigScene", "id": "VehicleLiveAir", "overriderPostProcessStack": "AirStack"})");
    EXPECT_NE(&flare.Provider(), &provide(air, nullptr)) << "no sun";
    // Tables, row, stack and sun are all there now, and the flare reads its sun position through
    // this provider.
    OrvelEngine::IPostProcessFlareProvider& provider = provide(air, &sun);
    EXPECT_EQ(&flare.Provider(), &provider);
    EXPECT_EQ(flare.Provider().GetSunPosition(), Vec3(10, 50, 0));
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("VehicleLiveAir is not present")));
}

}  // namespace
}  // namespace Brinmoor
