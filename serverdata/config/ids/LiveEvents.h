/// The yearly holiday events.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ELiveEvent, None = 0, Halloween = 1, Christmas = 2, Winter = 3, StPatricksDay = 4, Easter = 5);

ENUM(EChallengeDifficulty, None = 0, Easy = 1, Medium = 2, Hard = 3);
// clang-format on

}  // namespace ServerData
