/// The city scene's installer: the city's mode controller and menus, and its camera's movement and area, in the order
/// of the city's list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CGameModeControllerCity;
class CMenuManagerCity;
class CMovement;
class CMovementContinentData;
class CUiNameTagManagerCity;

class CInstallerCity final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CGameModeControllerCity> gameModeControllerCity;
    Platform::OptionalRef<CMenuManagerCity> menuManagerCity;
    Platform::OptionalRef<CMovementContinentData> movementContinentData;
    Platform::OptionalRef<CMovement> movement;
    Platform::OptionalRef<CUiNameTagManagerCity> nameTagManagerCity;
    COMPONENT(CInstallerCity, CObjectListInstaller, gameModeControllerCity, menuManagerCity, movementContinentData,
              movement, nameTagManagerCity)
};

}  // namespace Brinmoor
