/// The city scene's installer: the city's mode controller and menus, its camera's movement and area, its canvas in
/// camera space and its traffic network, in the order of the city's list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CCameraSpaceCanvas;
class CGameModeControllerCity;
class CMenuManagerCity;
class CMovement;
class CMovementContinentData;
class CTrafficWorld;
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
    Platform::OptionalRef<CCameraSpaceCanvas> cameraSpaceCanvas;
    /// The city's traffic network, registered with the traffic as the city's scene loads.
    Platform::OptionalRef<CTrafficWorld> trafficWorld;
    COMPONENT(CInstallerCity, CObjectListInstaller, gameModeControllerCity, menuManagerCity, movementContinentData,
              movement, nameTagManagerCity, cameraSpaceCanvas, trafficWorld)
};

}  // namespace Brinmoor
