/*
 * Checks that the pass sections draw the same wheel seed from the same input, and that a refresh
 * to a new day clears the spins made, changes the seed and takes those spins off the perfect ones.
 */
#include "server/pass/PassDay.h"

#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

TEST(PassDay, ANewDayBringsAWheelOfItsOwnAndCountsOffThePerfectSpinsUsed) {
    CTransportUserInfoDto state;
    StartPassSections(state, 7);
    EXPECT_EQ(state.DailyRewards->ClaimedDay, -1) << "no welcome day claimed yet";
    EXPECT_EQ(state.LuckyWheel->PerfectSpins, CConfigStaticLuckyWheel::FirstPerfectSpinCount);
    const int firstSeed = state.LuckyWheel->Seed;
    CTransportUserInfoDto again;
    StartPassSections(again, 7);
    EXPECT_EQ(again.LuckyWheel->Seed, firstSeed) << "drawn from the seed it is given";

    state.LuckyWheel->ExecutedSpins = 3;
    RefreshPassDay(state, 8);
    EXPECT_EQ(state.LuckyWheel->ExecutedSpins, 0);
    EXPECT_EQ(state.LuckyWheel->PerfectSpins, CConfigStaticLuckyWheel::FirstPerfectSpinCount - 3);
    EXPECT_NE(state.LuckyWheel->Seed, firstSeed);
    // Eight spins use up whatever perfect ones are left; the count has to end at zero, not below.
    state.LuckyWheel->ExecutedSpins = 8;
    RefreshPassDay(state, 9);
    EXPECT_EQ(state.LuckyWheel->PerfectSpins, 0);
}

}  // namespace
}  // namespace LocalServer
