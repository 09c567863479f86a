/// The places where the game offers a rewarded advert.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EAdType,
    None = 0, ActivateContract = 1, FactorySpeedup = 2, DispatcherJacob = 3, CityHallClaim = 4, CrateOpening = 5,
    DailyDeal = 6, BuyMaterial = 7, LuckyWheel = 8, TransportPassDoubleReward = 9, BuySpecialItemCityExpansions = 11,
    BuySpecialItemVehicleRepair = 12, BuySpecialItemWarehouseIncrease = 13, BuySpecialItemBuildingsUpgrade = 14,
    ContainerReward = 15, LiveEventPassDoubleReward = 16, EventChallengeDiscard = 17, DiscardContract = 18);
// clang-format on

}  // namespace ServerData
