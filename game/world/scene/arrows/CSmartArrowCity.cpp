/*
 * Shows, fades and places one border arrow. ShowAt switches the arrow on and, after any delay,
 * Target stores the point; from then on LateTick decides on each run whether the arrow fades in or
 * out and where it sits. Two states are kept apart: isActive says that the arrow is switched on,
 * while animState says which fade was started last. Initialize registers the arrow with the
 * controller, so Construct must come first.
 */
#include "game/world/scene/arrows/CSmartArrowCity.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CSmartArrowCity)
DEFINE_COMPONENT(CSmartArrowCityHall)
DEFINE_COMPONENT(CSmartArrowHyperLoop)

SCENE_OBJECT(City, CSmartArrowHyperLoop);
SCENE_OBJECT(City, CSmartArrowCityHall);

void CSmartArrowCity::Construct(CMenuManagerGlobal& menusGlobal, CCameraEffectController* cameraEffects,
                                CMenuManagerCity& menusCity, CMovement& cityMovement,
                                CSmartArrowsController& controller) {
    menuManagerGlobal = &menusGlobal;
    cameraEffectController = cameraEffects;
    menuManagerCity = &menusCity;
    movement = &cityMovement;
    smartArrowsController = &controller;
}

void CSmartArrowCity::Initialize() {
    CSmartArrowBase::Initialize();
    canvasGroup->SetAlpha(0);
    if (button)
        button->Clicked.Add(this, &CSmartArrowCity::button_OnClick);
    smartArrowsController->AddSmartArrow(arrowType, *this);
    SetActive(false);
    scaleFactor = RootScaleFactor();
}

void CSmartArrowCity::SetActive(bool state) {
    CSmartArrowBase::SetActive(state);
    isActive = state;
    // A fade cut short by the switch would otherwise stand for the next showing, which then stays clear.
    Tweens::Kill(*canvasGroup);
    // An empty state equals neither true nor false, so the next SetActiveAnim starts a fade
    // whichever way it goes.
    animState.reset();
}

void CSmartArrowCity::ShowAt(Vec3 point, Vec2 offset, float delay) {
    shouldBeVisible = false;
    SetActive(true);
    canvasGroup->SetAlpha(0);
    if (Owner().IsActive())
        LateTick();  // not allowed to show yet: this only asks for the hidden state
    if (delay > 0)
        Start(ShowAfter(point, offset, delay));
    else
        Target(point, offset);
}

Routine CSmartArrowCity::ShowAfter(Vec3 point, Vec2 offset, float delay) {
    co_await WaitSeconds(delay);
    Target(point, offset);
}

// Runs LateTick directly, so the arrow is placed at once and not on the next tick.
void CSmartArrowCity::Target(Vec3 point, Vec2 offset) {
    shouldBeVisible = true;
    targetWorldPos = point;
    screenSpaceOffset = offset;
    LateTick();
}

bool CSmartArrowCity::ShouldBeVisible() const {
    // A missing camera effect controller counts as no effect running. One lock is enough to hide
    // the arrow, and it returns only when the last is removed.
    return shouldBeVisible && !(cameraEffectController && cameraEffectController->IsActive()) && lockers.empty() &&
           !menuManagerCity->IsActive() && !menuManagerGlobal->IsActive();
}

void CSmartArrowCity::SetActiveAnim(bool state) {
    // LateTick asks for a state on each run; without this test the fade would start over every
    // time and never finish.
    if (animState == state)
        return;
    animState = state;
    Tweens::Kill(*canvasGroup);
    CanvasGroup& group = *canvasGroup;
    if (state) {
        Owner().SetActive(true);
        Tweens::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, FadeSeconds);
        visibilityStartTime = Time::SinceSceneLoad();
        SetActiveRaycaster(true);
    } else {
        // The object stays active until the fade is done, since switching it off at once would cut
        // the fade short.
        Tweens::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, FadeSeconds)
            .OnComplete({this, [this] {
                             Owner().SetActive(false);
                             SetActiveRaycaster(false);
                         }});
    }
}

void CSmartArrowCity::LateTick() {
    if (!isActive)
        return;
    if (!ShouldBeVisible()) {
        SetActiveAnim(false);
        return;
    }
    // The canvas's scaler may set its factor after the arrow was made, and again when the window changes.
    scaleFactor = RootScaleFactor();
    const Vec2 size = ScreenSize();
    Vec3 p = Project(targetWorldPos, screenSpaceOffset, scaleFactor);
    // Returns before the arrow is moved, so it fades out where it last stood.
    if (IsOnScreen(p, size, scaleFactor)) {
        SetActiveAnim(false);
        return;
    }
    SetActiveAnim(true);
    p = FacingForward(p);
    // For a second after it faded in, the arrow jumps to its place; later it glides.
    const float k =
        std::clamp(std::max(0.0f, visibilityStartTime + 1 - Time::SinceSceneLoad()) + Time::Delta() * 15, 0.0f, 1.0f);
    GlideToBorder(*arrowRotator, p, size, {0, 0}, scaleFactor, k);
    arrowRotator->Owner().SetRotation(FromEuler({0, 0, PointingAngle(Vec2(p), size)}));
    // Set after the rotator has turned, so the arrow's angle is not left on the image.
    if (hyperloopImage)
        hyperloopImage->Owner().SetRotation(noRotation);
}

void CSmartArrowCity::button_OnClick() {
    movement->MoveToWorldPosition(targetWorldPos);
}

}  // namespace Brinmoor
