/// The leagues, from the lowest to the highest: four groups of three steps.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ELeague,
    None = 0, Wood1 = 1, Wood2 = 2, Wood3 = 3, Bronze1 = 4, Bronze2 = 5, Bronze3 = 6, Silver1 = 7, Silver2 = 8,
    Silver3 = 9, Gold1 = 10, Gold2 = 11, Gold3 = 12);
// clang-format on

}  // namespace ServerData
