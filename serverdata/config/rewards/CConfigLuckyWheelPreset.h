/// One day's lucky wheel: what stands in its slots, and where each spin will land.
#pragma once

#include "serverdata/config/ids/Currencies.h"

#include <array>
#include <span>
#include <vector>

namespace ServerData {

ENUM(ELuckyWheelRewardType, None = 0, Boost = 1, Currency = 2);

/// The section owns every reward, and one can stand in several slots: compare them by address.
struct CConfigLuckyWheelReward {
    ELuckyWheelRewardType Type{};
    /// Its worth.
    float Rarity = 0;
    /// A boost's multiplier, or a currency's amount before the region scales it.
    int Value = 0;
    /// Its weight when the slots are drawn.
    int DropRate = 0;
    /// A blocked reward is there to be seen; no spin lands on it.
    bool IsBlocked = false;

    CConfigLuckyWheelReward() = default;
    CConfigLuckyWheelReward(const CConfigLuckyWheelReward&) = delete;
    CConfigLuckyWheelReward& operator=(const CConfigLuckyWheelReward&) = delete;
    virtual ~CConfigLuckyWheelReward() = default;

    /// Its slot's weight when a spin lands, which is the less the more it is worth.
    float GetRarityDropChance() const;
};

/// Multiplies the next win of every other slot.
struct CConfigLuckyWheelRewardBoost final : CConfigLuckyWheelReward {
    CConfigLuckyWheelRewardBoost(int value, int dropRate);

    static float ComputeBoostValue(int value) { return static_cast<float>(value * 5); }
};

struct CConfigLuckyWheelRewardCurrency final : CConfigLuckyWheelReward {
    ECurrency Currency;

    CConfigLuckyWheelRewardCurrency(ECurrency currency, int amount, int dropRate, bool isBlocked);

    static float ComputeCurrencyValue(ECurrency currency, int amount);
};

class CConfigLuckyWheelPreset {
public:
    static constexpr int slotCount = 8;
    using Slots = std::array<const CConfigLuckyWheelReward*, slotCount>;

    struct SSlotReward {
        const CConfigLuckyWheelReward& reward;
        int slot;
    };

    /// The two lists have an entry for each spin of the day.
    CConfigLuckyWheelPreset(const Slots& wheelItems, std::vector<const CConfigLuckyWheelReward*> swapItems,
                            std::vector<int> rewardIndices);

    /// The wheel before the first spin.
    const Slots& GetItems() const { return wheelItems; }
    std::span<const CConfigLuckyWheelReward* const> GetSwapItems() const { return swapItems; }
    /// What the spin wins, and where. Spins count from 0; one that the day lacks wins the type `None` in slot 0.
    SSlotReward GetReward(int executedSpin) const;
    /// What takes the place of that win. Throws `std::out_of_range` for a spin that the day lacks.
    SSlotReward GetSwapItem(int executedSpin) const;

private:
    Slots wheelItems;
    std::vector<const CConfigLuckyWheelReward*> swapItems;
    std::vector<int> rewardIndices;
    std::vector<const CConfigLuckyWheelReward*> rewards;
};

}  // namespace ServerData
