/// The steps of one opening on a turntable, which the wheel's state machine walks through. The menus, the podium, the
/// camera and the tutorial follow them.
#pragma once

#include "platform/base/Enum.h"

namespace Brinmoor {

// clang-format off
/// `None` runs nothing: the wheel is released, or the visit is over.
ENUM(ECrateOpeningState, None = 0, PlayerMovement = 1, WaitingForServer = 2, Spinning = 3, Transition = 4, Showcase = 5,
     Reset = 6, Switch = 7, Shard = 8, ShardFinal = 9);
// clang-format on

}  // namespace Brinmoor
