/// The game's modes. They are bits, so that a scene's configuration can name every mode whose controller it holds.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

/// `All` is a mask, never an active mode.
FLAGS_ENUM(EGameMode, None = 0, City = 1, World = 2, VehicleLive = 4, CrateOpening = 8, BuildingLive = 16, All = -1);

}  // namespace Brinmoor
