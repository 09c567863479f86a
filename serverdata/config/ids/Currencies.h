/// Everything countable that a player pays with. Like every id, these numbers are saved and sent: never reuse one.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// There is a screw for each vehicle rarity. Keys open crates: soft ones are the normal keys, hard ones the golden.
ENUM(ECurrency,
    None = 0, HardCurrency = 1, SoftCurrency = 2, CommonScrew = 3, UncommonScrew = 4, RareScrew = 5, EpicScrew = 6,
    LegendaryScrew = 7, SoftKey = 8, HardKey = 9, TransportToken = 10, LeagueCoin = 11, EventToken = 12);
// clang-format on

}  // namespace ServerData
