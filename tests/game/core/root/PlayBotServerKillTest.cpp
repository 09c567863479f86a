/// The server killed with SIGKILL at random moments of a seeded bot's play, and started again on the same data folder:
/// after every restart the player that it keeps is what its answers said (with at most what an unanswered request
/// did), no purchase is granted twice, and the bot plays on with no request refused.
#include "tests/support/game/CPlayBot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace Brinmoor::Testing {
namespace {

/// The presets that the seeds go round, with whether the player pays for offers on the store's sheet, and whether it
/// plays in the days of the next live event (the store stamps a payment with the device's clock, which the move to
/// the event does not move, so that one who plays in an event pays for nothing).
struct SKillPlay {
    const char* preset;
    bool spendsMoney;
    bool duringAnEvent = false;
};
constexpr std::array<SKillPlay, 6> killPlays{{
    {"tutorial-skipped", false},
    {"offer-override", true},
    {"level12", false},
    {"level100", true},
    {"level350", false, true},
    // The thirtieth level in a league, whose season the player comes back to the end of.
    {"league-top", false, true},
}};

/// One seed's play of `steps` steps; its line for the record.
CPlayBot::SResult PlayKilled(uint32_t seed, int steps) {
    const SKillPlay& play = killPlays[seed % killPlays.size()];
    CPlayBot bot(play.preset, seed, play.spendsMoney, true, play.duringAnEvent);
    const CPlayBot::SResult result = bot.Play([](const CPlayerDataManagers&) { return false; }, steps);
    EXPECT_EQ(result.failure, "") << play.preset << " seed " << seed;
    EXPECT_EQ(result.steps, steps) << play.preset << " seed " << seed;
    std::cout
        << fmt::format(
               "kill seed {} ({}): {} steps, {} kills, {} kept unanswered ({} payments), {} restarts, {} paid, {} pass "
               "tiers, {} challenges, {} league seasons, {} building upgrades, {} event challenges, {} event tiers, "
               "{} event boards, {} event discards{}\n",
               seed, play.preset, result.steps, result.kills, result.keptUnanswered, result.paymentsKeptUnanswered,
               result.restarts, result.paidForMoney, result.passTiers, result.challengesClaimed, result.leagueSeasons,
               result.buildingUpgrades, result.eventChallenges, result.eventTiers, result.eventBoards,
               result.eventDiscards, result.failure.empty() ? "" : ", FAILED")
        << std::flush;
    return result;
}

TEST(PlayBotServerKill, AKilledServerKeepsWhatItsAnswersSaid) {
    int kills = 0;
    int paid = 0;
    for (const uint32_t seed : {1u, 3u, 4u, 5u}) {
        const CPlayBot::SResult result = PlayKilled(seed, 60);
        kills += result.kills;
        paid += result.paidForMoney;
    }
    EXPECT_GT(kills, 5);
    EXPECT_GT(paid, 0);
}

/// A hundred seeds, 1 to 100, or the range `first-last` that `BRINMOOR_KILL_SEEDS` names; too long for every run:
/// `--gtest_also_run_disabled_tests --gtest_filter=PlayBotServerKill.DISABLED_AHundredSeeds`.
TEST(PlayBotServerKill, DISABLED_AHundredSeeds) {
    uint32_t first = 1;
    uint32_t last = 100;
    if (const char* range = std::getenv("BRINMOOR_KILL_SEEDS");
        range != nullptr && std::sscanf(range, "%u-%u", &first, &last) != 2)
        ADD_FAILURE() << "BRINMOOR_KILL_SEEDS reads first-last, not " << range;
    int kills = 0;
    int kept = 0;
    int payments = 0;
    int failed = 0;
    for (uint32_t seed = first; seed <= last; ++seed) {
        const CPlayBot::SResult result = PlayKilled(seed, 150);
        kills += result.kills;
        kept += result.keptUnanswered;
        payments += result.paymentsKeptUnanswered;
        failed += result.failure.empty() ? 0 : 1;
    }
    std::cout << fmt::format("seeds {}-{}: {} kills, {} kept unanswered ({} payments), {} seeds failed\n", first, last,
                             kills, kept, payments, failed);
}

}  // namespace
}  // namespace Brinmoor::Testing
