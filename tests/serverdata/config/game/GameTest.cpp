/*
 * Checks the static game, validation, dispatcher and booster configs against fixed expected
 * numbers. Tables are reached through CConfigStatic, while the price and value formulas are static
 * functions that need no instance. The tests only read the config, so they do not depend on the
 * order in which they run. Inside loops the input is streamed into the failure message, which
 * tells which row of a case table broke.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticBoosters.h"
#include "serverdata/config/game/CConfigStaticDispatchers.h"
#include "serverdata/config/game/CConfigStaticGame.h"
#include "serverdata/config/game/CConfigStaticValidation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Game, GlobalSpeedUpIsPricedInSinglePrecision) {
    // The price jumps at the end of the first day: 86400 seconds cost 180, one second more costs
    // 260. Zero seconds still cost 1.
    const std::pair<int64_t, int> cases[] = {{0, 1},       {60, 1},      {61, 1},       {600, 3},
                                             {3599, 19},   {3600, 20},   {43200, 96},   {86399, 179},
                                             {86400, 180}, {86401, 260}, {604800, 1000}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(CConfigStaticGame::SpeedupPriceSegmentGlobal(seconds), price) << seconds;
}

TEST(Game, RaritiesCompareAsOnTheServer) {
    const CConfigStaticGame& game = CConfigStatic::Game();
    // The second argument is the one asked about. In the loop below equal rarities also count as
    // higher, except that Common never beats Common.
    EXPECT_TRUE(game.IsRarityHigher(ERarity::Rare, ERarity::Epic));
    EXPECT_FALSE(game.IsRarityHigher(ERarity::Epic, ERarity::Rare));
    for (const ERarity rarity : game.AllRaritiesSorted)
        EXPECT_EQ(game.IsRarityHigher(rarity, rarity), rarity != ERarity::Common) << EnumName(rarity);
}

TEST(Game, WhatHasNoValueIsWorthNothing) {
    EXPECT_EQ(CConfigStaticGame::GetCurrencyValue(ECurrency::CommonScrew, 32), 7);
    EXPECT_EQ(CConfigStaticGame::GetCurrencyValue(ECurrency::TransportToken, 10), 0);
    EXPECT_EQ(CConfigStaticGame::GetCrateValue(ERewardId::WinterBox), 400);
    EXPECT_EQ(CConfigStaticGame::GetCrateValue(ERewardId::None), 0);
}

TEST(Validation, BothTolerancesAreStrict) {
    const CConfigStaticValidation& validation = CConfigStatic::Validation();
    // A difference below 3 passes, and so does one below 5 percent of a positive server value: 104
    // against 100 is fine, 105 is exactly 5 percent and fails. For -100 only the absolute limit
    // helps, so a difference of 3 fails.
    const std::tuple<int, int, bool> cases[] = {{100, 104, true}, {100, 105, false},  {10, 12, true},
                                                {10, 13, false},  {-100, -97, false}, {-100, -98, true}};
    for (const auto& [server, client, consistent] : cases) {
        EXPECT_EQ(validation.IsValueConsistent(server, client), consistent) << server << " " << client;
        EXPECT_EQ(validation.IsValueConsistent(float(server), float(client)), consistent) << server << " " << client;
    }
    // The true difference does not fit into 64 bits. Wrapped round it would be -1, which the
    // absolute limit would let through.
    EXPECT_FALSE(validation.IsValueConsistent(INT64_MAX, INT64_MIN));
}

TEST(Dispatchers, EveryoneHasARowAndSomeNeedOthersFirst) {
    const CConfigStaticDispatchers& dispatchers = CConfigStatic::Dispatchers();
    for (const EDispatcher id : EnumValues<EDispatcher>())
        EXPECT_EQ(dispatchers[id] != nullptr, id != EDispatcher::None) << EnumName(id);
    EXPECT_EQ(dispatchers.GetAllDispatchers()[7]->id, EDispatcher::Nela);
    EXPECT_THAT(dispatchers.GetRequiredDispatchers(EDispatcher::Oliver),
                ElementsAre(EDispatcher::Maurice, EDispatcher::Caroline));
    EXPECT_THAT(dispatchers.GetRequiredDispatchers(EDispatcher::Peter), IsEmpty());
    EXPECT_THAT(dispatchers.GetRequiredDispatchers(EDispatcher::None), IsEmpty());
}

TEST(Dispatchers, SpeedUpGrowsInAStraightLine) {
    // The prices fit a line through 1 at 60 seconds and 50 at 3600, cut to whole numbers: 7200
    // seconds give 1 + 49 * 7140 / 3540 = 99.8, so 99. Negative times cost 1.
    const std::pair<int, int> cases[] = {{-5, 1}, {60, 1}, {1800, 25}, {3600, 50}, {7200, 99}, {86400, 1196}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(CConfigStaticDispatchers::DispatcherSpeedupPrice(seconds, 50), price) << seconds;
}

TEST(Boosters, ABonusIsFoundOnlyAsItsOwnType) {
    const CConfigStaticBoosters& boosters = CConfigStatic::Boosters();
    EXPECT_EQ(boosters.GetBonus<int>(EWeekendEventBonus::FasterDiscard)->Value, 600);
    EXPECT_EQ(boosters.GetBonus<EDispatcher>(EWeekendEventBonus::FreeCrew)->Value, EDispatcher::Wendy);
    // A bonus asked for as the wrong type gives null and is not converted: FasterDiscard holds the
    // int 600, so the float lookup finds nothing.
    EXPECT_EQ(boosters.GetBonus<float>(EWeekendEventBonus::FasterDiscard), nullptr);
    EXPECT_EQ(boosters.GetBonus<float>(EWeekendEventBonus::XpRampage), nullptr);
}

}  // namespace
}  // namespace ServerData
