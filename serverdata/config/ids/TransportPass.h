/// What a season of the transport pass is made of.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ETransportPassPreset, None = 0, Vehicles = 1, Screws = 2, EvolutionItems = 3, SpecialItems = 4);

ENUM(ETransportPassFirstPremiumRewardId,
    None = 0, Princess = 1, SuperLiner = 2, LegendaryVehicleBox = 3, BuildingThePearl = 4);
// clang-format on

}  // namespace ServerData
