/*
 * Holds two callbacks for a pending purchase and runs the one whose button is clicked. Set stores
 * them and shows the node; a click moves its callback out, hides the node, which clears both, and
 * then calls it.
 */
#include "engine/ui/CPurchasingDebugMenu.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"

namespace OrvelEngine {

using namespace Platform;

DEFINE_COMPONENT(CPurchasingDebugMenu)

void CPurchasingDebugMenu::OnCreate() {
    successButton->Clicked.Add(this, &CPurchasingDebugMenu::button_Success);
    failButton->Clicked.Add(this, &CPurchasingDebugMenu::button_Fail);
}

void CPurchasingDebugMenu::OnDestroy() {
    successBuyAction = nullptr;
    failBuyAction = nullptr;
    // The buttons are checked because they may be gone before this component is.
    if (successButton)
        successButton->Clicked.Remove(this, &CPurchasingDebugMenu::button_Success);
    if (failButton)
        failButton->Clicked.Remove(this, &CPurchasingDebugMenu::button_Fail);
}

void CPurchasingDebugMenu::Init() {
    SetActive(false);
}

void CPurchasingDebugMenu::Set(Action success, Action fail) {
    successBuyAction = std::move(success);
    failBuyAction = std::move(fail);
    Owner().SetActive(true);
}

void CPurchasingDebugMenu::SetActive(bool state) {
    if (!state) {
        successBuyAction = nullptr;
        failBuyAction = nullptr;
    }
    Owner().SetActive(state);
}

void CPurchasingDebugMenu::button_Success() {
    // Moved into a by-value parameter, the callback survives the clearing that SetActive does
    // inside Settle.
    Settle(std::move(successBuyAction));
}

void CPurchasingDebugMenu::button_Fail() {
    Settle(std::move(failBuyAction));
}

void CPurchasingDebugMenu::Settle(Action outcome) {
    SetActive(false);
    if (outcome)
        outcome();
}

}  // namespace OrvelEngine
