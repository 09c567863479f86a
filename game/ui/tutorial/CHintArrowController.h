/// Bouncing arrows over the UI that point at one element for a few seconds. Each `ShowAt` takes an arrow from the
/// pool, shows it after a start delay and hides it again at the first press anywhere, at the end of its time, when the
/// caller's condition holds, or when its target has gone. Arrows never take a touch, and the overlay's canvas is on
/// only while an arrow is in use.
///
///     arrows.ShowAt(button, EArrowDirection::Down);
#pragma once

#include "engine/base/CListening.h"
#include "game/core/camera/CInputController.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <vector>

namespace Platform {
class Canvas;
class CanvasGroup;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;

/// Where the arrow points; at `Down` it stands above its target.
ENUM(EArrowDirection, None = 0, Down = 1, DownLeft = 2, Left = 3, UpLeft = 4, Up = 5, UpRight = 6, Right = 7,
     DownRight = 8);

class CHintArrow : public Platform::Component {
public:
    static constexpr float fadeSeconds = 0.3f;
    static constexpr float bounceSeconds = 0.4f;
    static constexpr float bounceHeight = 70;

    void Init(CHintArrowController& owner);
    void PlaceAt(Platform::Node& target) { this->target = target; }
    void Capture() { IsInUse = true; }
    void SetDirection(EArrowDirection direction, float offsetFromCenter);
    void Run(float duration, float delay, std::function<bool()> cancelCondition);
    void Release();

    bool IsInUse = false;
    bool IsHiding() const { return hiding; }
    /// What the arrow points at; null once it is gone.
    Platform::Node* Target() const { return target.Get(); }

private:
    Platform::Routine DOBounce(float duration, float delay, std::function<bool()> cancelCondition);
    Platform::Routine Cancel();
    void OnClick(EInputKeyState state);
    void Follow(const std::function<bool()>& cancelCondition);
    /// A tap anywhere, or the back key, sends the arrow away.
    void Listen();

    Platform::Ref<Platform::Node> arrow;
    COMPONENT(CHintArrow, Platform::Component, arrow)

    CHintArrowController* controller = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Ref<Platform::Node> target;
    Platform::Tween bounceTween;
    Platform::RoutineHandle showRoutine;
    OrvelEngine::CListening listening;
    bool hiding = false;
};

class CHintArrowController : public Platform::Component, public Platform::IInitializable {
public:
    /// Without an input controller an arrow goes only at the end of its time or by its condition.
    void Construct(CInputController* input) { inputController = input; }
    void Initialize() override;

    /// A negative `duration` or `startDelay` takes the controller's own; each call shows one more arrow.
    void ShowAt(Platform::Node& target, EArrowDirection direction, float offsetFromCenter = 0, float duration = -1,
                float startDelay = -1, std::function<bool()> cancelCondition = {});
    /// The canvas is on exactly while an arrow is in use.
    void SetCanvasActive();
    void OnRelease() { SetCanvasActive(); }

    CInputController* InputController() const { return inputController; }
    const std::vector<CHintArrow*>& Pool() const { return pool; }

private:
    CHintArrow& Take();

    Platform::Ref<CHintArrow> arrowTemplate;
    float initialDelay = 0.2f;
    float duration = 5;
    COMPONENT(CHintArrowController, Platform::Component, arrowTemplate, initialDelay, duration)

    CInputController* inputController = nullptr;
    std::vector<CHintArrow*> pool;
    Platform::Canvas* canvas = nullptr;
};

}  // namespace Brinmoor
