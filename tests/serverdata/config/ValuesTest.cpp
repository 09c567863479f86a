/*
 * Checks the small value types and ids on which the config tables are built: distinct enum
 * numbers, bit sets, ranges, geometry, rewards, hashes and debug texts. The cases are independent
 * of each other and mostly pin conventions that are easy to get backwards, such as open ends,
 * negative directions and rounding.
 */
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/values/Geometry.h"
#include "serverdata/config/values/SBuildingUpgradeReward.h"
#include "serverdata/config/values/SDispatcherReward.h"
#include "serverdata/config/values/SInt2.h"
#include "serverdata/config/values/SMinMax.h"
#include "serverdata/config/values/VehicleValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ServerData {
namespace {

template <class E>
size_t CountDistinct() {
    // The set drops repeated numbers, so two members with one value lower the count. Both calls of
    // EnumValues must refer to the same sequence for the iterators to match.
    return std::set(EnumValues<E>().begin(), EnumValues<E>().end()).size();
}

TEST(Ids, NoTwoMembersShareANumber) {
    EXPECT_EQ(CountDistinct<EMaterialId>(), 85u);
    EXPECT_EQ(CountDistinct<EVehicleId>(), 168u);
    EXPECT_EQ(CountDistinct<ECityBuildingId>(), 73u);
    EXPECT_EQ(CountDistinct<ECompanyIcon>(), 56u);
    EXPECT_EQ(CountDistinct<ELandForSale>(), 53u);
}

TEST(Ids, SetsOfBitsHoldTheirMembers) {
    // 28 is 4 + 8 + 16, so Top3 is three bits at once.
    EXPECT_EQ(EnumName(ERarity(28)), "Top3");
    EXPECT_TRUE(HasFlag(ERarity::Top3, ERarity::Epic));
    EXPECT_FALSE(HasFlag(ERarity::Top3, ERarity::Uncommon));
    EXPECT_TRUE(HasFlag(EObtainingDifficultyMaterial::All, EObtainingDifficultyMaterial::VeryHard));
}

TEST(Values, RangeLeavesOutItsMaximum) {
    std::set<int> drawn;
    for (int i = 0; i < 500; ++i)
        drawn.insert(SMinMax(3, 7).Value());
    EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5, 6));
    EXPECT_EQ(SMinMax(3, 7).ValueMax(), 6);

    // A single value is drawn as itself although the range from 5 up to but excluding 5 contains
    // nothing.
    EXPECT_EQ(SMinMax(5).Value(), 5);
    EXPECT_EQ(SMinMax(5).ValueMax(), 5);
    EXPECT_FALSE(SMinMax(5).Contains(5));
}

TEST(Values, RectangleExtendsTowardsTheNegative) {
    // The size is subtracted from the corner: 10 - 4 = 6 and 10 - 2 = 8, with the centre half as
    // far away.
    const CRectangle area{10, 10, 4, 2};
    EXPECT_EQ(area.EndCornerVector(), (SFloat2{6, 8}));
    EXPECT_EQ(area.Center(), (SFloat2{8, 9}));
    EXPECT_EQ(CCoordinate::Right + CCoordinate::Up, (CCoordinate{-1, -1}));
}

TEST(Values, TransformsAreEqualOnlyWhenTheyShareTheirRotation) {
    // A copy shares the rotation, while a transform built alike has its own and so compares
    // unequal.
    const CSimpleTransform placed{.Position = {1, 2, 3}};
    EXPECT_EQ(placed, CSimpleTransform(placed));
    EXPECT_NE(placed, (CSimpleTransform{.Position = {1, 2, 3}}));
}

TEST(Values, PercentageRewardIsKeptInPercentAndTotalsDropTheFraction) {
    const SBuildingUpgradeReward first(EBuildingReward::Population, 0.125f, true);
    EXPECT_EQ(first.relativeValueChange, 12.5f);
    EXPECT_EQ(first.TotalValueOnLevel, 12);

    SBuildingUpgradeReward second = first;
    // Adding the unrounded 12.5 twice would give 25; the total is 24 because the first level was
    // already cut to 12.
    second.CalculateTotalPopulation(first);
    EXPECT_EQ(second.TotalValueOnLevel, 24);
}

TEST(Values, HashesFoldInOrderAndWrap) {
    EXPECT_EQ(CHashCode::OfEach(std::array{2, 3}), (2 * 33) ^ 3);
    EXPECT_EQ(CHashCode::Of(1).AndEach(std::vector<int>()), 33 ^ 19);
    // The product by 33 passes the 32-bit range and must wrap to this value.
    EXPECT_EQ(CHashCode::CombineHashCodes(INT32_MAX, 0), INT32_MAX - 32);
    // 0 and -0 compare equal, so they have to hash alike despite their different bits.
    EXPECT_EQ(std::hash<SFloat2>{}({0.f, 1}), std::hash<SFloat2>{}({-0.f, 1}));
}

TEST(Values, DebugTextsNameTheirIds) {
    EXPECT_EQ(fmt::format("{}", SMaterial{EMaterialId::Coal, 12}), "Coal 12");
    EXPECT_EQ(fmt::format("{}", SDispatcherReward{EDispatcher::Wendy, 60}), "Id: Wendy, DurationInSeconds: 60");
    EXPECT_EQ(fmt::format("{}", CSimpleTransform{.Position = {1, 2.5f, 3}}), "(1,2.5,3");
}

}  // namespace
}  // namespace ServerData
