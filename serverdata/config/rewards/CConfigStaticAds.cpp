/*
 * Fills the table of daily limits and waits for the advert placements, and links special item
 * types to the placement that sells them. Both tables are filled in the constructor and then serve
 * as plain lookups.
 */
#include "serverdata/config/rewards/CConfigStaticAds.h"

namespace ServerData {

EAdType CConfigStaticAdsBase::GetAdForSpecialItem(ESpecialItemType itemType) const {
    return specialItemsAds.ValueOr(itemType, EAdType::None);
}

// Waits are in seconds: 28800 is eight hours, 79200 is 22. `AllAdTypes` is a copy of the table's
// keys, so it has to be taken after the table is filled.
CConfigStaticAds::CConfigStaticAds() {
    using enum EAdType;
    // The marker is -1, below any real count, so a reader must test for it before comparing a
    // count with the limit.
    constexpr int noLimit = CAdConfig::noLimit;

    // clang-format off
    db = {
        // placement                       a day    seconds between
        {ActivateContract,                {noLimit, 28800}},
        {FactorySpeedup,                  {noLimit, 14400}},
        {DispatcherJacob,                 {noLimit, 14400}},
        {CityHallClaim,                   {noLimit, 14400}},
        {CrateOpening,                    {noLimit, 3600}},
        {DailyDeal,                       {noLimit, 3600}},
        {BuyMaterial,                     {noLimit, 3600}},
        {LuckyWheel,                      {6,       1}},
        {TransportPassDoubleReward,       {noLimit, 0}},
        {LiveEventPassDoubleReward,       {noLimit, 0}},
        {BuySpecialItemCityExpansions,    {noLimit, 79200}},
        {BuySpecialItemVehicleRepair,     {noLimit, 300}},
        {BuySpecialItemWarehouseIncrease, {noLimit, 79200}},
        {BuySpecialItemBuildingsUpgrade,  {noLimit, 300}},
        {DiscardContract,                 {noLimit, 57600}},
        {EventChallengeDiscard,           {noLimit, 7200}},
        {ContainerReward,                 {10,      0}},
    };
    // The adverts named here also have rows above; a new pair needs both, or its limits will not
    // be found.
    specialItemsAds = {
        {ESpecialItemType::BuildingUpgrade,       BuySpecialItemBuildingsUpgrade},
        {ESpecialItemType::CityExpansionsItem,    BuySpecialItemCityExpansions},
        {ESpecialItemType::VehicleRepairItem,     BuySpecialItemVehicleRepair},
        {ESpecialItemType::WarehouseIncreaseItem, BuySpecialItemWarehouseIncrease},
    };
    // clang-format on
    AllAdTypes = db.Keys();
}

}  // namespace ServerData
