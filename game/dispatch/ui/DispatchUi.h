/// What the dispatch menus share: the answer to a load that finds no room in the warehouse, and the attention pulse
/// of a button.
#pragma once

#include "engine/core/tweens/CTweener.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/effects/CPulseController.h"

namespace Brinmoor::DispatchUi {

/// The tooltip, and the warehouse's pulse where there is a HUD.
inline void TellWarehouseFull(CPulseController* pulse) {
    CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
    if (pulse)
        pulse->Pulse(EPulseTarget::Warehouse);
}

/// Starts the pulse unless it runs already, so that it does not jump back to its start, or stops it.
inline void SetAttention(OrvelEngine::CTweener* tweener, bool on) {
    if (!tweener)
        return;
    if (!on)
        tweener->Stop();
    else if (!tweener->IsTweening())
        tweener->Tween();
}

}  // namespace Brinmoor::DispatchUi
