#include "game/city/scene/special/CCityBuildingWarehouse.h"

#include "game/city/scene/CCityServices.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CCityBuildingWarehouse)

void CCityBuildingWarehouse::OnPointerClick() {
    if (!IsConnectedToHighway()) {
        PlayCitySound(EAudioSound::Block);
        CUiSimpleTooltip::ShowMain("BuildingStateNameTag.Error");
    } else if (Manager()) {
        Manager()->OpenWarehouseMenu();
    }
}

}  // namespace Brinmoor
