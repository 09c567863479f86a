/// The installers of the world map's scenes: the world scene, with the world's menus, its mode controller and its
/// camera's movement; each continent's scene, with the continent's camera area; and each region's scene. Each binds
/// its objects in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace OrvelEngine {
class CLightProbeManager;
}

namespace Brinmoor {

class CBuildingManagerWorld;
class CCameraSpaceCanvas;
class CContinentController;
class CContinentManager;
class CContractsPositionsManager;
class CDynamicPropsMovementController;
class CGameModeControllerWorld;
class CJumpToWorldController;
class CMenuManagerWorld;
class CMovement;
class CTrafficNameTagManager;
class CMovementContinentData;
class CRegionController;
class CRegionManager;
class CRegionStoryContractsManager;
class CStoryContractsManager;
class CTrafficWorld;
class CUiNameTagManagerWorld;
class CWorldCollisionDetection;
class CWorldContractsBatcher;
class CWorldContractNameTagManager;
class CWorldMap;

class CInstallerWorld final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CWorldContractsBatcher> worldContractsBatcher;
    Platform::OptionalRef<CUiNameTagManagerWorld> nameTagManagerWorld;
    Platform::OptionalRef<CBuildingManagerWorld> buildingManagerWorld;
    Platform::OptionalRef<OrvelEngine::CLightProbeManager> lightProbeManager;
    Platform::OptionalRef<CContractsPositionsManager> contractsPositionsManager;
    Platform::OptionalRef<CMenuManagerWorld> menuManagerWorld;
    Platform::OptionalRef<CGameModeControllerWorld> gameModeControllerWorld;
    Platform::OptionalRef<CContinentManager> continentManager;
    Platform::OptionalRef<CRegionManager> regionManager;
    Platform::OptionalRef<CWorldContractNameTagManager> contractNameTagManager;
    Platform::OptionalRef<CDynamicPropsMovementController> dynamicPropsMovementController;
    Platform::OptionalRef<CMovement> movement;
    Platform::OptionalRef<CCameraSpaceCanvas> cameraSpaceCanvas;
    Platform::OptionalRef<CWorldCollisionDetection> worldCollisionDetection;
    Platform::OptionalRef<CStoryContractsManager> storyContractsManager;
    Platform::OptionalRef<CJumpToWorldController> jumpToWorldController;
    Platform::OptionalRef<CWorldMap> worldMap;
    Platform::OptionalRef<CTrafficNameTagManager> trafficNameTagManager;
    COMPONENT(CInstallerWorld, CObjectListInstaller, worldContractsBatcher, nameTagManagerWorld, buildingManagerWorld,
              lightProbeManager, contractsPositionsManager, menuManagerWorld, gameModeControllerWorld, continentManager,
              regionManager, contractNameTagManager, dynamicPropsMovementController, movement, cameraSpaceCanvas,
              worldCollisionDetection, storyContractsManager, jumpToWorldController, worldMap, trafficNameTagManager)
};

class CInstallerContinent final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CContinentController> continentController;
    Platform::OptionalRef<CTrafficWorld> trafficWorld;
    Platform::OptionalRef<CMovementContinentData> movementContinentData;
    COMPONENT(CInstallerContinent, CObjectListInstaller, continentController, trafficWorld, movementContinentData)
};

class CInstallerRegion final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CRegionController> regionController;
    Platform::OptionalRef<CRegionStoryContractsManager> regionStoryContractsManager;
    COMPONENT(CInstallerRegion, CObjectListInstaller, regionController, regionStoryContractsManager)
};

}  // namespace Brinmoor
