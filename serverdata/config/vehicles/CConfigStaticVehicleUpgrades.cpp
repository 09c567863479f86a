/*
 * Turns a base cost into an upgrade price that grows in a straight line with the level, and picks
 * the screws by rarity. The constructor of the derived class fills two tables, one for the basic
 * and one for the second screw, and the base class only reads them. The price also draws on two
 * modifiers of the region and on a multiplier per rarity from the screw config, so a change in
 * either moves the prices here.
 */
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

// Works in floats to the end and rounds each of the three amounts once, so the region and rarity
// factors act on the exact screw cost and not on a rounded one.
CConfigStaticVehicleUpgradeItem CConfigStaticVehicleUpgradesBase::GetVehicleUpgrade(ERarity rarity, int upgradeLevel,
                                                                                    ERegion region) const {
    const CConfigStaticRegionItem& modifiers = CConfigStatic::Regions().GetRegion(region);
    const float growth = float(upgradeLevel) * 0.17f;
    // Equals base * (1 + 0.17 * level) * modifier. At level 10 with a modifier of 1, soft currency
    // is 14 * 2.7 = 37.8, so 38, and the screw cost is 4 * 2.7 = 10.8 before its factors.
    const auto cost = [growth](float base, float modifier) { return (growth * base + base) * modifier; };
    const float softCurrency = cost(CConfigStaticVehicleUpgrades::UpgradeSoftCurrencyBaseCost,
                                    modifiers.VehicleUpgradeSoftCurrencyModificator);
    const float screws =
        cost(CConfigStaticVehicleUpgrades::UpgradeScrewBaseCost, modifiers.VehicleUpgradeScrewsModificator);

    const ECurrency basic = basicScrewPerRarity.At(rarity);
    // Outside Region1 the rarities whose basic screw is the common one, Common to Rare, pay 1.8
    // times as many: 10.8 becomes 19.44, so 19 instead of 11. Epic and Legendary take uncommon
    // screws and keep the factor 1 everywhere.
    const float basicFactor = basic == ECurrency::CommonScrew && region != ERegion::Region1 ? 1.8f : 1;
    const ECurrency second = secondScrewPerRarity.At(rarity);
    // The factor 0 gives a rarity without a second screw the amount 0, and the multiplier is not
    // looked up for it.
    const float secondFactor = second == ECurrency::None ? 0 : CConfigStatic::Screw().GetScrewsCountMultiplier(rarity);

    return {.SoftCurrency = CMath::RoundToInt(softCurrency),
            .BasicScrews = {basic, CMath::RoundToInt(screws * basicFactor)},
            .SecondaryScrew = {second, CMath::RoundToInt(screws * secondFactor)}};
}

std::vector<ECurrency> CConfigStaticVehicleUpgradesBase::GetVehicleCurrencies(ERarity rarity) const {
    std::vector screws = {basicScrewPerRarity.ValueOr(rarity), secondScrewPerRarity.ValueOr(rarity)};
    // Erasing keeps the order, so the basic screw stays first. Common ends with one entry,
    // CommonScrew; Uncommon keeps two, CommonScrew and UncommonScrew.
    std::erase(screws, ECurrency::None);
    return screws;
}

CConfigStaticVehicleUpgrades::CConfigStaticVehicleUpgrades() {
    using enum ECurrency;

    AddBasicScrewPerRarity(ERarity::Common, CommonScrew);
    AddBasicScrewPerRarity(ERarity::Uncommon, CommonScrew);
    AddBasicScrewPerRarity(ERarity::Rare, CommonScrew);
    AddBasicScrewPerRarity(ERarity::Epic, UncommonScrew);
    AddBasicScrewPerRarity(ERarity::Legendary, UncommonScrew);

    // The explicit None is needed: GetVehicleUpgrade reads both tables with At, which must find an
    // entry for each rarity, even one that takes no second screw.
    AddSecondScrewPerRarity(ERarity::Common, None);
    AddSecondScrewPerRarity(ERarity::Uncommon, UncommonScrew);
    AddSecondScrewPerRarity(ERarity::Rare, RareScrew);
    AddSecondScrewPerRarity(ERarity::Epic, EpicScrew);
    AddSecondScrewPerRarity(ERarity::Legendary, LegendaryScrew);
}

}  // namespace ServerData
