/// A seeded player plays the whole player-data layer against the real local server: from a new player through the
/// first region's story, and on from every preset, with time passing and restarts. No request is refused, the walk
/// stays silent, and there is always something to do.
#include "tests/support/game/CPlayBot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace Brinmoor::Testing {
namespace {

/// Plays `steps` steps, or until the second region's first story is done; says whether it got there.
bool PlayStory(uint32_t seed, int steps) {
    CPlayBot bot("tutorial-skipped", seed);
    const CPlayBot::SResult result = bot.Play(CPlayBot::ReachedSecondRegion, steps);
    EXPECT_EQ(result.failure, "") << "seed " << seed;
    std::cout << fmt::format("new seed {}: {} steps, {} restarts, {} days away, level {}, {} story contracts{}\n", seed,
                             result.steps, result.restarts, result.daysPassed, result.level,
                             result.storyContractsFinished, result.reachedGoal ? ", in the second region" : "")
              << std::flush;
    return result.reachedGoal;
}

void PlayPreset(const std::string& preset, uint32_t seed, int steps) {
    CPlayBot bot(preset, seed);
    const CPlayBot::SResult result = bot.Play([](const CPlayerDataManagers&) { return false; }, steps);
    EXPECT_EQ(result.failure, "") << preset << " seed " << seed;
    EXPECT_EQ(result.steps, steps) << preset << " seed " << seed;
}

TEST(PlayBot, ANewPlayerPlaysTheFirstRegionsStory) {
    for (const uint32_t seed : {1u, 2u})
        PlayStory(seed, 300);
}

// The bot has no tutorial to follow: a new player's tutorial state moves only with the tutorial's screens, so the bot
// starts from the new player who skipped it.
TEST(PlayBot, EveryPresetPlaysOn) {
    for (const std::string preset : {"tutorial-skipped", "level5", "level12", "level30", "level100", "level350"})
        PlayPreset(preset, 7, 60);
}

/// A player with money to spend buys the day's best offers and pop-up offers on the store's sheet, as the cards and
/// menus buy them; the client's copies agree with the server's after every purchase.
TEST(PlayBot, APlayerBuysTheShopsOffersForMoney) {
    for (const std::string preset : {"offer-override", "level100"}) {
        CPlayBot bot(preset, 3, true);
        const CPlayBot::SResult result = bot.Play([](const CPlayerDataManagers&) { return false; }, 80);
        EXPECT_EQ(result.failure, "") << preset;
        EXPECT_EQ(result.steps, 80) << preset;
        EXPECT_GT(result.paidForMoney, 0) << preset;
    }
}

/// The seeds of the long run: 100 to 199, or the range `first-last` that `BRINMOOR_BOT_SEEDS` names, so that several
/// parts of it can run at once.
std::pair<uint32_t, uint32_t> LongRunSeeds() {
    const char* range = std::getenv("BRINMOOR_BOT_SEEDS");
    uint32_t first = 100;
    uint32_t last = 199;
    if (range != nullptr && std::sscanf(range, "%u-%u", &first, &last) != 2)
        ADD_FAILURE() << "BRINMOOR_BOT_SEEDS reads first-last, not " << range;
    return {first, last};
}

/// A hundred seeds from a new player to the second region, and from every preset; too long for every run:
/// `--gtest_also_run_disabled_tests --gtest_filter=PlayBot.DISABLED_AHundredSeeds`.
TEST(PlayBot, DISABLED_AHundredSeeds) {
    const auto [first, last] = LongRunSeeds();
    int reached = 0;
    std::vector<uint32_t> short_of_it;
    for (uint32_t seed = first; seed <= last; ++seed) {
        if (PlayStory(seed, 4000))
            ++reached;
        else
            short_of_it.push_back(seed);
        for (const std::string preset : {"level5", "level12", "level30", "level100", "level350"})
            PlayPreset(preset, seed, 100);
    }
    std::cout << fmt::format("{} of {} seeds reached the second region; not: {}\n", reached, last - first + 1,
                             fmt::join(short_of_it, ", "));
    EXPECT_TRUE(short_of_it.empty());
}

}  // namespace
}  // namespace Brinmoor::Testing
