/// The installers of the world map's scenes: the world scene, with the world's menus, its mode controller and its
/// camera's movement; each continent's scene, with the continent's camera area; and each region's scene. Each binds
/// its objects in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CGameModeControllerWorld;
class CMenuManagerWorld;
class CMovement;
class CMovementContinentData;

class CInstallerWorld final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CMenuManagerWorld> menuManagerWorld;
    Platform::OptionalRef<CGameModeControllerWorld> gameModeControllerWorld;
    Platform::OptionalRef<CMovement> movement;
    COMPONENT(CInstallerWorld, CObjectListInstaller, menuManagerWorld, gameModeControllerWorld, movement)
};

class CInstallerContinent final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CMovementContinentData> movementContinentData;
    COMPONENT(CInstallerContinent, CObjectListInstaller, movementContinentData)
};

class CInstallerRegion final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    COMPONENT(CInstallerRegion, CObjectListInstaller)
};

}  // namespace Brinmoor
