/// What the dispatch menus share: the answer to a load that finds no room in the warehouse.
#pragma once

#include "game/ui/base/CUiSimpleTooltip.h"
#include "game/ui/effects/CPulseController.h"

namespace Brinmoor::DispatchUi {

/// The tooltip, and the warehouse's pulse where there is a HUD.
inline void TellWarehouseFull(CPulseController* pulse) {
    CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
    if (pulse)
        pulse->Pulse(EPulseTarget::Warehouse);
}

}  // namespace Brinmoor::DispatchUi
