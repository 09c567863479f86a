/// The city scene's installer: the city's mode controller and menus, its camera's movement and area, its canvas in
/// camera space and what the city's features register, in the order of the city's list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CInstallerCity final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::City; }

private:
    COMPONENT(CInstallerCity, CObjectListInstaller)
};

}  // namespace Brinmoor
