/*
 * Builds a day's lucky wheel from a seed and works out what its spins pay. The constructor
 * registers the rewards, then sorts them and sums their drop rates, which the later draws rely on.
 * `GenerateWheel` takes the slots, the swap items and the spins' chances from one generator, so
 * the order of the draws is part of the result. `ComputeRewards` replays the finished preset and
 * carries boosts from spin to spin.
 */
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include "engine/base/CDebug.h"
#include "engine/base/CMath.h"
#include "engine/base/CRandom.h"
#include "engine/base/CThreadSafeRandom.h"
#include "platform/base/OrderedMap.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/SharedSort.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <limits>
#include <ranges>

namespace ServerData {

namespace {

using Reward = CConfigLuckyWheelReward;
using Slots = CConfigLuckyWheelPreset::Slots;

bool IsBoost(const Reward& reward) {
    return reward.Type == ELuckyWheelRewardType::Boost;
}

// The casts come before the division, as whole numbers would lose the fraction: 37 of 100 has to
// give 0.37, not 0.
float Ratio(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The draws of one day, which all come from one generator.
class DayDraws {
public:
    // The span copies nothing, so the list of rewards must stay unchanged while the draws run.
    DayDraws(int seed, std::span<const Reward* const> rewards) : random(seed), rewards(rewards) {}

    float NextChance() { return Ratio(random.Next(100), 100); }

    /// A reward is less likely to come twice in one list, and a boost comes only once a day.
    void Fill(std::span<const Reward*> list) {
        // Only `drawn` starts afresh with each list. `banned` lasts the whole day, so a boost
        // placed on the wheel cannot return among the swap items. It holds addresses, so the two
        // boosts can still come once each.
        drawn.Clear();
        for (const Reward*& place : list) {
            place = Pick(NextChance());
            drawn.Add(place);
            if (IsBoost(*place))
                banned.Add(place);
        }
    }

private:
    int Weight(const Reward* reward) const {
        constexpr float repeatFactor = 0.4f;
        if (banned.Contains(reward))
            return 0;
        // Rounding down takes a rate of 75 to 30 and a rate of 1 to 0, so the rarest reward cannot
        // come twice in one list.
        if (drawn.Contains(reward))
            return CMath::FloorToInt(static_cast<float>(reward->DropRate) * repeatFactor);
        return reward->DropRate;
    }

    // The sum is taken anew for each pick because the weights change with what was drawn before.
    // Blocked rewards take part like the others, since they are meant to be seen on the wheel.
    const Reward* Pick(float chance) const {
        int sum = 0;
        for (const Reward* reward : rewards)
            sum += Weight(reward);
        float running = 0;
        for (const Reward* reward : rewards) {
            running += Ratio(Weight(reward), sum);
            // The comparison is strict so that a reward of weight 0 is passed over even when the
            // chance is 0.
            if (running > chance)
                return reward;
        }
        // Reached when rounding leaves the running sum at or below the chance.
        return rewards.front();
    }

    CRandom random;
    std::span<const Reward* const> rewards;
    OrderedSet<const Reward*> drawn;
    OrderedSet<const Reward*> banned;
};

/// Walks the slots from the least valuable up, adding their shares until these pass the chance. A walk that gets to
/// the end starts again at the second slot.
const Reward* Land(Slots slots, float chance, float shareSum, bool skipBoosts) {
    // The slots came by value, so this sorts a copy and the caller's wheel keeps its order.
    SharedSort::Array(slots, CConfigStaticLuckyWheelBase::ComparerRarity);
    const auto mayLand = [skipBoosts](const Reward* reward) { return !skipBoosts || !IsBoost(*reward); };
    float running = 0;
    // Skipped boosts still count in `shareSum`, so a round can end short of the chance. With
    // shares of 0.5 and 0.3 and a skipped 0.2 at the end, a chance of 0.9 is not met at 0.8; the
    // next round starts at the second slot, reaches 1.1 and lands there.
    for (size_t first = 0;; first = 1) {
        const float before = running;
        for (const Reward* reward : std::span(slots).subspan(first) | std::views::filter(mayLand)) {
            running += reward->GetRarityDropChance() / shareSum;
            // Strict, so a blocked slot, which adds nothing, cannot be the one that passes the
            // chance.
            if (chance < running)
                return reward;
        }
        // After a round that added nothing, no later one would, so the walk would never end. No slot can be won
        // then; the spin takes the least valuable one that it may land on, so that the last is not spent on a boost.
        if (!(running > before)) {
            const auto allowed = std::ranges::find_if(slots, mayLand);
            // The front slot is taken only if boosts are skipped and all slots hold boosts.
            return allowed == slots.end() ? slots.front() : *allowed;
        }
    }
}

}  // namespace

int CConfigLuckyWheelComparerDropRate::operator()(const Reward* x, const Reward* y) const {
    if (!x || !y)
        return 0;
    // Equal rates give 1 whichever comes first, so where ties end up depends on the sort's own
    // steps and on the input order. Returning 0 for them could change the order, and with it the
    // wheels.
    return x->DropRate < y->DropRate ? -1 : 1;
}

int CConfigLuckyWheelComparerRarity::operator()(const Reward* x, const Reward* y) const {
    if (!x || !y)
        return 0;
    return x->Rarity < y->Rarity ? -1 : 1;
}

const CConfigLuckyWheelVariant& CConfigStaticLuckyWheelBase::GetVariant(int variant) const {
    const auto found = std::ranges::find(variants, variant, &CConfigLuckyWheelVariant::Variant);
    // An unknown variant gets the first one, so the list must not be empty.
    return found == variants.end() ? variants.front() : *found;
}

CConfigLuckyWheelPreset CConfigStaticLuckyWheelBase::GenerateWheel(const CConfigLuckyWheelInfo& info) const {
    // Eight chances go to the slots, then one to each swap item, then one to each spin: 24 in all
    // for a day of eight spins. An extra draw in between would shift all that follow.
    DayDraws draws(info.Seed, rewards);
    Slots wheelItems{};
    std::vector<const Reward*> swapItems(std::max(info.MaxDailySpins, 0));
    draws.Fill(wheelItems);
    draws.Fill(swapItems);

    // The sum is carried from spin to spin, rounding errors and all, as the server carries it.
    float shareSum = 0;
    for (const Reward* reward : wheelItems)
        shareSum += reward->GetRarityDropChance();

    Slots current = wheelItems;
    std::vector<int> rewardIndices;
    for (int spin = 0; spin < info.MaxDailySpins; ++spin) {
        // A perfect spin moves its chance halfway to 1, say from 0.4 to 0.7, and so further along
        // the walk towards the more valuable slots.
        float chance = draws.NextChance();
        if (spin < info.PerfectSpinCount)
            chance += (1 - chance) * 0.5f;
        // A boost on the day's last spin would have nothing left to raise.
        const bool isLast = spin == info.MaxDailySpins - 1;
        // The search is by address in the unsorted wheel, so a reward that stands in several slots
        // lands on the first of them.
        const auto slot = std::ranges::find(current, Land(current, chance, shareSum, isLast));
        // Has to run before the slot is overwritten, as it still reads the outgoing reward.
        shareSum = shareSum - (*slot)->GetRarityDropChance() + swapItems[spin]->GetRarityDropChance();
        *slot = swapItems[spin];
        rewardIndices.push_back(static_cast<int>(slot - current.begin()));
    }
    // `wheelItems` is still the wheel before the first spin; the swaps were made in `current`, and
    // the preset repeats them itself.
    return {wheelItems, std::move(swapItems), std::move(rewardIndices)};
}

std::vector<SCurrency> CConfigStaticLuckyWheelBase::ComputeRewards(const CConfigLuckyWheelPreset& preset, int startSpin,
                                                                   int spinCount, ERegion region) const {
    std::array<int, WheelSize> multipliers;
    multipliers.fill(1);
    std::vector<SCurrency> wins;
    // Added in 64 bits so that a large count cannot overflow, then cut to the spins the day has.
    const int64_t endSpin = std::min<int64_t>(int64_t{startSpin} + spinCount, std::ssize(preset.GetSwapItems()));
    // Starts at 0 and not at `startSpin`, because earlier boosts may still be waiting on a slot
    // and earlier wins may have used them up.
    for (int spin = 0; spin < endSpin; ++spin) {
        const auto [reward, slot] = preset.GetReward(spin);
        const auto* money = dynamic_cast<const CConfigLuckyWheelRewardCurrency*>(&reward);
        if (IsBoost(reward)) {
            // Boosts build on each other. After a 2 in slot 0 and a 3 in slot 1, slot 0 stands at
            // 3, slot 1 at 1 and the rest at 6.
            for (int& multiplier : multipliers)
                multiplier *= reward.Value;
        } else if (money && spin >= startSpin) {
            SCurrency win =
                CConfigStatic::Regions().GetModifiedCurrency({money->Currency, money->Value}, region, false);
            win.Value *= multipliers[slot];
            wins.push_back(win);
        }
        // Any landing uses up its slot's multiplier, also one before `startSpin`. For a boost this
        // takes back its effect on its own slot.
        multipliers[slot] = 1;
    }
    return wins;
}

const Reward& CConfigStaticLuckyWheelBase::GenerateReward() const {
    const float chance = Ratio(CThreadSafeRandom::Next(100), 100);
    // Finds the first running share above the chance; its position is also the reward's. With the
    // rates below, 0.01 stops at the fourth entry, 16 / 1231. Neither repeats nor blocking count
    // here.
    const auto passed = std::ranges::upper_bound(dropRateTable, chance);
    return passed == dropRateTable.end() ? *rewards.back() : *rewards[passed - dropRateTable.begin()];
}

// Tries the seeds in order and returns the first whose day wins the triple boost. The result 0 can
// mean seed 0 or that none of the thousand did.
int CConfigStaticLuckyWheelBase::FindBoostedWheel(int maxDailySpins, int perfectSpinCount) const {
    for (int seed = 0; seed < 1000; ++seed) {
        const CConfigLuckyWheelPreset wheel = GenerateWheel({seed, maxDailySpins, perfectSpinCount});
        for (int spin = 0; spin < maxDailySpins; ++spin)
            if (const Reward& won = wheel.GetReward(spin).reward; IsBoost(won) && won.Value == 3)
                return seed;
    }
    return 0;
}

void CConfigStaticLuckyWheelBase::GameDesignLog(int maxDailySpins) const {
    constexpr int days = 10000;
    OrderedMap<ECurrency, int> totals;
    for (int day = 0; day < days; ++day) {
        const int seed = CThreadSafeRandom::Next(std::numeric_limits<int>::max());
        const CConfigLuckyWheelPreset wheel = GenerateWheel({.Seed = seed, .MaxDailySpins = maxDailySpins});
        for (const SCurrency win : ComputeRewards(wheel, 0, maxDailySpins, ERegion::Region1))
            totals[win.Id] += win.Value;
    }

    float valuePerDay = 0;
    for (const auto& [currency, total] : totals) {
        CDebug::LogConsole(fmt::format("{} a day: {:.2f}", currency, Ratio(total, days)));
        // The total is valued first and divided afterwards, as dividing the whole number would
        // drop its fraction.
        valuePerDay += CConfigLuckyWheelRewardCurrency::ComputeCurrencyValue(currency, total) / days;
    }
    CDebug::LogConsole(fmt::format("Value a day: {:.2f}", valuePerDay));
    CDebug::LogConsole(fmt::format("Value a spin: {:.2f}", valuePerDay / static_cast<float>(maxDailySpins)));
}

void CConfigStaticLuckyWheelBase::AddReward(std::unique_ptr<const Reward> reward) {
    // The plain pointer has to be taken before the move empties `reward`. `rewards` can then be
    // sorted freely while `ownedRewards` keeps the objects alive.
    rewards.push_back(reward.get());
    ownedRewards.push_back(std::move(reward));
}

void CConfigStaticLuckyWheelBase::ProcessRewards() {
    // Sorting comes first because each entry of `dropRateTable` belongs to the reward at the same
    // position.
    SharedSort::Array(rewards, ComparerDropRate);
    int total = 0;
    for (const Reward* reward : rewards)
        total += reward->DropRate;
    float running = 0;
    for (const Reward* reward : rewards)
        dropRateTable.push_back(running += Ratio(reward->DropRate, total));
}

CConfigStaticLuckyWheel::CConfigStaticLuckyWheel() {
    using enum ECurrency;
    struct Row {
        ECurrency currency;
        int amount;
        int dropRate;
        bool isBlocked = false;
    };
    constexpr bool blocked = true;

    AddVariant({.Variant = 0, .MaxDailySpins = 8});
    AddVariant({.Variant = 1, .MaxDailySpins = 7});
    AddVariant({.Variant = 2, .MaxDailySpins = 6});

    // The order matters: it decides where the sort leaves equal drop rates.
    AddReward(std::make_unique<CConfigLuckyWheelRewardBoost>(2, 100));
    AddReward(std::make_unique<CConfigLuckyWheelRewardBoost>(3, 20));
    // clang-format off
    static constexpr Row rows[] = {
        // currency      amount drop rate
        {SoftCurrency,   60,    150},
        {SoftCurrency,   100,   75},
        {SoftCurrency,   200,   15},
        {HardCurrency,   2,     60},
        {HardCurrency,   5,     20},
        {HardCurrency,   10,    1},
        {SoftKey,        10,    150},
        {SoftKey,        15,    75},
        {SoftKey,        25,    20},
        {SoftKey,        50,    10},
        {HardKey,        5,     10},
        {CommonScrew,    15,    60},
        {CommonScrew,    20,    60},
        {CommonScrew,    25,    60},
        {UncommonScrew,  10,    60},
        {UncommonScrew,  15,    60},
        {UncommonScrew,  20,    60},
        {RareScrew,      5,     50},
        {EpicScrew,      3,     50},
        {LegendaryScrew, 2,     50},
        {HardCurrency,   50,    5, blocked},
        {LegendaryScrew, 20,    5, blocked},
        {SoftKey,        200,   5, blocked},
    };
    // clang-format on
    for (const auto& [currency, amount, dropRate, isBlocked] : rows)
        AddReward(std::make_unique<CConfigLuckyWheelRewardCurrency>(currency, amount, dropRate, isBlocked));
    // Must follow the last `AddReward`: a reward added later would have no entry in the table and
    // no part in its total, which is 1231 here.
    ProcessRewards();
}

}  // namespace ServerData
