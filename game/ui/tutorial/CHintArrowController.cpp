/*
 * Takes each arrow through one cycle: `Take` reserves it, `SetDirection` poses it, and `Run`
 * starts the routine that waits, fades it in and bounces it. A press, the end of its time, the
 * caller's condition or a lost target all lead to `Cancel`, which fades it out and calls `Release`
 * to reset it for the next use. `hiding` is set as soon as `Cancel` starts and keeps a second one
 * from starting, while `IsInUse` decides both what the pool may lend and whether the canvas is on.
 */
#include "game/ui/tutorial/CHintArrowController.h"

#include "game/core/base/CObjectList.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CHintArrow)
DEFINE_COMPONENT(CHintArrowController)

SCENE_OBJECT(Base, CHintArrowController);

namespace {

/// Where an element is: the middle of its rectangle, or the node itself when it has none.
Platform::Vec3 CentreOf(Platform::Node& target) {
    const auto* rect = target.Get<Platform::RectTransform>();
    if (!rect)
        return target.Position();
    // The local origin is the pivot, so the middle lies at (0.5 - pivot) * size from it: with
    // pivot (0.5, 1) and size 200 x 100 that is (0, -50), half the height below the top edge.
    return target.ToWorld(Platform::Vec3((Platform::Vec2(0.5f) - rect->Pivot()) * rect->Size(), 0));
}

}  // namespace

void CHintArrowController::Initialize() {
    pool.clear();
    canvas = Owner().Get<Platform::Canvas>();
    if (canvas)
        canvas->SetEnabled(false);
}

void CHintArrowController::ShowAt(Platform::Node& target, EArrowDirection direction, float offsetFromCenter,
                                  float arrowDuration, float startDelay, std::function<bool()> cancelCondition) {
    CHintArrow& arrow = Take();
    // This only stores the target; `Follow` sets the position once the start delay is over.
    arrow.PlaceAt(target);
    arrow.SetDirection(direction, offsetFromCenter);
    arrow.Run(arrowDuration < 0 ? duration : arrowDuration, startDelay < 0 ? initialDelay : startDelay,
              std::move(cancelCondition));
    SetCanvasActive();
}

CHintArrow& CHintArrowController::Take() {
    // `IsInUse` drops only in `Release`, so an arrow that is still fading out is not lent again,
    // and a new one is made if no other is free.
    const auto free = std::ranges::find_if(pool, [](const CHintArrow* arrow) { return !arrow->IsInUse; });
    CHintArrow* arrow = free != pool.end() ? *free : nullptr;
    if (!arrow) {
        arrow = &Platform::Instantiate(*arrowTemplate, &Owner());
        arrow->Owner().SetActive(true);
        arrow->Init(*this);
        pool.push_back(arrow);
    }
    arrow->Capture();
    return *arrow;
}

void CHintArrowController::SetCanvasActive() {
    if (canvas)
        canvas->SetEnabled(std::ranges::any_of(pool, [](const CHintArrow* arrow) { return arrow->IsInUse; }));
}

void CHintArrow::Init(CHintArrowController& owner) {
    controller = &owner;
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
}

void CHintArrow::SetDirection(EArrowDirection direction, float offsetFromCenter) {
    // The offset goes on the child and the turn on its parent, so the offset turns along: at
    // `Left` an upward offset ends up to the right of the target.
    arrow->SetLocalPosition(Platform::Vec3(0, offsetFromCenter, 0));
    // Each step of the enum is a 45 degree turn, with `Down` as the unturned pose: `Down` (1)
    // gives 0, `Left` (3) gives -90 and `Up` (5) gives -180.
    const float degrees = 45.0f - 45.0f * static_cast<float>(direction);
    // The turn is added to the current rotation, so it relies on `Release` having reset that;
    // otherwise a reused arrow would add up its turns.
    Owner().SetLocalRotation(Owner().LocalRotation() * Platform::FromEuler(Platform::Vec3(0, 0, degrees)));
}

void CHintArrow::Run(float duration, float delay, std::function<bool()> cancelCondition) {
    hiding = false;
    // Listening starts before the delay, so a press during the delay already calls the arrow off.
    Listen();
    showRoutine = Start(DOBounce(duration, delay, std::move(cancelCondition)));
}

void CHintArrow::Listen() {
    CInputController* input = controller->InputController();
    if (!input || listening.IsOn())
        return;
    for (const EInputKey key : {EInputKey::LeftMouseButton, EInputKey::Escape})
        input->AddKeyListener(listening, key, {this, &CHintArrow::OnClick});
}

Platform::Routine CHintArrow::DOBounce(float duration, float delay, std::function<bool()> cancelCondition) {
    co_await Platform::WaitSeconds(delay);
    Follow(cancelCondition);
    if (hiding)
        co_return;  // gone, or no longer wanted, before it showed: it only fades out
    // The move is relative to the offset from `SetDirection`: an offset of 20 bounces between 20
    // and 90. Its 1000 loops of 0.4 s last 400 s, so with the default duration of 5 s it is
    // `Cancel` that ends the bounce. `OnUpdate` keeps the arrow on a target that moves.
    bounceTween = Platform::Sequence(*this)
                      .Append(Platform::Tweens::FadeTo(*canvasGroup, 1, fadeSeconds))
                      .Join(Platform::Tweens::MoveLocal(*arrow, Platform::Vec3(0, bounceHeight, 0), bounceSeconds)
                                .Relative()
                                .SetEase(Platform::Ease::InOutQuad)
                                .SetLoops(1000, Platform::Loop::YoYo))
                      .OnUpdate({this, [this, cancelCondition] { Follow(cancelCondition); }});
    co_await Platform::WaitSeconds(duration);
    // The arrow may already be on its way out by a press or by its condition; a second `Cancel`
    // would release it twice, perhaps after it was lent again.
    if (!hiding)
        Start(Cancel());
}

void CHintArrow::Follow(const std::function<bool()>& cancelCondition) {
    if (hiding)
        return;
    // A target that has gone leaves nothing to point at.
    if (!target) {
        Start(Cancel());
        return;
    }
    Owner().SetPosition(CentreOf(*target));
    if (cancelCondition && cancelCondition())
        Start(Cancel());
}

void CHintArrow::OnClick(EInputKeyState state) {
    if (state == EInputKeyState::Down && !hiding)
        Start(Cancel());
}

Platform::Routine CHintArrow::Cancel() {
    hiding = true;
    Platform::Tweens::FadeTo(*canvasGroup, 0, fadeSeconds);
    listening.Stop();
    co_await Platform::WaitSeconds(fadeSeconds);
    // After an early press the routine is still waiting. Pressed 1 s into a 5 s show, it would
    // wake about 3.7 s after this point, find `hiding` false again and cancel the arrow's next
    // use.
    showRoutine.Stop();
    showRoutine = {};
    bounceTween.Kill();
    bounceTween = {};
    Release();
}

void CHintArrow::Release() {
    IsInUse = false;
    hiding = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
    arrow->SetLocalPosition(Platform::Vec3(0));
    Owner().SetLocalPosition(Platform::Vec3(0));
    Owner().SetLocalRotation(Platform::noRotation);
    // This must follow the clearing of `IsInUse`, which the controller reads to decide whether the
    // canvas can go off.
    controller->OnRelease();
    target = {};
}

}  // namespace Brinmoor
