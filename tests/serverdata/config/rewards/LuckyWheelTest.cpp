/*
 * Checks how a day on the lucky wheel is generated from a seed and how its spins turn into
 * rewards. A day consists of the slots shown at the start, one swap item per spin and the slot
 * each spin lands on. After a spin the slot it hit is refilled with that spin's swap item, so a
 * later result depends on the spins before it. The tests cover one known day in full, rules that
 * hold over many seeds, and small handmade wheels for cases the real one seldom shows.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ECurrency;
using Reward = CConfigLuckyWheelReward;
using Money = CConfigLuckyWheelRewardCurrency;
using testing::ElementsAre;

const CConfigStaticLuckyWheel& Wheel() {
    return CConfigStatic::LuckyWheel();
}

/// A boost is given as so much of no currency.
std::vector<SCurrency> Amounts(std::span<const Reward* const> rewards) {
    std::vector<SCurrency> amounts;
    for (const Reward* reward : rewards) {
        // The cast gives null for a boost, which then appears as currency None with its multiplier
        // as the amount.
        const auto* money = dynamic_cast<const Money*>(reward);
        amounts.push_back({money ? money->Currency : None, reward->Value});
    }
    return amounts;
}

std::vector<int> Landings(const CConfigLuckyWheelPreset& day) {
    std::vector<int> slots;
    // There is one swap item for each spin, so their number is the number of spins.
    for (int spin = 0; spin < std::ssize(day.GetSwapItems()); ++spin)
        slots.push_back(day.GetReward(spin).slot);
    return slots;
}

TEST(LuckyWheel, SeedZeroGivesTheServersDay) {
    const CConfigLuckyWheelPreset day = Wheel().GenerateWheel({.Seed = 0, .MaxDailySpins = 8});
    // clang-format off
    const std::vector<SCurrency> slots = {{None, 2}, {SoftCurrency, 60}, {SoftKey, 15}, {CommonScrew, 20},
                                          {EpicScrew, 3}, {CommonScrew, 15}, {SoftKey, 10}, {UncommonScrew, 10}};
    const std::vector<SCurrency> swaps = {{SoftKey, 10}, {UncommonScrew, 20}, {UncommonScrew, 15}, {CommonScrew, 20},
                                          {SoftCurrency, 100}, {CommonScrew, 25}, {SoftKey, 10}, {SoftKey, 50}};
    // Eight spins give seven wins, as the boost pays nothing itself. Spin 0 lands on slot 2 and
    // wins 15 keys. Spin 1 hits the double boost in slot 0. Spin 2 then gets 2 * 10 screws from
    // slot 7 and refills it, so spin 4 finds 15 there and wins just 15. Slot 1 is untouched until
    // the last spin, which still doubles 60 to 120.
    const std::vector<SCurrency> wins = {{SoftKey, 15}, {UncommonScrew, 20}, {SoftKey, 20}, {UncommonScrew, 15},
                                         {SoftCurrency, 100}, {UncommonScrew, 20}, {SoftCurrency, 120}};
    // clang-format on
    EXPECT_EQ(Amounts(day.GetItems()), slots);
    EXPECT_EQ(Amounts(day.GetSwapItems()), swaps);
    EXPECT_THAT(Landings(day), ElementsAre(2, 0, 7, 2, 7, 7, 0, 1));
    EXPECT_EQ(Wheel().ComputeRewards(day, 0, 8, ERegion::Region1), wins);
    // Five spins are asked for but only one is left, so one reward comes back. Its 120 coins grow
    // to 180 in Region2.
    EXPECT_THAT(Wheel().ComputeRewards(day, 7, 5, ERegion::Region2), ElementsAre(SCurrency{SoftCurrency, 180}));

    // Reading a reward past the last spin gives an empty one, whereas reading a swap item past the
    // end throws.
    EXPECT_EQ(day.GetReward(8).reward.Type, ELuckyWheelRewardType::None);
    EXPECT_EQ(day.GetSwapItem(2).slot, 7);
    EXPECT_THROW(day.GetSwapItem(8), std::out_of_range);
}

TEST(LuckyWheel, NoDayBreaksTheRules) {
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        const int spins = Wheel().GetVariant(seed % 4).MaxDailySpins;
        EXPECT_EQ(spins, seed % 4 == 3 ? 8 : 8 - seed % 4);
        const CConfigLuckyWheelPreset day = Wheel().GenerateWheel({seed, spins, seed % 6});
        // The shown slots and the swap items are counted together, since a boost may wait in
        // either.
        for (const SCurrency boost : {SCurrency{None, 2}, SCurrency{None, 3}})
            EXPECT_LE(std::ranges::count(Amounts(day.GetItems()), boost) +
                          std::ranges::count(Amounts(day.GetSwapItems()), boost),
                      1);
        for (int spin = 0; spin < spins; ++spin)
            EXPECT_FALSE(day.GetReward(spin).reward.IsBlocked);
        // The last spin must pay out, because a boost won there would have no later spin to
        // multiply.
        EXPECT_EQ(day.GetReward(spins - 1).reward.Type, ELuckyWheelRewardType::Currency);
    }
}

TEST(LuckyWheel, APerfectSpinNeverWinsLessAndSometimesMore) {
    int better = 0;
    for (int seed = 0; seed < 50; ++seed) {
        const float plain = Wheel().GenerateWheel({seed, 8, 0}).GetReward(0).reward.Rarity;
        const float perfect = Wheel().GenerateWheel({seed, 8, 1}).GetReward(0).reward.Rarity;
        EXPECT_GE(perfect, plain) << seed;
        // Counts the strict improvements. Without the bound below, a perfect spin that changed
        // nothing would pass as well.
        better += perfect > plain;
    }
    EXPECT_GT(better, 25);
}

TEST(LuckyWheel, BoostsMultiplyUntilASlotIsLandedOn) {
    const CConfigLuckyWheelRewardBoost twice(2, 1), thrice(3, 1);
    const Money keys(SoftKey, 10, 1, false);
    // Spins 1 and 2 land on the boosts in slots 1 and 2. Slot 5 is untouched, so it pays 10 * 2 *
    // 3 = 60. Slot 1 lost the doubling when it was landed on and pays 10 * 3 = 30. Slot 2 was
    // landed on last and pays the plain 10.
    for (const auto& [slot, amount] : {std::pair(5, 60), {1, 30}, {2, 10}}) {
        const CConfigLuckyWheelPreset day({&keys, &twice, &thrice, &keys, &keys, &keys, &keys, &keys},
                                          {&keys, &keys, &keys, &keys}, {0, 1, 2, slot});
        EXPECT_THAT(Wheel().ComputeRewards(day, 3, 1, ERegion::Region1), ElementsAre(SCurrency{SoftKey, amount}));
    }
}

TEST(LuckyWheel, ASpinEndsEvenWhenNoSlotCanBeWon) {
    struct BlockedWheel : CConfigStaticLuckyWheelBase {
        BlockedWheel() {
            // Both rewards are blocked, so redrawing until a free one turns up would never end.
            // ProcessRewards comes after the last AddReward, once the set is complete.
            AddReward(std::make_unique<Money>(HardCurrency, 50, 100, true));
            AddReward(std::make_unique<Money>(HardCurrency, 1, 100, true));
            ProcessRewards();
        }
    } const blocked;
    EXPECT_EQ(blocked.GenerateWheel({.Seed = 0, .MaxDailySpins = 8}).GetReward(0).reward.Value, 1);
}

TEST(LuckyWheel, ALastSpinThatCannotBeWonStillPassesOverTheBoost) {
    struct BoostedBlockedWheel : CConfigStaticLuckyWheelBase {
        BoostedBlockedWheel() {
            AddReward(std::make_unique<CConfigLuckyWheelRewardBoost>(2, 500));
            AddReward(std::make_unique<Money>(HardCurrency, 50, 100, true));
            ProcessRewards();
        }
    } const blocked;
    // Makes sure that the boost really was on the wheel for some seed. Otherwise the type check in
    // the loop would prove nothing.
    int showingTheBoost = 0;
    for (int seed = 0; seed < 20; ++seed) {
        const CConfigLuckyWheelPreset day = blocked.GenerateWheel({.Seed = seed, .MaxDailySpins = 1});
        showingTheBoost += std::ranges::count(Amounts(day.GetItems()), SCurrency{None, 2});
        EXPECT_EQ(day.GetReward(0).reward.Type, ELuckyWheelRewardType::Currency) << seed;
    }
    EXPECT_GT(showingTheBoost, 0);
}

TEST(LuckyWheel, TheDesignToolFindsADayWithTheTripleBoost) {
    // The search returns a seed, which gives the same day only together with the same spin counts,
    // hence 8 and 5 twice.
    const CConfigLuckyWheelPreset day = Wheel().GenerateWheel({Wheel().FindBoostedWheel(8, 5), 8, 5});
    std::vector<const Reward*> won;
    for (int spin = 0; spin < 8; ++spin)
        won.push_back(&day.GetReward(spin).reward);
    EXPECT_THAT(Amounts(won), testing::Contains(SCurrency{None, 3}));
}

TEST(LuckyWheel, UnseededDrawsFavourTheHighDropRates) {
    int common = 0;
    // The expected count is 2000 * 0.24 = 480, with a standard deviation of about 19.
    for (int draw = 0; draw < 2000; ++draw)
        common += Wheel().GenerateReward().DropRate == 150;
    // The two commonest rewards take 24 of the 100 chances; the bounds are eight deviations wide.
    EXPECT_NEAR(common, 480, 160);
}

}  // namespace
}  // namespace ServerData
