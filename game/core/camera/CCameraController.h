/// The one game camera rig: its cameras and the chain of nodes that carries them, what lies under the pointer (UI, a
/// panel that blocks swipes, a name tag, a vehicle) from one hit test a frame, rays from the pointer and the camera to
/// the ground, world points on a canvas for what floats over the world, the sky-box view, the settings of each scene
/// that becomes active, and the holder that the live views borrow.
///
/// The rig: the root's position is the point on the ground that the camera looks at; the secondary root under it
/// carries the yaw and a small pivot offset; the holder under that sits at the zoom vector and looks at the root; the
/// game camera is the holder's child.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

namespace Platform {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CAudioController;
class CCameraAnimator;
class CCameraShakeController;
class CInputController;
class CPostProcessControllerQuenta;
class ILoadingScreenState;
class ISceneActivation;
class CConfigScene;
class CResources;
enum class ESceneId : int32_t;

class CCameraController : public Platform::Component, public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr float SkyBoxDistance = 10000;

    /// `audioController` hears through the camera's own listener outside the loading screens.
    void Construct(CInputController& input, ILoadingScreenState* loadingScreenState, ISceneActivation* sceneActivation,
                   CResources* gameResources, CAudioController* audioController);
    void Initialize() override;
    void Dispose() override;

    Platform::Camera* ActiveCamera() const { return gameCamera.Get(); }
    Platform::Camera* UiCamera() const { return uiCamera.Get(); }
    Platform::Node& RootTransform() const { return *rootTransform; }
    Platform::Node& RootSecondary() const { return *rootSecondary; }
    Platform::Node& HolderTransform() const { return *holderTransform; }
    Platform::Node* CameraTransform() const { return cameraTransform.Get(); }
    CCameraAnimator* CameraAnimator() const { return cameraAnimator.Get(); }
    CCameraShakeController* CameraShakeController() const { return cameraShakeController.Get(); }
    CPostProcessControllerQuenta* PostProcessController() const { return postProcessController.Get(); }
    ILoadingScreenState* LoadingScreen() const { return loadingScreen; }

    // Each runs the frame's one hit test first; the answers change only with the next frame.
    bool IsPointerOverUi();
    bool IsPointerOverSwipeBlock();
    bool IsPointerOverNameTag();
    bool IsPointerOverVehicle();
    /// How many hit tests have run, for the tests that check there is one a frame.
    int HitTestCount() const { return hitTests; }

    /// Where the ray from the game camera through the pointer meets the ground.
    Platform::Vec3 GetPointerForwardIntersection();
    Platform::Ray GetPointerForwardRay();
    /// Where a ray from the point along the direction meets the ground. A ray that never meets it gives the point at
    /// the distance that the plane test returns: behind the origin for a ray that points away, the origin itself for
    /// one that runs level.
    static Platform::Vec3 GetPointForwardIntersection(Platform::Vec3 point, Platform::Vec3 direction);
    Platform::Ray GetCameraForwardRay();
    Platform::Vec3 GetCameraForwardIntersection();

    /// Whether the pointer lies inside the rectangle, as the UI camera sees it.
    bool IsPointerCollision(const Platform::RectTransform& rect) const;
    /// In canvas units from the canvas's middle.
    Platform::Vec3 ConvertWorldToScreenLocal(Platform::Vec3 worldPosition, const Platform::Canvas& canvas) const;
    Platform::Vec3 ConvertWorldToScreenGlobal(Platform::Vec3 worldPosition, const Platform::Canvas& canvas) const;
    float ConvertPixelsToScreenSpace(float pixels) const;
    static Platform::Vec2 ConvertPixelsToScreenSpace(Platform::Vec2 pixels, const Platform::CanvasScaler& canvasScaler);
    static Platform::Vec2 GetCameraSpaceCanvasSizeModificator(const Platform::RectTransform& element);

    /// On: the far clip goes out to the sky box. Off: it returns, if it was moved.
    void UpdateSkyBox(bool state, float farDistance);
    /// Lends the holder to a live view's node; `ResetCameraFromVehicleLive` takes it back to where it was.
    void SetCameraForVehicleLive(Platform::Node& holderParent);
    void ResetCameraFromVehicleLive();
    void LookAtRoot();

    /// A scene became active: its configuration, from the resources, sets the view.
    void SceneManagerOnSceneActivated(ESceneId sceneId);
    /// The scene's fog sets the far clip and the background, and its configuration, or the defaults for a scene
    /// without one, the field of view, the shadow distance and the post-processing.
    void ApplySceneConfig(const CConfigScene* config);

    Platform::Ref<Platform::Camera> gameCamera;
    Platform::OptionalRef<Platform::Camera> uiCamera;
    Platform::Ref<Platform::Node> rootTransform;
    Platform::Ref<Platform::Node> rootSecondary;
    Platform::Ref<Platform::Node> holderTransform;
    Platform::OptionalRef<CPostProcessControllerQuenta> postProcessController;

private:
    void ProcessPointerPosition();

    COMPONENT(CCameraController, Component, gameCamera, uiCamera, rootTransform, rootSecondary, holderTransform,
              postProcessController)

    CInputController* inputController = nullptr;
    ILoadingScreenState* loadingScreen = nullptr;
    ISceneActivation* scenes = nullptr;
    CResources* resources = nullptr;
    CAudioController* audio = nullptr;

    bool isPointerOverUi = false;
    bool isPointerOverSwipeBlock = false;
    bool isPointerOverNameTag = false;
    bool isPointerOverVehicle = false;
    int64_t pointerFrameCount = -1;
    int hitTests = 0;
    float globalFarDistance = 0;

    Platform::Ref<Platform::Node> cameraTransform;
    Platform::Ref<CCameraAnimator> cameraAnimator;
    Platform::Ref<CCameraShakeController> cameraShakeController;
    float defaultCameraFov = 0;
    float defaultShadowDistance = 0;
    Platform::Vec3 cachedHolderPosition{};
    Platform::Quat cachedHolderRotation = Platform::noRotation;
};

}  // namespace Brinmoor
