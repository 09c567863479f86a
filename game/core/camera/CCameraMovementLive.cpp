/*
 * Turns touches into an orbit around a pivot node and a slide of the zoom node along its local z.
 * Each frame first reads the fingers into a spin velocity and a zoom target, then decides whether
 * friction applies, then turns the pivot and eases the zoom. The flag isPlayerRotatingCamera ties
 * the steps together: while it is set the spin keeps its speed, and once it clears Rotate slows
 * the spin. ResetCameraMovement poses the nodes and enables the updates; DisableMovement stops
 * them and clears the spin.
 */
#include "game/core/camera/CCameraMovementLive.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

namespace {

constexpr Vec3 up{0, 1, 0};
constexpr Vec3 right{1, 0, 0};

// Zero has no sign here, so a drag that starts from rest does not count as a reversal.
bool OppositeSigns(float a, float b) {
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

/// Moves towards zero by `step`, and may pass it.
float Slow(float velocity, float step) {
    // The dead band catches the overshoot: with a step of 0.0015, 0.0012 becomes -0.0003 and then
    // 0. Steps under 0.002 cannot swing back and forth for ever.
    if (std::abs(velocity) < 0.001f)
        return 0;
    return velocity > 0 ? velocity - step : velocity + step;
}

}  // namespace

DEFINE_COMPONENT(CCameraMovementLive)

SCENE_OBJECT(VehicleLiveAir, CCameraMovementLive);
SCENE_OBJECT(VehicleLiveSpecific, CCameraMovementLive);

void CCameraMovementLive::ResetCameraMovement(Node*& root, Node*& holder) {
    Node& pivot = *rotationTransform;
    pivot.SetRotation(rootTransform->Rotation());
    pivot.SetLocalRotation(pivot.LocalRotation() * glm::angleAxis(glm::radians(initialRotation.x), right));
    pivot.SetRotation(glm::angleAxis(glm::radians(initialRotation.y), up) * pivot.Rotation());
    targetZoom = (minZoomRange + maxZoomRange) / 2;  // the middle of the range
    Node& zoom = *zoomTransform;
    zoom.SetLocalPosition({0, 0, minZoomRange});
    const Node& lookAt = offSetRotation && rotationOffsetTransform ? *rotationOffsetTransform : pivot;
    zoom.LookAt(lookAt.Position());
    if (offSetRotation) {
        // Looking at another point may have rolled the view; it is turned back upright.
        const float roll = zoom.LocalEuler().z;
        // The extra full turn changes nothing: a roll of 10 degrees gives -370, the same rotation
        // as -10.
        zoom.SetLocalRotation(zoom.LocalRotation() * glm::angleAxis(glm::radians(-360 - roll), Vec3(0, 0, 1)));
    }
    root = rootTransform.Get();
    holder = zoomTransform.Get();
    SetEnabled(true);
}

void CCameraMovementLive::DisableMovement() {
    SetEnabled(false);
    targetZoom = minZoomRange;
    rotationVelocity = dragDistance = {};
}

void CCameraMovementLive::OnUpdate() {
    cappedDeltaTime = std::min(Time::Delta(), UpperDeltaTimeCap);
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() == 2) {
        isPlayerRotatingCamera = false;
        Pinch(touches[0], touches[1]);
    } else if (touches.size() == 1) {
        Drag(touches[0]);
    } else {
        // Three or more fingers count as none, and the spin coasts.
        isPlayerRotatingCamera = false;
    }
    StartFriction();
    Rotate();
    Zoom();
}

Vec2 CCameraMovementLive::ToViewport(Vec2 pixels) const {
    const Rect area = cameraController->ActiveCamera()->PixelRect();
    return (pixels - area.position) / area.size;
}

void CCameraMovementLive::Drag(const Touch& touch) {
    const Vec2 position = ToViewport(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began: previousTouchPosition = position; break;
    case TouchPhase::Moved: {
        // The first move after a pinch or a rest only sets the anchor, as the stored position may
        // be old and would make the view jump.
        if (!isPlayerRotatingCamera) {
            previousTouchPosition = position;
            isPlayerRotatingCamera = true;
            return;
        }
        const Vec2 drag = previousTouchPosition - position;
        // A drag that turns back drops to nothing for a frame rather than jerking the spin round.
        dragDistance = OppositeSigns(dragDistance.x, drag.x) ? Vec3{} : Vec3(drag, 0);
        // The velocity is in turns a frame. A finger moving right by a tenth of the view in a 0.02
        // s frame adds -0.1 * 0.02 * 4 = -0.008, which Rotate turns into 2.88 degrees of yaw.
        rotationVelocity += dragDistance * cappedDeltaTime * rotationSpeedModifier;
        rotationVelocity.x =
            std::clamp(rotationVelocity.x, -horizontalRotationVelocityCap, horizontalRotationVelocityCap);
        rotationVelocity.y = std::clamp(rotationVelocity.y, -verticalRotationVelocityCap, verticalRotationVelocityCap);
        previousTouchPosition = position;
        break;
    }
    case TouchPhase::Ended: dragDistance = {}; break;
    default: break;
    }
    // A finger reported as stationary clears the flag too, so friction starts in that same frame
    // without the wait in StartFriction.
    isPlayerRotatingCamera = touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved;
}

void CCameraMovementLive::Pinch(const Touch& first, const Touch& second) {
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved)
        return;
    const float now = glm::distance(first.position, second.position);
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float change = now - before;
    // The change is in pixels, unlike a drag's: 20 pixels at the default speed shift the target by
    // 1. Zoom clamps the result later in the frame.
    if (std::abs(change) >= zoomThreshold)
        targetZoom -= change * zoomSpeedMobile;
}

void CCameraMovementLive::StartFriction() {
    if (!isPlayerRotatingCamera)
        return;
    const bool resting = std::abs(dragDistance.x) < 1e-6f && std::abs(dragDistance.y) < 1e-6f;
    durationWithNoRotation = resting ? durationWithNoRotation + cappedDeltaTime : 0;
    if (durationWithNoRotation > durationAfterWhichFrictionIsApplied)
        isPlayerRotatingCamera = false;
}

void CCameraMovementLive::Rotate() {
    Node& pivot = *rotationTransform;
    float pitch = rotationVelocity.y * -360;
    const float yaw = rotationVelocity.x * -360;
    const float reached = std::abs(pitch + pivot.LocalEuler().x);
    // A tilt into the barred band is refused whole, not cut to its edge: at 68 degrees a pitch of
    // 4 would reach 72, so it is dropped with its velocity while the yaw goes on.
    if ((reached > 70 && reached < 295) || (reached > 345 && disableLowerHemisphereRotation)) {
        pitch = 0;
        rotationVelocity.y = 0;
    }
    if (std::abs(pitch) > 0.05f)
        pivot.SetLocalRotation(pivot.LocalRotation() * glm::angleAxis(glm::radians(pitch), right));
    // Yaw is multiplied on the left, about the world's vertical, and pitch on the right, about the
    // pivot's own axis; swapped, the horizon would tilt as the two mix.
    if (std::abs(yaw) > 0.05f)
        pivot.SetRotation(glm::angleAxis(glm::radians(yaw), up) * pivot.Rotation());
    if (isPlayerRotatingCamera)
        return;
    const float step = cappedDeltaTime * rotationEaseSpeed;
    rotationVelocity = {Slow(rotationVelocity.x, step), Slow(rotationVelocity.y, step), Slow(rotationVelocity.z, step)};
}

void CCameraMovementLive::Zoom() {
    targetZoom = std::clamp(targetZoom, minZoomRange, maxZoomRange);
    Node& zoom = *zoomTransform;
    const float z = zoom.LocalPosition().z;
    if (std::abs(targetZoom - z) < 0.00001f)
        return;
    // Covers a share of the remaining way: at 0.02 s that is 0.08, so from -14 towards -10 the
    // camera moves to -13.68. The capped frame time holds the default share to 0.12; an uncapped
    // half-second frame would give 2 and overshoot.
    zoom.SetLocalPosition({0, 0, std::lerp(z, targetZoom, zoomEaseSpeed * cappedDeltaTime)});
}

}  // namespace Brinmoor
