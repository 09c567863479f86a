/// The game's modes and the scenes that carry them. They stand below the scene manager, the resources and the menus,
/// which all name them.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

/// Bits, so that a scene can serve several modes; `All` is a mask, never an active mode.
FLAGS_ENUM(EGameMode, None = 0, City = 1, World = 2, VehicleLive = 4, CrateOpening = 8, BuildingLive = 16, All = -1);

/// Whether the two share a mode.
constexpr bool Overlaps(EGameMode a, EGameMode b) {
    return (a & b) != EGameMode::None;
}

ENUM(ESceneId, None = 0, Blank = 1, ConnectionScreen = 2, Base = 3, City = 4, World = 5, VehicleLiveBase = 6,
     CrateOpening = 7, BuildingLive = 8, VehicleLiveAir = 50, VehicleLiveRails = 51, VehicleLiveRoad = 52,
     VehicleLiveSea = 53, Region1 = 100, Region2 = 101, Region3 = 102, Region4 = 103, Region5 = 104, Region6 = 105,
     Region7 = 106, Region8 = 107, Region9 = 108, Continent1 = 1000, Continent2 = 1001, Continent3 = 1002);

}  // namespace Brinmoor
