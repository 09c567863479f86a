/*
 * Turns the left mouse button into building edits, once per UpdateComponent call. In the View
 * state a press that began over the city picks a building by raycast and hands it to
 * builder->Edit. In the Edit state a press on the held building starts a drag, and a short, still
 * press places the building near the pointer instead. Both paths share inputTimer and
 * inputMovement, which separate a tap from a hold or a drag, and startMovementPosition, the cell
 * from which the next drag step is measured. New positions go out through
 * OnBuildingPositionChange.
 */
#include "game/city/scene/builder/CBuildingBuilderMovement.h"

#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "platform/input/Screen.h"
#include "platform/render/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CBuildingBuilderMovement)

namespace {

// A camera that looks straight down leaves a zero vector here. It is returned undivided, so its
// dot product with a drag step is 0 and that axis never scrolls.
Vec3 OnGround(Vec3 direction) {
    direction.y = 0;
    const float length = glm::length(direction);
    return length > 0 ? direction / length : direction;
}

}  // namespace

// Cells are found with floor because a plain cast rounds toward zero: x = -0.3 belongs to cell -1,
// not 0. Without a camera controller the result is cell (0, 0, 0).
Int3 CBuildingBuilderMovement::GetPointerGridPosition() const {
    if (!cameraController)
        return {};
    const Vec3 point = cameraController->GetPointerForwardIntersection();
    return {int(std::floor(point.x)), 0, int(std::floor(point.z))};
}

// Each pass of the outer loop adds one straight leg. With count 4 and `first` at the origin, (x,
// z) runs (0, 0), (1, 0), (1, 1), (0, 1). A count of zero or less gives an empty list, and the
// clamp keeps a negative one from becoming a huge reserve.
std::vector<Int3> CBuildingBuilderMovement::SpiralCandidates(Int3 first, int count) {
    std::vector<Int3> candidates;
    candidates.reserve(std::max(count, 0));
    Int3 at = first;
    int direction = 0;
    int leg = 1;
    int turns = 0;
    while (int(candidates.size()) < count) {
        candidates.push_back(at);
        for (int step = 0; step < leg && int(candidates.size()) < count; ++step) {
            at += Directions[direction];
            // The last cell of a leg is left for the next pass, which adds it as its own start;
            // adding it here as well would list every corner twice.
            if (step + 1 < leg)
                candidates.push_back(at);
        }
        direction = (direction + 1) % 4;
        // The leg grows after every second turn, which keeps the spiral from crossing cells it has
        // already listed.
        if (++turns % 2 == 0)
            ++leg;
    }
    return candidates;
}

// Both the pointer and the step must head for the same edge, so dragging back inward from a margin
// doesn't scroll. The step is in cells: with the camera turned 45 degrees, one cell along x gives
// about 0.71 along its right, still above 0.5. The lower margin is the widest, 0.32 of the height.
bool CBuildingBuilderMovement::IsEdgeScroll(Vec2 pointer, Vec3 delta, Vec3 forward, Vec3 right) {
    const float alongRight = glm::dot(right, delta);
    const float alongForward = glm::dot(forward, delta);
    return (pointer.x > 0.8f && alongRight > 0.5f) || (pointer.x < 0.2f && -alongRight > 0.5f) ||
           (pointer.y > 0.8f && alongForward > 0.5f) || (pointer.y < 0.32f && -alongForward > 0.5f);
}

CCityBuildingBase* CBuildingBuilderMovement::HeldBuilding() const {
    return builder ? builder->ActiveRequest().Building.Get() : nullptr;
}

void CBuildingBuilderMovement::UpdateMovement() {
    if (!builder || !inputController || !cameraController)
        return;
    if (!cameraController->IsPointerOverUi()) {
        if (builder->ActiveState() == EBuildBuildingState::Edit) {
            if (const CCityBuildingBase* held = HeldBuilding(); held && held->State() == ECityBuildingState::Moving)
                ProcessEdit();
            builder->UpdateAcceptButton();
        } else if (builder->ActiveState() == EBuildBuildingState::View) {
            ProcessView();
        }
    }
    // The held building is fetched again because the calls above may have changed it. This step
    // lies outside the UI test, so a drag goes on while the pointer crosses the UI.
    if (const CCityBuildingBase* held = HeldBuilding();
        isBuildingMovement && held && held->State() == ECityBuildingState::Moving)
        UpdateBuildingPosition();
    // A tap on the floating tab's cancel ends the edit before its release reaches the view, which would otherwise
    // take the release as a tap on whatever building lies under the button.
    if (inputController->GetInputKey(EInputKey::LeftMouseButton).IsUp())
        pressInView = false;
}

void CBuildingBuilderMovement::ResetInput() {
    inputTimer = 0;
    inputMovement = 0;
    const Vec2 pointer = inputController->PointerPosition();
    lastPointerPosition = {pointer.x, pointer.y, 0};
}

// The distance is taken from the point of the press, since only ResetInput writes
// lastPointerPosition. A pointer resting 3 pixels away adds 9 each frame and passes the threshold
// of 20 on the third.
void CBuildingBuilderMovement::AccumulateInput() {
    inputTimer += Time::Delta();
    const Vec2 pointer = inputController->PointerPosition();
    const Vec3 step = Vec3(pointer.x, pointer.y, 0) - lastPointerPosition;
    inputMovement += glm::dot(step, step);
}

void CBuildingBuilderMovement::ProcessView() {
    CInputKey& key = inputController->GetInputKey(EInputKey::LeftMouseButton);
    if (key.IsDown()) {
        ResetInput();
        pressInView = true;
    } else if (key.IsPressed() && pressInView) {
        AccumulateInput();
        // A hold picks the building while the button is still down. The later release can't count
        // as a tap, as inputTimer is already past the limit.
        if (!cameraController->IsPointerOverNameTag() && inputTimer > InputTimeThreshold &&
            inputMovement < InputMovementThreshold && !HeldBuilding())
            ProcessBuildingSelection();
    }
    if (key.IsUp() && pressInView && !cameraController->IsPointerOverNameTag() &&
        inputMovement < InputMovementThreshold && inputTimer < InputTimeThreshold && !HeldBuilding())
        ProcessBuildingSelection();
}

void CBuildingBuilderMovement::ProcessBuildingSelection() {
    const std::optional<RayHit> hit =
        Physics::Raycast(cameraController->GetPointerForwardRay(), RaycastLength, CLayerMask::CityStructures);
    if (!hit)
        return;
    // The collider that was hit may sit on a child node, so the search climbs to the nearest
    // CCityBuildingCollider. It stops there even if that building can't be moved.
    for (const Node* node = &hit->collider->Owner(); node; node = node->Parent())
        if (const CCityBuildingCollider* const collider = node->Get<CCityBuildingCollider>()) {
            CCityBuildingBase* const building = collider->Building();
            // The hammer's test holds here too: an upgrading building, or a workshop that merges, stays put.
            if (building && building->IsMovementAvailable())
                builder->Edit(*building);
            return;
        }
}

void CBuildingBuilderMovement::ProcessEdit() {
    CInputKey& key = inputController->GetInputKey(EInputKey::LeftMouseButton);
    if (key.IsDown()) {
        ResetInput();
        ProcessBuildingClick();
    } else if (key.IsPressed()) {
        AccumulateInput();
    }
    if (key.IsUp()) {
        // The tap is judged before the timer and the sum are cleared, and the drag ends only after
        // the building has been placed. A press that picked the building up by holding fails the
        // time test, so letting go leaves the building where it is.
        if (!cameraController->IsPointerOverNameTag() && inputTimer < InputTimeThreshold &&
            inputMovement < InputMovementThreshold)
            UpdateBuildingPositionToPointer();
        inputTimer = 0;
        inputMovement = 0;
        SetBuildingMovementState(false);
    }
}

void CBuildingBuilderMovement::ProcessBuildingClick() {
    const std::optional<RayHit> hit =
        Physics::Raycast(cameraController->GetPointerForwardRay(), RaycastLength, CLayerMask::ActiveBuilding);
    if (!hit)
        return;
    // ICollisionHandler is looked for among each node's components by cast, from the hit node
    // upward; the first one found starts the drag.
    for (const Node* node = &hit->collider->Owner(); node; node = node->Parent())
        for (const std::unique_ptr<Component>& component : node->Components())
            if (dynamic_cast<ICollisionHandler*>(component.get())) {
                SetBuildingMovementState(true);
                return;
            }
}

// Taking the pointer's cell as the start lets the building keep its offset from the finger instead
// of jumping under it. The lock is held on the camera's movement for as long as the drag lasts.
void CBuildingBuilderMovement::SetBuildingMovementState(bool enabled) {
    if (cameraController)
        startMovementPosition = GetPointerGridPosition();
    isBuildingMovement = enabled;
    if (!cameraMovement)
        return;
    if (enabled)
        cameraMovement->AddInputLock(inputLock);
    else
        cameraMovement->RemoveInputLock(inputLock);
}

void CBuildingBuilderMovement::UpdateBuildingPosition() {
    CCityBuildingBase& building = *HeldBuilding();
    const Int3 pointer = GetPointerGridPosition();
    const Int3 delta = pointer - startMovementPosition;
    // Every frame of a drag where the building fits reports its place, a still pointer's frames too.
    if (!builder->IsBuildingMovementValid(building.GridPosition() + delta, building.Size()))
        return;
    building.UpdateBuildingPosition(delta);
    builder->OnBuildingPositionChange.Invoke(building.GridPosition());
    startMovementPosition = pointer;
    if (!cameraMovement || !cameraController->CameraTransform())
        return;
    const Node& camera = *cameraController->CameraTransform();
    const Vec2 position = inputController->PointerPositionNormalized();
    const Vec3 step(delta);
    if (IsEdgeScroll(position, step, OnGround(camera.Forward()), OnGround(camera.Right())))
        cameraMovement->MoveToWorldPositionDelta(step);
}

// Needs a held building, which UpdateMovement checks before ProcessEdit. The tap aims the
// building's centre, not its grid corner: with grid position (4, 0, 4), centre cell (5, 0, 5) and
// a tap on (9, 0, 7), the first candidate is (8, 0, 6). A 2 by 2 building tries 8 places; if none
// fits, it stays and the tooltip shows.
void CBuildingBuilderMovement::UpdateBuildingPositionToPointer() {
    CCityBuildingBase& building = *HeldBuilding();
    const Vec3 center = building.Owner().Position();
    const Int3 centre{int(center.x), 0, int(center.z)};
    const Int3 pointer = GetPointerGridPosition();
    startMovementPosition = pointer;
    const Int2 size = building.Size();
    for (const Int3 candidate : SpiralCandidates(building.GridPosition() + (pointer - centre), 2 * size.x * size.y))
        if (builder->IsBuildingMovementValid(candidate, size)) {
            building.UpdateBuildingPosition(candidate - building.GridPosition());
            builder->OnBuildingPositionChange.Invoke(building.GridPosition());
            return;
        }
    CUiSimpleTooltip::ShowMain("BuildBuildingMenu.Error");
}

}  // namespace Brinmoor
