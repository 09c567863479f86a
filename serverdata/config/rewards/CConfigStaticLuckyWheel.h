/// The lucky wheel's rewards, and the generation of a day's wheel from its seed. The client generates the same wheel
/// as the server, so every draw, sort and rounding here is part of the protocol.
#pragma once

#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/rewards/CConfigLuckyWheelPreset.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <vector>

namespace ServerData {

struct CConfigLuckyWheelInfo {
    int Seed = 0;
    int MaxDailySpins = 0;
    /// How many of the coming spins land further up the order of worth.
    int PerfectSpinCount = 0;
};

struct CConfigLuckyWheelVariant {
    int Variant = 0;
    int MaxDailySpins = 0;
};

/// By rising drop rate. Answers 0 only when a reward is missing.
struct CConfigLuckyWheelComparerDropRate {
    int operator()(const CConfigLuckyWheelReward* x, const CConfigLuckyWheelReward* y) const;
};

/// By rising worth. Answers 0 only when a reward is missing.
struct CConfigLuckyWheelComparerRarity {
    int operator()(const CConfigLuckyWheelReward* x, const CConfigLuckyWheelReward* y) const;
};

class CConfigStaticLuckyWheelBase {
public:
    static constexpr int WheelSize = CConfigLuckyWheelPreset::slotCount;
    static constexpr CConfigLuckyWheelComparerDropRate ComparerDropRate{};
    static constexpr CConfigLuckyWheelComparerRarity ComparerRarity{};

    /// The first variant for an unknown number.
    const CConfigLuckyWheelVariant& GetVariant(int variant) const;

    CConfigLuckyWheelPreset GenerateWheel(const CConfigLuckyWheelInfo& info) const;
    /// One amount for each paying spin of the run, with the boosts of all earlier spins applied.
    std::vector<SCurrency> ComputeRewards(const CConfigLuckyWheelPreset& preset, int startSpin, int spinCount,
                                          ERegion region) const;
    /// One reward by its drop rate, from the unseeded generator.
    const CConfigLuckyWheelReward& GenerateReward() const;

    /// For designers: the first seed below 1000 whose day wins the triple boost, else 0.
    int FindBoostedWheel(int maxDailySpins, int perfectSpinCount) const;
    /// For designers: prints what an average day pays.
    void GameDesignLog(int maxDailySpins) const;

protected:
    void AddVariant(CConfigLuckyWheelVariant variant) { variants.push_back(variant); }
    void AddReward(std::unique_ptr<const CConfigLuckyWheelReward> reward);
    /// To be called after the last `AddReward`.
    void ProcessRewards();

private:
    std::vector<CConfigLuckyWheelVariant> variants;
    std::vector<std::unique_ptr<const CConfigLuckyWheelReward>> ownedRewards;
    /// By rising drop rate.
    std::vector<const CConfigLuckyWheelReward*> rewards;
    /// The running share of `rewards`, which ends at 1.
    std::vector<float> dropRateTable;
};

class CConfigStaticLuckyWheel : public CConfigStaticLuckyWheelBase {
public:
    static constexpr int UnlockLevel = 5;
    /// A day's spins that need no advert: the first ones.
    static constexpr int FreeSpins = 1;
    /// So many of a player's first spins are perfect ones.
    static constexpr int FirstPerfectSpinCount = 5;

    CConfigStaticLuckyWheel();
};

}  // namespace ServerData
