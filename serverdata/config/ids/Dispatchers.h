/// The characters who send vehicles on trips.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EDispatcher,
    None = 0, Peter = 1, John = 2, Lucy = 3, Jacob = 4, Caroline = 5, Maurice = 6, Oliver = 7, Kiara = 8, TJ = 9,
    Emily = 10, Sebastian = 11, Luna = 12, Nela = 13, Sanjeev = 14, Wendy = 15);

/// Whether a dispatcher, once owned, stays or expires.
ENUM(EDispatcherType, None = 0, Permanent = 1, TimeLimited = 2);
// clang-format on

}  // namespace ServerData
