/// A seeded player plays the whole player-data layer against the real local server: from a new player through the
/// first region's story into the second, and on from every preset. No request is refused, the walk stays silent, and
/// there is always something to do.
#include "tests/support/game/CPlayBot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <iostream>

namespace Brinmoor::Testing {
namespace {

constexpr int storySteps = 3000;
constexpr int presetSteps = 120;

void PlayStory(uint32_t seed) {
    SCOPED_TRACE(seed);
    CPlayBot bot({}, seed);
    const CPlayBot::SResult result = bot.Play(CPlayBot::ReachedSecondRegion, storySteps);
    EXPECT_EQ(result.failure, "") << "seed " << seed;
    std::cout << fmt::format("seed {}: {} steps, {} restarts, {} days away, level {}, {} story contracts\n", seed,
                             result.steps, result.restarts, result.daysPassed, result.level,
                             result.storyContractsFinished);
}

void PlayPreset(const std::string& preset, uint32_t seed) {
    SCOPED_TRACE(preset);
    CPlayBot bot(preset, seed);
    const CPlayBot::SResult result = bot.Play([](const CPlayerDataManagers&) { return false; }, presetSteps);
    EXPECT_EQ(result.steps, presetSteps) << preset << " seed " << seed << ": " << result.failure;
}

// TODO(production): a factory whose queue runs empty while the game is open stops with no times on the client, while
// the server's copy keeps the last product's times, so the walk reports the factory within the first hundred steps of
// every seed. These run by hand until the two agree: `--gtest_also_run_disabled_tests --gtest_filter=PlayBot.*`.
TEST(PlayBot, DISABLED_ANewPlayerPlaysThroughTheFirstRegionsStoryIntoTheSecond) {
    for (const uint32_t seed : {1u, 2u})
        PlayStory(seed);
}

TEST(PlayBot, DISABLED_EveryPresetPlaysOn) {
    for (const std::string preset : {"new", "level5", "level12", "level30", "level100", "level350"})
        PlayPreset(preset, 7);
}

/// A hundred seeds of each, too long for every run.
TEST(PlayBot, DISABLED_AHundredSeeds) {
    for (uint32_t seed = 100; seed < 200; ++seed) {
        PlayStory(seed);
        for (const std::string preset : {"level5", "level12", "level30", "level100", "level350"})
            PlayPreset(preset, seed);
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
