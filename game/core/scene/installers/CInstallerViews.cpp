#include "game/core/scene/installers/CInstallerViews.h"

#include "game/core/camera/CCameraMovementLive.h"
#include "game/core/camera/CPostProcessFlareProviderQuenta.h"
#include "game/core/ui/CGameModeControllerBuildingLive.h"
#include "game/core/ui/CGameModeControllerVehicleLive.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerCrateOpening)
DEFINE_COMPONENT(CInstallerBuildingLive)
DEFINE_COMPONENT(CInstallerVehicleLive)
DEFINE_COMPONENT(CInstallerVehicleLiveAir)
DEFINE_COMPONENT(CInstallerVehicleLiveSpecific)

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
    // TODO(vehicles): the vehicle live view's menus and its camera-space canvas, which come with its scene.
    list.Add(gameModeControllerVehicleLive, "CInstallerVehicleLive");
}

void CInstallerVehicleLiveAir::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerVehicleLiveAir";
    list.Add(cameraMovementLive, name);
    // TODO(vehicles): the scene's controller, which registers with the live view's mode controller.
    list.Add(flareProvider, name);
}

void CInstallerVehicleLiveSpecific::GetObjectsToBind(CObjectList& list) {
    list.Add(cameraMovementLive, "CInstallerVehicleLiveSpecific");
    // TODO(vehicles): the scene's controller, which registers with the live view's mode controller.
}

}  // namespace Brinmoor
