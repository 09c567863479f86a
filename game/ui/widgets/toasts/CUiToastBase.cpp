/*
 * Runs one pooled toast card from spawn to release. The manager calls Init once per copy, then for
 * each showing UpdateData, SetPosition and OnSpawned, and UpdateElement while the queue runs. When
 * the time is up, Return starts the fade and the slide, and the slide's end asks the manager to
 * release; a tap asks for that directly. The manager answers with OnReleased, which clears the
 * card for its next use.
 */
#include "game/ui/widgets/toasts/CUiToastBase.h"

#include "engine/core/CExtension.h"
#include "platform/motion/Animator.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiToastButton)

namespace {

/// Slow at both ends.
float InterpolationSmooth(float x) {
    // Maps 0 to 0 and 1 to 1, symmetric about the middle: 0.25 gives 0.0625 / 0.625 = 0.1, 0.5
    // gives 0.5 and 0.75 gives 0.9.
    return x * x / (2 * (x * x - x) + 1);
}

}  // namespace

void CUiToastBase::Init(CUiToastManager& owner) {
    manager = &owner;
    Owner().Require<CUiToastButton>().Init(*this);
    canvasGroup = &Owner().Require<Platform::CanvasGroup>();
    animator = Owner().GetInChildren<Platform::Animator>(Platform::Search::IncludeInactive);
    label.Init();
    // Needs the canvas group found above, which SetState dereferences.
    SetState(false);
}

void CUiToastBase::OnSpawned() {
    SetState(true, FadeDuration);
    stateTime = 0;
    if (animator)
        animator->Play(AnimationSpawnState);
}

void CUiToastBase::UpdateElement() {
    // A hidden toast keeps its stateTime, so its countdown pauses and later goes on from there.
    // Return clears the flag too, which stops the count during the slide.
    if (!isActive)
        return;
    stateTime += Platform::Time::Delta();
    if (stateTime > ActiveDuration)
        Return();
}

void CUiToastBase::Return() {
    // A toast leaves once: a second slide-out would release the toast that the queue shows after this one.
    if (movement.IsRunning())
        return;
    SetState(false, AnimationDuration);
    movement = Start(SlideOut());
}

Platform::Routine CUiToastBase::SlideOut() {
    const Platform::Vec3 origin = Owner().LocalPosition();
    const Platform::Vec3 direction = Platform::Vec3(0, 1, 0) * Platform::RectTransform::Of(Owner()).Size().y;
    float elapsed = 0;
    while (elapsed < AnimationDuration) {
        co_await Platform::NextFrame();
        elapsed += Platform::Time::Delta();
        Owner().SetLocalPosition(origin + direction * InterpolationSmooth(elapsed / AnimationDuration));
    }
    // The handle is emptied before the release, because OnReleased stops whatever movement holds,
    // and this routine is still executing.
    movement = {};
    manager->ReleaseToast();
}

void CUiToastBase::OnReleased() {
    SetState(false);
    if (animator)
        animator->Reset();
    // A tap can release the card in the middle of its slide. Left running, the routine would keep
    // moving a pooled card and then release another toast.
    movement.Stop();
    movement = {};
    toastData.reset();
}

void CUiToastBase::Hide(bool state) {
    if (movement.IsRunning())
        return;  // on its way out: neither faded in again nor cut short
    if (state)
        SetState(false, FadeDuration);
    else if (!manager->IsQueueBlocked())
        SetState(true, FadeDuration);
}

void CUiToastBase::SetState(bool enable) {
    fadeTween.Kill();
    fadeTween = {};
    isActive = enable;
    if (animator)
        animator->SetEnabled(enable);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enable);
}

void CUiToastBase::SetState(bool enable, float duration) {
    isActive = enable;
    if (animator)
        animator->SetEnabled(enable);
    // The old fade is dropped before the new one starts, so that two never drive the same alpha.
    // The canvas group is switched only when the fade completes, whereas isActive has already
    // changed above.
    fadeTween.Kill();
    fadeTween = Platform::Tweens::FadeTo(*canvasGroup, enable ? 1.0f : 0.0f, duration)
                    .OnComplete({this, [this, enable] {
                                     OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enable);
                                     fadeTween = {};
                                 }});
}

void CUiToastBase::SetPosition(Platform::Vec3 worldPosition) {
    Owner().SetPosition(worldPosition);
}

void CUiToastBase::UpdateData(std::shared_ptr<CToastDataBase> data) {
    toastData = std::move(data);
}

void CUiToastBase::OnButtonClick() {
    manager->ReleaseToast();
}

void CUiToastButton::Init(CUiToastBase& owner) {
    toast = &owner;
    if (!button)
        button = Owner().Require<Platform::Button>();
    button->Clicked.Add(this, [this] { OnClick(); });
}

void CUiToastButton::OnClick() {
    if (toast)
        toast->OnButtonClick();
}

void CUiToastButton::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

}  // namespace Brinmoor
