/*
 * Steers an arrow over the screen, tick by tick, towards a world point. ShowAt switches it on
 * hidden and then, at once or through the ShowAfter routine, calls Target, which stores the point
 * and restarts the timing. LateTick asks ShouldBeVisible, switches the rotator on or off, picks a
 * goal from the projected point and eases position and angle towards it. Being on and being
 * visible are separate states, so an arrow that is hidden but still on comes back by itself.
 */
#include "game/ui/tutorial/CTutorialSmartArrow.h"

#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraEffectController.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CTutorialSmartArrow)
DEFINE_COMPONENT(CTutorialSmartArrowCity)

SCENE_OBJECT(City, CTutorialSmartArrowCity);

namespace {

Quat AboutViewAxis(float degrees) {
    return FromEuler({0, 0, degrees});
}

/// The normalised blend from `from` towards `to`, the short way round.
Quat Blend(Quat from, Quat to, float t) {
    // q and -q are the same rotation, but a negative dot product means the blend would go the long
    // way round, so one end is flipped.
    if (glm::dot(from, to) < 0)
        to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void CTutorialSmartArrow::Initialize() {
    CSmartArrowBase::Initialize();
    anim = Owner().GetInChildren<ClipPlayer>(Search::IncludeInactive);
    SetActive(false);
}

void CTutorialSmartArrow::SetActive(bool state) {
    CSmartArrowBase::SetActive(state);
    isActive = state;
    SetActiveBlendAnim(state);
}

void CTutorialSmartArrow::SetActiveBlendAnim(bool state) {
    Tweens::Kill(*arrowImage);
    if (state) {
        arrowImage->SetColor(Color::white.WithAlpha(0));
        Image& image = *arrowImage;
        Tweens::Of(image, &Graphic::Alpha, &Graphic::SetAlpha, 1.0f, FadeInSeconds);
        SetActiveRaycaster(false);
    } else {
        SetActiveRaycaster(true);
    }
}

bool CTutorialSmartArrow::IsShown() const {
    // LateTick switches the rotator, so ShouldBeVisible is asked as well: a lock added since the
    // last tick counts at once.
    return isActive && arrowRotator->Owner().IsActiveSelf() && ShouldBeVisible();
}

void CTutorialSmartArrow::ShowAt(Vec3 point, Vec2 offset, float delay) {
    // Cleared before the LateTick below so that an arrow already showing is hidden during the
    // delay; the next visible tick then finds the rotator off and fades it in.
    shouldBeVisible = false;
    SetActive(true);
    LateTick();  // not allowed to show yet: this only hides the rotator
    if (delay > 0)
        Start(ShowAfter(point, offset, delay));
    else
        Target(point, offset);
}

Routine CTutorialSmartArrow::ShowAfter(Vec3 point, Vec2 offset, float delay) {
    co_await WaitSeconds(delay);
    Target(point, offset);
}

void CTutorialSmartArrow::Target(Vec3 point, Vec2 offset) {
    shouldBeVisible = true;
    targetWorldPos = point;
    // With the time set to now, jump is 1 in the LateTick below, so a visible arrow takes its
    // whole first step at once instead of gliding from its old place.
    newTargetSetTime = Time::SinceSceneLoad();
    targetPointAppearOnScreenAtTime.reset();
    screenSpaceOffset = offset;
    LateTick();
}

bool CTutorialSmartArrow::ShouldBeVisible() const {
    if (!shouldBeVisible)
        return false;
    if (cameraEffectController && cameraEffectController->IsActive())
        return false;
    if (!lockers.empty())
        return false;
    return std::ranges::none_of(hideInGlobalMenus,
                                [this](EGlobalMenuId id) { return menuManagerGlobal->IsMenuActive(int(id)); });
}

void CTutorialSmartArrow::Glide(Vec2 goal, float f, Vec2 screenSize) {
    // The inner max keeps the upper bound from falling below 30, where std::clamp is undefined. A
    // goal at x = -50 becomes 30.
    goal = {std::clamp(goal.x, 30.0f, std::max(30.0f, screenSize.x)),
            std::clamp(goal.y, 30.0f, std::max(30.0f, screenSize.y))};
    const Vec2 at = arrowRotator->AnchoredPosition();
    arrowRotator->SetAnchoredPosition(at + (goal - at) * f);
}

void CTutorialSmartArrow::LateTick() {
    if (!isActive)
        return;
    Node& rotator = arrowRotator->Owner();
    if (!ShouldBeVisible()) {
        if (rotator.IsActiveSelf()) {
            rotator.SetActive(false);
            Tweens::Kill(*arrowImage);
            SetActiveRaycaster(true);
        }
        return;
    }
    if (!rotator.IsActiveSelf()) {
        rotator.SetActive(true);
        SetActiveBlendAnim(true);
    }
    // The graphic's bob plays on the clip player below the rotator; it poses the graphic in the motion phase.
    if (anim && !anim->IsPlaying())
        anim->Play();

    const float now = Time::SinceSceneLoad();
    const float dt = Time::Delta();
    const Vec2 size = ScreenSize();
    const float scale = RootScaleFactor();
    // 1 when the target is set, 0.4 after 0.2 seconds and 0 after a third of a second.
    const float jump = std::clamp(1 - 3 * (now - newTargetSetTime), 0.0f, 1.0f);
    Vec3 p = Project(targetWorldPos, screenSpaceOffset, scale);

    float targetAngle = 0;
    float rate = 3;
    bool placed = false;
    if (IsOnScreen(p, size, scale)) {
        if (!targetPointAppearOnScreenAtTime)
            targetPointAppearOnScreenAtTime = now;
        if (now > *targetPointAppearOnScreenAtTime + OnScreenDelay) {
            // At 0.75 seconds after the point came into view m is 0.6, and from about 1.02 seconds
            // it is 1, so the arrow then sits on the point at any frame rate. Until the delay
            // ends, the unplaced branch below still steers it.
            const float m = std::clamp((now - *targetPointAppearOnScreenAtTime - OnScreenDelay) * 1.5f, 0.0f, 1.0f);
            Glide(Vec2(p), std::clamp(m + jump + dt * 6, 0.0f, 1.0f), size);
            placed = true;
        }
    } else {
        targetPointAppearOnScreenAtTime.reset();
    }

    if (!placed) {
        // Towards the target: mirrored when it lies behind the camera, then 170 units before it on the line from the
        // middle of the screen, or on the border when that point is out of view too.
        p = FacingForward(p);
        const Vec2 centre = size * 0.5f;
        const Vec2 circle{p.x, p.y - BeforeTargetDrop * scale};
        const Vec3 toward = glm::normalize(Vec3(circle.x - centre.x, circle.y - centre.y, p.z));
        const auto [first, second] = FindLineCircleIntersections(circle, BeforeTargetRadius, centre,
                                                                 centre + Vec2(toward.x, toward.y) * 10000.0f);
        // Without a crossing, p stays the projected point itself.
        if (first) {
            p = {first->x, first->y, 0};
        }
        targetAngle = PointingAngle(Vec2(p), size);
        const bool inside = p.y < size.y && p.x > SideMargin && p.x < size.x - SideMargin && p.y > 0 &&
                            !IsPointInBlockedRect(Vec2(p), scale);
        if (inside) {
            Glide(Vec2(p), std::clamp(jump + dt * 12, 0.0f, 1.0f), size);
            rate = 3.5f;
        } else {
            GlideToBorder(*arrowRotator, p, size, {30, 30}, scale, std::clamp(jump + dt * 10, 0.0f, 1.0f));
            rate = 5;
        }
    }
    // At 60 frames a second a rate of 3 covers 0.05 of the remaining turn per frame; the cap at 1
    // keeps a long frame from overshooting. A placed arrow has kept targetAngle at 0, which is
    // upright.
    rotator.SetLocalRotation(Blend(rotator.LocalRotation(), AboutViewAxis(targetAngle), std::min(dt * rate, 1.0f)));
}

}  // namespace Brinmoor
