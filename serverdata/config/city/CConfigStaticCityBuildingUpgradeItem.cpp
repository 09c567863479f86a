/*
 * Finds a level's reward by kind and files its requirements. Each requirement is stored once,
 * owned through `allCurrencies` in the order of adding, and is also listed by plain pointer among
 * those of its kind. The `AddRequirement` overloads pick that list, and generated materials are
 * numbered first.
 */
#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"

#include <algorithm>

namespace ServerData {

namespace {

using UpgradeItem = CConfigStaticCityBuildingUpgradeItem;

// `ofKind` must belong to the same `level`, whose `allCurrencies` keeps the object alive. The
// object has its own allocation, so the plain pointer stays good when either list grows.
template <class Kind, class Requirement>
UpgradeItem& Append(UpgradeItem& level, std::vector<const Kind*>& ofKind, const Requirement& requirement) {
    auto stored = std::make_shared<const Requirement>(requirement);
    ofKind.push_back(stored.get());
    level.RequirmentCurrency.allCurrencies.push_back(std::move(stored));
    return level;
}

template <class Material>
UpgradeItem& AppendNumbered(UpgradeItem& level, Material& material) {
    // Counts from 1 over all materials of the level, fixed ones included, so it must be set before
    // the material is appended.
    material.autoMaterialIndex = static_cast<int>(level.RequirmentCurrency.materials.size()) + 1;
    return Append(level, level.RequirmentCurrency.materials, material);
}

}  // namespace

SBuildingUpgradeReward UpgradeItem::GetReward(EBuildingReward id) const {
    // Searches from the back, so the last entry wins if a kind is listed twice.
    const auto found = std::ranges::find(Rewards.rbegin(), Rewards.rend(), id, &SBuildingUpgradeReward::id);
    return found != Rewards.rend() ? *found : SBuildingUpgradeReward();
}

UpgradeItem& UpgradeItem::AddReward(SBuildingUpgradeReward reward) {
    Rewards.push_back(reward);
    return *this;
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrency price) {
    return Append(*this, RequirmentCurrency.currencies, price);
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrencyMaterial material) {
    return Append(*this, RequirmentCurrency.materials, material);
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrencyMaterialAuto material) {
    return AppendNumbered(*this, material);
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem item) {
    return AppendNumbered(*this, item);
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrencyBuilding building) {
    return Append(*this, RequirmentCurrency.buildings, building);
}

UpgradeItem& UpgradeItem::AddRequirement(CCityBuildingUpgradeCurrencyProfileLevel playerLevel) {
    return Append(*this, RequirmentCurrency.levels, playerLevel);
}

}  // namespace ServerData
