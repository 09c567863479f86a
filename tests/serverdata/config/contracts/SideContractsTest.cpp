/*
 * Pins the contract tables and the reward formulas built on them. Positions matter throughout,
 * since the casual, VIP and league sections hang their rows on position ids, and the unlock tests
 * tie those positions to story contracts of the same region. Many rewards are random: Outcomes
 * collects the distinct results and Extremes the least and the greatest, so the expectations name
 * a whole set or range and not one roll. Wrong input is tested under a LogCapture, which has to
 * exist before the call whose error it records.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticCustomers.h"
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "serverdata/config/contracts/CContractSpecialItemRewards.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "tests/serverdata/config/Outcomes.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ERegion;
using EContractType::Casual, EContractType::League, EContractType::Story, EContractType::Vip;
using testing::ElementsAre;
using Testing::Extremes;
using testing::IsEmpty;
using Testing::Outcomes;
using testing::Pair;

std::vector<int> Numbers(const CConfigStaticContractsPositions::Items& items) {
    std::vector<int> numbers;
    for (const CConfigStaticContractPositionItem* item : items)
        numbers.push_back(int(item->Position));
    return numbers;
}

TEST(ContractPositions, AreListedBackwardsWithinARegion) {
    const CConfigStaticContractsPositions& positions = CConfigStatic::ContractsPositions();
    // Sorting by number would not give this order: 2002 stands before 2003.
    EXPECT_THAT(Numbers(positions.GetContractsInRegion(Region3, Casual)), ElementsAre(2004, 2002, 2003, 2001));
    // Regions go upwards, so 120 and 901 of Region1 come before the two of Region2.
    EXPECT_THAT(Numbers(positions.GetContractsUpToRegion(Region2, Vip)), ElementsAre(120, 901, 1903, 1901));
    EXPECT_THAT(positions.GetContractsInRegion(Region1, League), IsEmpty());
    // A region without positions gives an empty list here, whereas GetAllContractPositions throws
    // for the same Region7.
    EXPECT_THAT(positions.GetContractsInRegion(Region7, Casual), IsEmpty());
}

TEST(ContractPositions, AllButTheCitiesAndTheClosedRegionsHaveARow) {
    const CConfigStaticContractsPositions& positions = CConfigStatic::ContractsPositions();
    // 161 is 126 story positions plus the 23 casual and 12 VIP ones counted further down. League
    // contracts add none, as they use casual positions.
    EXPECT_EQ(positions.GetContractPositionsCount(), 161);
    EXPECT_EQ(positions.ContractPositions.At(Story).size(), 126u);
    EXPECT_EQ(positions.GetAllContractPositions(Region3).size(), 30u);
    EXPECT_THROW(positions.GetAllContractPositions(Region7), std::out_of_range);
    for (const EContractPosition id : EnumValues<EContractPosition>()) {
        const CConfigStaticContractPositionItem* position = positions.GetContractPosition(id);
        // The ids that need a row run from 1 to 5999. Each block of a thousand is a region: 2004 /
        // 1000 + 1 is 3, and 6000 would start Region7, which has no rows.
        ASSERT_EQ(position != nullptr, int(id) > 0 && int(id) < 6000) << EnumName(id);
        if (position)
            EXPECT_EQ(int(position->Region), int(id) / 1000 + 1) << EnumName(id);
    }
}

TEST(Customers, EveryIdHasARow) {
    for (const ECustomer id : EnumValues<ECustomer>())
        EXPECT_EQ(CConfigStatic::Customers().GetCustomer(id) != nullptr, id != ECustomer::None) << EnumName(id);
}

TEST(ContractPrices, SpeedUpRisesWithTheLogarithmOfTheWait) {
    for (const auto& [seconds, price] : {std::pair(-5, 1), {0, 1}, {119, 1}, {180, 2}, {240, 4}, {300, 6}, {3600, 21}})
        EXPECT_EQ(CConfigStaticContracts::SpeedupPrice(seconds), price) << seconds;

    std::vector<int> rises;
    // Compares each full minute with the second before it, to find where the price goes up. From 6
    // at five minutes, the 33 rises lead to 39 at 1130 minutes, one at a time, and the 15 rises up
    // to minute 59 explain the 21 at an hour. The later rises lie about 1.18 times apart, as 955
    // and 1125 do, which is what a logarithm gives.
    for (int minutes = 6; minutes <= 1130; ++minutes)
        if (CConfigStaticContracts::SpeedupPrice(minutes * 60) > CConfigStaticContracts::SpeedupPrice(minutes * 60 - 1))
            rises.push_back(minutes);
    EXPECT_THAT(rises, ElementsAre(6, 7, 9, 10, 12, 14, 16, 19, 22, 26, 31, 36, 42, 50, 59, 69, 81, 96, 113, 133, 157,
                                   185, 218, 256, 302, 356, 420, 495, 583, 687, 810, 955, 1125));
    EXPECT_EQ(CConfigStaticContracts::SpeedupPrice(1130 * 60), 39);
    EXPECT_EQ(CConfigStaticContracts::SpeedupPrice(1131 * 60), 1);
}

TEST(ContractPrices, DiscardingIsLinear) {
    // Even no wait costs 1. After that the price goes up by about one every three minutes, and the
    // step to 20 comes exactly at 3600 seconds.
    for (const auto& [seconds, price] : {std::pair(0, 1), {600, 3}, {1800, 10}, {3599, 19}, {3600, 20}, {7200, 39}})
        EXPECT_EQ(CConfigStaticContracts::DiscardPrice(seconds), price) << seconds;
}

TEST(SmartRarity, GrowsStricterThroughARegion) {
    using Rolls = std::set<std::pair<ERarity, float>>;
    using R = ERarity;
    // The multipliers scale with the bonus: 1.7 gives Common 0.68 and Legendary 1.7. Rolls
    // compares floats exactly, so the expected values have to be float products too.
    const auto hard = [](float bonus) {
        return Rolls{{R::Common, bonus * 0.4f},
                     {R::Uncommon, bonus * 0.5f},
                     {R::Rare, bonus * 0.5f},
                     {R::Epic, bonus * 0.8f},
                     {R::Legendary, bonus}};
    };
    // Takes its arguments by value because merge moves entries out of b and into a. A result found
    // in both sets stays single.
    const auto either = [](Rolls a, Rolls b) {
        a.merge(b);
        return a;
    };
    const Rolls any = {{R::None, 1}}, medium = {{R::Top2, 1}, {R::Low2, 0.4f}, {R::Rare, 0.5f}};
    const auto* mail = CConfigStatic::Materials().GetMaterial(EMaterialId::Mail);
    struct Case {
        float fresh;
        int level;
        EContractType type;
        bool paysEvolution;
        const CConfigStaticMaterialItem* material;
        Rolls rolls;
    };
    // Among the casual and league cases at level 50, a higher fresh is stricter: 0.3 gives any or
    // medium, 0.5 medium or hard, and 0.75 hard alone, as does -1. The level counts too, since 0.3
    // at level 49 still rolls any. A VIP contract that pays evolution items gets the hard set with
    // a bonus of 1.7 for mail and 1.2 without a material.
    const Case cases[] = {
        {1, 20, Vip, true, mail, any},
        {0.05f, 21, Casual, false, nullptr, any},
        {0.3f, 49, Casual, false, nullptr, any},
        {0.3f, 50, Casual, false, nullptr, either(any, medium)},
        {0.5f, 50, League, false, nullptr, either(medium, hard(1))},
        {0.75f, 50, Casual, false, nullptr, hard(1)},
        {-1, 50, Casual, false, nullptr, hard(1)},
        {0, 50, Vip, false, mail, either({{R::Top2, 1}, {R::Top3, 1}}, hard(1))},
        {0, 50, Vip, true, mail, hard(1.7f)},
        {0, 50, Vip, true, nullptr, hard(1.2f)},
    };
    for (const Case& c : cases) {
        const auto roll = [&] {
            const auto info =
                CConfigStaticContractBase::GetSmartRarityData(c.fresh, c.level, c.type, c.paysEvolution, c.material);
            return std::pair(info.Rarity, info.MaterialMultiplier);
        };
        EXPECT_EQ(Outcomes(roll), c.rolls) << "case " << &c - cases;
    }
}

// The type is that of the position and not of the contract, which is why the league section is
// checked with Casual. Rows may share out the levels between them, as long as each level from 0 to
// 29 finds an Easy one at every position.
template <class Row>
void ExpectRows(const CConfigStaticSideContractBase<Row>& section, EContractType type, size_t positions, size_t rows) {
    size_t count = 0;
    for (const auto& [id, position] : section.PositionConfigs) {
        SCOPED_TRACE(EnumName(id));
        EXPECT_EQ(CConfigStatic::ContractsPositions().GetContractPosition(id)->ContractType, type);
        count += position.ContractConfigs.size();
        for (int level = 0; level < 30; ++level)
            EXPECT_TRUE(std::ranges::any_of(position.ContractConfigs, [&](const Row& row) {
                return row.Type == EGeneratedContractType::Easy && row.LevelRange.ContainsOpenEnded(level);
            })) << level;
    }
    EXPECT_EQ(section.PositionConfigs.size(), positions);
    EXPECT_EQ(count, rows);
}

TEST(SideContracts, EveryPositionHasARowForEveryLevel) {
    ExpectRows(CConfigStatic::CasualContracts(), Casual, 23, 31);
    ExpectRows(CConfigStatic::VipContracts(), Vip, 12, 56);
    ExpectRows(CConfigStatic::LeagueContracts(), Casual, 16, 45);
    EXPECT_FALSE(CConfigStatic::LeagueContracts().IsPositionDefined(EContractPosition(1003)));
    EXPECT_TRUE(CConfigStatic::LeagueContracts().IsPositionDefined(EContractPosition(5004)));
}

TEST(SideContracts, PositionsAreOpenedByTheStoryOfTheirRegion) {
    const CConfigStaticContractsPositions& positions = CConfigStatic::ContractsPositions();
    const auto regionOf = [](EStoryContract id) {
        return CConfigStatic::StoryContracts().GetStoryContract(id)->Region;
    };
    for (const auto& [region, unlock] : CConfigStatic::CasualContracts().ContractPositionUnlockRequirements) {
        // The casual positions of a region share one list of story contracts, with as many entries
        // as there are positions, whereas each VIP position has a single contract of its own.
        EXPECT_EQ(unlock.RequiredContracts.size(), positions.GetContractsInRegion(region, Casual).size());
        EXPECT_THAT(unlock.RequiredContracts, testing::Each(testing::ResultOf(regionOf, region)));
    }
    const CConfigStaticVipContract& vip = CConfigStatic::VipContracts();
    for (const CConfigStaticContractPositionItem* position : positions.ContractPositions.At(Vip))
        EXPECT_THAT(vip.ContractPositionUnlockRequirements.At(position->Position).RequiredContracts,
                    ElementsAre(testing::ResultOf(regionOf, position->Region)));
    EXPECT_THAT(vip.ContractsPerRegionUnlockRequirements.At(Region2),
                ElementsAre(EStoryContract::Region2_ParcelDepot, EStoryContract::Region2_NPCCity));
}

TEST(SideContracts, CountsTiersAndChancesFallBackWithAnError) {
    const CConfigStaticCasualContract& casual = CConfigStatic::CasualContracts();
    EXPECT_EQ(casual.GetMaxContractsCount(Region1), 2);
    EXPECT_EQ(casual.GetMaxContractsCount(Region9), 5);
    EXPECT_EQ(CConfigStatic::VipContracts().GetMaxContractsCount(Region1), 1);
    EXPECT_EQ(CConfigStatic::LeagueContracts().GetMaxContractsCount(Region6, 27), 0);
    EXPECT_EQ(CConfigStatic::LeagueContracts().GetMaxContractsCount(Region6, 28), 4);
    // Level 15 falls in the tier 15 to 50 and not in 0 to 15, so the upper end of a tier is
    // exclusive. An upper end of -1 leaves the tier open, which is how level 1000 finds one.
    EXPECT_EQ(casual.GetContractDifficultyTier(15).PlayerLevelRange, SMinMax(15, 50));
    EXPECT_EQ(casual.GetContractDifficultyTier(1000).PlayerLevelRange, SMinMax(50, -1));
    EXPECT_EQ(casual.GetGenerationChancesInRegion(Region3).back(), (CChanceToGenerateInRegion{Region3, 0.34f}));

    // The three bad lookups below still return something: a count of 0, the lowest tier, and for
    // Region8 the chances of Region6.
    const Testing::LogCapture log;
    EXPECT_EQ(casual.GetMaxContractsCount(None), 0);
    EXPECT_EQ(casual.GetContractDifficultyTier(-1).PlayerLevelRange, SMinMax(0, 15));
    EXPECT_EQ(casual.GetGenerationChancesInRegion(Region8), casual.GetGenerationChancesInRegion(Region6));
    EXPECT_EQ(log.Errors().size(), 3u);
}

// At level 100 a contract is worth 450 experience.

TEST(CasualContracts, TokensDwindleThroughTheDay) {
    // The ranges fit a base times 0.8 to 1.19, rounded down: 60 tokens give 48 and 71, and 450
    // experience gives 360 and 535. After 11 contracts the range has shrunk to 20 alone.
    const std::tuple<int, int, int> cases[] = {{0, 48, 71}, {8, 20, 31}, {11, 20, 20}};
    for (const auto& [done, least, most] : cases)
        EXPECT_THAT(Extremes([&] { return CConfigStaticCasualContract::GetContractReward(100, done).Tokens; }),
                    Pair(least, most));
    EXPECT_THAT(Extremes([] { return CConfigStaticCasualContract::GetContractReward(100, 0).Xp; }), Pair(360, 535));
}

TEST(VipContracts, PayItemsOfTheKindAskedFor) {
    using M = EMaterialId;
    using Type = ESpecialItemType;
    const CConfigStaticVipContract& vip = CConfigStatic::VipContracts();
    // Outcomes yields a sorted set, so the lists below follow the order of the enum values and say
    // nothing about the chances. at(0) throws if a contract pays no item.
    const auto items = [&](Type type) {
        return Outcomes([&] { return vip.GetReward(Region3, 100, type).Materials.at(0).Id; });
    };
    EXPECT_THAT(items(Type::VehicleRepairItem), ElementsAre(M::Wrench, M::MotorOil, M::BenchVise));
    EXPECT_THAT(items(Type::BuildingUpgrade), ElementsAre(M::AirConditioning, M::Boiler, M::FireHydrant));
    EXPECT_THAT(items(Type::Evolution), ElementsAre(M::PlaneEngine1, M::ShipPropeller1, M::TruckWheel1, M::TrainAxle1));
    // None mixes repair and building items but leaves out evolution ones, and CityExpansionsItem
    // is treated like None.
    EXPECT_THAT(items(Type::None),
                ElementsAre(M::Wrench, M::MotorOil, M::BenchVise, M::AirConditioning, M::Boiler, M::FireHydrant));
    EXPECT_EQ(items(Type::CityExpansionsItem), items(Type::None));

    // The greatest amount grows with the region, 1, 2 and 3 here, but evolution items stay at one
    // even in Region5.
    const std::tuple<ERegion, Type, int> mostItems[] = {{Region1, Type::VehicleRepairItem, 1},
                                                        {Region3, Type::VehicleRepairItem, 2},
                                                        {Region5, Type::None, 3},
                                                        {Region5, Type::Evolution, 1}};
    for (const auto& [region, type, most] : mostItems)
        EXPECT_THAT(Extremes([&] { return vip.GetReward(region, 100, type).Materials.at(0).Value; }), Pair(1, most));
}

TEST(VipContracts, PayExperienceCoinsAndKeys) {
    const CConfigStaticVipContract& vip = CConfigStatic::VipContracts();
    EXPECT_THAT(Extremes([&] { return vip.GetReward(Region1, 10, ESpecialItemType::None).Xp; }), Pair(10, 10));
    EXPECT_THAT(Extremes([&] { return vip.GetReward(Region4, 100, ESpecialItemType::None).Xp; }), Pair(90, 134));
    EXPECT_THAT(vip.GetSoftCurrency(Region3), ElementsAre(SCurrency{ECurrency::SoftCurrency, 240}));
    EXPECT_THAT(Outcomes([&] { return vip.GetHardKeyCurrency().at(0).Value; }), ElementsAre(10, 15, 20));
}

TEST(VipContracts, SpecialItemsGoByTheChancesOfTheLevel) {
    using Type = ESpecialItemType;
    // The chances add up to 0.6, and the 0.4 left over is why None is a possible result.
    const CContractSpecialItemRewards band{
        .ItemsToBgGenerated = {{Type::VehicleRepairItem, 0.3f}, {Type::BuildingUpgrade, 0.3f}}};
    EXPECT_THAT(Outcomes([&] { return band.GetRandomItemType(); }),
                ElementsAre(Type::None, Type::VehicleRepairItem, Type::BuildingUpgrade));

    const auto paysSpecialItem = [] {
        const std::vector<SMaterial> items = CConfigStaticVipContract::GetSpecialItems(100);
        // The size is tested first, so items[0] is read just when it exists.
        return items.size() == 1 && items[0].Value > 0 &&
               CConfigStatic::Materials().IsMaterialSpecialItemType(items[0].Id);
    };
    EXPECT_THAT(Outcomes(paysSpecialItem), ElementsAre(true));
    EXPECT_THAT(CConfigStaticVipContract::GetSpecialItems(400), IsEmpty());
}

TEST(LeagueContracts, PayCoinsForTheFirstOfADayAndKeysAfter) {
    const CLeagueData& league = *CConfigStatic::Leagues().GetLeague(ELeague::Silver1);
    const int rewarded = league.MaxDailyRewardedContracts;
    const auto reward = [](int done) { return CConfigStaticLeagueContract::GetReward(100, ELeague::Silver1, done); };

    // The league's most coins are spread over its days and then over a day's rewarded contracts:
    // 2100 coins, 7 days and 3 contracts would give 100 each.
    const SCurrency coins{ECurrency::LeagueCoin, league.MaxCoinsReward / league.DurationInDays / rewarded};
    // The argument counts contracts already done, so rewarded - 1 leads to the last one that pays
    // coins, and rewarded to the first that pays keys.
    EXPECT_THAT(reward(rewarded - 1).Currencies, ElementsAre(coins));
    EXPECT_EQ(reward(rewarded).Currencies.at(0).Id, ECurrency::SoftKey);
    EXPECT_THAT(Extremes([&] { return reward(rewarded).Currencies.at(0).Value; }), Pair(3, 6));
    // 40 and 59 fit a base of 50 with the same spread of 0.8 to 1.19. The experience below fits a
    // base of 180, which is 0.4 of 450.
    EXPECT_THAT(Extremes([&] { return reward(0).LeaguePoints; }), Pair(40, 59));
    EXPECT_THAT(Extremes([&] { return reward(0).Xp; }), Pair(144, 214));
}

}  // namespace
}  // namespace ServerData
