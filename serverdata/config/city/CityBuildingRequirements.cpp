/*
 * Turns the material requirements of one upgrade into concrete materials and amounts. Every draw
 * builds a new generator from the upgrade's seed, so asking again gives the same answer and no
 * random state is kept between calls. `ResolveMaterials` goes through the requirements in order
 * and feeds each material found into the ban list for the next.
 */
#include "serverdata/config/city/CityBuildingRequirements.h"

#include "engine/base/CMath.h"
#include "engine/base/CRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

namespace ServerData {

namespace {

/// The sum wraps round, as the server's does.
CRandom MakeGenerator(const SBuildingUpgradeSeed& upgrade, int64_t levelWeight, int64_t salt) {
    // The weights are 64-bit, so the sum is formed in full and wraps only in the cast. With guid
    // 7, level 3 and weight 100 the seed is 307.
    return CRandom(static_cast<int32_t>(upgrade.buildingGuid + upgrade.buildingLevel * levelWeight + salt));
}

/// Draws candidates, without putting any back, until one is unlocked and not banned.
EMaterialId Pick(CRandom& random, std::vector<const CConfigStaticMaterialItem*> candidates,
                 const SBuildingUpgradeSeed& upgrade, const OrderedSet<EMaterialId>& bannedMaterials) {
    while (!candidates.empty()) {
        // The drawn number is an index, so the result depends on the order in which the materials
        // section lists its candidates.
        const auto drawn = candidates.begin() + random.Next(0, static_cast<int>(candidates.size()));
        const CConfigStaticMaterialItem& material = **drawn;
        if (material.UnlockLevel <= upgrade.playerLevelWhileBuildingUpgradeBecomesAvailable &&
            !bannedMaterials.Contains(material.MaterialId))
            return material.MaterialId;
        // Erasing keeps the order of the rest, on which the following draws depend. It works on
        // the function's own copy and shortens it each round, so the loop ends.
        candidates.erase(drawn);
    }
    return EMaterialId::None;
}

}  // namespace

using Auto = CCityBuildingUpgradeCurrencyMaterialAuto;
using SpecialItem = CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem;

EMaterialId Auto::GetMaterialId(const SBuildingUpgradeSeed& upgrade,
                                const OrderedSet<EMaterialId>& bannedMaterials) const {
    // The entries of one level share this seed; only the ban tells them apart.
    CRandom random = MakeGenerator(upgrade, 100, 0);
    return Pick(random, CConfigStatic::Materials().GetMaterialsByDifficulty(materialDifficulty), upgrade,
                bannedMaterials);
}

int Auto::GetMaterialValue(const SBuildingUpgradeSeed& upgrade) const {
    // The index in the seed gives entries of one level separate draws for their amounts.
    return MakeGenerator(upgrade, 10000, autoMaterialIndex).Next(requiredValue.min, requiredValue.max);
}

EMaterialId SpecialItem::GetMaterialId(const SBuildingUpgradeSeed& upgrade,
                                       const OrderedSet<EMaterialId>& bannedMaterials) const {
    const int64_t playerLevel = upgrade.playerLevelWhileBuildingUpgradeBecomesAvailable;
    CRandom random = MakeGenerator(upgrade, 100, playerLevel + autoMaterialIndex);
    // A roll equal to the chance still passes: at 0.25, rolls from 0 to 25 ask for an item. The
    // roll comes first and `Pick` goes on with the same generator, so swapping them would change
    // the items drawn.
    if (GenerationChance < CMath::Round(random.Next(0, 100) / 100.0, 2))
        return EMaterialId::None;
    return Pick(random, CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::BuildingUpgrade), upgrade,
                bannedMaterials);
}

int SpecialItem::GetMaterialValue(const SBuildingUpgradeSeed& upgrade) const {
    const int64_t playerLevel = upgrade.playerLevelWhileBuildingUpgradeBecomesAvailable;
    return MakeGenerator(upgrade, 1000, playerLevel + autoMaterialIndex).Next(RequiredValue.min, RequiredValue.max);
}

std::vector<SMaterial> CCityBuildingRequiredCurrencies::ResolveMaterials(const SBuildingUpgradeSeed& upgrade) const {
    std::vector<SMaterial> needed;
    OrderedSet<EMaterialId> bannedMaterials;
    for (const CCityBuildingUpgradeCurrencyMaterialBase* requirement : materials) {
        const EMaterialId id = requirement->GetMaterialId(upgrade, bannedMaterials);
        // A failed roll or an exhausted candidate list drops the requirement and bans nothing. The
        // amount is asked for only after this, as `GetMaterialValue` does not repeat the roll.
        if (id == EMaterialId::None)
            continue;
        needed.push_back({id, requirement->GetMaterialValue(upgrade)});
        // Fixed materials are banned for later draws but ignore the ban themselves, so one listed
        // after a drawn entry could name the same material again.
        bannedMaterials.Add(id);
    }
    return needed;
}

}  // namespace ServerData
