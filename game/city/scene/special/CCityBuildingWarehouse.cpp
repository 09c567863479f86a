#include "game/city/scene/special/CCityBuildingWarehouse.h"

#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingWarehouse)

void CCityBuildingWarehouse::OnPointerClick() {
    // No upgrade claim here: the warehouse's tap is its menu's.
    if (!OnRoadErrorClick() && Manager())
        Manager()->OpenWarehouseMenu();
}

}  // namespace Brinmoor
