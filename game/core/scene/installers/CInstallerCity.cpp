#include "game/core/scene/installers/CInstallerCity.h"

#include "game/core/camera/CCameraSpaceCanvas.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeControllerCity.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/traffic/scene/CTrafficWorld.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerCity)

void CInstallerCity::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerCity";
    list.Add(gameModeControllerCity, name);
    list.Add(menuManagerCity, name);
    list.Add(movementContinentData, name);
    // TODO(city): the city grid, the building batcher, the land for sale, the building builder, the collision
    // detection, the buildings and the factory name tags.
    list.Add(nameTagManagerCity, name);
    // TODO(city): the industrial zone and the vehicle buildings.
    list.Add(movement, name);
    // TODO(city): the building hammer, the roads and their builder, the waste dumps' name tags, the building ranges
    // and the fog.
    list.Add(cameraSpaceCanvas, name);
    // TODO(tutorial): the city's tutorial controllers and smart arrows.
    // TODO(hyperloop): the hyperloop's controller.
    list.Add(trafficWorld, name);
    // TODO(city): the pollution.
}

}  // namespace Brinmoor
