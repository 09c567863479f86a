/// The upgrade tab's lists against the configuration and the rule that charges an upgrade: the rows show every
/// material that the upgrade takes, in its amount, whatever the building and the level at which its upgrade came; the
/// last level asks nothing; and each level's rewards pair with the next level's by their places.
#include "game/city/ui/upgrade/CMenuBuildingDetailRows.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

using Amounts = std::vector<std::pair<EMaterialId, int>>;

/// The materials that the rows show for the list, each with the materials of the rows above it barred.
Amounts ShownMaterials(const std::vector<CUpgradeRequirement>& list, const SBuildingUpgradeSeed& seed) {
    Amounts shown;
    OrvelEngine::OrderedSet<EMaterialId> above;
    for (const CUpgradeRequirement& entry : list) {
        const SMaterial material = RowMaterial(*entry, seed, above);
        above.Add(material.Id);
        if (dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(entry.get()))
            shown.emplace_back(material.Id, material.Value);
    }
    return shown;
}

Amounts Charged(const std::vector<SMaterial>& materials) {
    Amounts charged;
    for (const SMaterial material : materials)
        charged.emplace_back(material.Id, material.Value);
    return charged;
}

// Over every kind and level, for players who reached the upgrade early or late and for several buildings of a kind.
TEST(UpgradeRequirements, TheRowsShowEveryMaterialThatTheUpgradeChargesInItsAmount) {
    int dropped = 0;
    int checked = 0;
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings()) {
        for (int level = 2; level <= kind->MaxLevel(); ++level) {
            const CConfigStaticCityBuildingUpgradeItem* item = kind->GetUpgradeConfigForLevel(level);
            ASSERT_NE(item, nullptr) << EnumName(kind->Id) << " " << level;
            for (const int playerLevel : {1, 3, 6, 12, 20, 30, 60, 100, 350})
                for (const int uid : {1, 17, 4242}) {
                    const SBuildingUpgradeSeed seed{.buildingGuid = uid,
                                                    .playerLevelWhileBuildingUpgradeBecomesAvailable = playerLevel,
                                                    .buildingLevel = level};
                    const std::optional<std::vector<CUpgradeRequirement>> list = UpgradeRequirements(kind->Id, seed);
                    if (item->RequirmentCurrency.allCurrencies.empty()) {
                        EXPECT_FALSE(list) << EnumName(kind->Id) << " " << level;
                        continue;
                    }
                    ASSERT_TRUE(list) << EnumName(kind->Id) << " " << level;
                    const Amounts charged = Charged(item->RequirmentCurrency.ResolveMaterials(seed));
                    EXPECT_EQ(ShownMaterials(*list, seed), charged)
                        << EnumName(kind->Id) << " to level " << level << " at player level " << playerLevel;
                    dropped += static_cast<int>(item->RequirmentCurrency.allCurrencies.size() - list->size());
                    ++checked;
                }
        }
    }
    EXPECT_GT(checked, 1000);
    // Among them are upgrades whose materials find fewer than they ask for, which the list leaves out.
    EXPECT_GT(dropped, 0);
}

TEST(UpgradeRequirements, TheLastLevelAndAnUnknownKindAskNothing) {
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        EXPECT_FALSE(UpgradeRequirements(kind->Id, {.buildingGuid = 1,
                                                    .playerLevelWhileBuildingUpgradeBecomesAvailable = 30,
                                                    .buildingLevel = kind->MaxLevel() + 1}))
            << EnumName(kind->Id);
    EXPECT_FALSE(UpgradeRequirements(ECityBuildingId::None, {.buildingGuid = 1, .buildingLevel = 2}));
}

// The reward rows pair a level's rewards with the next level's by their places: the next level lists as many, of the
// same kinds in the same order.
TEST(UpgradeRequirements, EachLevelsRewardsPairWithTheNextLevelsByTheirPlaces) {
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        for (int level = 1; level < kind->MaxLevel(); ++level) {
            const auto& now = kind->GetUpgradeConfigForLevel(level)->Rewards;
            const auto& next = kind->GetUpgradeConfigForLevel(level + 1)->Rewards;
            ASSERT_GE(next.size(), now.size()) << EnumName(kind->Id) << " " << level;
            for (size_t i = 0; i < now.size(); ++i)
                EXPECT_EQ(next[i].id, now[i].id) << EnumName(kind->Id) << " " << level << " reward " << i;
        }
}

}  // namespace
}  // namespace Brinmoor
