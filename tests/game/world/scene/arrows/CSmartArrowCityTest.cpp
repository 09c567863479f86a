/// A city arrow in front of a camera at the origin that looks along +z, on a screen of 1920 x 1080 canvas units: it
/// fades in on the border while its object is out of view, jumps there during the first second and glides after,
/// fades out and switches off once the object is in view, and a press flies the camera to the object.
#include "game/world/scene/arrows/CSmartArrowCity.h"

#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/render/Camera.h"
#include "platform/scene/Prefab.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

using Platform::Vec2;
using Platform::Vec3;

class SmartArrowCity : public Testing::UiTest {
protected:
    SmartArrowCity() {
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        camera = &cameraNode.Add<Platform::Camera>();
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = camera;
        Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Arrow", R"({
            "RectTransform": {"anchor": "Stretch", "size": [0, 0]}, "CanvasGroup": {},
            "CSmartArrowHyperLoop": {"arrowType": "Hyperloop", "arrowRotator": "Rotator", "hyperloopImage": "Rotator/Plate/Icon",
                                     "canvasGroup": ".", "button": "Rotator/Plate"},
            "children": {"Rotator": {"RectTransform": {"anchor": "BottomLeft", "pivot": [0.5, 0.5], "size": [0, 0]},
                "children": {"Plate": {"RectTransform": {"pivot": [0.5, 0], "size": [112, 136]}, "Image": {}, "Button": {},
                    "children": {"Icon": {"RectTransform": {"size": [60, 60]}, "Image": {}}}}}}}})"),
                                                     &canvasNode);
        arrow = &node.Require<CSmartArrowHyperLoop>();
        arrow->CSmartArrowBase::Construct(*cameras);
        arrow->Construct(global, nullptr, city, movement, controller);
        arrow->Initialize();
        RunFrames();
    }

    Vec3 At(Vec2 units) const { return camera->ScreenToWorld({units * canvas.ScaleFactor(), 50}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            arrow->LateTick();
        }
    }
    Vec2 Placed() const { return arrow->ArrowRotator().AnchoredPosition(); }
    float Alpha() const { return arrow->Owner().Require<Platform::CanvasGroup>().Alpha(); }

    /// The arrow's services stand switched off: only their state is asked for.
    static Platform::Node& Off() {
        Platform::Node& node = Platform::Node::Create("Services");
        node.SetActive(false);
        return node;
    }
    template <class T>
    T& Service() {
        return Platform::Node::Create("Service", &services).Add<T>();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Platform::Node& services = Off();
    CMenuManagerGlobal& global = Service<CMenuManagerGlobal>();
    CMenuManagerCity& city = Service<CMenuManagerCity>();
    CMovement& movement = Service<CMovement>();
    CSmartArrowsController& controller = Service<CSmartArrowsController>();
    Platform::Camera* camera = nullptr;
    CCameraController* cameras = nullptr;
    CSmartArrowCity* arrow = nullptr;
};

TEST_F(SmartArrowCity, OutOfViewItFadesInOnTheBorderJumpsForASecondThenGlidesAndInViewItGoes) {
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());

    // Far up: the border point straight above the middle, at once.
    arrow->ShowAt(At({960, 6000}), {0, 0}, 0);
    EXPECT_TRUE(arrow->IsActive());
    EXPECT_EQ(arrow->AnimState(), std::optional<bool>(true));
    EXPECT_NEAR(Placed().x, 960, 1);
    EXPECT_NEAR(Placed().y, 1080, 1);
    Frames(7);
    EXPECT_NEAR(Alpha(), 1, 1e-3f) << "faded in over 0.1 s";
    const float up = Platform::ToEuler(arrow->ArrowRotator().Owner().Rotation()).z;
    EXPECT_NEAR(up, 180, 0.5f) << "the point of the plate turned up";
    EXPECT_NEAR(Platform::ToEuler(arrow->ArrowRotator().Owner().Child(0).Child(0).Rotation()).z, 0, 0.5f)
        << "the icon stays upright";

    // Within the first second of a showing a new place is reached at once; later the arrow covers a quarter of the way
    // a frame.
    arrow->ShowAt(At({6000, 540}), {0, 0}, 0);
    Frames(1);
    EXPECT_NEAR(Placed().x, 1920, 1);
    Frames(60);
    const Vec2 before = Placed();
    camera->Owner().SetPosition({600, 0, 0});  // the object now lies far to the left
    Frames(1);
    EXPECT_NEAR(Placed().x, before.x + (0 - before.x) * 0.25f, 2) << "Δt × 15 of the way";
    Frames(30);
    EXPECT_NEAR(Placed().x, 0, 1);
    camera->Owner().SetPosition({0, 0, 0});

    // A press flies the city's camera to the object.
    arrow->button_OnClick();
    EXPECT_NEAR(movement.TargetPosition().x, arrow->TargetWorldPos().x, 1e-3f);
    EXPECT_NEAR(movement.TargetPosition().z, arrow->TargetWorldPos().z, 1e-3f);

    // In view: faded out, then switched off, though it stays on for its controller.
    arrow->ShowAt(At({960, 540}), {0, 0}, 0);
    Frames(8);
    EXPECT_EQ(arrow->AnimState(), std::optional<bool>(false));
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
    EXPECT_TRUE(arrow->IsActive());
    // Out of view again it comes back.
    arrow->ShowAt(At({6000, 540}), {0, 0}, 0);
    Frames(8);
    EXPECT_TRUE(arrow->Owner().IsActiveSelf());
    EXPECT_NEAR(Alpha(), 1, 1e-3f);

    // Switched off while shown, the next showing fades in again rather than staying clear.
    arrow->SetActive(false);
    arrow->ShowAt(At({6000, 540}), {0, 0}, 0);
    Frames(8);
    EXPECT_NEAR(Alpha(), 1, 1e-3f);
}

}  // namespace
}  // namespace Brinmoor
