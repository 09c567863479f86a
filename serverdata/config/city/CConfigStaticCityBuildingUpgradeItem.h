/// One level of a city building: what it grants, and what the upgrade to it takes.
#pragma once

#include "serverdata/config/city/CityBuildingRequirements.h"
#include "serverdata/config/values/SBuildingUpgradeReward.h"

namespace ServerData {

struct CConfigStaticCityBuildingUpgradeItem {
    int Level = 0;
    /// `None` keeps the model of the levels below.
    EBuildingVisual Visual{};
    /// In seconds.
    int BuildingTime = 0;
    /// Every level of a building lists the same kinds in the same order.
    std::vector<SBuildingUpgradeReward> Rewards;
    CCityBuildingRequiredCurrencies RequirmentCurrency;

    /// All zero, its `id` included, when the level has no reward of that kind.
    SBuildingUpgradeReward GetReward(EBuildingReward id) const;

    CConfigStaticCityBuildingUpgradeItem& AddReward(SBuildingUpgradeReward reward);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrency price);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrencyMaterial material);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrencyMaterialAuto material);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem item);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrencyBuilding building);
    CConfigStaticCityBuildingUpgradeItem& AddRequirement(CCityBuildingUpgradeCurrencyProfileLevel playerLevel);
};

}  // namespace ServerData
