/// The installers of the world map's scenes: the world scene, with the world's menus, its mode controller, its
/// camera's movement and the map's managers; each continent's scene, with the continent's camera area; and each
/// region's scene. Each binds what its scene's features register, in the order of its list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CInstallerWorld final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::World; }

private:
    COMPONENT(CInstallerWorld, CObjectListInstaller)
};

class CInstallerContinent final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::Continent; }

private:
    COMPONENT(CInstallerContinent, CObjectListInstaller)
};

class CInstallerRegion final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::Region; }

private:
    COMPONENT(CInstallerRegion, CObjectListInstaller)
};

}  // namespace Brinmoor
