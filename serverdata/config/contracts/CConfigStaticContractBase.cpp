/*
 * Holds the limits and difficulty tiers that derived sections add while they are built, and the
 * random rolls their contracts share. The rarity roll first exempts low levels, then goes by
 * contract type to a casual or VIP helper, which may draw again for a medium or hard result. The
 * rolls are static and use none of the stored tables.
 */
#include "serverdata/config/contracts/CConfigStaticContractBase.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/base/CThreadSafeRandom.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"

namespace ServerData {

namespace {

using Base = CConfigStaticContractBase;
using RarityInfo = Base::CSmartRarityInfo;

constexpr RarityInfo anyRarity{1, ERarity::None};

// At 0.6 a percent of 70 gives a medium roll and 30 a hard one. A value outside 0 to 1 matches no
// band and ends in the hard roll.
RarityInfo RollCasualRarity(float regionFresh, int percent) {
    const bool isMedium = percent >= 50;
    if (regionFresh >= 0 && regionFresh < 0.25f)
        return anyRarity;
    if (regionFresh >= 0.25f && regionFresh < 0.5f)
        return isMedium ? Base::GetMediumRarity() : anyRarity;
    if (regionFresh >= 0.5f && regionFresh < 0.75f && isMedium)
        return Base::GetMediumRarity();
    return Base::GetHardRarity(1);
}

RarityInfo RollVipRarity(int percent) {
    if (percent <= 32)
        return {1, ERarity::Top2};
    if (percent <= 65)
        return {1, ERarity::Top3};
    return Base::GetHardRarity(1);
}

}  // namespace

RarityInfo CConfigStaticContractBase::GetSmartRarityData(float regionFresh, int playerLevel, EContractType contractType,
                                                         bool vipEvolutionItemReward,
                                                         const CConfigStaticMaterialItem* materialConfig) {
    if (playerLevel <= 20)
        return anyRarity;
    // Up to level 49 progress counts 0.1 less, so 0.3 falls into the unrestricted band. Without
    // the clamp, 0.05 would turn negative and get the hard roll.
    if (playerLevel <= 49)
        regionFresh = CMath::Clamp01(regionFresh - 0.1f);

    const int percent = CThreadSafeRandom::Next(100);
    if (contractType == EContractType::Casual || contractType == EContractType::League)
        return RollCasualRarity(regionFresh, percent);
    if (!vipEvolutionItemReward)
        return RollVipRarity(percent);
    // Without a material the lower bonus of 1.2 applies.
    const bool isMail = materialConfig && materialConfig->MaterialId == EMaterialId::Mail;
    return GetHardRarity(isMail ? 1.7f : 1.2f);
}

RarityInfo CConfigStaticContractBase::GetMediumRarity() {
    const int percent = CThreadSafeRandom::Next(100);
    if (percent < 40)
        return {1, ERarity::Top2};
    if (percent < 80)
        return {0.4f, ERarity::Low2};
    return {0.5f, ERarity::Rare};
}

RarityInfo CConfigStaticContractBase::GetHardRarity(float materialMultiplierBonus) {
    static constexpr RarityInfo fifths[] = {
        {0.4f, ERarity::Common}, {0.5f, ERarity::Uncommon}, {0.5f, ERarity::Rare},
        {0.8f, ERarity::Epic},   {1, ERarity::Legendary},
    };
    // Integer division makes five equal shares: 73 / 20 = 3 picks Epic. The divisor must match the
    // table's length.
    const RarityInfo& drawn = fifths[CThreadSafeRandom::Next(100) / 20];
    return {materialMultiplierBonus * drawn.MaterialMultiplier, drawn.Rarity};
}

int CConfigStaticContractBase::GetMaxContractsCount(ERegion region) const {
    if (const int* count = maxContractsCount.Find(region))
        return *count;
    CDebug::LogError(fmt::format("Neni definovany pocet vip contractu pro region {0}", region));
    return 0;
}

const CConfigStaticContractDifficultyTier& CConfigStaticContractBase::GetContractDifficultyTier(int playerLevel) const {
    for (const CConfigStaticContractDifficultyTier& tier : contractTierConfigs)
        if (tier.PlayerLevelRange.ContainsOpenEnded(playerLevel))
            return tier;
    CDebug::LogError(fmt::format("nenasel jsem difficulty type pro level {0} - vracim nejakou sracku", playerLevel));
    // Needs at least one tier; front() on an empty vector is undefined.
    return contractTierConfigs.front();
}

void CConfigStaticContractBase::AddMaxContractsCount(std::initializer_list<int> counts) {
    // The key follows from the map's size, so a second call would continue after the last region.
    for (const int count : counts)
        maxContractsCount.Add(ERegion(maxContractsCount.size() + 1), count);
}

void CConfigStaticContractBase::AddDifficultyTier(CConfigStaticContractDifficultyTier tier) {
    contractTierConfigs.push_back(std::move(tier));
}

float CConfigStaticContractBase::RollRewardFactor() {
    // The cast comes before the division, which would otherwise cut 0.8 to 0.
    return float(CThreadSafeRandom::Next(80, 120)) / 100;
}

}  // namespace ServerData
