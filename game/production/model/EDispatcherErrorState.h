/// The result of sending, collecting and speeding up a dispatcher's trip. A factory's slot purchase answers with it
/// too, which is why it lives here, below both.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

// clang-format off
ENUM(EDispatcherErrorState,
    None = 0, NotEnoughPlayerMaterial = 1, EverythingOk = 2, NotEnoughDispatchers = 3, WarehouseFull = 4,
    NotEnoughHc = 5, MaterialFullyTransported = 6, SpeedUpTooLate = 7, MaxVehiclesInActionReached = 8,
    VehicleIsAlreadyUsed = 9, VehicleIsBroken = 10, WrongDispatcherStatus = 11);
// clang-format on

}  // namespace Brinmoor
