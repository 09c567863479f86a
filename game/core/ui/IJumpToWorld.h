/// The world map's jumps, as everything that sends the player somewhere on the map asks for them: a tap on a place,
/// a world building or its name tag, an item of the materials menu, the contracts menu, the need-more-resources menu,
/// and the world mode arriving with a target in its data. The world scene's jump controller implements it; the world's
/// mode controller holds it, so that menus and tags need not link the world scene.
#pragma once

#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <memory>
#include <string>

namespace Brinmoor {

class CGameModeControllerWorld;
class CGameModeDataBase;

class IJumpToWorld {
public:
    virtual ~IJumpToWorld() = default;
    /// From the world mode controller's initialisation.
    virtual void Init(CGameModeControllerWorld& controller) = 0;
    /// From the world mode controller's late enable step, each time the world is shown (always with mode data).
    virtual void HandleGoTo(const std::shared_ptr<CGameModeDataBase>& data) = 0;

    virtual void OnWorldBuildingClick(ServerData::EWorldBuildingId building) = 0;
    virtual void OnMaterialMenuItemButtonClicked(ServerData::EMaterialId material) = 0;
    /// From the need-more-resources menu while the material's region is shown.
    virtual void MoveToBuilding(ServerData::EMaterialId material) = 0;
    /// A place on the map or a contract's name tag.
    virtual void OnContractClicked(const std::string& contractId) = 0;
    /// The contracts menu, only for a contract of the continent that is shown.
    virtual void OnContractMenuItemButtonClicked(const std::string& contractId) = 0;
};

}  // namespace Brinmoor
