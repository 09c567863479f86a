/*
 * Turns stored amounts into regional ranges or single draws, and crate weights into drop chances.
 * The region scales both bounds before a draw is made, so a drawn amount needs no further scaling.
 * The chances are worked out once, when the crate is constructed.
 */
#include "serverdata/config/rewards/CRewardDataBase.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/SharedSort.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace ServerData {

SMinMax SCurrencyReward::GetCurrency(ERegion region, bool useTopScrewsModificator) const {
    const auto scaled = [&](int bound) {
        return CConfigStatic::Regions().GetModifiedCurrency({currency, bound}, region, useTopScrewsModificator).Value;
    };
    return {scaled(value.min), scaled(value.max)};
}

SCurrency SCurrencyReward::GetModifiedCurrency(ERegion region, bool useTopScrewsModificator) const {
    return {currency, GetCurrency(region, useTopScrewsModificator).Value()};
}

SCurrency SCurrencyReward::GetBaseCurrency() const {
    return {currency, value.Value()};
}

CRewardConstant::CRewardConstant(ERewardId id, ERewardVisualId visual, SRewardContent content, bool isAutoClaim)
    : CRewardDataBase(id, visual, isAutoClaim), SRewardContent(std::move(content)) {}

int CGeneratedRarityComparer::operator()(const SGeneratedRarity& x, const SGeneratedRarity& y) const {
    return x.rarity < y.rarity ? -1 : 1;
}

CRewardGenerated::CRewardGenerated(ERewardId id, std::span<const CRarityBasedReward> weights)
    : CRewardDataBase(id, ERewardVisualId::Crate, false) {
    // The mix of precisions is the server's, so that both sides show the same figures.
    float sum = 0;
    for (const CRarityBasedReward& weight : weights) {
        sortedRarities.push_back({weight.rarity, static_cast<double>(weight.priority)});
        sum += static_cast<float>(weight.priority);
    }
    SharedSort::Array(sortedRarities, SGeneratedRarity::Comparer);
    // The division is done in single precision and only then widened, so writing `1.0 / sum` would
    // change the figures. Weights need not add up to 100: a lone 14 gives 1/14 and a chance of
    // about 1.
    const double factor = 1 / sum;
    for (SGeneratedRarity& entry : sortedRarities)
        entry.dropChance *= factor;
}

}  // namespace ServerData
