/// The installers of the scenes that show one thing each: the crate opening, a building up close, the vehicle live
/// view's base scene, and the live view's scenes of each kind of vehicle (the air's, with the sun's flare, and the
/// others). Each binds its objects in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CCameraMovementLive;
class CGameModeControllerBuildingLive;
class CGameModeControllerCrateOpening;
class CGameModeControllerVehicleLive;
class CMenuManagerBuildingLive;
class CPostProcessFlareProviderQuenta;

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

class CInstallerVehicleLiveAir final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CCameraMovementLive> cameraMovementLive;
    Platform::OptionalRef<CPostProcessFlareProviderQuenta> flareProvider;
    COMPONENT(CInstallerVehicleLiveAir, CObjectListInstaller, cameraMovementLive, flareProvider)
};

/// The rail's, the road's and the sea's live scenes.
class CInstallerVehicleLiveSpecific final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CCameraMovementLive> cameraMovementLive;
    COMPONENT(CInstallerVehicleLiveSpecific, CObjectListInstaller, cameraMovementLive)
};

}  // namespace Brinmoor
