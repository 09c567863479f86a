/*
 * Checks the seasonal transport pass and the ladder of leagues. For the pass, that means the size
 * of the premium bonus, which preset follows the last one, and that the rewards collected from it
 * are defined. For the leagues, it means coins by rank, the neighbours and indexes of a league,
 * and the grouping of players by level. The tests read shared objects from CConfigStatic and keep
 * no state between them, so their order does not matter.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticTransportPass.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ELeague;
using testing::ElementsAre;
using testing::FieldsAre;

/// The bonus's tokens come from the remote configuration as the device reports it, within the game's own.
TEST(TransportPass, ThePremiumBonusIsTheReportedNumberOfTokensUpToTheGamesOwn) {
    // No report means the full 2000; a reported number is held between 0 and 2000, so 2001 gives
    // 2000 and -1 gives 0.
    const std::pair<std::optional<int32_t>, int> cases[] = {
        {std::nullopt, 2000}, {1500, 1500}, {2000, 2000}, {2001, 2000}, {2'000'000'000, 2000}, {0, 0}, {-1, 0},
    };
    for (const auto& [reported, tokens] : cases)
        EXPECT_EQ(CConfigStaticTransportPass::PremiumBonusTokens(reported), tokens) << reported.value_or(-999);
}

TEST(TransportPass, SeasonsRotateThroughThePresetsThatTheLevelAllows) {
    using Preset = ETransportPassPreset;
    // The search starts after the last index, wraps round and passes over presets that the level
    // does not allow. At level 45 it goes from 0 past 1 to 2, and from 2 back to 0; at level 10 it
    // comes round to 2 again. A last index of -1 begins with the first preset.
    const struct {
        int level, last;
        Preset preset;
        int index;
    } cases[] = {
        {10, 2, Preset::Vehicles, 2},     {45, 0, Preset::Vehicles, 2}, {45, 2, Preset::Screws, 0},
        {70, 0, Preset::SpecialItems, 1}, {70, -1, Preset::Screws, 0},  {40, -1, Preset::Screws, 0},
    };
    for (const auto& [level, last, preset, index] : cases) {
        const auto next = CConfigStatic::TransportPass().GetPassContents(level, last);
        EXPECT_EQ(next.content->PassPreset, preset) << level << " after " << last;
        EXPECT_EQ(next.index, index);
    }

    const Testing::LogCapture log;
    // No preset allows level -1, so the search ends with null and index 0 and logs an error.
    EXPECT_THAT(CConfigStatic::TransportPass().GetPassContents(-1, 1), FieldsAre(nullptr, 0));
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST(TransportPass, PresetsPayDefinedRewards) {
    const CConfigStaticTransportPass& pass = CConfigStatic::TransportPass();
    std::vector<ERewardId> named;
    const auto collect = [&](const auto& items, size_t expected) {
        EXPECT_EQ(items.size(), expected);
        for (const auto& item : items)
            named.push_back(item.Rewards.at(0));
    };
    for (const ETransportPassPreset preset : pass.GetPresetsOrder()) {
        const CConfigStaticTransportPassContent& content = *pass.Presets().GetPreset(preset);
        const auto& [free, premium] = content.SpecialRewardsSet;
        collect(content.GetFreeItems(), 5);
        collect(content.GetPremiumItems(), 6);
        collect(free.SpecialRewards, 4);
        collect(premium.SpecialRewards, 5);
        EXPECT_FALSE(free.Get(0));
        // Compares addresses: Get hands out the stored item itself, not a copy.
        EXPECT_EQ(premium.Get(34), &premium.SpecialRewards.back());
        // Asserted because front() on an empty list is undefined.
        ASSERT_EQ(content.GetExtraRewards().size(), 5);
        named.push_back(content.GetExtraRewards().front());
    }
    for (const CTransportPassFirstPremiumReward& first : pass.FinalRewards())
        if (first.FirstPremiumRewardId != ETransportPassFirstPremiumRewardId::None)
            named.push_back(first.RewardId);
    for (const ERewardId id : named)
        EXPECT_TRUE(CConfigStatic::Rewards().IsRewardDefined(id)) << EnumName(id);
}

TEST(Leagues, CoinsAreRoundedUpToTwentyFive) {
    const CConfigStaticLeagues& leagues = CConfigStatic::Leagues();
    const std::pair<ELeague, std::array<int, 20>> cases[] = {
        {Wood1, {600, 550, 500, 375, 325, 275, 250, 200, 175, 150, 125, 125, 125, 125, 100, 100, 100, 75, 75, 25}},
        {Gold3, {5000, 4525, 4050, 3100, 2600, 2125, 1900, 1650, 1400, 1175,
                 925,  925,  925,  925,  700,  700,  700,  450,  450,  200}},
    };
    for (const auto& [league, coins] : cases)
        for (int rank = 0; rank < 20; ++rank)
            EXPECT_EQ(leagues.GetLeagueCoinReward(rank, league), coins[rank]) << EnumName(league) << " " << rank;
    EXPECT_THROW(leagues.GetLeagueCoinReward(20, Wood1), std::out_of_range);
    EXPECT_THROW(leagues.GetLeagueCoinReward(-1, Wood1), std::out_of_range);
    EXPECT_THROW(leagues.GetLeagueCoinReward(0, None), std::out_of_range);
    EXPECT_EQ(leagues.GetLeague(Wood2)->MaxDailyCoinReward(), 133);
}

TEST(Leagues, FormALadder) {
    const CConfigStaticLeagues& leagues = CConfigStatic::Leagues();
    // Three steps make a group, so the index is 3 * group + step: Gold3 is 3 * 3 + 2 = 11. At the
    // ends a league is its own neighbour, while None has -1 throughout and gets the two ends as
    // neighbours.
    const struct {
        ELeague league, previous, next;
        int index, group, step;
    } cases[] = {
        {None, Wood1, Gold3, -1, -1, -1},   {Wood1, Wood1, Wood2, 0, 0, 0},  {Wood3, Wood2, Bronze1, 2, 0, 2},
        {Bronze1, Wood3, Bronze2, 3, 1, 0}, {Gold3, Gold2, Gold3, 11, 3, 2},
    };
    for (const auto& [league, previous, next, index, group, step] : cases) {
        SCOPED_TRACE(EnumName(league));
        EXPECT_EQ(leagues.GetPreviousLeague(league).League, previous);
        EXPECT_EQ(leagues.GetNextLeague(league).League, next);
        EXPECT_EQ(leagues.GetLeagueIndex(league), index);
        // Holds for None too, where index -1 and the league itself must lead to the same result.
        EXPECT_EQ(leagues.GetLeague(index), leagues.GetLeague(league));
        EXPECT_THAT(leagues.GetIndexes(league), FieldsAre(group, step));
        EXPECT_EQ(leagues.IsLeagueHigherOrEqualThan(league, Wood3), index >= 2);
    }
    EXPECT_EQ(leagues.GetSortedLeagues().size(), 12);
    EXPECT_FALSE(leagues.GetLeague(12));
    EXPECT_THAT(leagues.GetAllLeagueRewardDispatchers(), ElementsAre(EDispatcher::Nela));
}

TEST(Leagues, PlayersAreGroupedByLevel) {
    // A tier reaches up to the start of the next: 99 is still in the first and 100 opens the
    // second. A negative level ends up in the same tier as 400.
    for (const auto& [level, from] : {std::pair(0, 0), {99, 0}, {100, 100}, {400, 250}, {-1, 250}})
        EXPECT_EQ(CConfigStatic::Leagues().GetPlayerLevelsTier(level).UnlockLevel, from) << level;
}

}  // namespace
}  // namespace ServerData
