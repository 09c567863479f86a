/*
 * Joins a button with the price display and the text background found below it, and forwards
 * prices and click handlers to them. Init has to run first, since the other methods go straight to
 * what it finds.
 */
#include "game/ui/widgets/CPriceButton.h"

#include "engine/ui/CMenuParts.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CPriceButton)

void CPriceButton::Init() {
    button = &Owner().Require<Platform::Button>();
    priceDisplay = Owner().GetInChildren<CUiPriceDisplay>(Platform::Search::IncludeInactive);
    // The background is optional, and is set up only where there is one.
    resizer = Owner().GetInChildren<OrvelEngine::CUiResizableTextBg>(Platform::Search::IncludeInactive);
    if (resizer)
        resizer->Init();
}

void CPriceButton::SetPrice(int amount) {
    priceDisplay->SetPrice(amount);
}

void CPriceButton::EnableRefresh(bool state) {
    state ? priceDisplay->RegisterRefresh() : priceDisplay->UnregisterRefresh();
}

void CPriceButton::AddListener(Platform::Action action) {
    CButtonDebugger::OnClickAddListener(*button, std::move(action));
}

void CPriceButton::RemoveListener(const Platform::Action& action) {
    CButtonDebugger::OnClickRemoveListener(*button, action);
}

}  // namespace Brinmoor
