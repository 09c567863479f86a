/*
 * OnUpdate turns touches into a target position, turn and zoom, and UpdatePosition, in the late
 * update, eases the camera's nodes towards those targets. Programmatic moves write the same
 * targets, so the last writer before the late update wins; a followed object overwrites the
 * position there. Zooming scales the vector from pivot to camera without turning it, so a height
 * alone fixes the result. isPointerOverUi is the shared switch that keeps fingers already down
 * from panning or pinching. SetContinentData must come before OnGameModeEnabled, which places the
 * nodes at the targets.
 */
#include "game/core/camera/CMovement.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraAnimator.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

namespace {

constexpr Vec3 up{0, 1, 0};

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The signed angle in degrees from `from` to `to`, as a twist of two fingers turns.
float TwistAngle(Vec2 from, Vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    // acos gives no direction, so the cross product sets the sign: from (1, 0) to (0, 1) it is -1
    // and the result is +90, counterclockwise with y up.
    return from.y * to.x - from.x * to.y > 0 ? -angle : angle;
}

}  // namespace

// The area's data.

DEFINE_COMPONENT(CMovementContinentData)

void CMovementContinentData::Initialize() {
    positions.clear();
    for (const CMovementPosition& spot : positionData)
        if (!positions.emplace(spot.Position, spot.Transform).second)
            Log::Error("{} names the camera spot {} twice", Owner().Path(), spot.Position);
    CachedRotation = noRotation;
    CachedPosition = GetPosition(EMovementPosition::Default);
    // Runs after the default is set, so an area without this spot keeps the default.
    if (progress && progress->Level() <= 11 && positions.contains(EMovementPosition::IndustrialZone))
        CachedPosition = GetPosition(EMovementPosition::IndustrialZone);
}

Vec3 CMovementContinentData::GetPosition(EMovementPosition position) const {
    const auto found = positions.find(position);
    return found != positions.end() && found->second ? found->second->Position() : Vec3{};
}

void CMovementContinentData::CacheMovement(const CMovement& movement) {
    // The targets are kept, not the eased pose, so a move cut short by leaving the area counts as
    // finished on return. The zoom is not kept.
    CachedPosition = movement.TargetPosition();
    CachedRotation = movement.TargetRotation();
}

// The movement.

DEFINE_COMPONENT(CMovement)

SCENE_OBJECT(City, CMovementContinentData);
SCENE_OBJECT(Continent, CMovementContinentData);
SCENE_OBJECT(City, CMovement);
SCENE_OBJECT(World, CMovement);

void CMovement::Construct(CCameraController& camera, CInputController& input, IGameModeState* gameModes,
                          CPlayerDataProgressManager* progressManager, ICameraMenus* menus,
                          ILoadingScreenState* loadingScreenState, ITrafficCameras* trafficCameras) {
    cameraController = &camera;
    inputController = &input;
    gameModeManager = gameModes;
    progress = progressManager;
    menuManagerGlobal = menus;
    loadingScreen = loadingScreenState;
    traffic = trafficCameras;
}

void CMovement::Initialize() {
    Init();
}

void CMovement::Dispose() {
    if (loadingScreen)
        loadingScreen->LoadingDoneBeforeAnimation().RemoveListenersOf(*this);
}

void CMovement::Init() {
    buildingPosition = {localSpacePosition.x, localSpacePosition.y,
                        std::lerp(0.f, localSpacePosition.z, buildingAngleRatio)};
    if (traffic)
        traffic->RegisterMovement(gameMode, *this);
    Node& root = cameraController->RootTransform();
    Node& secondary = cameraController->RootSecondary();
    Node& holder = cameraController->HolderTransform();
    root.SetPosition({});
    root.SetRotation(noRotation);
    secondary.SetLocalRotation(noRotation);
    holder.SetLocalPosition(localSpacePosition);
    holder.LookAt(root.Position());
    targetPosition = root.Position();
    targetZoom = holder.LocalPosition();
    targetRotation = secondary.LocalRotation();
    targetZoomRotation = zoomRotation = 1;
    if (loadingScreen)
        loadingScreen->LoadingDoneBeforeAnimation().AddListener(this, &CMovement::OnLoadingDone);
}

void CMovement::OnLoadingDone() {
    if (!gameModeManager)
        return;
    const EGameMode last = gameModeManager->LastGameMode();
    if (last == EGameMode::VehicleLive || last == EGameMode::CrateOpening || gameModeManager->ActiveModeShowsATarget())
        return;
    CCameraAnimator* const animator = cameraController->CameraAnimator();
    const EGameMode active = gameModeManager->ActiveGameMode();
    if (!animator || (active != EGameMode::World && active != EGameMode::City))
        return;
    animator->SetState(active == EGameMode::World ? CameraWorldAnimation : CameraCityAnimation, 0);
}

// Programmatic moves.

void CMovement::MoveToWorldPosition(Vec3 position) {
    targetPosition = {position.x, 0, position.z};
    // Written directly, not through SetPointerOverUiOnce, so it holds even if the flag was already
    // set in this frame; the stamp then keeps UpdatePointerOverUi from undoing it until the next
    // frame.
    isPointerOverUi = true;
    isPointerOverUiFrame = Time::Frame();
    translationInterpolationTime = Time::Now();
}

void CMovement::MoveToSeeWorldPosition(Vec3 position) {
    const Vec3 sight = cameraController->RootTransform().Position() - cameraController->HolderTransform().Position();
    // With a line of sight of (20, -25, 20), a point 5 above the ground needs a fifth of that
    // vector to reach it, so (0, 5, 0) leads to (4, 0, 4).
    MoveToWorldPosition(CCameraController::GetPointForwardIntersection(position, sight));
}

void CMovement::MoveToWorldPositionDelta(Vec3 delta) {
    targetPosition.x += delta.x;
    targetPosition.z += delta.z;
    translationInterpolationTime = Time::Now();
}

void CMovement::SetCameraWorldPosition(Vec3 position) {
    targetPosition = {position.x, 0, position.z};
    cameraController->RootTransform().SetPosition(targetPosition);
}

void CMovement::FollowTransform(Node* transform) {
    if (!transform) {
        ReleaseTargetTransform();
    } else {
        targetTransform = transform;
    }
    translationInterpolationTime = Time::Now();
}

void CMovement::ReleaseTargetTransform() {
    // The position keeps its last target, so the view stops where the object was last followed.
    // Raising the pointer flag keeps a finger that is down from starting to pan.
    targetTransform = nullptr;
    ReturnToCachedZoom();
    SetPointerOverUiOnce(true);
    if (menuManagerGlobal)
        menuManagerGlobal->CloseFollowVehicleMenu();
}

// Locks and the pointer.

void CMovement::RemoveInputLock(const CInputLock& lock) {
    // A drag that ran under the lock must not begin to pan when the lock goes.
    if (inputLocks.erase(&lock))
        SetPointerOverUiOnce(true);
}

void CMovement::UpdatePointerOverUi(bool state) {
    SetPointerOverUiOnce(state);
}

void CMovement::SetPointerOverUiOnce(bool state) {
    if (isPointerOverUiFrame == Time::Frame())
        return;
    isPointerOverUi = state;
    isPointerOverUiFrame = Time::Frame();
}

void CMovement::ResetMovement() {
    doubleTouchState = false;
    isPointerOverUi = false;
}

// Gestures.

void CMovement::OnUpdate() {
    if (!isMovementEnabled || !inputLocks.empty() || (loadingScreen && loadingScreen->IsLoadingScreenShown()))
        return;
    if (targetTransform && inputController->IsInputKeyDown(EInputKey::LeftMouseButton) &&
        !cameraController->IsPointerOverUi() && !cameraController->IsPointerOverVehicle()) {
        ReleaseTargetTransform();
        // Pan must not run in this frame: its branch for the down edge would overwrite the flag
        // that ReleaseTargetTransform has just raised, and the same finger would begin to drag.
        return;
    }
    const std::span<const Touch> touches = Input::Current().Touches();
    // After a pinch, the finger that stays down does not pan: doubleTouchState holds until a frame
    // without touches or a ResetMovement. Three or more touches do nothing.
    if (touches.size() == 1 && !doubleTouchState) {
        Pan();
    } else if (touches.size() == 2) {
        TwoFingerGesture(touches[0], touches[1]);
    } else if (touches.empty()) {
        doubleTouchState = false;
        isPointerOverUi = false;
    }
}

void CMovement::Pan() {
    if (disableTranslation)
        return;
    if (inputController->IsInputKeyDown(EInputKey::LeftMouseButton)) {
        isPointerOverUi = cameraController->IsPointerOverUi();  // a drag that begins on the UI never pans
        translationStartPointerPosition = cameraController->GetPointerForwardIntersection();
        return;
    }
    if (!inputController->IsInputKeyPressed(EInputKey::LeftMouseButton) || isPointerOverUi)
        return;
    const Vec3 d = translationStartPointerPosition - cameraController->GetPointerForwardIntersection();
    const Vec3 r = cameraController->RootTransform().Position();
    // At 0.02 seconds a frame t is 0.36, so a translationSpeedMod of 2 gives a factor of 1.36;
    // from 0.2 seconds a frame on, t is 0 and the modifier has no effect.
    const float t = Clamp01(std::max(0.f, 0.4f - 2 * Time::Delta()));
    // With a factor of 1 the ground that was grabbed stays under the finger.
    targetPosition = r + d * (1 + (translationSpeedMod - 1) * t);
}

void CMovement::TwoFingerGesture(const Touch& first, const Touch& second) {
    doubleTouchState = true;
    // Only a landing finger renews the flag here, so a pinch that began on the UI stays without
    // effect even after sliding off it.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began)
        isPointerOverUi = cameraController->IsPointerOverUi();
    if (isPointerOverUi || (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved))
        return;
    const Vec2 now = first.position - second.position;
    // Taking off each touch's delta gives the finger vector of the previous frame, so no state has
    // to be kept for it.
    const Vec2 before = (first.position - first.delta) - (second.position - second.delta);
    float angle = 0;
    // With the default speed a twist of 0.5 degrees turns the view by 1 degree and may still zoom;
    // one of 1.5 turns it by 3 and skips the zoom. With turning disabled the angle stays 0 and
    // does not hold the zoom back.
    if (!disableRotation) {
        angle = TwistAngle(before, now);
        if (std::abs(angle) > rotationThreshold)
            targetRotation = targetRotation * glm::angleAxis(glm::radians(angle * rotationSpeedMobile), up);
    }
    if (disableZoom || std::abs(angle) >= ZoomRotationThreshold)
        return;
    const float change = glm::length(now) - glm::length(before);
    if (std::abs(change) > zoomThreshold)
        ZoomByDelta(change, zoomSpeedMobile);
}

// The zoom.

void CMovement::ZoomByDelta(float delta, float speed) {
    if (targetZoomOverride)
        return;
    const Vec3 n = glm::normalize(targetZoom);
    const float s = delta * speed;
    // Fingers moving apart by 40 pixels give s = 2 at the default speed; along (-20, 25, -20) the
    // height falls from 25 to about 23.7. Past either bound the vector is rescaled to end exactly
    // at that height, which relies on n.y not being 0.
    const float height = cameraController->RootTransform().Position().y + targetZoom.y - n.y * s;
    if (height < movementBounds.min.y)
        targetZoom = n * (movementBounds.min.y / n.y);
    else if (height > movementBounds.max.y)
        targetZoom = n * (movementBounds.max.y / n.y);
    else
        targetZoom -= n * s;
}

void CMovement::UpdateZoomGroundDistance(float height) {
    if (targetZoomOverride)
        return;
    targetZoom = GetMovementBoundsZoom(targetZoom, height);
}

void CMovement::UpdateZoomInBoundingBox(float share) {
    // In bounds from 10 to 60 a share of 0.7 is a height of 45, and a zoom of (-20, 25, -20)
    // becomes (-36, 45, -36).
    UpdateZoomGroundDistance(movementBounds.min.y + (movementBounds.max.y - movementBounds.min.y) * share);
}

void CMovement::SetZoomTargetOverride(std::optional<float> share) {
    if (share) {
        UpdateZoomInBoundingBox(*share);
        CacheZoom(true);
    } else {
        ReturnToCachedZoom();
    }
    targetZoomOverride = share;
}

void CMovement::SetZoomTargetOverrideFromGround(std::optional<float> height) {
    if (height) {
        CacheZoom(true);
        UpdateZoomGroundDistance(*height);
    } else {
        ReturnToCachedZoom();
    }
    targetZoomOverride = height;
}

void CMovement::CacheZoom(bool force) {
    if (targetZoomOverride && !force)
        return;
    cachedZoom = targetZoom;
}

void CMovement::ReturnToCachedZoom() {
    if (targetZoomOverride)
        return;
    if (returnZoomHeight)
        UpdateZoomGroundDistance(*returnZoomHeight);
    else
        UpdateZoomInBoundingBox(ZoomReturnInBoundingBox);
}

// Easing, each late frame, also while the input is locked.

void CMovement::UpdatePosition() {
    Node& root = cameraController->RootTransform();
    Node& secondary = cameraController->RootSecondary();
    Node& holder = cameraController->HolderTransform();
    if (targetTransform) {
        targetPosition = CCameraController::GetPointForwardIntersection(targetTransform->Position(),
                                                                        root.Position() - holder.Position());
        targetPosition.y = 0;
    }
    // Comes after the follow and before the easing: a followed object that leaves the bounds is
    // let go here, and the root eases only towards a target already limited.
    KeepInBounds();

    const float smoothDelta = Time::SmoothDelta();
    if (!disableZoom)
        EaseZoom(smoothDelta);

    float ease = translationEaseSpeed * smoothDelta;
    const float sinceMove = Time::Now() - translationInterpolationTime;
    // With the default speeds the rate begins at 5 per second, is 6.5 after one second and reaches
    // 8 after two.
    if (sinceMove < GoToBlendSeconds)
        ease = std::lerp(ease, translationGoToSpeed * smoothDelta, 1 - sinceMove / GoToBlendSeconds);
    // This is a squared distance: the root rests within about 0.09 units of the target instead of
    // creeping on.
    if (glm::dot(root.Position() - targetPosition, root.Position() - targetPosition) > 0.008f)
        root.SetPosition(glm::mix(root.Position(), targetPosition, Clamp01(ease)));

    secondary.SetLocalRotation(
        glm::slerp(secondary.LocalRotation(), targetRotation, Clamp01(rotationEaseSpeed * smoothDelta)));
    holder.LookAt(root.Position());
}

void CMovement::KeepInBounds() {
    const Bounds& bounds = movementBounds;
    // Taking the centre's height makes the test horizontal only, as targetPosition lies on the
    // ground, which may be below the box.
    const Vec3 p{targetPosition.x, bounds.Center().y, targetPosition.z};
    if (bounds.Contains(p))
        return;
    const Vec3 nearest = glm::clamp(p, bounds.min, bounds.max);
    const float distance = glm::distance(p, nearest);
    Vec3 clamped = p;
    // With bounds up to x = 50 and the default limit of 5, a target at 58 is cut back to 55.
    if (distance > maxBounceDistance) {
        const Vec3 limit = nearest + glm::normalize(p - nearest) * maxBounceDistance;
        targetPosition.x = limit.x;
        targetPosition.z = limit.z;
        clamped = targetPosition;
    }
    // An overshoot of one unit or less is left standing. From 53, a frame of 0.02 seconds pulls
    // the target back by 0.5 to 52.5.
    if (distance > 1) {
        const Vec3 back = glm::normalize(nearest - clamped) * bounceSpeed * Time::Delta();
        targetPosition.x += back.x;
        targetPosition.z += back.z;
    }
    if (targetTransform)
        ReleaseTargetTransform();
}

void CMovement::EaseZoom(float smoothDelta) {
    Node& root = cameraController->RootTransform();
    Node& holder = cameraController->HolderTransform();
    holder.SetLocalPosition(glm::mix(holder.LocalPosition(), targetZoom, Clamp01(zoomEaseSpeed * smoothDelta)));
    zoomRotation = std::lerp(zoomRotation, targetZoomRotation, smoothDelta);
    Vec3 towardsHolder = holder.Position() - root.Position();
    towardsHolder.y = 0;
    const Vec3 n = glm::length(towardsHolder) > 0 ? glm::normalize(towardsHolder) : Vec3{};
    const float h = InverseLerp(movementBounds.min.y, movementBounds.max.y, holder.LocalPosition().y);
    const float most = state == EMovementState::Building ? 1 : zoomMovementOffset;
    // The square keeps the shift strong until near the top: with a `most` of 5 it is 5 at the
    // lowest height, 3.75 halfway and 0 at the top.
    const float offset = std::lerp(0.f, most, 1 - h * h);
    // Zoomed in, the pivot moves towards the camera by up to `most`.
    cameraController->RootSecondary().SetLocalPosition(n * offset * zoomRotation);
}

// States and the modes.

void CMovement::SetState(EMovementState newState) {
    state = newState;
    if (newState == EMovementState::Standard) {
        // Before that tutorial step the state still changes, but bounds and zoom stay as they are.
        if (progress && progress->TutorialStateCityBuilding() < ServerData::ETutorialStateCityBuilding::RoadBuilded)
            return;
        movementBounds = standardBounds;
        targetZoom = localSpacePosition;
        // The bounds are swapped first because the share is taken of them: 0.6 between 10 and 60
        // is a height of 40.
        UpdateZoomInBoundingBox(0.6f);
    } else if (newState == EMovementState::Building) {
        const float yaw = ToEuler(targetRotation).y;
        // Snaps to a quarter turn: a yaw of 130 leaves 40 and goes to 90, while 140 leaves 50 and
        // goes to 180.
        const float rest = std::fmod(yaw, 90.f);
        const float snapped = rest < 45 ? yaw - rest : yaw + (90 - rest);
        targetRotation = glm::angleAxis(glm::radians(snapped), up);
        movementBounds = buildingBounds;
        targetZoom = buildingPosition;
        UpdateZoomInBoundingBox(1);
    }
}

void CMovement::SetContinentData(const CMovementContinentData& data) {
    targetPosition = data.CachedPosition;
    targetRotation = data.CachedRotation;
    movementBounds = standardBounds = data.MovementBounds();
    returnZoomHeight = data.returnZoomHeight > 0 ? std::optional(data.returnZoomHeight) : std::nullopt;
    // Ten units taller, on the same floor.
    buildingBounds = standardBounds;
    buildingBounds.max.y += 10;
}

void CMovement::OnGameModeEnabled(std::optional<Vec3> worldPosition) {
    if (worldPosition)
        targetPosition = {worldPosition->x, 0, worldPosition->z};
    Node& root = cameraController->RootTransform();
    Node& holder = cameraController->HolderTransform();
    root.SetPosition(targetPosition);
    cameraController->RootSecondary().SetLocalRotation(targetRotation);
    holder.SetLocalPosition(targetZoom);
    holder.LookAt(root.Position());
    // Only the target changes here, after the holder is placed, so the view opens at the former
    // zoom and eases to the area's usual height; with an override set it stays.
    ReturnToCachedZoom();
}

void CMovement::OnGameModeDisabled() {
    isMovementEnabled = false;
    if (targetTransform)
        ReleaseTargetTransform();
}

}  // namespace Brinmoor
