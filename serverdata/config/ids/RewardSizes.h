/// The sizes in which screws and special items are handed out.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EScrewSize, None = 0, S = 1, M = 2, L = 3, XL = 4);

/// What an amount of screws is for.
ENUM(EScrewMultiplier, None = 0, ShopScrewsBox = 1, ShopBigScrewsBox = 2, VehicleCompensation = 3, DailyDeals = 4);

ENUM(ESpecialItemSize, None = 0, Small = 1, Medium = 2, Large = 3);
// clang-format on

}  // namespace ServerData
