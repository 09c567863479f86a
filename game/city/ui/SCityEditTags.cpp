/*
 * Switches three groups of name tags on or off together, testing each pointer on its own so that a
 * missing one doesn't keep the others from being switched.
 */
#include "game/city/ui/SCityEditTags.h"

#include "game/city/scene/vehicles/CCityVehicleBuildingManager.h"
#include "game/production/scene/CFactoryNameTagManager.h"
#include "game/ui/nametags/IWasteNameTags.h"

namespace Brinmoor {

void SCityEditTags::SetShown(bool shown) const {
    if (factories)
        shown ? factories->EnableNameTags() : factories->DisableNameTags();
    if (vehicleBuildings)
        shown ? vehicleBuildings->EnableNameTags() : vehicleBuildings->DisableNameTags();
    if (waste)
        shown ? waste->EnableNameTags() : waste->DisableNameTags();
}

}  // namespace Brinmoor
