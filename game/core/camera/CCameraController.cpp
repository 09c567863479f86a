/*
 * Controls the game camera's view and answers questions about it: what lies under the pointer,
 * where a ray meets the ground, where a world point falls on a canvas. `Construct` stores the
 * collaborators that `Initialize` then uses, and `Initialize` records the camera's and the
 * renderer's own values before any scene changes them. From then on each activated scene applies
 * its configuration or falls back to those values. The pointer queries share one set of flags,
 * refreshed by whichever query comes first in a frame.
 */
#include "game/core/camera/CCameraController.h"

#include "game/core/base/CLayers.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraAnimator.h"
#include "game/core/camera/CCameraShakeController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/camera/CPostProcessControllerQuenta.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Screen.h"
#include "platform/render/Rendering.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCameraController)

SCENE_OBJECT(Base, CCameraController);

// Only the input is required. The other four may be null, and each use of them is guarded.
void CCameraController::Construct(CInputController& input, ILoadingScreenState* loadingScreenState,
                                  ISceneActivation* sceneActivation, CResources* gameResources,
                                  CAudioController* audioController) {
    inputController = &input;
    loadingScreen = loadingScreenState;
    scenes = sceneActivation;
    resources = gameResources;
    audio = audioController;
}

void CCameraController::Initialize() {
    // Both defaults are read before the listener below is added, so that no scene's override can
    // be taken for a default.
    defaultCameraFov = gameCamera->fieldOfView;
    defaultShadowDistance = Rendering::Current().quality.shadowDistance;
    if (scenes)
        scenes->SceneActivated().AddListener(this, &CCameraController::SceneManagerOnSceneActivated);
    if (postProcessController)
        postProcessController->Init();
    cameraAnimator = Owner().GetInChildren<CCameraAnimator>(Search::IncludeInactive);
    if (cameraAnimator)
        cameraAnimator->Init(*this);
    cameraShakeController = Owner().GetInChildren<CCameraShakeController>(Search::IncludeInactive);
    if (cameraShakeController)
        cameraShakeController->Init(*this);
    cameraTransform = gameCamera->Owner();
    // Starts with the sky off, which takes its layer out of the culling mask.
    UpdateSkyBox(false, 0);
    if (audio)
        if (AudioListener* const listener = cameraTransform->GetInChildren<AudioListener>(Search::IncludeInactive))
            audio->RegisterAudioListener(*listener);
}

void CCameraController::Dispose() {
    // The event must not keep a listener that is going away.
    if (scenes)
        scenes->SceneActivated().RemoveListenersOf(*this);
}

// What lies under the pointer.

void CCameraController::ProcessPointerPosition() {
    // One raycast serves all queries of a frame, so a pointer that moves within the frame is not
    // seen until the next one.
    if (pointerFrameCount == Time::Frame())
        return;
    pointerFrameCount = Time::Frame();
    if (loadingScreen && loadingScreen->IsLoadingScreenShown()) {
        // The loading screen counts as UI as a whole, so no raycast is needed to know what the
        // pointer is over.
        isPointerOverUi = true;
        return;
    }
    ++hitTests;
    // The loop only ever sets flags, so they are cleared first. It runs through every hit, because
    // one further down can still set another flag.
    isPointerOverUi = isPointerOverSwipeBlock = isPointerOverNameTag = isPointerOverVehicle = false;
    for (const PointerHit& hit : EventSystem::Current().RaycastAll(inputController->PointerPosition())) {
        const LayerMask layer = MaskOf(hit.node->layer);
        // The platform's canvases keep their graphics on any layer, so a graphic is UI wherever it lies, but for a
        // name tag's in the world: a drag that starts on a tag still moves the camera.
        if ((hit.IsUi() && !(layer & CLayerMask::NameTags)) || (layer & CLayerMask::Ui))
            isPointerOverUi = true;
        // A swipe blocker counts as UI too, whatever kind of object was hit.
        if (layer & CLayerMask::BlockSwipe)
            isPointerOverUi = isPointerOverSwipeBlock = true;
        if (layer & CLayerMask::NameTags)
            isPointerOverNameTag = true;
        if (layer & CLayerMask::Vehicle)
            isPointerOverVehicle = true;
    }
}

bool CCameraController::IsPointerOverUi() {
    ProcessPointerPosition();
    return isPointerOverUi;
}

bool CCameraController::IsPointerOverSwipeBlock() {
    ProcessPointerPosition();
    return isPointerOverSwipeBlock;
}

bool CCameraController::IsPointerOverNameTag() {
    ProcessPointerPosition();
    return isPointerOverNameTag;
}

bool CCameraController::IsPointerOverVehicle() {
    ProcessPointerPosition();
    return isPointerOverVehicle;
}

// Rays to the ground.

Vec3 CCameraController::GetPointForwardIntersection(Vec3 point, Vec3 direction) {
    // The ground is the plane through the origin whose normal is up.
    const float distance = direction.y == 0 ? 0 : -point.y / direction.y;
    // From (0, 10, 0) along (0, -0.5, 0.5) the distance is 20 and the result (0, 0, 10); the
    // direction need not have length 1. A level direction never meets the ground and gives the
    // point itself back, and one that leads away from the ground gives a point behind the start.
    return point + direction * distance;
}

Ray CCameraController::GetPointerForwardRay() {
    return gameCamera->ScreenRay(inputController->PointerPosition());
}

Vec3 CCameraController::GetPointerForwardIntersection() {
    const Ray ray = GetPointerForwardRay();
    return GetPointForwardIntersection(ray.origin, ray.direction);
}

Ray CCameraController::GetCameraForwardRay() {
    const Node& camera = gameCamera->Owner();
    return {camera.Position(), camera.Forward()};
}

Vec3 CCameraController::GetCameraForwardIntersection() {
    const Ray ray = GetCameraForwardRay();
    return GetPointForwardIntersection(ray.origin, ray.direction);
}

// Screen and canvas places.

bool CCameraController::IsPointerCollision(const RectTransform& rect) const {
    // The conversion may yield no local point, which counts as a miss.
    const std::optional<Vec2> local = rect.ScreenToLocal(inputController->PointerPosition(), uiCamera.Get());
    return local && rect.Contains(*local);
}

Vec3 CCameraController::ConvertWorldToScreenLocal(Vec3 worldPosition, const Canvas& canvas) const {
    const Vec3 viewport = gameCamera->WorldToViewport(worldPosition);
    const Vec2 size = Vec2(Screen::Current().Size()) / canvas.Root().ScaleFactor();
    // Viewport coordinates run from 0 to 1 from a corner, and taking off half the size moves the
    // origin to the centre. On a 1920 x 1080 screen with scale factor 2 the size is 960 x 540, so
    // (0.75, 0.5) becomes (240, 0).
    return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2, 0};
}

Vec3 CCameraController::ConvertWorldToScreenGlobal(Vec3 worldPosition, const Canvas& canvas) const {
    const Vec3 local = ConvertWorldToScreenLocal(worldPosition, canvas);
    const Node& node = canvas.Owner();
    const Vec3 scale = node.WorldScale();
    const Vec3 position = node.Position();
    // The offset from the centre is in canvas units, so it is scaled to world units first: 240 at
    // a scale of 0.01 moves x by 2.4. The depth stays the canvas's own.
    return {position.x + local.x * scale.x, position.y + local.y * scale.y, position.z};
}

float CCameraController::ConvertPixelsToScreenSpace(float pixels) const {
    // Yields a share of the camera's height in pixels: 108 of 1080 is 0.1. The overload below
    // divides by the scaler's reference resolution instead, each axis by its own.
    return pixels / gameCamera->PixelRect().size.y;
}

Vec2 CCameraController::ConvertPixelsToScreenSpace(Vec2 pixels, const CanvasScaler& canvasScaler) {
    return pixels / canvasScaler.referenceResolution;
}

Vec2 CCameraController::GetCameraSpaceCanvasSizeModificator(const RectTransform& element) {
    Canvas* const canvas = element.Owner().GetInParents<Canvas>();
    // Without a canvas, or without a scaler on its root, the factor is 1 and changes nothing when
    // multiplied.
    if (!canvas)
        return Vec2(1);
    const Canvas& root = canvas->Root();
    const RectTransform* const rect = root.Owner().Get<RectTransform>();
    const CanvasScaler* const scaler = root.Owner().Get<CanvasScaler>();
    if (!rect || !scaler)
        return Vec2(1);
    // A root of 1920 x 1080 at world scale 0.5, with that same reference resolution, gives 0.5 on
    // both axes.
    return rect->Size() * Vec2(root.Owner().WorldScale()) / scaler->referenceResolution;
}

// The view.

void CCameraController::UpdateSkyBox(bool state, float farDistance) {
    Camera& camera = *gameCamera;
    if (state) {
        // A second switch on keeps the far clip saved by the first, or the switch off could never bring it back.
        if (globalFarDistance == 0)
            globalFarDistance = camera.farClip;
        camera.farClip = SkyBoxDistance;
    } else if (globalFarDistance != 0) {
        // Zero means that nothing is saved. Taking the value out also clears it, so a second
        // switch off leaves the far clip alone and the next switch on saves afresh.
        camera.farClip = std::exchange(globalFarDistance, 0.f);
    }
    // The fill covers all layers, so the sky's own distance has to be set after it.
    camera.layerCullDistances.fill(farDistance);
    // A negative layer index would become a huge one in the cast, hence the test.
    if (state && CLayer::Skybox >= 0)
        camera.layerCullDistances[static_cast<size_t>(CLayer::Skybox)] = SkyBoxDistance;
    // Exactly one of the two groups is hidden at a time: the sky in normal view, the layers kept
    // out of cinematics while the sky shows.
    camera.cullingMask = CLayerMask::All & ~(state ? CLayerMask::NotInCinematic : CLayerMask::SkyBox);
}

void CCameraController::SceneManagerOnSceneActivated(ESceneId sceneId) {
    // The resources log a scene that has no configuration.
    const std::shared_ptr<CConfigScene> config = resources ? resources->Scenes().GetConfig(sceneId) : nullptr;
    // The local shared pointer keeps the configuration alive during the call. A null one is
    // allowed and means the defaults.
    ApplySceneConfig(config.get());
    // Scenes become active once a load has brought them all, while its screen still covers the view for some frames:
    // the drawing that compiles what a first freeze draws goes unseen.
    if (postProcessController)
        postProcessController->WarmUpFreezedRenderer();
}

void CCameraController::ApplySceneConfig(const CConfigScene* config) {
    Rendering& rendering = Rendering::Current();
    Camera& camera = *gameCamera;
    // Clipping at the fog's end against a background of the fog's colour keeps the cut from
    // showing.
    camera.farClip = rendering.fog.end;
    camera.background = rendering.fog.color;
    // A scene without configuration gets the camera's own values and the default stack.
    const int fov = config ? config->OverrideCameraFov() : 0;
    const int shadows = config ? config->OverrideShadowDistance() : 0;
    // Values below 1 mean no override: 45 is used as it is, while 0 brings back the recorded
    // default, so that one scene's override does not carry over into the next.
    camera.fieldOfView = fov >= 1 ? static_cast<float>(fov) : defaultCameraFov;
    rendering.quality.shadowDistance = shadows >= 1 ? static_cast<float>(shadows) : defaultShadowDistance;
    if (postProcessController)
        postProcessController->SetPostProcessStack(config ? config->OverriderPostProcessStack() : nullptr);
}

// The live views.

void CCameraController::SetCameraForVehicleLive(Node& holderParent) {
    Node& holder = *holderTransform;
    // The pose is saved before the holder moves. Calls must alternate with
    // `ResetCameraFromVehicleLive`, as a second one in a row would save the live view's pose over
    // the original.
    cachedHolderPosition = holder.Position();
    cachedHolderRotation = holder.Rotation();
    holder.SetParent(&holderParent);
    holder.SetPosition(holderParent.Position());
    holder.SetRotation(holderParent.Rotation());
}

void CCameraController::ResetCameraFromVehicleLive() {
    Node& holder = *holderTransform;
    // The holder goes under `rootSecondary`, whatever its parent was before. The pose is set after
    // the parent, so that it holds under the new one.
    holder.SetParent(rootSecondary.Get());
    holder.SetPosition(cachedHolderPosition);
    holder.SetRotation(cachedHolderRotation);
}

void CCameraController::LookAtRoot() {
    holderTransform->LookAt(rootTransform->Position());
}

}  // namespace Brinmoor
