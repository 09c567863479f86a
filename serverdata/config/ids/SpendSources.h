/// Why an amount of a currency or a material changed, as reported to analytics.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
/// A server may send any number up to 59 but 7 and 10; one without a member is reported as the number.
ENUM(ESpendCurrencySource,
    None = 0, ShopVehicles = 24, ShopCurrencies = 25, ShopDispatchers = 26, EventLeaderboards = 59);

ENUM(ESpendMaterialSource,
    None = 0, ClaimPost = 1, BuildingUpgrade = 2, DispatcherCollect = 3, ContractStory = 4, ContractVip = 5,
    ContractCasual = 6, EvolveVehicle = 7, FactoryRequirement = 8, FactoryProduct = 9, RepairVehicle = 10,
    DispatcherCollectStoryContract = 11, ClaimWasteDumps = 12, ClaimWasteContainer = 13,
    BuySpecialItemCityExpansionsForAd = 14, BuySpecialItemVehicleRepairForAd = 15,
    BuySpecialItemWarehouseIncreaseForAd = 16, BuySpecialItemBuildingsUpgradeForAd = 17, BuyFreeLand = 18,
    LevelUp = 19, BuyMaterial = 20, HyperloopRequirement = 21, HyperloopReward = 22, Shop = 23,
    EvolutionItemMerge = 24, UpgradeWarehouse = 25, LeagueShop = 26, DynamicOffer = 27,
    DispatcherCollectCasualContract = 28, DispatcherCollectVipContract = 29, DispatcherCollectLeagueContract = 30);
// clang-format on

}  // namespace ServerData
