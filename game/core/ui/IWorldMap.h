/// What menus above the world scene (contracts, dispatch, the world's own menus) ask of the shown map without linking
/// the world scene: which regions are there and ready, and whether the world buildings are busy with a change. The
/// world scene's managers implement it; the world's mode controller holds it while the world scene is loaded.
#pragma once

#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Regions.h"

#include <glm/vec3.hpp>

#include <optional>

namespace Brinmoor {

class IWorldMap {
public:
    virtual ~IWorldMap() = default;
    /// The region's scene is loaded with the shown continent and is open to the player.
    virtual bool IsRegionActive(ServerData::ERegion region) const = 0;
    /// The region's controller has registered its places, buildings and sites.
    virtual bool IsRegionInited(ServerData::ERegion region) const = 0;
    /// Where a place's name tag stands in the world, if the place is on the shown map.
    virtual std::optional<glm::vec3> ContractPositionPoint(ServerData::EContractPosition position) const = 0;
    /// A world building is being built, upgraded or revealed, so its menus wait.
    virtual bool IsBuildingManagerProcessing() const = 0;
};

}  // namespace Brinmoor
