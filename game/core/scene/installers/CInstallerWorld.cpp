#include "game/core/scene/installers/CInstallerWorld.h"

#include "engine/render/CLightProbeManager.h"
#include "game/core/camera/CCameraSpaceCanvas.h"
#include "game/core/camera/CFogController.h"
#include "game/core/camera/CMovement.h"
#include "game/core/ui/CGameModeControllerWorld.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CWorldCollisionDetection.h"
#include "game/traffic/scene/CTrafficWorld.h"
#include "game/traffic/scene/culling/CTrafficNameTagManager.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/scene/map/CBuildingManagerWorld.h"
#include "game/world/scene/map/CContinentController.h"
#include "game/world/scene/map/CDynamicPropsMovementController.h"
#include "game/world/scene/map/CJumpToWorldController.h"
#include "game/world/scene/map/CRegionController.h"
#include "game/world/scene/map/CStoryContractsManager.h"
#include "game/world/scene/map/CWorldLightSurroundings.h"
#include "game/world/scene/map/CWorldMap.h"
#include "game/world/scene/places/CContractPosition.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "game/world/scene/places/CWorldContractsBatcher.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CInstallerWorld)
DEFINE_COMPONENT(CInstallerContinent)
DEFINE_COMPONENT(CInstallerRegion)

void CInstallerWorld::GetObjectsToBind(CObjectList& list) {
    constexpr std::string_view name = "CInstallerWorld";
    list.Add(worldContractsBatcher, name);
    list.Add(nameTagManagerWorld, name);
    list.Add(buildingManagerWorld, name);
    // The sun's tint follows the probes of the shown continent around the camera rig.
    if (list.Add(lightProbeManager, name))
        list.Add<OrvelEngine::ILightProbeSurroundings>(list.Services().Create<CWorldLightSurroundings>());
    list.Add(contractsPositionsManager, name);
    list.Add(menuManagerWorld, name);
    list.Add(gameModeControllerWorld, name);
    list.Add(continentManager, name);
    list.Add(regionManager, name);
    list.Add(contractNameTagManager, name);
    list.Add(dynamicPropsMovementController, name);
    list.Add(movement, name);
    list.Add(cameraSpaceCanvas, name);
    list.Add(worldCollisionDetection, name);
    list.Add(storyContractsManager, name);
    list.Add(jumpToWorldController, name);
    // TODO(waste): the waste dumps' name tags.
    // TODO(tutorial): the world's tutorial controllers, smart arrow and played-before button.
    // TODO(vehicles): the durability's decrease.
    list.Add(trafficNameTagManager, name);
    if (list.Add(worldMap, name) && gameModeControllerWorld)
        gameModeControllerWorld->SetWorldScene(jumpToWorldController.Get(), worldMap.Get(), worldMap.Get());
}

void CInstallerContinent::GetObjectsToBind(CObjectList& list) {
    list.Add(continentController, "CInstallerContinent");
    list.Add(trafficWorld, "CInstallerContinent");
    list.Add(movementContinentData, "CInstallerContinent");
    // TODO(waste): the continent's waste spawner.
}

void CInstallerRegion::GetObjectsToBind(CObjectList& list) {
    list.Add(regionController, "CInstallerRegion");
    if (regionStoryContractsManager)
        list.Add(regionStoryContractsManager, "CInstallerRegion");
}

}  // namespace Brinmoor
