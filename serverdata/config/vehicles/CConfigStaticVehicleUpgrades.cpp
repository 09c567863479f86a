#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

// TODO(config): GetVehicleUpgrade, once the screws have their section.

std::vector<ECurrency> CConfigStaticVehicleUpgradesBase::GetVehicleCurrencies(ERarity rarity) const {
    std::vector screws = {basicScrewPerRarity.ValueOr(rarity), secondScrewPerRarity.ValueOr(rarity)};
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

    AddSecondScrewPerRarity(ERarity::Common, None);
    AddSecondScrewPerRarity(ERarity::Uncommon, UncommonScrew);
    AddSecondScrewPerRarity(ERarity::Rare, RareScrew);
    AddSecondScrewPerRarity(ERarity::Epic, EpicScrew);
    AddSecondScrewPerRarity(ERarity::Legendary, LegendaryScrew);
}

}  // namespace ServerData
