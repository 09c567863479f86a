/// The keys of the small flags and counters that the client has the server keep for it.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ECustomPlayerData,
    None = 0, ComingSoonSeenLevel = 2, ScrewBoxUnlockSeen = 3, DailyDealsUnlockSeen = 4, SpecialOffersUnlockSeen = 5,
    AdvancedVehicleBoxUnlockSeen = 6, SpecialItemsBoxUnlockSeen = 7, LeagueSeen = 8, FirstLeagueLogged = 9,
    WarehouseSpecialItemsUnlockSeen = 10, WarehouseEvolutionItemsUnlockSeen = 11, CityBuildingHintSeen = 100,
    VehicleRepairHintSeen = 101, WarehouseIncreaseHintSeen = 102, RarityHintSeen = 103, SupportBuildingHintSeen = 104,
    VehicleRegionHintSeen = 105, LeagueHintSeen = 106, MergingHintSeen = 107, EvolutionHintSeen = 108,
    BoostedRarityHintSeen = 109, UnseenStashedBuildings = 110, HyperloopHintSeen = 111);
// clang-format on

}  // namespace ServerData
