#include "game/core/scene/installers/CInstallerWorld.h"

#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerWorld)
DEFINE_COMPONENT(CInstallerContinent)
DEFINE_COMPONENT(CInstallerRegion)

void CInstallerWorld::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerWorld";
    // TODO(world): the contracts' batcher, the world's name tags, the world buildings, the light probes and the
    // contracts' positions.
    list.Add(menuManagerWorld, name);
    list.Add(gameModeControllerWorld, name);
    // TODO(world): the continent and region managers, the contracts' name tags and the moving props.
    list.Add(movement, name);
    // TODO(ui): the world's camera-space canvas.
    // TODO(world): the world's collision detection, the story contracts and the waste dumps' name tags.
    // TODO(tutorial): the world's tutorial controllers, smart arrow and played-before button.
    // TODO(vehicles): the durability's decrease and the traffic's name tags.
}

void CInstallerContinent::GetObjectsToBind(CObjectList& list) {
    // TODO(world): the continent's controller.
    // TODO(traffic): the continent's traffic.
    list.Add(movementContinentData, "CInstallerContinent");
    // TODO(world): the continent's waste spawner.
}

void CInstallerRegion::GetObjectsToBind([[maybe_unused]] CObjectList& list) {
    // TODO(world): the region's controller and its story contracts.
}

}  // namespace Brinmoor
