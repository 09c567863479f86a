/// The base scene's installer. It builds the player-data managers from the root object's player data, in the order of
/// the base list, binds them and the root object's services, and places the services made from them; the base
/// scene's objects join the list around those.
#pragma once

#include "game/core/scene/installers/CObjectListInstaller.h"

namespace Brinmoor {

class CInstallerBase final : public CObjectListInstaller {
public:
    const SSceneList& List() const override { return SceneLists::Base; }

protected:
    void GetObjectsToBind(CObjectList& list) override;

private:
    COMPONENT(CInstallerBase, CObjectListInstaller)
};

}  // namespace Brinmoor
