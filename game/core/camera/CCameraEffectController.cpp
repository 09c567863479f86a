/*
 * Hands the game camera to a scene node for a timed glide and returns it to its former parent.
 * PlayEffect borrows the camera and sets the clock, OnUpdate moves it and starts the closing fade
 * once the time is up, and that fade's completion calls Release. Without an intro screen the glide
 * runs with no title or fade.
 */
#include "game/core/camera/CCameraEffectController.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/ICameraPeers.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CCameraEffectController)

SCENE_OBJECT(Base, CCameraEffectController);

void CCameraEffectController::PlayEffect(Node& origin, ECameraEffect effect, float effectDuration, float effectSpeed,
                                         const std::string& translationKey) {
    // An effect still running ends first, so that the parent read below is not that effect's
    // origin.
    Release();
    Node& camera = cameraController->ActiveCamera()->Owner();
    cameraParent = camera.Parent();
    activeTransform = camera;
    camera.SetParent(&origin, Keep::LocalPose);
    if (introScreen)
        introScreen->UpdateTitle(translationKey);
    currentEffect = effect;
    speed = effectSpeed;
    // The opening fade is added to the caller's time: 3 s asked for starts the closing fade after
    // 3.4 s.
    duration = effectDuration + BlackScreenDuration;
    time = 0;
    if (introScreen)
        introScreen->UpdateBlackScreen(false, BlackScreenDuration, nullptr);
}

void CCameraEffectController::Release() {
    currentEffect = ECameraEffect::None;
    if (introScreen)
        introScreen->UpdateTitle({});
    // The exchange lets a second call pass without touching the camera. The pose is zeroed before
    // the parent changes, and as the local pose is kept, the camera lands exactly on its old
    // parent.
    if (Node* const camera = std::exchange(activeTransform, nullptr).Get()) {
        camera->SetLocalPosition({});
        camera->SetLocalRotation(noRotation);
        camera->SetParent(cameraParent.Get(), Keep::LocalPose);
    }
}

void CCameraEffectController::UpdateBlackScreen(bool enabled, Action onComplete, bool force) {
    if (introScreen)
        introScreen->UpdateBlackScreen(enabled, force ? 0.01f : BlackScreenDuration, std::move(onComplete));
}

void CCameraEffectController::ReleaseAtOnce() {
    Release();
    if (introScreen)
        introScreen->ClearAtOnce();
}

bool CCameraEffectController::IsActive() const {
    return currentEffect != ECameraEffect::None || (introScreen && introScreen->IsActive());
}

bool CCameraEffectController::IsProcessing() const {
    return introScreen && introScreen->IsProcessing();
}

void CCameraEffectController::OnUpdate() {
    if (currentEffect == ECameraEffect::None)
        return;
    time += Time::Delta();
    // The effect stays current until the fade completes, so the camera glides on while the picture
    // darkens.
    if (time > duration && introScreen)
        // The overlay ignores the repeats while it fades.
        introScreen->UpdateBlackScreen(true, BlackScreenDuration, {this, &CCameraEffectController::Release});
    else if (time > duration)
        Release();
    Node* const camera = activeTransform.Get();
    if (!camera)
        return;
    const float step = speed * Time::Delta();
    switch (currentEffect) {
    case ECameraEffect::ZoomIn: camera->SetPosition(camera->Position() + camera->Forward() * step); break;
    case ECameraEffect::ZoomOut: camera->SetPosition(camera->Position() - camera->Forward() * step); break;
    case ECameraEffect::RightLinear: camera->SetPosition(camera->Position() + camera->Right() * step); break;
    case ECameraEffect::LeftLinear: camera->SetPosition(camera->Position() - camera->Right() * step); break;
    // Nothing holds the shot still while the clock runs on.
    default: break;
    }
}

}  // namespace Brinmoor
