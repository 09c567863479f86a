/// What the upgrade of a city building can ask for: currency, materials, another building's level, the player's level.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SMinMax.h"

#include <memory>
#include <vector>

namespace ServerData {

/// Lets the requirements of a level share one list.
class ICityBuildingUpgradeCurrency {
public:
    virtual ~ICityBuildingUpgradeCurrency() = default;
};

struct CCityBuildingUpgradeCurrency final : ICityBuildingUpgradeCurrency {
    CCityBuildingUpgradeCurrency(ECurrency currency, int requiredValue) : Id(currency), RequiredValue(requiredValue) {}

    ECurrency Id;
    int RequiredValue;
};

/// Another of the player's buildings must have reached the level `RequiredValue`.
struct CCityBuildingUpgradeCurrencyBuilding final : ICityBuildingUpgradeCurrency {
    CCityBuildingUpgradeCurrencyBuilding(ECityBuildingId requiredBuilding, int requiredValue)
        : RequiredBuilding(requiredBuilding), RequiredValue(requiredValue) {}

    ECityBuildingId RequiredBuilding;
    int RequiredValue;
};

struct CCityBuildingUpgradeCurrencyProfileLevel final : ICityBuildingUpgradeCurrency {
    explicit CCityBuildingUpgradeCurrencyProfileLevel(int requiredValue) : RequiredValue(requiredValue) {}

    int RequiredValue;
};

/// One upgrade of one of the player's buildings. It seeds the draws, so client and server name the same materials.
struct SBuildingUpgradeSeed {
    int buildingGuid = 0;
    int playerLevelWhileBuildingUpgradeBecomesAvailable = 0;
    /// The level that the building is upgraded to.
    int buildingLevel = 0;
};

class CCityBuildingUpgradeCurrencyMaterialBase : public ICityBuildingUpgradeCurrency {
public:
    /// `None` when nothing is asked for. `bannedMaterials` holds what the level's earlier requirements came to.
    virtual EMaterialId GetMaterialId(const SBuildingUpgradeSeed& upgrade,
                                      const OrderedSet<EMaterialId>& bannedMaterials) const = 0;
    virtual int GetMaterialValue(const SBuildingUpgradeSeed& upgrade) const = 0;
};

struct CCityBuildingUpgradeCurrencyMaterial final : CCityBuildingUpgradeCurrencyMaterialBase {
    CCityBuildingUpgradeCurrencyMaterial(EMaterialId materialId, int requiredValue)
        : MaterialId(materialId), RequiredValue(requiredValue) {}

    EMaterialId GetMaterialId(const SBuildingUpgradeSeed&, const OrderedSet<EMaterialId>&) const override {
        return MaterialId;
    }
    int GetMaterialValue(const SBuildingUpgradeSeed&) const override { return RequiredValue; }

    EMaterialId MaterialId;
    int RequiredValue;
};

/// An unlocked material of some difficulty, drawn for each building.
struct CCityBuildingUpgradeCurrencyMaterialAuto final : CCityBuildingUpgradeCurrencyMaterialBase {
    CCityBuildingUpgradeCurrencyMaterialAuto(EObtainingDifficultyMaterial materialDifficulty, SMinMax requiredValue)
        : materialDifficulty(materialDifficulty), requiredValue(requiredValue) {}

    EMaterialId GetMaterialId(const SBuildingUpgradeSeed& upgrade,
                              const OrderedSet<EMaterialId>& bannedMaterials) const override;
    int GetMaterialValue(const SBuildingUpgradeSeed& upgrade) const override;

    EObtainingDifficultyMaterial materialDifficulty;
    SMinMax requiredValue;
    /// The place among the level's materials, from 1.
    int autoMaterialIndex = 0;
};

/// One of the special items for upgrades, which is asked for only with some chance.
struct CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem final : CCityBuildingUpgradeCurrencyMaterialBase {
    CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem(double generationChance, SMinMax requiredValue)
        : GenerationChance(generationChance), RequiredValue(requiredValue) {}

    EMaterialId GetMaterialId(const SBuildingUpgradeSeed& upgrade,
                              const OrderedSet<EMaterialId>& bannedMaterials) const override;
    int GetMaterialValue(const SBuildingUpgradeSeed& upgrade) const override;

    double GenerationChance;
    SMinMax RequiredValue;
    /// The place among the level's materials, from 1.
    int autoMaterialIndex = 0;
};

/// The requirements of one level: all in the order of display, and the same objects again by kind.
struct CCityBuildingRequiredCurrencies {
    std::vector<std::shared_ptr<const ICityBuildingUpgradeCurrency>> allCurrencies;
    std::vector<const CCityBuildingUpgradeCurrency*> currencies;
    std::vector<const CCityBuildingUpgradeCurrencyMaterialBase*> materials;
    std::vector<const CCityBuildingUpgradeCurrencyBuilding*> buildings;
    std::vector<const CCityBuildingUpgradeCurrencyProfileLevel*> levels;

    /// What the upgrade takes from the warehouse: each entry of `materials` in turn, banned for those after it.
    std::vector<SMaterial> ResolveMaterials(const SBuildingUpgradeSeed& upgrade) const;
};

}  // namespace ServerData
