/// Lets the player play with a turntable: drag the turntable round, spin the podium, and pinch to zoom while a reward
/// is shown; when nobody touches the screen the turntable and the podium idle slowly. Input and idling add degrees to
/// two targets, of which a fixed share is handed out each step as an angular speed, which eases every swipe out.
/// The shares and the idle amounts are per step of a 60 Hz clock, so the feel does not change with the frame rate.
/// For the time of a visit the game camera hangs under the scene's camera holder, whose local position is the zoom.
#pragma once

#include "game/crates/scene/ICrateOpeningWheelParts.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Brinmoor {

class CCameraController;
class CInputController;
class ICrateOpeningMenus;

class CCrateOpeningMovement final : public Platform::Component, public ICrateOpeningMovement {
public:
    NESTED_ENUM(EMovementState, None = 0, Items = 1, Podium = 2);

    static constexpr float StepSeconds = 1.0f / 60;
    static constexpr float ShowcasePodiumRotationSpeed = 150;
    static constexpr float ShowcasePodiumRotationDuration = 4.0f;
    static constexpr float ShowcasePodiumRotationKick = 1350;
    static constexpr float ItemRotationSmoothSpeed = 0.032f;
    static constexpr float PodiumRotationSmoothSpeed = 0.064f;
    static constexpr float PodiumRotationSpeed = 9.0f;
    static constexpr float ItemsRotationSpeed = 6.0f;
    static constexpr float ScreenPodiumThreshold = 0.45f;
    static constexpr float ScreenItemsThreshold = 0.2f;
    static constexpr float StaticRotationSpeed = 16.0f;
    static constexpr float ZoomMaxDistance = 3.0f;
    static constexpr float ZoomSpeedMobile = 0.03f;
    static constexpr float ZoomEaseSpeed = 4.0f;
    static constexpr float ZoomThreshold = 0.02f;

    void Construct(CCameraController* pCameraController, CInputController* pInputController,
                   ICrateOpeningMenus* pMenuManager);

    void Init(CCrateOpeningWheelBase& pWheel) override { wheel = &pWheel; }
    void InitData() override;
    void ChangeState(ECrateOpeningState pState) override;
    void Release() override;
    void AddShowcaseRotation() override;
    void ResetRotationPodium() override;
    void SetReflectionPoint(Platform::Node* point) override;

    float ItemsTargetRotation() const { return itemsTargetRotation; }
    float PodiumTargetRotation() const { return podiumTargetRotation; }
    float PodiumRotationSign() const { return podiumRotationSign; }
    EMovementState MovementState() const { return movementState; }
    Platform::Vec3 TargetZoom() const { return targetZoom; }
    bool IsStaticRotationActive() const { return isStaticRotationActive; }
    bool IsShowcaseSpinning() const { return showcaseSpin.has_value(); }

protected:
    void OnUpdate() override;

    /// Where the camera hangs; its local position is the zoom.
    Platform::Ref<Platform::Node> cameraHolder;
    COMPONENT(CCrateOpeningMovement, Platform::Component, cameraHolder)

private:
    void UpdateInput();
    void UpdateDrag();
    void UpdatePinch();
    void UpdateZoomInternal(float delta, float speed);
    /// One 60 Hz step of idling and handing out; adds what it hands out to the two sums.
    void Step(float& items, float& podium);
    Platform::Node* CameraNode() const;

    CCameraController* cameraController = nullptr;
    CInputController* inputController = nullptr;
    ICrateOpeningMenus* menuManager = nullptr;
    CCrateOpeningWheelBase* wheel = nullptr;
    Platform::Ref<Platform::Node> cameraParent;

    bool isStaticRotationActive = true;
    float itemsTargetRotation = 0;
    float podiumTargetRotation = 0;
    float podiumRotationSign = 1;
    /// The showcase spin's time so far, while it runs.
    std::optional<float> showcaseSpin;
    ECrateOpeningState state = ECrateOpeningState::None;
    EMovementState movementState = EMovementState::None;
    Platform::Vec3 lastInputPosition{};
    Platform::Vec3 targetZoom{};
    bool isPointerOverUi = false;
    bool doubleTouchState = false;
    /// Time not yet stepped.
    float pendingTime = 0;
};

}  // namespace Brinmoor
