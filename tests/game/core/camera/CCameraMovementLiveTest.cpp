/*
 * Turns and zooms a live view camera built of three nested nodes: a root, a pivot that takes the
 * rotation and a zoom node that moves along its local z. The fixture wires the nodes, sets the
 * ranges and resets the movement, so each test starts from the first pose. Drags and the wheel
 * change velocities and targets, and the nodes follow over the frames after that.
 */
#include "game/core/camera/CCameraMovementLive.h"

#include "tests/game/core/camera/CameraRigTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

class CCameraMovementLiveTest : public CameraRigTest {
protected:
    CCameraMovementLiveTest() {
        live.rootTransform = liveRoot;
        live.rotationTransform = pivot;
        live.zoomTransform = zoom;
        live.minZoomRange = -14;
        live.maxZoomRange = -6;
        // The ranges and this rotation have to be set before the reset below, which poses the
        // nodes from them.
        live.initialRotation = {20, 30};
        container.Inject(live);
        RunFrames();
        Node* root = nullptr;
        Node* holder = nullptr;
        live.ResetCameraMovement(root, holder);
    }

    Node& liveRoot = Node::Create("LiveRoot");
    Node& pivot = Node::Create("Pivot", &liveRoot);
    Node& zoom = Node::Create("Zoom", &pivot);
    CCameraMovementLive& live = liveRoot.Add<CCameraMovementLive>();
};

TEST_F(CCameraMovementLiveTest, ItStartsAtItsFirstPoseAndNearestZoomAndEasesToTheMiddleOfTheRange) {
    EXPECT_NEAR(pivot.Euler().x, 20, 1e-3f);
    EXPECT_NEAR(pivot.Euler().y, 30, 1e-3f);
    EXPECT_EQ(zoom.LocalPosition(), Vec3(0, 0, -14));
    // The middle of -14 and -6 is -10. The target is there at once, while the node still stands at
    // -14 and has yet to ease.
    EXPECT_EQ(live.TargetZoom(), -10);
    RunSeconds(5);
    EXPECT_NEAR(zoom.LocalPosition().z, -10, 0.05f);
}

TEST_F(CCameraMovementLiveTest, ASpinCoastsOnceTheFingerRestsAndSlowsByItsFriction) {
    Press({700, 300});
    for (int step = 1; step <= 10; ++step)
        MoveTo({700 - step * 60.f, 300});
    const float spinning = live.RotationVelocity().x;
    // The drag runs 600 pixels to the left, which gives a positive x velocity.
    EXPECT_GT(spinning, 0);
    const float yaw = pivot.Euler().y;
    RunSeconds(0.4f);  // the finger rests: after 0.3 s friction starts
    // The button is still down here; resting long enough is what ends the player's turn.
    EXPECT_FALSE(live.IsPlayerRotatingCamera());
    EXPECT_LT(live.RotationVelocity().x, spinning);
    EXPECT_NE(pivot.Euler().y, yaw);
    const float before = live.RotationVelocity().x;
    RunFrames();
    // Friction takes a fixed 0.05 a second off the velocity, so one frame of 1/60 s takes about
    // 0.0008.
    EXPECT_NEAR(live.RotationVelocity().x, before - 0.05f / 60, 1e-5f);
    Release();
}

TEST_F(CCameraMovementLiveTest, ADragThatTurnsBackDropsToNothingForAFrame) {
    Press({400, 300});
    MoveTo({380, 300});
    MoveTo({360, 300});
    const Vec3 velocity = live.RotationVelocity();
    MoveTo({380, 300});  // back the other way
    // The first move back leaves the velocity as it was; the second one in the new direction
    // lowers it.
    EXPECT_EQ(live.RotationVelocity(), velocity);
    MoveTo({400, 300});
    EXPECT_LT(live.RotationVelocity().x, velocity.x);
    Release();
}

TEST_F(CCameraMovementLiveTest, TheTiltStaysWithinItsBand) {
    Press({400, 100});
    for (int step = 1; step <= 40; ++step)
        MoveTo({400, 100 + step * 12.f});
    Release();
    // Lets the spin coast after the release, since coasting must not leave the band either.
    RunSeconds(2);
    const float pitch = pivot.LocalEuler().x;
    // Angles wrap at 360, so 295 stands for -65 and the band runs from -65 through 0 to 70.
    EXPECT_TRUE(pitch <= 70 || pitch >= 295) << pitch;
}

TEST_F(CCameraMovementLiveTest, ThePinchKeepsTheZoomWithinItsRange) {
    input.FeedPointer({400, 300});
    input.FeedWheel(-50);  // towards the player: the fingers close, and the camera moves away
    RunSeconds(5);
    EXPECT_EQ(live.TargetZoom(), -6);
    EXPECT_NEAR(zoom.LocalPosition().z, -6, 0.05f);
    live.DisableMovement();
    EXPECT_FALSE(live.IsEnabled());
    // Disabling sets the target to the start of the range, not to the middle that a reset gives.
    EXPECT_EQ(live.TargetZoom(), -14);
}

}  // namespace
}  // namespace Brinmoor
