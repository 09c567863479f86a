/*
 * Pins the arithmetic behind opening crates: item ids, screw amounts, shown percentages, the
 * wheel's final turn, the count towards a sure legendary and the screw box's claim cycle. The
 * rules are called as static functions that take their state as arguments, so a caller has to
 * store what PityAfterOpening and AfterClaim return and pass it to the next call. The ids join the
 * parts: a reward and the wheel item that stands for it must come to the same number.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/rules/CCrateRules.h"

#include <gtest/gtest.h>

#include <set>

namespace ServerData {
namespace {

TEST(CrateRules, ItemIdsTieARewardToItsItem) {
    using enum ERarity;
    EXPECT_EQ(CCrateRules::ScrewId(Rare, EScrewSize::L), 43);
    EXPECT_EQ(CCrateRules::ScrewId(Legendary, EScrewSize::XL), 164);
    EXPECT_EQ(CCrateRules::ScrewId(Common, EScrewSize::S), 11);

    const EMaterialId wrenchLock[] = {EMaterialId::Wrench, EMaterialId::Lock};
    const EMaterialId lockWrench[] = {EMaterialId::Lock, EMaterialId::Wrench};
    EXPECT_EQ(CCrateRules::SpecialItemId(ESpecialItemSize::Small, wrenchLock), 141);
    EXPECT_EQ(CCrateRules::SpecialItemId(ESpecialItemSize::Small, lockWrench), 71) << "the order counts";
    EXPECT_EQ(CCrateRules::SpecialItemId(ESpecialItemSize::Large, {}), 3);

    // A revealed reward names the item to stop on by the same ids.
    EXPECT_EQ(
        CCrateRules::RewardItemId(EVehicleId::DakotaDC3, ECurrency::None, EScrewSize::None, ESpecialItemSize::None, {}),
        int32_t(EVehicleId::DakotaDC3));
    // The screw's rarity comes from the currency, so a rare screw of size L gives the 43 that
    // ScrewId gives above. Soft currency has no item, and its id is 0 even with a size set.
    EXPECT_EQ(CCrateRules::RewardItemId({}, ECurrency::RareScrew, EScrewSize::L, ESpecialItemSize::None, {}), 43);
    EXPECT_EQ(CCrateRules::RewardItemId({}, ECurrency::SoftCurrency, EScrewSize::L, ESpecialItemSize::None, {}), 0);
    EXPECT_EQ(CCrateRules::RewardItemId({}, ECurrency::None, EScrewSize::None, ESpecialItemSize::Small, wrenchLock),
              141);
    EXPECT_EQ(CCrateRules::RewardItemId({}, ECurrency::None, EScrewSize::None, ESpecialItemSize::None, {}), 0);

    // A wheel finds the reward's item by its id, so no two items of a box may share one.
    std::set<int32_t> screws;
    // insert reports false in its second member when the id is already in the set, so a clash
    // fails at the item that repeats it.
    for (const CScrewPattern& pattern : CConfigStatic::Screw().GetScrewBoxItems())
        EXPECT_TRUE(screws.insert(CCrateRules::ScrewId(pattern.Rarity, pattern.Size)).second)
            << Platform::EnumName(pattern.Rarity) << " " << Platform::EnumName(pattern.Size);
    std::set<int32_t> items;
    for (const CSpecialItem& item : CConfigStatic::SpecialItem().GetSpecialItemCrateItems())
        EXPECT_TRUE(items.insert(CCrateRules::SpecialItemId(item.Size, item.GetMaterialIds())).second);
}

TEST(CrateRules, AScrewItemPaysItsBaseTimesItsSizeRoundedDown) {
    struct SCase {
        int base;
        EScrewSize size;
        int count;
    };
    // Size S multiplies by 0.65: 32 gives 20.8 and pays 20, and 3 gives 1.95 and pays 1. Rounding
    // to the nearest would pay one more in both cases.
    const SCase cases[] = {
        {32, EScrewSize::S, 20},  {32, EScrewSize::M, 27}, {32, EScrewSize::L, 32},
        {32, EScrewSize::XL, 48}, {3, EScrewSize::S, 1},   {0, EScrewSize::XL, 0},
    };
    const CConfigStaticScrew& screws = CConfigStatic::Screw();
    for (const SCase& c : cases)
        EXPECT_EQ(CCrateRules::ScrewCount(c.base, screws.GetScrewSizeToMultiplier(c.size)), c.count)
            << c.base << " " << Platform::EnumName(c.size);

    const int base =
        screws.GetBaseNumberOfScrewsForRewards(ERarity::Rare, ERegion::Region1, EScrewMultiplier::ShopBigScrewsBox);
    EXPECT_EQ(CCrateRules::ScrewReward(ERewardId::AdvancedScrewBox, ERarity::Rare, EScrewSize::S, ERegion::Region1),
              CCrateRules::ScrewCount(base, 0.65f))
        << "the big box pays by its own multiplier";
    // A reward that is not a screw box has no amount at all, which is different from an amount of
    // 0.
    EXPECT_FALSE(CCrateRules::ScrewReward(ERewardId::VehicleBox, ERarity::Rare, EScrewSize::S, ERegion::Region1));
}

TEST(CrateRules, AChanceShowsInWholePercentWithAHalfRoundedUp) {
    // 0.125 is 12.5 percent and shows 13, while 0.1249 stays at 12. 0.29 is there because 0.29 *
    // 100 falls just below 29 in a double, so plain truncation would show 28.
    const std::pair<double, int> cases[] = {
        {0.125, 13}, {0.1249, 12}, {0.29, 29}, {0.5, 50}, {0, 0}, {1, 100}, {0.004, 0}, {0.005, 1},
    };
    for (const auto& [chance, percent] : cases)
        EXPECT_EQ(CCrateRules::DropChancePercent(chance), percent) << chance;
}

TEST(CrateRules, ACompensationSplitsIntoItsBaseAndWhatTheBonusAdded) {
    using Split = CCrateRules::SCompensationSplit;
    // The base is the total divided by one plus the bonus, here 30 / 1.5 = 20, and the bonus part
    // is what remains. Taking the remainder keeps the sum exact when the base is rounded, as in 3
    // + 2 = 5 below.
    EXPECT_EQ(CCrateRules::SplitCompensation(30, 0.5f), (Split{20, 10}));
    EXPECT_EQ(CCrateRules::SplitCompensation(5, 1.f), (Split{3, 2})) << "2.5 rounds up";
    EXPECT_EQ(CCrateRules::SplitCompensation(30, std::nullopt), (Split{30, 0}));
    EXPECT_EQ(CCrateRules::SplitCompensation(7, 0.f), (Split{7, 0}));
}

TEST(CrateRules, TheFinalSpinTurnsTheRoundsAndOntoTheRewardsItem) {
    struct SCase {
        std::optional<int> reward;
        int middle;
        int count;
        float segment;
        float offset;
        float required;
    };
    // The expected turn is offset + steps * 30 + count * rounds * 30 - segment, with two rounds.
    // Steps run forward from the middle to the reward and wrap: from 5 to 2 on a wheel of 20 they
    // are 17. An item takes 30 whatever the segment is, so the fourth case is 3 + 720 - 27.5 =
    // 695.5.
    const SCase cases[] = {
        {5, 5, 12, 15, 15, 720},
        {7, 5, 12, 15, 15, 780},
        {2, 5, 20, 15, 10, 10 + (17 * 30 + 20 * 2 * 30 - 15)},
        {5, 5, 12, 27.5f, 3, 695.5f},
        // A reward that is not on the wheel stops on the middle item.
        {std::nullopt, 5, 12, 15, 15, 720},
    };
    for (const SCase& c : cases)
        EXPECT_FLOAT_EQ(CCrateRules::RequiredRotation(c.reward, c.middle, c.count, 2, c.segment, c.offset), c.required)
            << c.reward.value_or(-1) << " of " << c.count;
}

TEST(CrateRules, OnlyCratesThatCanPayALegendaryCountTowardsOne) {
    using enum ERewardId;
    for (const ERewardId crate :
         {VehicleBox, AdvancedVehicleBox, LegendaryVehicleBox, PremiumVehicleBox, HalloweenBox, LuckyDayPack1_Crate})
        EXPECT_TRUE(CCrateRules::CountsPity(crate)) << Platform::EnumName(crate);
    for (const ERewardId crate : {EpicVehicleBox, LuckyDayPack2_Crate, ScrewBox, SpecialItemBox, None})
        EXPECT_FALSE(CCrateRules::CountsPity(crate)) << Platform::EnumName(crate);

    // The number counts the openings left, the coming one included, so 1 forces a legendary now
    // and 2 does not yet.
    EXPECT_FALSE(CCrateRules::PityForcesLegendary(2));
    EXPECT_TRUE(CCrateRules::PityForcesLegendary(1));
    EXPECT_EQ(CCrateRules::PityAfterOpening(10, false), 9);
    EXPECT_EQ(CCrateRules::PityAfterOpening(2, false), 1);
    // The count stops at 1 and does not fall to 0, so the legendary stays due at the next opening.
    EXPECT_EQ(CCrateRules::PityAfterOpening(1, false), 1) << "a region without a legendary to give";
    EXPECT_EQ(CCrateRules::PityAfterOpening(1, true), CCrateRules::SpinsToGuaranteedLegendary);
    EXPECT_EQ(CCrateRules::PityAfterOpening(6, true), CCrateRules::SpinsToGuaranteedLegendary);
}

TEST(ScrewBoxRules, TheBoxIsFreeThenForAnAdvertThenCoolsDown) {
    using enum EScrewBoxState;
    using Claim = CScrewBoxRules::EClaim;
    constexpr int64_t now = 1'750'000'000;
    struct SCase {
        CStoreScrewBoxDto box;
        EProductId product;
        std::optional<Claim> claim;
    };
    // A free box is claimed through ScrewBox alone, but one waiting for an advert accepts both
    // products. A cooldown ends in the very second it names, and from then on the box is treated
    // as free, which is why ScrewBox2 gets nothing at now - 100.
    const SCase cases[] = {
        {{Free, 0}, EProductId::ScrewBox, Claim::Free},
        {{Free, 0}, EProductId::ScrewBox2, std::nullopt},
        {{ForAd, 0}, EProductId::ScrewBox, Claim::Advert},
        {{ForAd, 0}, EProductId::ScrewBox2, Claim::Advert},
        {{OnCooldown, now + 1}, EProductId::ScrewBox, std::nullopt},
        {{OnCooldown, now + 1}, EProductId::ScrewBox2, std::nullopt},
        {{OnCooldown, now}, EProductId::ScrewBox, Claim::Free},
        {{OnCooldown, now - 100}, EProductId::ScrewBox2, std::nullopt},
        {{None, 0}, EProductId::ScrewBox, std::nullopt},
        {{Free, 0}, EProductId::AdvancedScrewBox, std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CScrewBoxRules::ClaimFor(c.box, c.product, now), c.claim)
            << Platform::EnumName(c.box.State) << " " << Platform::EnumName(c.product);

    // The whole cycle: the free claim keeps the time that the box had, the advert starts three hours.
    CStoreScrewBoxDto box{OnCooldown, now - 5};
    EXPECT_EQ(CScrewBoxRules::StateAt(box, now), Free);
    // Each step feeds on the box the last one returned. The stored state may still say OnCooldown
    // here, because StateAt works out the free state from the time.
    box = CScrewBoxRules::AfterClaim(box, Claim::Free, now);
    EXPECT_EQ(box.State, ForAd);
    EXPECT_EQ(box.NextAvailableTime, now - 5);
    box = CScrewBoxRules::AfterClaim(box, Claim::Advert, now + 60);
    EXPECT_EQ(box.State, OnCooldown);
    EXPECT_EQ(box.NextAvailableTime, now + 60 + 10800);
    // The last second of the cooldown, and below it the first free one.
    EXPECT_EQ(CScrewBoxRules::StateAt(box, now + 60 + 10799), OnCooldown);
    EXPECT_EQ(CScrewBoxRules::StateAt(box, now + 60 + 10800), Free);
}

}  // namespace
}  // namespace ServerData
