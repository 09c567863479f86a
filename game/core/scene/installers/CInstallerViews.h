/// The installers of the scenes that show one thing each: the crate opening, a building up close, and the vehicle
/// live view's base scene. Each binds its mode's controller and menus in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CGameModeControllerBuildingLive;
class CGameModeControllerCrateOpening;
class CGameModeControllerVehicleLive;
class CMenuManagerBuildingLive;

class CInstallerCrateOpening final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CGameModeControllerCrateOpening> gameModeControllerCrateOpening;
    COMPONENT(CInstallerCrateOpening, CObjectListInstaller, gameModeControllerCrateOpening)
};

class CInstallerBuildingLive final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CGameModeControllerBuildingLive> gameModeControllerBuildingLive;
    Platform::OptionalRef<CMenuManagerBuildingLive> menuManagerBuildingLive;
    COMPONENT(CInstallerBuildingLive, CObjectListInstaller, gameModeControllerBuildingLive, menuManagerBuildingLive)
};

class CInstallerVehicleLive final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CGameModeControllerVehicleLive> gameModeControllerVehicleLive;
    COMPONENT(CInstallerVehicleLive, CObjectListInstaller, gameModeControllerVehicleLive)
};

}  // namespace Brinmoor
