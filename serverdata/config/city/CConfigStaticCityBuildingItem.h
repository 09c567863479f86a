/// One kind of city building with its levels, and the rules that generate the levels of most kinds.
#pragma once

#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"
#include "serverdata/config/ids/Bundles.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/values/SInt2.h"

namespace ServerData {

struct CConfigStaticCityBuildingItem {
    ECityBuildingId Id{};
    /// In cells, not rotated. Zero for a vehicle building, which has a fixed place.
    SInt2 Size;
    bool IsPremium = false;
    ECityBuildingType Type{};
    /// The event that hands the building out, if any.
    ELiveEvent LiveEvent{};
    /// `None` when the assets lie in the usual bundle.
    EBundleId OverrideBundle{};
    ECityBuildingVariant MaxVariant = ECityBuildingVariant::A;
    SPrice Price;
    bool CanBeInStash = true;
    /// From level 1 up.
    std::vector<CConfigStaticCityBuildingUpgradeItem> BuildingUpgradeItems;

    int MaxLevel() const;
    int BasePopulation() const;
    const CConfigStaticCityBuildingUpgradeItem* GetUpgradeConfigForLevel(int level) const;
    /// What all levels up to this one add up to; 0 for a kind of reward or a level that the building lacks.
    int GetTotalOnLevel(EBuildingReward reward, int level) const;
    EBuildingVisual GetBuildingVisualForLevel(int level) const;
    SInt2 GetRotatedSize(EBuildingRotation rotation) const;

    CConfigStaticCityBuildingUpgradeItem& AddUpgradeLevel(CConfigStaticCityBuildingUpgradeItem upgradeLevel);
    /// The model changes every `perLevelInc` levels. A `harder` building asks for materials that are harder to get.
    void AddEconomicAutoUpgradeLevels(int countLevels, int perLevelInc, int basePrice, bool harder);
    void AddSupportAutoUpgradeLevels(int countLevels, int perLevelInc, int basePrice, int areaRange, bool harder);
    void AddVehicleAutoUpgradeLevels();

    static void AddGenerateRequirementCurrencyMaterial(CConfigStaticCityBuildingUpgradeItem& upgradeLevel, int level,
                                                       bool harder);
    /// The model that a level brings when there is a new one every `tier` levels, or `None`.
    static EBuildingVisual GetVisual(int level, int tier);
};

}  // namespace ServerData
