/// The tutorial's hand: it fades in at one point of the world, presses, slides to another and fades out, over and
/// over, until it is released. The points are turned into places on the canvas once, when the loop starts.
#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Animator;
class Canvas;
class CanvasGroup;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;

class CTutorialHand : public Platform::Component {
public:
    static constexpr float FadeDuration = 0.4f;
    static constexpr float AnimationDuration = 2.0f;
    static inline const std::string AnimatorClickState = "Click";
    static inline const std::string AnimatorReleaseState = "Release";

    /// Without a camera controller the points are taken as places on the canvas already.
    void Construct(CCameraController* camera) { cameraController = camera; }
    /// By the tooltips' pool, when it is set up.
    void Init();
    /// After `delay` seconds of game time.
    void ShowAt(Platform::Vec3 origin, Platform::Vec3 target, float delay);
    void SetState(bool enabled);
    /// Only a hand that is on.
    void Release();
    void ReleaseMovement();

    bool IsActive = false;
    bool IsLooping() const { return movement.IsActive(); }

private:
    Platform::Routine Loop(Platform::Vec3 origin, Platform::Vec3 target, float delay);
    Platform::Vec3 OnCanvas(Platform::Vec3 worldPoint) const;
    static void SetGroup(Platform::CanvasGroup& group, bool on);

    Platform::Ref<Platform::CanvasGroup> handCanvasGroup;
    Platform::OptionalRef<Platform::Animator> handAnimator;
    COMPONENT(CTutorialHand, Platform::Component, handCanvasGroup, handAnimator)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Canvas* canvas = nullptr;
    CCameraController* cameraController = nullptr;
    Platform::Tween movement;
    Platform::Tween releaseTween;
    Platform::RoutineHandle waiting;
};

}  // namespace Brinmoor
