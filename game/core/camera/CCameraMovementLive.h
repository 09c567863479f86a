/// The orbit camera of the live views, the close-ups of one vehicle or one building: a one-finger drag spins the
/// pivot about the vertical and tilts it within a band, the spin coasts on with friction once the finger rests, and a
/// pinch moves the camera nearer or farther within a range. The live scene's controller resets it when the scene is
/// shown and disables it when the scene goes.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace Platform {
struct Touch;
enum class TouchPhase;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;
class CInputController;

class CCameraMovementLive : public Platform::Component {
public:
    /// Longer frames count as this long, for the velocity, the friction and the zoom alike.
    static constexpr float UpperDeltaTimeCap = 0.03f;

    void Construct(CCameraController& camera, CInputController& input) {
        cameraController = &camera;
        inputController = &input;
    }
    void Init() {}
    /// Turns the pivot to its first pose, puts the camera at the nearest zoom, and starts reading the fingers. Gives
    /// the rig's root and the zoom holder, which the live scene lends the game camera to.
    void ResetCameraMovement(Platform::Node*& root, Platform::Node*& holder);
    void DisableMovement();
    void SetPlayerIsRotatingCamera(bool state) { isPlayerRotatingCamera = state; }

    bool IsPlayerRotatingCamera() const { return isPlayerRotatingCamera; }
    /// Yaw in x and pitch in y, in turns a frame.
    Platform::Vec3 RotationVelocity() const { return rotationVelocity; }
    float TargetZoom() const { return targetZoom; }
    /// The camera eases to that zoom, within the range, as it does to a pinch's.
    void SetTargetZoom(float zoom) { targetZoom = std::clamp(zoom, minZoomRange, maxZoomRange); }

    float zoomThreshold = 0.02f;
    float zoomSpeedMobile = 0.05f;
    float zoomEaseSpeed = 4;
    float minZoomRange = -14;
    float maxZoomRange = -6;
    bool disableLowerHemisphereRotation = true;
    float rotationSpeedModifier = 4;
    float rotationEaseSpeed = 0.05f;
    float horizontalRotationVelocityCap = 1;
    float verticalRotationVelocityCap = 1;
    float durationAfterWhichFrictionIsApplied = 0.3f;
    bool offSetRotation = false;
    Platform::Ref<Platform::Node> rootTransform;
    Platform::Ref<Platform::Node> rotationTransform;
    Platform::OptionalRef<Platform::Node> rotationOffsetTransform;
    Platform::Ref<Platform::Node> zoomTransform;
    /// Pitch and yaw in degrees.
    Platform::Vec2 initialRotation{};

private:
    void OnUpdate() override;
    void Drag(const Platform::Touch& touch);
    void Pinch(const Platform::Touch& first, const Platform::Touch& second);
    void StartFriction();
    void Rotate();
    void Zoom();
    Platform::Vec2 ToViewport(Platform::Vec2 pixels) const;

    COMPONENT(CCameraMovementLive, Component, zoomThreshold, zoomSpeedMobile, zoomEaseSpeed, minZoomRange, maxZoomRange,
              disableLowerHemisphereRotation, rotationSpeedModifier, rotationEaseSpeed, horizontalRotationVelocityCap,
              verticalRotationVelocityCap, durationAfterWhichFrictionIsApplied, offSetRotation, rootTransform,
              rotationTransform, rotationOffsetTransform, zoomTransform, initialRotation)

    CCameraController* cameraController = nullptr;
    CInputController* inputController = nullptr;
    float cappedDeltaTime = 0;
    Platform::Vec2 previousTouchPosition{};
    Platform::Vec3 dragDistance{};
    Platform::Vec3 rotationVelocity{};
    float targetZoom = 0;
    bool isPlayerRotatingCamera = false;
    float durationWithNoRotation = 0;
};

}  // namespace Brinmoor
