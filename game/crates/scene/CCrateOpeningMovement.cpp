/*
 * Turns touches and idle time into rotation speeds for the wheel and its podium, and into a zoom
 * offset for the camera holder. OnUpdate drives the chain: UpdateInput adds to the rotation
 * targets through UpdateDrag or moves the zoom goal through UpdatePinch, Step takes shares out of
 * the targets, and the sums go to the wheel and podium. The state decides which of these act; with
 * None, or before Init has supplied the wheel, OnUpdate does nothing. InitData finds the camera
 * through the controller given to Construct, so Construct has to come first.
 */
#include "game/crates/scene/CCrateOpeningMovement.h"

#include "engine/render/CPlanarReflections.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CPostProcessControllerQuenta.h"
#include "game/crates/scene/CCrateOpeningWheelBase.h"
#include "game/crates/scene/ICrateOpeningScreens.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCrateOpeningMovement)

namespace {

// Unit length, so the z of targetZoom is the zoom distance itself.
constexpr Vec3 zoomAxis{0, 0, 1};

}  // namespace

// The pointers are kept, not owned, and each may be null: every use below checks first and then
// does without that part.
void CCrateOpeningMovement::Construct(CCameraController* pCameraController, CInputController* pInputController,
                                      ICrateOpeningMenus* pMenuManager) {
    cameraController = pCameraController;
    inputController = pInputController;
    menuManager = pMenuManager;
}

Node* CCrateOpeningMovement::CameraNode() const {
    return cameraController && cameraController->gameCamera ? &cameraController->gameCamera->Owner() : nullptr;
}

// Hangs the camera under the holder and remembers its old parent for Release. A second call
// returns early, because it would otherwise record the holder itself as the parent to go back to.
void CCrateOpeningMovement::InitData() {
    Node* const camera = CameraNode();
    if (!camera || !cameraHolder || camera->Parent() == cameraHolder.Get())
        return;
    cameraParent = camera->Parent();
    camera->SetParent(cameraHolder.Get(), Keep::LocalPose);
}

// Each change of state sends the zoom back to zero; OnUpdate eases the holder there. The
// turntable's idling, once stopped, starts again only through Release.
void CCrateOpeningMovement::ChangeState(ECrateOpeningState pState) {
    state = pState;
    if (pState == ECrateOpeningState::WaitingForServer)
        itemsTargetRotation = 0;  // the spin takes the turntable over
    else if (pState == ECrateOpeningState::Showcase)
        isStaticRotationActive = false;
    targetZoom = Vec3(0);
}

// Leaves `state` and `wheel` as they are, so OnUpdate goes on until ChangeState is given None.
void CCrateOpeningMovement::Release() {
    itemsTargetRotation = 0;
    podiumTargetRotation = 0;
    targetZoom = Vec3(0);
    isStaticRotationActive = true;
    movementState = EMovementState::None;
    showcaseSpin.reset();
    pendingTime = 0;
    // The camera goes back only to a parent that it was taken from.
    Node* const camera = CameraNode();
    if (camera && cameraParent) {
        camera->SetParent(cameraParent.Get(), Keep::LocalPose);
        // A zero local pose puts the camera exactly on its old parent, whatever pose it had under
        // the holder.
        camera->SetLocalPosition(Vec3(0));
        camera->SetLocalRotation(noRotation);
    }
    // Forgotten after use, so a second Release leaves the camera where it is.
    cameraParent = nullptr;
}

// Gives the podium one push and starts the fading spin that Step feeds. Handed out in full, the
// push of 1350 turns the podium 1350 / 60 = 22.5 degrees. A call during a running spin starts its
// time again from zero.
void CCrateOpeningMovement::AddShowcaseRotation() {
    podiumRotationSign = 1;
    podiumTargetRotation += ShowcasePodiumRotationKick;
    showcaseSpin = 0.0f;
}

void CCrateOpeningMovement::ResetRotationPodium() {
    showcaseSpin.reset();
    podiumTargetRotation = 0;
}

void CCrateOpeningMovement::SetReflectionPoint(Node* point) {
    CPostProcessControllerQuenta* const post = cameraController ? cameraController->PostProcessController() : nullptr;
    if (OrvelEngine::CPlanarReflections* const reflections = post ? post->PlanarReflections() : nullptr)
        reflections->SetReflectionPoint(point);
}

void CCrateOpeningMovement::OnUpdate() {
    if (state == ECrateOpeningState::None || !wheel)
        return;
    // Over the wheel's or the showcase's own menu a second one (a dialog, the exchange) takes the touches.
    if (!menuManager || menuManager->OpenMenuCount() < 2)
        UpdateInput();

    if (cameraHolder) {
        // The share of the remaining way covered in this frame, about 0.067 at 60 Hz. The clamp
        // makes a frame longer than a quarter of a second land on the goal instead of shooting
        // past it.
        const float t = std::clamp(Time::SmoothDelta() * ZoomEaseSpeed, 0.0f, 1.0f);
        const Vec3 zoom = cameraHolder->LocalPosition();
        cameraHolder->SetLocalPosition(zoom + (targetZoom - zoom) * t);
    }

    const float delta = Time::Delta();
    pendingTime += delta;
    float items = 0;
    float podium = 0;
    // A little slack, so that frames of exactly a step do not fall one short through rounding.
    while (pendingTime >= StepSeconds * 0.999f) {
        pendingTime -= StepSeconds;
        Step(items, podium);
    }
    // The slack can leave the remainder a trace below zero.
    pendingTime = std::max(pendingTime, 0.0f);
    // Without elapsed time no step has run, and the divisions below would be by zero.
    if (delta <= 0)
        return;
    // What the steps handed out, as the speed that turns it over this frame.
    if (items != 0)
        wheel->UpdateRotation(items * StepSeconds / delta);
    if (ICrateOpeningPodium* const podiumPart = wheel->Podium(); podiumPart && podium != 0)
        podiumPart->UpdateRotation(podium * StepSeconds / delta);
}

// Adds the spin and the idling to the targets first, then takes the shares out, so new degrees
// already count in this step.
void CCrateOpeningMovement::Step(float& items, float& podium) {
    if (showcaseSpin) {
        if (*showcaseSpin < ShowcasePodiumRotationDuration) {
            // The addition shrinks evenly from 150 per step to 75 after two seconds and to nothing
            // after four.
            podiumTargetRotation += (1 - *showcaseSpin / ShowcasePodiumRotationDuration) * ShowcasePodiumRotationSpeed;
            *showcaseSpin += StepSeconds;
        } else {
            showcaseSpin.reset();
        }
    }
    if (state == ECrateOpeningState::PlayerMovement || state == ECrateOpeningState::Showcase ||
        state == ECrateOpeningState::Reset) {
        // Idling settles at 16 degrees per second: at a target of 500 the share of 0.032 hands out
        // just the 16 that a step adds.
        if (isStaticRotationActive)
            itemsTargetRotation += StaticRotationSpeed;
        // A held finger stops the podium's idling, unless it is the turntable that is being
        // dragged.
        const bool holdsOffTheTurntable = inputController &&
                                          inputController->IsInputKeyPressed(EInputKey::LeftMouseButton) &&
                                          movementState != EMovementState::Items;
        const float width = float(std::max(Screen::Current().Width(), 1));
        // Idling waits until a strong swing has run down: on a screen 1920 wide it adds nothing
        // while the target is 384 or more.
        if (!holdsOffTheTurntable && std::abs(podiumTargetRotation) / width < ScreenItemsThreshold)
            podiumTargetRotation += podiumRotationSign * StaticRotationSpeed;
    }
    // A podium target of 90 hands out 5.76 and keeps 84.24, so the speed fades without a fixed
    // end.
    const float i = itemsTargetRotation * ItemRotationSmoothSpeed;
    const float p = podiumTargetRotation * PodiumRotationSmoothSpeed;
    itemsTargetRotation -= i;
    podiumTargetRotation -= p;
    items += i;
    podium += p;
}

// After a pinch doubleTouchState stays set until no touch is left, so the finger that is lifted
// last does not start to drag.
void CCrateOpeningMovement::UpdateInput() {
    const std::span<const Touch> touches = Input::Current().Touches();
    // A touch stays listed in the frame in which it ends, so the release is seen by the drag.
    if (touches.empty())
        doubleTouchState = false;
    else if (touches.size() == 1 && !doubleTouchState)
        UpdateDrag();
    else if (touches.size() >= 2 && state == ECrateOpeningState::Showcase)
        UpdatePinch();
}

void CCrateOpeningMovement::UpdateDrag() {
    if (!inputController)
        return;
    const Vec2 pointer = inputController->PointerPosition();
    const float previousX = lastInputPosition.x;
    // Stored on every call, also when nothing is dragged, so the next difference covers one call
    // only.
    lastInputPosition = Vec3(pointer, 0);
    const bool down = inputController->IsInputKeyDown(EInputKey::LeftMouseButton);
    // Where the press lands decides what is dragged until the release. While browsing on a 1000 by
    // 500 screen, a press at (500, 300) takes the podium, one at (100, 300) the turntable, and one
    // at (500, 50) neither. Even the last ends the turntable's idling.
    if (movementState == EMovementState::None && down) {
        isStaticRotationActive = false;
        const Screen& screen = Screen::Current();
        const float x = pointer.x / float(std::max(screen.Width(), 1));
        const float y = pointer.y / float(std::max(screen.Height(), 1));
        if (state == ECrateOpeningState::Showcase) {
            if (y > ScreenItemsThreshold)
                movementState = EMovementState::Podium;
        } else if (state == ECrateOpeningState::PlayerMovement) {
            if (x > 0.25f && x < 0.75f && y > ScreenPodiumThreshold)
                movementState = EMovementState::Podium;
            else if (y > ScreenItemsThreshold)
                movementState = EMovementState::Items;
        }
    }
    // Held is false in the frame of the press, so a press never jumps from where the last touch ended.
    if (inputController->IsInputKeyPressed(EInputKey::LeftMouseButton)) {
        const float dx = previousX - pointer.x;
        if (movementState == EMovementState::Items) {
            itemsTargetRotation += dx * ItemsRotationSpeed;
        } else if (movementState == EMovementState::Podium) {
            // Ten pixels towards smaller x add 90, which turn the podium 90 / 60 = 1.5 degrees by
            // the time they are handed out.
            podiumTargetRotation += dx * PodiumRotationSpeed;
            podiumRotationSign = dx < 0 ? -1.0f : 1.0f;
        }
    }
    if (inputController->IsInputKeyUp(EInputKey::LeftMouseButton))
        movementState = EMovementState::None;
}

void CCrateOpeningMovement::UpdatePinch() {
    doubleTouchState = true;
    const std::span<const Touch> touches = Input::Current().Touches();
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    // Asked only when a finger lands and then kept, so a pinch that began over the UI stays
    // ignored when it slides off.
    if ((first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) && cameraController)
        isPointerOverUi = cameraController->IsPointerOverUi();
    if (isPointerOverUi)
        return;
    if (first.delta == Vec2(0) && second.delta == Vec2(0))
        return;
    const float now = glm::length(first.position - second.position);
    // The distance in the last frame, rebuilt from the deltas. Two fingers moving alike leave it
    // unchanged and do not zoom.
    const float before = glm::length((first.position - first.delta) - (second.position - second.delta));
    if (std::abs(now - before) > ZoomThreshold)
        UpdateZoomInternal(now - before, ZoomSpeedMobile);
}

void CCrateOpeningMovement::UpdateZoomInternal(float delta, float speed) {
    Vec3 target = targetZoom + zoomAxis * delta * speed;
    if (glm::dot(target, target) > ZoomMaxDistance * ZoomMaxDistance)
        target = zoomAxis * ZoomMaxDistance;
    else if (target.z < 0)
        target = Vec3(0);
    targetZoom = target;
}

}  // namespace Brinmoor
