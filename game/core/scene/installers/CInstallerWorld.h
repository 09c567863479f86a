/// The world scene's installer: the world's menus, its mode controller and its camera's movement, in the order of the
/// world's list.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CGameModeControllerWorld;
class CMenuManagerWorld;
class CMovement;

class CInstallerWorld final : public CObjectListInstaller {
protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    Platform::OptionalRef<CMenuManagerWorld> menuManagerWorld;
    Platform::OptionalRef<CGameModeControllerWorld> gameModeControllerWorld;
    Platform::OptionalRef<CMovement> movement;
    COMPONENT(CInstallerWorld, CObjectListInstaller, menuManagerWorld, gameModeControllerWorld, movement)
};

}  // namespace Brinmoor
