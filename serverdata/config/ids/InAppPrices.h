/// The tiers of real-money prices. The platform store sells one product for each tier.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// Named after the price in US dollars, numbered in the order in which the tiers were introduced.
ENUM(EInAppPrice,
    None = 0, Usd3 = 1, Usd5 = 2, Usd8 = 3, Usd10 = 4, Usd13 = 5, Usd15 = 6, Usd17 = 7, Usd20 = 8, Usd6 = 9,
    Usd9 = 10, Usd12 = 11, Usd2 = 12, Usd25 = 13, Usd30 = 14, Usd35 = 15, Usd40 = 16, Usd50 = 17, Usd60 = 18,
    Usd45 = 19, Usd1 = 20, Usd4 = 21, Usd100 = 22);
// clang-format on

}  // namespace ServerData
