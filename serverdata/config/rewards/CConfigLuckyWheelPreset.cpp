/*
 * Turns a day's starting slots, swap items and landing slots into the list of wins. The
 * constructor plays the whole day once, and the getters then look up its results by spin. Rewards
 * are held by address, so they must outlive the preset.
 */
#include "serverdata/config/rewards/CConfigLuckyWheelPreset.h"

#include "serverdata/config/game/CConfigStaticGame.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ServerData {

float CConfigLuckyWheelReward::GetRarityDropChance() const {
    // A boost worth 10 gets a share of 0.1, one worth 15 about 0.067. The floor keeps the divisor
    // above zero.
    return IsBlocked ? 0 : 1 / std::max(std::numeric_limits<float>::denorm_min(), Rarity);
}

CConfigLuckyWheelRewardBoost::CConfigLuckyWheelRewardBoost(int value, int dropRate) {
    Type = ELuckyWheelRewardType::Boost;
    Rarity = ComputeBoostValue(value);
    Value = value;
    DropRate = dropRate;
}

CConfigLuckyWheelRewardCurrency::CConfigLuckyWheelRewardCurrency(ECurrency currency, int amount, int dropRate,
                                                                 bool isBlocked)
    : Currency(currency) {
    Type = ELuckyWheelRewardType::Currency;
    Rarity = ComputeCurrencyValue(currency, amount);
    Value = amount;
    DropRate = dropRate;
    IsBlocked = isBlocked;
}

float CConfigLuckyWheelRewardCurrency::ComputeCurrencyValue(ECurrency currency, int amount) {
    return CConfigStaticGame::GetCurrencyValue(currency, amount);
}

CConfigLuckyWheelPreset::CConfigLuckyWheelPreset(const Slots& wheelItems,
                                                 std::vector<const CConfigLuckyWheelReward*> swaps,
                                                 std::vector<int> indices)
    : wheelItems(wheelItems), swapItems(std::move(swaps)), rewardIndices(std::move(indices)) {
    Slots current = wheelItems;
    // Records the reward now in the slot and puts the swap item there, so a later spin on the same
    // slot wins that item. A bad slot or a missing swap item throws.
    for (size_t spin = 0; spin < rewardIndices.size(); ++spin)
        rewards.push_back(std::exchange(current.at(rewardIndices[spin]), swapItems.at(spin)));
}

auto CConfigLuckyWheelPreset::GetReward(int executedSpin) const -> SSlotReward {
    // Static because the result holds a reference, which must stay valid after the return.
    static const CConfigLuckyWheelReward nothing;
    if (executedSpin < 0 || executedSpin >= std::ssize(rewards))
        return {nothing, 0};
    return {*rewards[executedSpin], rewardIndices[executedSpin]};
}

auto CConfigLuckyWheelPreset::GetSwapItem(int executedSpin) const -> SSlotReward {
    return {*swapItems.at(executedSpin), rewardIndices.at(executedSpin)};
}

}  // namespace ServerData
