/*
 * Gives the wheel menu a confirm step, a switch between claim labels and a currency counter. The
 * confirm step holds a pair of callbacks until a click on its button or a touch released elsewhere
 * picks one, and it counts as active while the success callback is set. The labels are all hidden
 * before one is shown, and the counter drops its old listener before it takes a new currency. Each
 * component needs its `Init` first, which stores the menu, the label map or the currency manager
 * that the other methods work with.
 */
#include "game/crates/ui/CCrateOpeningWheelParts.h"

#include "engine/core/CExtension.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/crates/ui/CMenuWheelBase.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::ECurrency;

DEFINE_COMPONENT(CCrateOpeningConfirm)
DEFINE_COMPONENT(CCrateOpeningClaimCanvas)
DEFINE_COMPONENT(CCrateOpeningCurrencyDisplay)

void CCrateOpeningConfirm::Init(CMenuWheelBase& owner) {
    menu = &owner;
    if (CInputController* const input = menu->InputController())
        input->AddKeyListener(EInputKey::LeftMouseButton, {this, &CCrateOpeningConfirm::OnPointerDown});
    CButtonDebugger::OnClickAddListener(*button, {this, &CCrateOpeningConfirm::OnButtonClick});
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CCrateOpeningConfirm::RequestConfirm(Action onSuccess, Action onCancel) {
    // A new request made while one is pending replaces both callbacks, and neither of the old ones
    // is called.
    successAction = std::move(onSuccess);
    cancelAction = std::move(onCancel);
    SetState(true);
}

void CCrateOpeningConfirm::SetState(bool state) {
    // The running fade is stopped first, or two fades could pull the same alpha in opposite
    // directions.
    stateTween.Kill();
    // The button takes no clicks during a fade either way; the completion below sets the canvas to
    // its final state.
    canvasGroup->SetInteractable(false);
    stateTween = Tweens::Of(*canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, state ? 1.f : 0.f, fadeSeconds)
                     .OnComplete({this, [this, state] {
                                      OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, state);
                                      stateTween = {};
                                  }});
}

void CCrateOpeningConfirm::OnButtonClick() {
    if (!successAction)
        return;
    // The callback is moved out and the pair emptied before the call. A second click then finds
    // nothing to run, and a `success` that asks for another confirm does not have its new
    // callbacks wiped.
    const Action success = std::exchange(successAction, nullptr);
    cancelAction = nullptr;
    SetState(false);
    success();
}

void CCrateOpeningConfirm::OnPointerDown(EInputKeyState keyState) {
    // The listener stays registered for the component's whole life, so an empty `cancelAction` is
    // what makes touches outside a pending confirm do nothing.
    if (keyState != EInputKeyState::Up || !cancelAction)
        return;
    // A touch that ends on the button is the button's.
    if (menu && menu->CameraController() &&
        menu->CameraController()->IsPointerCollision(RectTransform::Of(button->Owner())))
        return;
    // Emptied before the call for the same reason as in `OnButtonClick`.
    const Action cancel = std::exchange(cancelAction, nullptr);
    successAction = nullptr;
    SetState(false);
    cancel();
}

void CCrateOpeningConfirm::Release() {
    // Drops a pending request without calling either callback and hides the canvas with no fade.
    // The tween has to be killed too, as a fade-in still running would enable the canvas again on
    // completion.
    successAction = nullptr;
    cancelAction = nullptr;
    stateTween.Kill();
    stateTween = {};
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CCrateOpeningConfirm::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CCrateOpeningConfirm::OnButtonClick});
    successAction = nullptr;
    cancelAction = nullptr;
    if (menu && menu->InputController())
        menu->InputController()->RemoveKeyListener(EInputKey::LeftMouseButton,
                                                   {this, &CCrateOpeningConfirm::OnPointerDown});
}

void CCrateOpeningClaimCanvas::Init() {
    // Built anew on each call; if two entries share a type, the later one is kept.
    canvases.clear();
    for (const SCanvasData& entry : canvasData)
        if (entry.CanvasGroup)
            canvases[entry.Type] = entry.CanvasGroup.Get();
    Release();
}

void CCrateOpeningClaimCanvas::SetType(ECrateOpeningClaimType type) {
    // Hiding all labels first means that a type with no entry, such as `None` when it is not
    // configured, leaves no label showing.
    Release();
    const auto found = canvases.find(type);
    if (found == canvases.end())
        return;
    OrvelEngine::CExtension::SetEnableCanvas(*found->second, true);
}

void CCrateOpeningClaimCanvas::Release() {
    for (const auto& [type, group] : canvases)
        OrvelEngine::CExtension::SetEnableCanvas(*group, false);
}

void CCrateOpeningCurrencyDisplay::Init(CMenuManagerGlobal* globalMenus, CMainMenu* mainMenu,
                                        CPlayerDataCurrencyManager& currencyManager) {
    menuManagerGlobal = globalMenus;
    menu = mainMenu;
    crateCurrencies = &currencyManager;
}

void CCrateOpeningCurrencyDisplay::UpdateCurrencyType(ECurrency currency) {
    // The next crate may be priced in another currency: the last one's changes must no longer reach this counter.
    Release();
    crateOpeningCurrency = currency;
    if (currency == ECurrency::None || !crateCurrencies)
        return;
    // The balance is written here because the listener added below brings just the later changes.
    Follow(*crateCurrencies, currency);
    SetValue(TargetValue());
    crateCurrencies->OnChangeSpecificOf(currency).AddListener(this, &CCurrencyDisplay::UpdateValue);
    SetParticlesTarget(nullptr);
}

void CCrateOpeningCurrencyDisplay::Release() {
    // The listener sits on the event of one currency, so it must be removed with the currency it
    // was added for. That is why the field is changed after `Release` in `UpdateCurrencyType`.
    if (crateOpeningCurrency != ECurrency::None && crateCurrencies)
        crateCurrencies->OnChangeSpecificOf(crateOpeningCurrency).RemoveListener(this, &CCurrencyDisplay::UpdateValue);
}

void CCrateOpeningCurrencyDisplay::OnDestroy() {
    Release();
    CCurrencyDisplay::OnDestroy();
}

}  // namespace Brinmoor
