/*
 * Makes sounds from JSON recipes and checks the samples by their length, peak and steps, since the
 * exact waveform is not fixed here. Make runs a recipe through Synthesise with one known family,
 * and Peak and LargestStep reduce the samples to a number each. The other tests compare two runs
 * of a seeded noise and match the messages of faulty recipes.
 */
#include "tools/content/sounds/Synthesis.h"

#include "platform/audio/Sound.h"
#include "platform/base/Json.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The largest step from one sample to the next.
float LargestStep(std::span<const float> samples) {
    // Starts at the second sample, so fewer than two samples give 0. The step from the last sample
    // back to the first is not counted, and the loop test measures it by itself.
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// The length of a beep is its parameter 'long', so a recipe that sets long to 0.25 halves the
// sound from its default of 0.5 seconds.
SoundFamilies Families() {
    SoundFamilies families;
    families.Add(ParseJson(R"({"beep": {"params": {"pitch": 440, "long": 0.5},
        "length": "long", "layers": [{"wave": "square", "pitch": "pitch"}]}})"));
    return families;
}

std::vector<float> Make(std::string_view json) {
    return Synthesise(ParseJson(json), Families());
}

TEST(Synthesis, ASoundHasTheLengthAndPeakOfItsRecipe) {
    const struct {
        const char* recipe;
        float seconds;
        float decibels;
    } cases[] = {
        {R"({"length": 0.3, "level": -6, "layers": [{"wave": "sine", "pitch": 440}]})", 0.3f, -6},
        {R"({"length": 1, "level": -20, "layers": [{"noise": "pink", "gain": 5}, {"noise": "brown"}]})", 1, -20},
        {R"({"length": 0.5, "layers": [{"wave": "saw", "pitch": 80, "to": 800, "filter":
             {"type": "lowpass", "cutoff": 300, "to": 6000, "q": 4}}]})",
         0.5f, -6},
        {R"({"length": 2, "loop": true, "level": -1, "layers": [{"wave": "square", "pitch": 97, "gain": 9},
             {"wave": "triangle", "notes": ["C4", "-", "F#5", "Bb2"], "step": 0.3}]})",
         2, -1},
        {R"({"family": "beep", "long": 0.25})", 0.25f, -6},
    };
    for (const auto& [recipe, seconds, decibels] : cases) {
        const std::vector<float> samples = Make(recipe);
        EXPECT_EQ(samples.size(), static_cast<size_t>(seconds * Sound::sampleRate)) << recipe;
        // Decibels become a factor of 10 ^ (dB / 20): -20 gives 0.1 and -6 about 0.5. The peak
        // must match whatever the gains of 5 and 9 add up to, so gain only weighs the layers
        // against each other. Recipes without a level are expected at -6.
        EXPECT_NEAR(Peak(samples), std::pow(10.0f, decibels / 20), 1e-5f) << recipe;
    }
}

TEST(Synthesis, ASoundStartsAndEndsInSilenceAndALoopMeetsItself) {
    const std::vector<float> once = Make(R"({"length": 0.2, "layers": [{"wave": "square", "pitch": 300,
        "envelope": {"attack": 0, "release": 0}}]})");
    EXPECT_EQ(once.front(), 0);
    EXPECT_LT(std::abs(once.back()), 0.01f);
    // The span is one millisecond, while half a wave at 300 Hz lasts about 1.67. An unsoftened
    // square would already be at its full height here.
    EXPECT_LT(Peak(std::span(once).first(Sound::sampleRate / 1000)), 0.35f * Peak(once))
        << "even a hard square wave rises over its first milliseconds";

    // A tone that does not fit the loop a whole number of times would jump at the seam if it were cut.
    const std::vector<float> loop = Make(R"({"length": 1.0037, "loop": true, "layers": [{"wave": "sine",
        "pitch": 441.7}, {"noise": "brown", "gain": 0.2}]})");
    // 441.7 * 1.0037 is about 443.33 waves, so a third of a wave is left over at the end.
    const float seam = std::abs(loop.front() - loop.back());
    // The first step is left out of the yardstick, so a jump right after the seam cannot excuse a
    // rough one.
    EXPECT_LT(seam, 1.5f * LargestStep(std::span(loop).subspan(1))) << "the seam is no rougher than the rest";
}

TEST(Synthesis, TheSameRecipeGivesTheSameSamples) {
    const char* recipe = R"({"length": 0.1, "seed": 7, "layers": [{"noise": "white"}]})";
    EXPECT_EQ(Make(recipe), Make(recipe));
    // Only the seed differs, which shows that it really reaches the noise.
    EXPECT_NE(Make(recipe), Make(R"({"length": 0.1, "seed": 8, "layers": [{"noise": "white"}]})"));
}

TEST(Synthesis, MistakesAreNamed) {
    // Misspelt names must be refused, not ignored: with 'pich' passed over, the beep would quietly
    // sound at its default of 440. Gains of 0 are a mistake because no factor can raise silence to
    // the wanted peak.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"wave": "sine", "pitch": 440}]})", "'length' is missing"},
        {R"({"length": 1, "level": 0, "layers": [{"wave": "sine", "pitch": 440}]})", "from -80 to -1"},
        {R"({"length": 1, "layers": []})", "at least one of its layers"},
        {R"({"length": 1, "layers": [{"wave": "sine"}]})", "'pitch' is missing"},
        {R"({"length": 1, "layers": [{"wave": "sqare", "pitch": 440}]})", "a wave is one of"},
        {R"({"length": 1, "layers": [{"wave": "sine", "noise": "white", "pitch": 440}]})", "either a wave or"},
        {R"({"length": 1, "layers": [{"wave": "sine", "pitch": 440, "volume": 1}]})", "has no 'volume'"},
        {R"({"length": 1, "layers": [{"wave": "sine", "notes": ["H4"], "step": 1}]})", "from A to G"},
        {R"({"length": 1, "layers": [{"noise": "white", "filter": {"type": "lowpass"}}]})", "'cutoff' is missing"},
        {R"({"length": 1, "layers": [{"noise": "white", "gain": 0}]})", "silent"},
        {R"({"length": "2 * pitch", "layers": [{"noise": "white"}]})", "'pitch' is no parameter"},
        {R"({"family": "boop"})", "no family of sounds 'boop'"},
        {R"({"family": "beep", "pich": 3})", "has no 'pich'"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_THAT([&] { Make(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << json;
}

}  // namespace
}  // namespace Tools
