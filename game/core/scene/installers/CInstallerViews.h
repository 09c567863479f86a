/// The installers of the scenes that show one thing each: the crate opening, a building up close, the vehicle live
/// view's base scene, and the live view's scenes of each kind of vehicle (the air's, with the sun's flare, and the
/// others). Each binds what its scene's features register, in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CInstallerCrateOpening final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::CrateOpening; }

private:
    COMPONENT(CInstallerCrateOpening, CObjectListInstaller)
};

class CInstallerBuildingLive final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::BuildingLive; }

private:
    COMPONENT(CInstallerBuildingLive, CObjectListInstaller)
};

class CInstallerVehicleLive final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::VehicleLive; }

private:
    COMPONENT(CInstallerVehicleLive, CObjectListInstaller)
};

class CInstallerVehicleLiveAir final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::VehicleLiveAir; }

private:
    COMPONENT(CInstallerVehicleLiveAir, CObjectListInstaller)
};

/// The rail's, the road's and the sea's live scenes.
class CInstallerVehicleLiveSpecific final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::VehicleLiveSpecific; }

private:
    COMPONENT(CInstallerVehicleLiveSpecific, CObjectListInstaller)
};

}  // namespace Brinmoor
