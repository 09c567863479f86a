/// A seeded player plays the whole player-data layer against the real local server: from a new player through the
/// first region's story, and on from every preset, with time passing and restarts. No request is refused, the walk
/// stays silent, and there is always something to do.
#include "tests/support/game/CPlayBot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iostream>

namespace Brinmoor::Testing {
namespace {

/// Plays `steps` steps, or until the second region's first story is done; says whether it got there.
bool PlayStory(uint32_t seed, int steps) {
    CPlayBot bot({}, seed);
    const CPlayBot::SResult result = bot.Play(CPlayBot::ReachedSecondRegion, steps);
    EXPECT_EQ(result.failure, "") << "seed " << seed;
    std::cout << fmt::format("new seed {}: {} steps, {} restarts, {} days away, level {}, {} story contracts{}\n", seed,
                             result.steps, result.restarts, result.daysPassed, result.level,
                             result.storyContractsFinished, result.reachedGoal ? ", in the second region" : "");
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

TEST(PlayBot, EveryPresetPlaysOn) {
    for (const std::string preset : {"new", "level5", "level12", "level30", "level100", "level350"})
        PlayPreset(preset, 7, 60);
}

/// A hundred seeds from a new player to the second region, and from every preset; too long for every run:
/// `--gtest_also_run_disabled_tests --gtest_filter=PlayBot.DISABLED_AHundredSeeds`.
TEST(PlayBot, DISABLED_AHundredSeeds) {
    int reached = 0;
    for (uint32_t seed = 100; seed < 200; ++seed) {
        reached += PlayStory(seed, 4000) ? 1 : 0;
        for (const std::string preset : {"level5", "level12", "level30", "level100", "level350"})
            PlayPreset(preset, seed, 100);
    }
    std::cout << fmt::format("{} of 100 seeds reached the second region\n", reached);
    EXPECT_EQ(reached, 100);
}

}  // namespace
}  // namespace Brinmoor::Testing
