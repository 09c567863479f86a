#include "game/core/ui/CCollisionDetectionBase.h"

#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CMenuManagerQuenta.h"
#include "game/core/ui/ICollisionHandler.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/render/Collider.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

void CCollisionDetectionBase::Construct(CCameraController& camera, CInputController& input,
                                        CCameraEffectController& effects) {
    cameraController = &camera;
    inputController = &input;
    cameraEffectController = &effects;
}

void CCollisionDetectionBase::Tick() {
    if (IsEnabled()) {
        UpdateInput();
        return;
    }
    // A press that began while the detector was held is no tap, even if it is let go once the hold is gone.
    pressBeganFree = false;
}

void CCollisionDetectionBase::UpdateInput() {
    const Screen& screen = Screen::Current();
    const Vec2 pointer = inputController->PointerPosition();
    const Vec3 position{pointer.x / float(std::max(screen.Width(), 1)), pointer.y / float(std::max(screen.Height(), 1)),
                        0};
    const Vec3 step = position - lastPointerPosition;
    movementDelta += glm::dot(step, step);
    lastPointerPosition = position;

    CInputKey& pointerKey = inputController->GetInputKey(EInputKey::LeftMouseButton);
    if (pointerKey.IsDown()) {
        movementDelta = 0;
        timer = 0;
        // A press that begins on a menu, or while the scene's taps are held back, stays out of the scene: what it
        // pressed may change or go as it is let go (a commentator's bubble turning to its next text), and the
        // release would then reach whatever lies beneath.
        pressBeganFree = !IsPointerBlocked();
    }
    if (!pressBeganFree) {
        isHold = false;
        timer = 0;
        return;
    }
    if (pointerKey.IsPressed())
        timer += Time::Delta();
    if (pointerKey.IsUp()) {
        if (!isHold && std::abs(movementDelta) < SqrtClickMoveThreshold)
            TestCollision(EInputState::Click);
        isHold = false;
        timer = 0;
    } else if (isHold) {
        return;
    }
    if (timer > TimeHoldThreshold && std::abs(movementDelta) < SqrtHoldMoveThreshold) {
        isHold = true;
        timer = 0;
        TestCollision(EInputState::Hold);
    }
}

bool CCollisionDetectionBase::IsPointerBlocked() {
    const ILoadingScreenState* loading = cameraController->LoadingScreen();
    if (loading && loading->IsLoadingScreenShown())
        return true;
    if (cameraController->IsPointerOverUi() || cameraController->IsPointerOverNameTag())
        return true;
    const auto touches = Input::Current().Touches();
    if (std::count_if(touches.begin(), touches.end(), [](const Touch& touch) { return !touch.simulated; }) > 1)
        return true;
    // The city and the world stay loaded side by side, and a ray finds the objects of both: each detector takes taps
    // only while its own mode is shown.
    if (menuManager && (!menuManager->IsParentGameModeActive() || menuManager->IsPointerInteractionBlocked()))
        return true;
    return cameraEffectController->IsActive();
}

void CCollisionDetectionBase::TestCollision(EInputState state) {
    if (IsPointerBlocked())
        return;
    const std::optional<RayHit> hit =
        Physics::Raycast(cameraController->GetPointerForwardRay(), RaycastLength, CLayerMask::Interactable);
    if (!hit)
        return;
    // The handlers of the nearest node, from the box up, that has any: a tappable part may be a child of its object.
    // A handler may destroy what it was found on, so each is held weakly and skipped once gone.
    std::vector<Ref<Component>> handlers;
    for (const Node* node = &hit->collider->Owner(); node && handlers.empty(); node = node->Parent())
        for (const std::unique_ptr<Component>& component : node->Components())
            if (dynamic_cast<ICollisionHandler*>(component.get()))
                handlers.emplace_back(component.get());
    for (const Ref<Component>& component : handlers) {
        auto* const handler = dynamic_cast<ICollisionHandler*>(component.Get());
        if (!handler || !CanProcessInput(state, *handler))
            continue;
        if (state == EInputState::Click)
            handler->OnPointerClick();
        else
            handler->OnPointerHold();
    }
}

}  // namespace Brinmoor
