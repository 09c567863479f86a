#include "game/core/scene/installers/CInstallerViews.h"

#include "game/core/ui/CGameModeControllerBuildingLive.h"
#include "game/core/ui/CGameModeControllerVehicleLive.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerCrateOpening)
DEFINE_COMPONENT(CInstallerBuildingLive)
DEFINE_COMPONENT(CInstallerVehicleLive)

void CInstallerCrateOpening::GetObjectsToBind(CObjectList& list) {
    list.Add(gameModeControllerCrateOpening, "CInstallerCrateOpening");
    // TODO(crates): the crate opening's menus, its camera-space canvas, showcase, managers and tutorial.
}

void CInstallerBuildingLive::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerBuildingLive";
    list.Add(gameModeControllerBuildingLive, name);
    list.Add(menuManagerBuildingLive, name);
    // TODO(city): the building live scene's controller.
}

void CInstallerVehicleLive::GetObjectsToBind(CObjectList& list) {
    // TODO(vehicles): the vehicle live view's menus.
    // TODO(ui): its camera-space canvas.
    list.Add(gameModeControllerVehicleLive, "CInstallerVehicleLive");
}

}  // namespace Brinmoor
