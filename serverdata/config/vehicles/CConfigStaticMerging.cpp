/*
 * Fills the table of evolution parts together with the price and duration tables for merging them,
 * and answers lookups on all three. The constructor writes through the protected Add methods, and
 * the getters only read afterwards. Stepping up or down a tier uses no table: it is arithmetic on
 * the ids, so it rests on how the ids are laid out. The workshop's speed, the material records and
 * the speedup price come from other configs, and the material records are already fetched during
 * construction.
 */
#include "serverdata/config/vehicles/CConfigStaticMerging.h"

#include "engine/base/CDebug.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

#include <algorithm>

namespace ServerData {

namespace {

/// The tiers of one kind have consecutive ids.
EMaterialId TiersAbove(EMaterialId item, int tiers) {
    // The result is not checked, so callers must stay within the five tiers of a kind: 4 above the
    // lowest part is the last valid step.
    return EMaterialId(int(item) + tiers);
}

}  // namespace

int CConfigStaticMergingBase::GetStarsCount(EMaterialId materialId) const {
    // A material that is not in the table yields a default record, whose count of 0 matches no
    // tier.
    return Materials.ValueOr(materialId).StarsCount;
}

std::vector<EMaterialId> CConfigStaticMergingBase::GetItems(int starsCount) const {
    // The keys come as a separate list, so erasing from it leaves the table untouched.
    std::vector<EMaterialId> items = AllEvolutionItems();
    std::erase_if(items, [&](EMaterialId item) { return GetStarsCount(item) != starsCount; });
    return items;
}

std::vector<EMaterialId> CConfigStaticMergingBase::GetEvolutionMaterialsThatCanBeMerged() const {
    std::vector<EMaterialId> items = AllEvolutionItems();
    // The highest tier has nothing above it. Of the 20 parts that the constructor adds, 16 remain.
    for (const EMaterialId highest : HighestTierOfEvolutionItems)
        std::erase(items, highest);
    return items;
}

EMaterialId CConfigStaticMergingBase::GetEvolutionItemOneTierLower(EMaterialId evolutionItem) {
    // Expects an evolution part. Only the lowest parts are recognised here, and any other id is
    // simply moved down by one.
    if (std::ranges::count(LowestTierOfEvolutionItems, evolutionItem) == 0)
        return TiersAbove(evolutionItem, -1);
    CDebug::LogError(fmt::format("Evolution item:{0} is the lowest possible!", evolutionItem));
    return EMaterialId::None;
}

EMaterialId CConfigStaticMergingBase::GetEvolutionItemOneTierHigher(EMaterialId evolutionItem) {
    if (std::ranges::count(HighestTierOfEvolutionItems, evolutionItem) == 0)
        return TiersAbove(evolutionItem, 1);
    CDebug::LogError(fmt::format("Evolution item:{0} is the highest possible!", evolutionItem));
    return EMaterialId::None;
}

float CConfigStaticMergingBase::GetMergingSpeedMultiplier(int workshopBuildingLevel) {
    const CConfigStaticCityBuildingItem* workshop =
        CConfigStatic::CityBuildings().GetBuilding(ECityBuildingId::Workshop);
    const CConfigStaticCityBuildingUpgradeItem* level = workshop->GetUpgradeConfigForLevel(workshopBuildingLevel);
    if (!level)
        throw std::out_of_range(fmt::format("The workshop has no level {}", workshopBuildingLevel));
    // The reward is a percentage: a total of 150 gives 1.5, so a merge of three hours would take
    // two. The cast comes before the division, which keeps the fraction.
    return float(level->GetReward(EBuildingReward::EvolutionProductionSpeed).TotalValueOnLevel) / 100;
}

void CConfigStaticMergingBase::AddSoftCurrencyUpgradePrice(int stars, int softCurrencyPrice) {
    softCurrencyUpgradePrice.Add(stars, softCurrencyPrice);
}

void CConfigStaticMergingBase::AddMergingDuration(int stars, int64_t durationInSecs) {
    mergingDurationInSecs.Add(stars, durationInSecs);
}

void CConfigStaticMergingBase::AddMaterial(EMaterialId materialId, int starsCount, ETransportType transportType) {
    // Holds a pointer to the material's record, so that record must stay in place for as long as
    // this table is used.
    Materials.Add(materialId, {.MaterialItem = CConfigStatic::Materials().GetMaterial(materialId),
                               .StarsCount = starsCount,
                               .TransportType = transportType});
}

CConfigStaticMerging::CConfigStaticMerging() {
    AddSoftCurrencyUpgradePrice(1, 500);
    AddSoftCurrencyUpgradePrice(2, 1000);
    AddSoftCurrencyUpgradePrice(3, 5000);
    // The last row is tier 4, because parts of tier 5 are never merged.
    AddSoftCurrencyUpgradePrice(4, 40000);

    constexpr int64_t hour = 3600;
    AddMergingDuration(1, 120);
    AddMergingDuration(2, 3 * hour);
    AddMergingDuration(3, 12 * hour);
    AddMergingDuration(4, 48 * hour);

    const auto addKind = [this](EMaterialId lowest, ETransportType transportType) {
        // Star 1 is the lowest part itself, hence the `- 1`; star 5 is the id four above it.
        for (int stars = 1; stars <= MaxStarsCount; ++stars)
            AddMaterial(TiersAbove(lowest, stars - 1), stars, transportType);
    };
    // Each kind has its own transport type, so a type and a tier together name exactly one part.
    // The search for the part that a vehicle needs to evolve relies on this.
    addKind(EMaterialId::PlaneEngine1, ETransportType::Air);
    addKind(EMaterialId::ShipPropeller1, ETransportType::Sea);
    addKind(EMaterialId::TruckWheel1, ETransportType::Road);
    addKind(EMaterialId::TrainAxle1, ETransportType::Rail);
}

int CConfigStaticMerging::GetSpeedupPrice(int64_t secondsLeft) {
    return CConfigStaticGame::SpeedupPriceSegmentGlobal(secondsLeft);
}

}  // namespace ServerData
