/*
 * Enables one more final-material slot than the queue count it is given, skipping the work while
 * that count is unchanged.
 */
#include "game/production/ui/animations/CUiMenuFactoryFinalMaterialSlotsController.h"

#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiMenuFactoryFinalMaterialSlot)
DEFINE_COMPONENT(CUiMenuFactoryFinalMaterialSlotsController)

void CUiMenuFactoryFinalMaterialSlotsController::Repaint(int queueSlots) {
    if (queueSlots == activeSlots)
        return;
    // With queueSlots 3, indexes 0 to 3 are enabled.
    for (size_t slot = 0; slot < finalMaterialSlots.size(); ++slot)
        finalMaterialSlots[slot]->Enable(static_cast<int>(slot) < queueSlots + 1);
    activeSlots = queueSlots;
}

}  // namespace Brinmoor
