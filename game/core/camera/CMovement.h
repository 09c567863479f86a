/// The camera of the two map modes, the city and the world map: one finger pans over the ground, two fingers turn
/// the view about the vertical and pinch to zoom. The point looked at stays within the bounds of the area shown, with
/// an elastic overshoot; position, zoom and turn ease towards their targets every frame. It also follows a moving
/// object on request, takes programmatic moves and zoom overrides, and has a standard and a building-placement view.
///
/// `CMovementContinentData` is the companion in each city's and continent's scene: the area's bounds, its named spots,
/// and the camera pose remembered while the area is not shown.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
struct Touch;
}

namespace Brinmoor {

class CCameraController;
class CInputController;
class CPlayerDataProgressManager;
class ICameraMenus;
class IGameModeState;
class ILoadingScreenState;
class ITrafficCameras;

ENUM(EMovementState, None = 0, Standard = 1, Building = 2);
ENUM(EMovementPosition, None = 0, Default = 1, IndustrialZone = 2);

struct CMovementPosition {
    EMovementPosition Position = EMovementPosition::None;
    Platform::Ref<Platform::Node> Transform;
    FIELDS(Position, Transform)
};

/// An area's box, as content gives it.
struct SMovementBounds {
    Platform::Vec3 center{};
    Platform::Vec3 size{};
    FIELDS(center, size)

    Platform::Bounds ToBounds() const { return {center - size * 0.5f, center + size * 0.5f}; }
};

class CMovement;

class CMovementContinentData : public Platform::Component, public Platform::IInitializable {
public:
    void Construct(CPlayerDataProgressManager* progressManager) { progress = progressManager; }
    /// Builds the named spots and starts the camera at the default one, or at the industrial zone for a player at
    /// level 11 or below.
    void Initialize() override;

    /// The zero vector for a spot that the area lacks.
    Platform::Vec3 GetPosition(EMovementPosition position) const;
    void CacheMovement(const CMovement& movement);
    void SetPosition(Platform::Vec3 position) { CachedPosition = {position.x, 0, position.z}; }

    Platform::Bounds MovementBounds() const { return movementBounds.ToBounds(); }

    Platform::Vec3 CachedPosition{};
    Platform::Quat CachedRotation = Platform::noRotation;

    std::vector<CMovementPosition> positionData;
    SMovementBounds movementBounds;
    /// The camera's height over the ground that the area's first view and every return of the zoom go to; 0 leaves
    /// them at the movement's share of the bounds. An area whose bounds reach far up, to see a wide land whole, sets
    /// it so that it still opens close enough to tap what stands on the ground.
    float returnZoomHeight = 0;

private:
    COMPONENT(CMovementContinentData, Component, positionData, movementBounds, returnZoomHeight)

    CPlayerDataProgressManager* progress = nullptr;
    std::map<EMovementPosition, Platform::Ref<Platform::Node>> positions;
};

class CMovement : public Platform::Component, public Platform::IInitializable, public Platform::IDisposable {
public:
    /// A twist of this many degrees or more in a frame turns but does not zoom.
    static constexpr float ZoomRotationThreshold = 0.95f;
    /// The share of the bounds' heights that `ReturnToCachedZoom` goes to, unless the area gives a height of its own.
    static constexpr float ZoomReturnInBoundingBox = 0.7f;
    /// Right after a programmatic move, the easing rises from `translationGoToSpeed` to `translationEaseSpeed`
    /// over this many seconds.
    static constexpr float GoToBlendSeconds = 2;
    static inline const std::string CameraWorldAnimation = "OpeningWorld";
    static inline const std::string CameraCityAnimation = "OpeningCity";

    void Construct(CCameraController& camera, CInputController& input, IGameModeState* gameModes,
                   CPlayerDataProgressManager* progressManager, ICameraMenus* menus,
                   ILoadingScreenState* loadingScreenState, ITrafficCameras* trafficCameras);
    void Initialize() override;
    void Dispose() override;

    // Programmatic moves; each keeps a drag that runs from panning on.
    void MoveToWorldPosition(Platform::Vec3 position);
    /// Brings a point above the ground, such as a heap on a hill, to the middle of the view: the view's centre goes to
    /// the ground behind it along the line of sight, not to the ground beneath it.
    void MoveToSeeWorldPosition(Platform::Vec3 position);
    void MoveToWorldPositionDelta(Platform::Vec3 delta);
    /// At once, without easing.
    void SetCameraWorldPosition(Platform::Vec3 position);
    /// Null lets go.
    void FollowTransform(Platform::Node* transform);
    void SetTargetRotation(Platform::Quat rotation) { targetRotation = rotation; }
    void SetTargetZoomRotation(float weight) { targetZoomRotation = weight; }

    // The zoom; while an override is set, none of these changes it.
    /// The camera's height above the ground.
    void UpdateZoomGroundDistance(float height);
    /// A share of the bounds' range of heights.
    void UpdateZoomInBoundingBox(float share);
    std::optional<float> ZoomTargetOverride() const { return targetZoomOverride; }
    void SetZoomTargetOverride(std::optional<float> share);
    std::optional<float> ZoomTargetOverrideFromGround() const { return targetZoomOverride; }
    void SetZoomTargetOverrideFromGround(std::optional<float> height);
    void CacheZoom(bool force);
    /// Back to the area's usual view: the first view, also after a menu or a follow.
    void ReturnToCachedZoom();
    float GetZoomSpeed() const { return zoomSpeedMobile; }
    Platform::Vec3 GetMovementBoundsZoom(Platform::Vec3 zoomVector, float height) const {
        return zoomVector * (height / zoomVector.y);
    }

    void AddInputLock(const CInputLock& lock) { inputLocks.insert(&lock); }
    void RemoveInputLock(const CInputLock& lock);
    bool IsInputLocked() const { return !inputLocks.empty(); }
    /// The first change in a frame wins.
    void UpdatePointerOverUi(bool state);
    void ResetMovement();

    EMovementState State() const { return state; }
    void SetState(EMovementState newState);
    Platform::Vec3 TargetPosition() const { return targetPosition; }
    Platform::Quat TargetRotation() const { return targetRotation; }
    Platform::Vec3 TargetZoom() const { return targetZoom; }
    const Platform::Bounds& MovementBounds() const { return movementBounds; }
    bool IsMovementEnabled() const { return isMovementEnabled; }
    Platform::Node* FollowedTransform() const { return targetTransform.Get(); }

    // What the mode controllers call as their mode comes and goes.
    void SetContinentData(const CMovementContinentData& data);
    /// Puts the rig at the target, or at the position given, at once.
    void OnGameModeEnabled(std::optional<Platform::Vec3> worldPosition = std::nullopt);
    void EnableMovement() { isMovementEnabled = true; }
    void OnGameModeDisabled();

    EGameMode gameMode = EGameMode::None;
    float zoomThreshold = 0.02f;
    float zoomSpeedMobile = 0.05f;
    float zoomEaseSpeed = 4;
    float rotationThreshold = 0.02f;
    float rotationSpeedMobile = 2;
    float rotationEaseSpeed = 4;
    float translationGoToSpeed = 5;
    float translationEaseSpeed = 8;
    float translationSpeedMod = 1;
    bool disableTranslation = false;
    bool disableZoom = false;
    bool disableRotation = false;
    float maxBounceDistance = 5;
    float bounceSpeed = 25;
    Platform::Vec3 localSpacePosition{-20, 25, -20};
    float buildingAngleRatio = 0.1f;
    float zoomMovementOffset = 5;

private:
    void OnUpdate() override;
    void OnLateUpdate() override { UpdatePosition(); }

    void Init();
    void OnLoadingDone();
    void Pan();
    void TwoFingerGesture(const Platform::Touch& first, const Platform::Touch& second);
    void ZoomByDelta(float delta, float speed);
    void UpdatePosition();
    void KeepInBounds();
    void EaseZoom(float delta);
    void ReleaseTargetTransform();
    void SetPointerOverUiOnce(bool state);

    COMPONENT(CMovement, Component, gameMode, zoomThreshold, zoomSpeedMobile, zoomEaseSpeed, rotationThreshold,
              rotationSpeedMobile, rotationEaseSpeed, translationGoToSpeed, translationEaseSpeed, translationSpeedMod,
              disableTranslation, disableZoom, disableRotation, maxBounceDistance, bounceSpeed, localSpacePosition,
              buildingAngleRatio, zoomMovementOffset)

    CCameraController* cameraController = nullptr;
    CInputController* inputController = nullptr;
    IGameModeState* gameModeManager = nullptr;
    ITrafficCameras* traffic = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    ICameraMenus* menuManagerGlobal = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;

    CInputLockSet inputLocks;
    bool isMovementEnabled = false;
    EMovementState state = EMovementState::None;
    Platform::Vec3 targetPosition{};
    Platform::Vec3 targetZoom{};
    Platform::Quat targetRotation = Platform::noRotation;
    float targetZoomRotation = 1;
    float zoomRotation = 1;
    Platform::Ref<Platform::Node> targetTransform;
    Platform::Vec3 translationStartPointerPosition{};
    float translationInterpolationTime = 0;
    std::optional<float> targetZoomOverride;
    std::optional<Platform::Vec3> cachedZoom;
    Platform::Bounds movementBounds{{-50, 10, -50}, {50, 60, 50}};
    Platform::Bounds standardBounds = movementBounds;
    Platform::Bounds buildingBounds = movementBounds;
    /// The area's own height for `ReturnToCachedZoom`, when it has one.
    std::optional<float> returnZoomHeight;
    Platform::Vec3 buildingPosition{};
    bool isPointerOverUi = true;
    int64_t isPointerOverUiFrame = 0;
    bool doubleTouchState = false;
};

}  // namespace Brinmoor
