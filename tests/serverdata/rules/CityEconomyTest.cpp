/*
 * Checks the rules of the city: footprints, support areas, pollution, population, and the income
 * that buildings and the city hall accrue. Building kinds are looked up in the static
 * configuration by what they grant, and the expected numbers are computed from that kind's values,
 * so the tests do not depend on particular ids. CCityEconomy works on the vector of buildings it
 * is given and writes bonus records into it, and the tests read the results there. Times are
 * passed in as seconds, so no clock is involved.
 */
#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityPollution.h"
#include "serverdata/rules/CCityEconomy.h"

#include <gtest/gtest.h>

namespace ServerData {
namespace {

using Rules = CCityBuildingRules;

/// The first kind of the type whose first level grants all of `rewards`.
const CConfigStaticCityBuildingItem& KindWith(ECityBuildingType type, std::initializer_list<EBuildingReward> rewards) {
    // A kind without a first level is skipped before its rewards are looked at. A reward counts as
    // granted only if the returned entry carries the id that was asked for. If no kind fits, the
    // throw ends the test with a clear cause instead of a null reference.
    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings()) {
        const CConfigStaticCityBuildingUpgradeItem* first = kind->GetUpgradeConfigForLevel(1);
        if (kind->Type == type && first &&
            std::ranges::all_of(rewards, [&](EBuildingReward r) { return first->GetReward(r).id == r; }))
            return *kind;
    }
    throw std::logic_error("no such building kind");
}

// Level 1 and joined to the highway, since a building that is not joined is left out of the
// statistics.
CPlayerDataBuildingDto Placed(const CConfigStaticCityBuildingItem& kind, SInt2 position, int uid) {
    return {.Position2D = position,
            .CityBuildingId = kind.Id,
            .BuildingId = uid,
            .Level = 1,
            .UpgradeCompleteTime = -1,
            .IsConnectedToHighway = true};
}

// Gives -1 when there is no such record, which cannot be mistaken for the strengths of 1 and above
// that the tests expect.
double Strength(const CPlayerDataBuildingDto& building, EBuildingReward kind) {
    const auto found = std::ranges::find(building.Bonusses, kind, &CBuildingBonusDataDto::BoostId);
    return found == building.Bonusses.end() ? -1 : found->EffectStrength;
}

class CityEconomy : public testing::Test {
protected:
    const CConfigStaticCityBuildingItem& home = KindWith(ECityBuildingType::Economy, {EBuildingReward::Population});
    const CConfigStaticCityBuildingItem& park =
        KindWith(ECityBuildingType::Support, {EBuildingReward::BoostPopulation, EBuildingReward::BoostAreaRange});
    // Members are initialized in the order of declaration, so range and boost have to stay below
    // park.
    const int range = park.GetTotalOnLevel(EBuildingReward::BoostAreaRange, 1);
    const int boost = park.GetTotalOnLevel(EBuildingReward::BoostPopulation, 1);
    static constexpr int64_t now = 1'800'000'000;
};

TEST_F(CityEconomy, FootprintsTouchOnlyWhenTheyShareACell) {
    // The first footprint covers cells 0 and 1 on both axes. One at (1, 1) shares that cell; one
    // at (2, 0) or (0, 2) only shares an edge.
    EXPECT_TRUE(Rules::IsCollision({0, 0}, {2, 2}, {1, 1}, {2, 2}));
    EXPECT_FALSE(Rules::IsCollision({0, 0}, {2, 2}, {2, 0}, {2, 2}));
    EXPECT_FALSE(Rules::IsCollision({0, 0}, {2, 2}, {0, 2}, {2, 2}));
}

TEST_F(CityEconomy, SupportAreasAddUpAndReachOneCellBeyondTheirRange) {
    // With a home 2 cells wide and a range of 3, the right park stands at x = 4 and its area
    // begins at x = 1, the home's last column. The left park's area ends in column 0.
    std::vector<CPlayerDataBuildingDto> buildings{Placed(home, {0, 0}, 1)};
    const SInt2 parkSize = park.Size;
    // One cell of overlap of the grown area: the park's far side lies `range` cells off the home's near side.
    buildings.push_back(Placed(park, {home.Size.x + range - 1, 0}, 2));
    buildings.push_back(Placed(park, {-parkSize.x - range + 1, 0}, 3));
    CCityEconomy economy(buildings);
    economy.ProcessBonusesEconomy(buildings[0], now);
    // Boosts are added, not multiplied: two of 10 percent give 1.2, not 1.21.
    EXPECT_DOUBLE_EQ(Strength(buildings[0], EBuildingReward::Population), CMath::Round(1 + 2 * boost / 100.0, 2));

    // Moved one cell further: the areas now only share an edge, and the home falls back to one boost.
    const SInt2 previous = buildings[1].Position2D;
    buildings[1].Position2D.x += 1;
    // The old position is needed because the home no longer lies in the park's new area; without
    // it the home would not be processed again and would keep the lost boost.
    economy.ProcessBuildingBonusesInternal(buildings[1], previous, EBuildingRotation::_0, now + 60);
    EXPECT_DOUBLE_EQ(Strength(buildings[0], EBuildingReward::Population), CMath::Round(1 + boost / 100.0, 2));

    // Stashed: the buildings of its old area are processed again, and the last boost goes too.
    buildings[2].IsInStash = true;
    economy.ProcessBuildingBonusesInternal(buildings[2], buildings[2].Position2D, EBuildingRotation::_0, now + 120);
    EXPECT_DOUBLE_EQ(Strength(buildings[0], EBuildingReward::Population), 1.0);
}

TEST_F(CityEconomy, PollutionStartsAfterTwentyEightBuildingsAndCountsOnlyPlacedJoinedOnes) {
    // The counts below mean nothing unless this kind pollutes.
    ASSERT_TRUE(CConfigStatic::Pollution().IsGeneratingPollution(home.Id));
    std::vector<CPlayerDataBuildingDto> buildings;
    for (int i = 0; i < 28; ++i)
        buildings.push_back(Placed(home, {i * 10, 0}, i + 1));
    EXPECT_EQ(CCityEconomy(buildings).Statistics(now).Pollution, 0);
    buildings.push_back(Placed(home, {0, 20}, 100));
    const SCityStatistics polluted = CCityEconomy(buildings).Statistics(now);
    // The 29th building is the first beyond the free 28 and adds 0.5.
    EXPECT_EQ(polluted.Pollution, 0.5);
    EXPECT_EQ(polluted.Population, 29 * home.GetTotalOnLevel(EBuildingReward::Population, 1));

    buildings.back().IsInStash = true;
    buildings.front().IsConnectedToHighway = false;
    const SCityStatistics fewer = CCityEconomy(buildings).Statistics(now);
    EXPECT_EQ(fewer.Pollution, 0);
    // Leaving out either building would already bring pollution to 0, so it is the population of
    // 27 homes that shows both were left out.
    EXPECT_EQ(fewer.Population, 27 * home.GetTotalOnLevel(EBuildingReward::Population, 1));
}

TEST_F(CityEconomy, StatisticsMakeTheMissingPopulationRecordWithStrengthOne) {
    std::vector<CPlayerDataBuildingDto> buildings{Placed(home, {0, 0}, 1)};
    // Called for its side effect: the statistics add the missing record to the building itself.
    CCityEconomy(buildings).Statistics(now);
    ASSERT_EQ(buildings[0].Bonusses.size(), 1u);
    EXPECT_EQ(buildings[0].Bonusses[0].BoostId, EBuildingReward::Population);
    EXPECT_EQ(buildings[0].Bonusses[0].EffectStrength, 1);
    EXPECT_EQ(buildings[0].Bonusses[0].LastChangeTime, now);
}

TEST(CityBuildingRules, RecordsAccrueWholeUnitsAtTheirStrength) {
    // 12 hours of a value of 10 at a strength of 1.2 gain 6.
    CBuildingBonusDataDto mail{.BoostId = EBuildingReward::PostalPackage, .LastChangeTime = 0, .EffectStrength = 1.2};
    // The value is an amount per day: 10 × 1.2 × 12 / 24 = 6. Refresh then stores this amount and
    // moves the time of the last change forward.
    EXPECT_EQ(Rules::GetTemporaryReward(mail, 12 * 3600, 10), 6);
    Rules::Refresh(mail, 12 * 3600, 10);
    EXPECT_EQ(mail.CurrentRewardValue, 6);
    EXPECT_EQ(mail.LastChangeTime, 12 * 3600);
    Rules::Claim(mail, 13 * 3600);
    EXPECT_EQ(mail.CurrentRewardValue, 0);
    EXPECT_EQ(mail.LastClaimTime, 13 * 3600);
}

TEST(CityHallIncome, AccruesByTheHourUpToADay) {
    CCityHallDto hall{.LastChangeTime = 0};
    // 240 a day is 10 an hour, and part of an hour counts too: 90 minutes give 15.
    CCityHallIncome::Refresh(hall, 90 * 60, 240);
    EXPECT_EQ(hall.CurrentReward, 15);
    // Two more days would add 480, but the sum stops at one day's income, 240.
    EXPECT_EQ(CCityHallIncome::GetRewardApproximation(hall, 90 * 60 + 2 * 86400, 240), 240);
    CCityHallIncome::Refresh(hall, 90 * 60 + 2 * 86400, 240);
    EXPECT_EQ(hall.CurrentReward, 240);
    // A smaller income keeps what has accrued, but adds nothing.
    CCityHallIncome::Refresh(hall, 3 * 86400, 100);
    EXPECT_EQ(hall.CurrentReward, 240);
}

TEST(CityHallIncome, AnAdvertClaimPaysTheLastRewardWholeOrHalfAndEndsTheSeries) {
    struct Case {
        ECityHallVariant variant;
        int paid;
    };
    // Both variants start from a last reward of 101. The odd number shows the rounding: half of it
    // is paid as 50. The 30 that has accrued does not enter into the payment.
    for (const Case& c : {Case{ECityHallVariant::SeriesGraphics, 101}, Case{ECityHallVariant::Series, 50}}) {
        CCityHallDto hall{.LastChangeTime = 0, .CurrentReward = 30, .LastReward = 101, .SeriesAd = true};
        const int reward = CCityHallIncome::GetReward(hall, c.variant, 3600, 240, true);
        EXPECT_EQ(reward, c.paid) << static_cast<int>(c.variant);
        CCityHallIncome::Claim(hall, 3600, reward);
        CCityHallIncome::UpdateSeries(hall, false);
        EXPECT_EQ(hall.CurrentReward, 0);
        EXPECT_FALSE(hall.SeriesAd);
    }
    CCityHallDto hall{.LastChangeTime = 0};
    // Without an advert the accrued income is paid: one hour of 240 a day is 10. After the claim
    // and the update this becomes the last reward, the amount a later advert claim is based on.
    const int reward = CCityHallIncome::GetReward(hall, ECityHallVariant::Series, 3600, 240, false);
    EXPECT_EQ(reward, 10);
    CCityHallIncome::Claim(hall, 3600, reward);
    CCityHallIncome::UpdateSeries(hall, true);
    EXPECT_TRUE(hall.SeriesAd);
    EXPECT_EQ(hall.LastReward, 10);
}

}  // namespace
}  // namespace ServerData
