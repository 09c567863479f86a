/*
 * Generates the levels of a building by formula or from a short table, and answers questions about
 * finished levels. The three generators pass each level through `AddUpgradeLevel`, which keeps the
 * numbers running from 1 without gaps; the lookups rely on that when they turn a level into an
 * index. Economic and support levels then draw their materials from `levelBands`. Rewards are
 * written as the change that a level brings, so totals can be read once
 * `CalculateTotalRewardsValueForAllBuildings` has summed them.
 */
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"

#include <algorithm>

namespace ServerData {

namespace {

using UpgradeItem = CConfigStaticCityBuildingUpgradeItem;
using Reward = EBuildingReward;
using enum EObtainingDifficultyMaterial;

// One special item that a level may ask for. A chance of 0 marks an unused slot.
struct SSpecialItemOdds {
    /// The server holds these chances in single precision, which decides the roll on the border.
    float chance = 0;
    SMinMax amount;
};

/// The materials of a generated level: up to two goods and up to two special items.
struct SMaterialMix {
    std::array<EObtainingDifficultyMaterial, 2> goods{};
    std::array<SSpecialItemOdds, 2> specialItems{};
};

// The rule for the levels after the previous band's `lastLevel` up to and including its own. Rows
// must stay sorted by `lastLevel`, because the band is found by binary search.
struct SLevelBand {
    int lastLevel;
    /// The least amount of each good is this times the count of five-level stages begun.
    int amountPerStage;
    // Times the level, this is the distance from the least amount to the greatest.
    int spreadPerLevel;
    SMaterialMix normal;
    SMaterialMix harder;
};

// clang-format off
constexpr SLevelBand levelBands[] = {
    {5,  10, 2, {{Raw}},                                            {{Raw, Easy}}},
    {10, 14, 3, {{Raw, Raw}},                                       {{Raw, Easy},    {{{0.5f, {1, 1}}}}}},
    {15, 15, 4, {{Raw, Easy},  {{{0.5f, {1, 3}}, {0.5f, {1, 3}}}}}, {{Easy, Medium}, {{{0.5f, {1, 3}}, {0.5f, {1, 3}}}}}},
    {20, 16, 4, {{Easy, Easy}, {{{0.7f, {1, 4}}, {0.6f, {1, 5}}}}}, {{Easy, Medium}, {{{0.7f, {1, 4}}, {0.6f, {1, 5}}}}}},
    {30, 17, 5, {{Easy, Easy}, {{{0.7f, {1, 6}}, {0.6f, {1, 6}}}}}, {{Easy, Medium}, {{{0.7f, {1, 6}}, {0.6f, {1, 6}}}}}},
    {35, 18, 5, {{Easy, Easy}, {{{0.7f, {1, 7}}, {0.6f, {1, 7}}}}}, {{Easy, Medium}, {{{0.7f, {1, 7}}, {0.6f, {1, 7}}}}}},
};
// clang-format on

int GetEconomySecondsPerLevel(int level) {
    // The caller multiplies this by the level, so the time jumps where the rate changes: a
    // building that is not `harder` takes 10 * 60 + 180 = 780 seconds for level 10 and 11 * 120 +
    // 180 = 1500 for level 11.
    if (level <= 10)
        return 60;
    if (level <= 15)
        return 120;
    return level <= 20 ? 150 : 180;
}

}  // namespace

int CConfigStaticCityBuildingItem::MaxLevel() const {
    return BuildingUpgradeItems.empty() ? 0 : BuildingUpgradeItems.back().Level;
}

int CConfigStaticCityBuildingItem::BasePopulation() const {
    return GetTotalOnLevel(Reward::Population, 1);
}

const UpgradeItem* CConfigStaticCityBuildingItem::GetUpgradeConfigForLevel(int level) const {
    // Level n lies at index n - 1. Level 0, negative levels and levels past the last one give
    // null, which callers must check.
    return level >= 1 && level <= MaxLevel() ? &BuildingUpgradeItems[level - 1] : nullptr;
}

int CConfigStaticCityBuildingItem::GetTotalOnLevel(EBuildingReward reward, int level) const {
    const UpgradeItem* upgrade = GetUpgradeConfigForLevel(level);
    return upgrade ? upgrade->GetReward(reward).TotalValueOnLevel : 0;
}

EBuildingVisual CConfigStaticCityBuildingItem::GetBuildingVisualForLevel(int level) const {
    // Walks down to the nearest level that brings a model. A level past the last counts as the
    // last, and a vehicle building at level 6, whose own entry is `None`, shows the model of level
    // 5.
    for (int below = std::min(level, MaxLevel()); below >= 1; --below) {
        if (const EBuildingVisual visual = GetUpgradeConfigForLevel(below)->Visual; visual != EBuildingVisual::None)
            return visual;
    }
    return EBuildingVisual::None;
}

SInt2 CConfigStaticCityBuildingItem::GetRotatedSize(EBuildingRotation rotation) const {
    // A quarter turn either way swaps the sides; a half turn leaves them as they are.
    const bool isAcross = rotation == EBuildingRotation::_90 || rotation == EBuildingRotation::_270;
    return isAcross ? SInt2{Size.y, Size.x} : Size;
}

UpgradeItem& CConfigStaticCityBuildingItem::AddUpgradeLevel(UpgradeItem upgradeLevel) {
    // Also keeps a generator from running on a building that already has levels, since the
    // economic and support ones start again at 1.
    if (upgradeLevel.Level != MaxLevel() + 1)
        throw std::invalid_argument(fmt::format("Level {} of {} is out of order", upgradeLevel.Level, Id));
    // The reference holds until the next level is added, which may move the whole vector.
    return BuildingUpgradeItems.emplace_back(std::move(upgradeLevel));
}

void CConfigStaticCityBuildingItem::AddEconomicAutoUpgradeLevels(int countLevels, int perLevelInc, int basePrice,
                                                                 bool harder) {
    for (int level = 1; level <= countLevels; ++level) {
        UpgradeItem& upgrade = AddUpgradeLevel({
            .Level = level,
            .Visual = GetVisual(level, perLevelInc),
            .BuildingTime = GetEconomySecondsPerLevel(level) * level + (harder ? 480 : 180),
            .Rewards = {{Reward::Level, 1},
                        {Reward::Population, 10},
                        {Reward::PostalPackageCapacity, 2},
                        {Reward::PostalPackage, 1}},
        });
        // Each level adds half the base price. Multiplying before the division keeps the rounding
        // from piling up: a base of 25 gives 25, 37, 50.
        upgrade.AddRequirement({ECurrency::SoftCurrency, basePrice + (level - 1) * basePrice / 2});
        AddGenerateRequirementCurrencyMaterial(upgrade, level, harder);
    }
}

void CConfigStaticCityBuildingItem::AddSupportAutoUpgradeLevels(int countLevels, int perLevelInc, int basePrice,
                                                                int areaRange, bool harder) {
    for (int level = 1; level <= countLevels; ++level) {
        // Boosts are percentages written as changes, so level 5 comes to 11 + 4 = 15. The area is
        // granted in full at level 1 and by 0 afterwards; the zero entries must stay, because the
        // totals are summed by place in the list.
        const float boost = level == 1 ? 11 : 1;
        UpgradeItem& upgrade = AddUpgradeLevel({
            .Level = level,
            .Visual = GetVisual(level, perLevelInc),
            .BuildingTime = 180 + 60 * level,
            .Rewards = {{Reward::Population, 0},
                        {Reward::Level, 1},
                        {Reward::BoostPopulation, boost},
                        {Reward::BoostPostalPackages, boost},
                        {Reward::BoostAreaRange, level == 1 ? static_cast<float>(areaRange) : 0}},
        });
        // Grows by a quarter of the base price per level, half as fast as for economic buildings:
        // 100, 125, 150.
        upgrade.AddRequirement({ECurrency::SoftCurrency, basePrice + (level - 1) * basePrice / 4});
        AddGenerateRequirementCurrencyMaterial(upgrade, level, harder);
    }
}

void CConfigStaticCityBuildingItem::AddVehicleAutoUpgradeLevels() {
    // clang-format off
    static constexpr struct { EBuildingVisual visual; int seconds; float population, vehicles; int price; } rows[] = {
        {EBuildingVisual::Visual1, 0,      50,  2, 0},
        {EBuildingVisual::Visual3, 3600,   50,  1, 100},
        {EBuildingVisual::Visual4, 28800,  100, 1, 1000},
        {EBuildingVisual::Visual5, 86400,  200, 1, 5000},
        {EBuildingVisual::Visual6, 259200, 400, 1, 50000},
        {EBuildingVisual::None,    604800, 800, 1, 150000},
    };
    // clang-format on
    for (const auto& row : rows) {
        // The level number follows from the row's place in the table, so inserting a row renumbers
        // those after it.
        UpgradeItem& upgrade =
            AddUpgradeLevel({.Level = MaxLevel() + 1, .Visual = row.visual, .BuildingTime = row.seconds});
        upgrade.AddReward({Reward::Level, 1})
            .AddReward({Reward::Population, row.population})
            .AddReward({Reward::MaxVehiclesInAction, row.vehicles});
        // Level 1 has no requirements. Each later one asks for its price and for the Headquarters
        // at the same level number.
        if (upgrade.Level > 1) {
            upgrade.AddRequirement({ECurrency::SoftCurrency, row.price})
                .AddRequirement({ECityBuildingId::Headquarters, upgrade.Level});
        }
    }
}

void CConfigStaticCityBuildingItem::AddGenerateRequirementCurrencyMaterial(UpgradeItem& upgradeLevel, int level,
                                                                           bool harder) {
    // Finds the first band whose `lastLevel` is not below the level: 10 falls into the band that
    // ends at 10, 11 into the next.
    const SLevelBand* band = std::ranges::lower_bound(levelBands, level, {}, &SLevelBand::lastLevel);
    // Levels below 1 or past the last band get no materials; what the caller has already required
    // stays.
    if (level < 1 || band == std::end(levelBands))
        return;

    // Stages are five levels long. Level 12 is in the third, so its least amount is 15 * 3 = 45
    // and its greatest 45 + 4 * 12 = 93.
    const int least = band->amountPerStage * ((level - 1) / 5 + 1);
    const SMinMax amount(least, least + band->spreadPerLevel * level);
    const SMaterialMix& mix = harder ? band->harder : band->normal;
    // Goods go in before special items, and this order decides the number that `AddRequirement`
    // gives each material. Both goods share the same range of amounts.
    for (const EObtainingDifficultyMaterial difficulty : mix.goods) {
        if (difficulty != None)
            upgradeLevel.AddRequirement(CCityBuildingUpgradeCurrencyMaterialAuto(difficulty, amount));
    }
    for (const SSpecialItemOdds& odds : mix.specialItems) {
        if (odds.chance > 0)
            upgradeLevel.AddRequirement(CCityBuildingUpgradeCurrencyMaterialAutoSpecialItem(odds.chance, odds.amount));
    }
}

EBuildingVisual CConfigStaticCityBuildingItem::GetVisual(int level, int tier) {
    if (level == 1)
        return EBuildingVisual::Visual1;
    // Relies on the enumerators from `Visual2` to `Visual6` having the values 2 to 6. With a tier
    // of 5, `Visual2` comes at level 5 and `Visual6` at level 25; other levels give `None`. With a
    // tier of 1, `Visual2` is never reached, because level 1 has already returned.
    for (int visual = int(EBuildingVisual::Visual2); visual <= int(EBuildingVisual::Visual6); ++visual) {
        if (level == (visual - 1) * tier)
            return EBuildingVisual(visual);
    }
    return EBuildingVisual::None;
}

}  // namespace ServerData
