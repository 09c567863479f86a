/*
 * Sets up the camera rig for the tests built on this fixture and turns pointer positions into
 * input for it. The constructor fills in the scene references and binds the fakes, then has the
 * container inject and initialize the parts, and destruction disposes of that container. The
 * gesture helpers feed the input first and run frames after it, so that the rig has reacted by the
 * time they return.
 */
#include "tests/game/core/camera/CameraRigTest.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;

CameraRigTest::CameraRigTest() {
    camera.fieldOfView = 35;
    controller.gameCamera = camera;
    controller.rootTransform = rig;
    controller.rootSecondary = secondary;
    controller.holderTransform = holder;
    areaData.movementBounds = {.center = {0, 36, 0}, .size = {100, 48, 100}};
    container.Bind<ILoadingScreenState>(loadingScreen);
    container.Bind<ISceneActivation>(scenes);
    container.Bind<ITrafficCameras>(traffic);
    container.Add(inputController);
    container.Add(controller);
    container.Add(areaData);
    container.Add(movement);
    container.InjectMembers();
    container.Initialize();
    RunFrames();
}

CameraRigTest::~CameraRigTest() {
    container.Dispose();
}

void CameraRigTest::EnableMovement() {
    movement.SetContinentData(areaData);
    movement.OnGameModeEnabled();
    movement.EnableMovement();
    RunSeconds(3);  // the zoom settles
}

// Uses the controller's own intersection with the ground, from the camera as it stands now: the
// same pixels give another point once the camera has moved.
Vec3 CameraRigTest::GroundAt(Vec2 pixels) {
    const Ray ray = camera.ScreenRay(pixels);
    return CCameraController::GetPointForwardIntersection(ray.origin, ray.direction);
}

void CameraRigTest::Press(Vec2 pixels) {
    input.FeedPointer(pixels);
    input.FeedKey(Key::LeftMouse, true);
    RunFrames();
}

void CameraRigTest::MoveTo(Vec2 pixels) {
    input.FeedPointer(pixels);
    RunFrames();
}

void CameraRigTest::Release() {
    input.FeedKey(Key::LeftMouse, false);
    RunFrames();
}

Node& CameraRigTest::AddPanel() {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<RectTransform>();
    canvas.Add<Canvas>();
    canvas.Add<GraphicRaycaster>();
    Node& panel = Node::Create("Panel", &canvas);
    RectTransform& rect = panel.Add<RectTransform>();
    // The anchors span the left half at full height, and a zero size delta adds nothing to that
    // span.
    rect.SetAnchors({0, 0}, {0.5f, 1});
    rect.SetSizeDelta({});
    panel.Add<Image>();
    RunFrames();
    return panel;
}

void CameraRigTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Starts at 1 because the press has already fed `from`; the last step lands exactly on `to`.
    // Over 12 frames, a drag of 120 pixels moves 10 a frame.
    for (int step = 1; step <= frames; ++step)
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(frames)));
    Release();
}

}  // namespace Brinmoor
