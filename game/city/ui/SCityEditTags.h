/// The tags that the city's two edits, build mode and the road edit, take away while their menu is open: the
/// factories', the vehicle buildings' and the waste's. The builders themselves take the buildings' own.
#pragma once

namespace Brinmoor {

class CCityVehicleBuildingManager;
class CFactoryNameTagManager;
class IWasteDumpNameTags;

struct SCityEditTags {
    /// Any of them may be missing, as in a scene without the game.
    CFactoryNameTagManager* factories = nullptr;
    CCityVehicleBuildingManager* vehicleBuildings = nullptr;
    IWasteDumpNameTags* waste = nullptr;

    /// Off as an edit's menu opens, on again as it goes.
    void SetShown(bool shown) const;
};

}  // namespace Brinmoor
