/*
 * Shows, confirms and takes down the two purchase overlays. `Set` stores the callbacks and listens
 * for the pointer; from then on a tap on the button runs the action, while a press outside the
 * rectangle, judged by `IsOutside`, only takes the overlay down. Both move the action out of its
 * field before running it, so one showing confirms at most once. The first overlay switches at
 * once and reports its end through a cancel callback; the second fades and asks its two functions
 * again every frame.
 */
#include "game/ui/menus/CUiConfirmOverlays.h"

#include "engine/core/CExtension.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CUiConfirmOverlay)
DEFINE_COMPONENT(CUiHardCurrencyConfirmOverlay)

namespace {

// The length of a fade, the same in both directions.
constexpr float fadeSeconds = 0.3f;

// Null without a controller, which `IsOutside` reads as an overlay canvas.
const Camera* UiCameraOf(const CCameraController* controller) {
    return controller ? controller->UiCamera() : nullptr;
}

}  // namespace

bool IsOutside(Node& node, Vec2 screenPoint, const Camera* camera) {
    const RectTransform& rect = RectTransform::Of(node);
    const std::optional<Vec2> local = rect.ScreenToLocal(screenPoint, camera);
    // A point that cannot be mapped onto the rectangle's plane counts as outside, so such a tap
    // dismisses.
    return !local || !rect.Contains(*local);
}

// The confirm overlay.

void CUiConfirmOverlay::Construct(CInputController& input, CCameraController* camera) {
    inputController = &input;
    cameraController = camera;
}

void CUiConfirmOverlay::Init() {
    // Fetched first, because `Unset` below already hides through it.
    canvasGroup = Owner().GetOrAdd<CanvasGroup>();
    CButtonDebugger::OnClickAddListener(*btn, {this, &CUiConfirmOverlay::OnButton});
    // Here the overlay's whole area confirms as well, through a button on its own node.
    if (clickAnywhere) {
        overlayButton = Owner().GetOrAdd<Button>();
        CButtonDebugger::OnClickAddListener(*overlayButton, {this, &CUiConfirmOverlay::OnButton});
    }
    priceText.Init();
    // Starts hidden. No callback is set yet, so no cancel runs.
    Unset();
    inited = true;
}

void CUiConfirmOverlay::Set(Action confirm, ServerData::ECurrency priceType, int price, Action cancel) {
    SetEnableCanvas(*canvasGroup, true);
    active = true;
    // The callbacks of an earlier showing are overwritten without being run, its cancel included.
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    // Currencies count from 1 and sprites from 0: currency 2 takes `priceSprites[1]`. A value of 0
    // wraps round to the largest `size_t`, fails the bounds check and leaves the icon as it was.
    const auto index = static_cast<std::size_t>(priceType) - 1;
    if (index < priceSprites.size())
        priceIcon->SetSprite(priceSprites[index]);
    priceText.SetText(std::to_string(price));
    // Removed before it is added, since a showing that ended by a confirm leaves its listener in
    // place; a second one would handle each press twice.
    inputController->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CUiConfirmOverlay::OutOfMenuItemClicked});
    inputController->AddKeyListener(EInputKey::LeftMouseButton, {this, &CUiConfirmOverlay::OutOfMenuItemClicked});
}

void CUiConfirmOverlay::OnButton() {
    if (!active)
        return;
    // Taken first, so that a second tap before the overlay is down buys nothing more.
    if (Action confirm = std::exchange(onConfirm, nullptr))
        confirm();
    Unset();
}

void CUiConfirmOverlay::Unset() {
    // All state is cleared before the cancel callback runs, and the callback is moved out of its
    // field first. A callback that calls `Unset` again therefore finds nothing left to run.
    onConfirm = nullptr;
    active = false;
    SetEnableCanvas(*canvasGroup, false);
    if (Action cancel = std::exchange(onCancel, nullptr))
        cancel();
}

void CUiConfirmOverlay::OutOfMenuItemClicked(EInputKeyState state) {
    // Only the press counts, not the release. The `active` check silences a listener that is still
    // registered after a confirm.
    if (state != EInputKeyState::Down || !active)
        return;
    if (!IsOutside(Owner(), inputController->PointerPosition(), UiCameraOf(cameraController)))
        return;
    Unset();
    inputController->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CUiConfirmOverlay::OutOfMenuItemClicked});
}

void CUiConfirmOverlay::Dispose() {
    // Works once per `Init`, so an explicit call followed by `OnDestroy` is harmless, and before
    // `Init` there is no canvas group to touch.
    if (!std::exchange(inited, false))
        return;
    if (btn)
        btn->Clicked.RemoveAllOf(*this);
    if (clickAnywhere && overlayButton)
        overlayButton->Clicked.RemoveAllOf(*this);
    if (inputController)
        inputController->RemoveKeyListener(EInputKey::LeftMouseButton,
                                           {this, &CUiConfirmOverlay::OutOfMenuItemClicked});
    // A cancel callback still waiting runs now, so the caller learns that the showing is over.
    Unset();
}

// The hard-currency overlay.

void CUiHardCurrencyConfirmOverlay::Init(CInputController& input, CCameraController* camera) {
    inputController = &input;
    cameraController = camera;
    SetEnableCanvas(*canvasGroup, false);
    // Starts transparent, so that the first `SetActive(true)` has something to fade in from.
    canvasGroup->SetAlpha(0);
    price.Init();
    CButtonDebugger::OnClickAddListener(*button, {this, &CUiHardCurrencyConfirmOverlay::button_OnClick});
}

void CUiHardCurrencyConfirmOverlay::Set(Action action, PriceFunction priceOf, AvailableFunction available) {
    // Asked before anything is stored. When it is too late, an earlier showing is taken down too,
    // and the new action is dropped.
    if (available && !available()) {
        CUiSimpleTooltip::ShowMain("ConfirmHardCurrency.SpeedupTooLate");
        SetActive(false);
        return;
    }
    SetActive(true);
    currentAction = std::move(action);
    getPrice = std::move(priceOf);
    isSpeedupAvailable = std::move(available);
    // Filled in now rather than at the next update, so that an old price does not show.
    RefreshPrice();
    inputController->RemoveKeyListener(EInputKey::LeftMouseButton,
                                       {this, &CUiHardCurrencyConfirmOverlay::OutOfBoundsClicked});
    inputController->AddKeyListener(EInputKey::LeftMouseButton,
                                    {this, &CUiHardCurrencyConfirmOverlay::OutOfBoundsClicked});
}

void CUiHardCurrencyConfirmOverlay::SetActive(bool state) {
    // Ends a fade still under way, so that two tweens never pull the same alpha in opposite
    // directions.
    fade.Kill();
    // It takes taps only once it has faded in.
    fade = Tweens::FadeTo(*canvasGroup, state ? 1 : 0, fadeSeconds).OnComplete(Action(this, [this, state] {
        SetEnableCanvas(*canvasGroup, state);
    }));
    if (!state) {
        // Taps stop at once, while the canvas itself is switched off only when the fade ends.
        canvasGroup->SetInteractable(false);
        currentAction = nullptr;
        getPrice = nullptr;
        isSpeedupAvailable = nullptr;
        if (inputController)
            inputController->RemoveKeyListener(EInputKey::LeftMouseButton,
                                               {this, &CUiHardCurrencyConfirmOverlay::OutOfBoundsClicked});
    }
}

void CUiHardCurrencyConfirmOverlay::DisableImmediately() {
    fade.Kill();
    SetEnableCanvas(*canvasGroup, false);
}

void CUiHardCurrencyConfirmOverlay::RefreshPrice() {
    // Without a price function the price graphics are hidden altogether, not shown as zero.
    OrvelEngine::CExtension::SetActiveObject(*priceGraphics, static_cast<bool>(getPrice));
    if (getPrice)
        price.SetValue(getPrice());
    else
        price.Clear();
}

void CUiHardCurrencyConfirmOverlay::OnUpdate() {
    // `SetActive(false)` forgets the function, so this fires once and the fade is not restarted
    // each frame. It forgets the price function as well, so the refresh below hides the price
    // while the overlay is still fading.
    if (isSpeedupAvailable && !isSpeedupAvailable())
        SetActive(false);
    RefreshPrice();
}

void CUiHardCurrencyConfirmOverlay::button_OnClick() {
    // A second tap finds the action empty and only repeats the fade-out.
    if (Action action = std::exchange(currentAction, nullptr))
        action();
    SetActive(false);
}

void CUiHardCurrencyConfirmOverlay::OutOfBoundsClicked(EInputKeyState state) {
    if (state == EInputKeyState::Down &&
        IsOutside(Owner(), inputController->PointerPosition(), UiCameraOf(cameraController)))
        SetActive(false);
}

void CUiHardCurrencyConfirmOverlay::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
    // Dropped without being run: destruction is not a confirm.
    currentAction = nullptr;
    getPrice = nullptr;
    isSpeedupAvailable = nullptr;
}

}  // namespace Brinmoor
