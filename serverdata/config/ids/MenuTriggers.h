/// The prompts that may follow a finished story contract.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EMenuTriggers, None = 0, RateUs = 1, NativeRateUs = 2, SaveProgress = 3, PermitNotifications = 4);
// clang-format on

}  // namespace ServerData
