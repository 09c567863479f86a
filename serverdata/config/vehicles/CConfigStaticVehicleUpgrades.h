/// What one more unit of a vehicle's capacity costs in soft currency and screws.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/Amounts.h"

namespace ServerData {

struct CConfigStaticVehicleUpgradeItem {
    int SoftCurrency = 0;
    SCurrency BasicScrews;
    /// Nothing of `None` for a common vehicle.
    SCurrency SecondaryScrew;

    bool operator==(const CConfigStaticVehicleUpgradeItem&) const = default;
};

class CConfigStaticVehicleUpgradesBase {
public:
    /// `upgradeLevel` is the capacity that the upgrade leads to. Throws for an unknown rarity or region.
    CConfigStaticVehicleUpgradeItem GetVehicleUpgrade(ERarity rarity, int upgradeLevel, ERegion region) const;
    /// The screws that the rarity takes, the basic one first.
    std::vector<ECurrency> GetVehicleCurrencies(ERarity rarity) const;

protected:
    void AddBasicScrewPerRarity(ERarity rarity, ECurrency screw) { basicScrewPerRarity.Add(rarity, screw); }
    void AddSecondScrewPerRarity(ERarity rarity, ECurrency screw) { secondScrewPerRarity.Add(rarity, screw); }

private:
    OrderedMap<ERarity, ECurrency> basicScrewPerRarity;
    OrderedMap<ERarity, ECurrency> secondScrewPerRarity;
};

class CConfigStaticVehicleUpgrades : public CConfigStaticVehicleUpgradesBase {
public:
    static constexpr float UpgradeSoftCurrencyBaseCost = 14;
    static constexpr float UpgradeScrewBaseCost = 4;

    CConfigStaticVehicleUpgrades();
};

}  // namespace ServerData
