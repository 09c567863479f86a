/*
 * Makes sounds from recipes and measures them as audio rather than comparing bytes. The playing
 * tests send a source through mixer groups into a recording, then read the peak back in decibels,
 * where the gains along the way simply add up. Recording has to start before the source plays, and
 * time has to be run before the recording is read. The import test needs no playback: it loads
 * what an import run produced and checks the lengths and pitches.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"
#include "tests/tools/content/ImportRun.h"
#include "tools/content/sounds/Synthesis.h"

namespace Tools {
namespace {

class SoundTest : public Testing::StageTest {
protected:
    // Stores the synthesised sound and loads it back, so the tests hear what survives the stored
    // form and not the synthesiser's direct result.
    std::shared_ptr<Sound> Build(std::string_view recipe) {
        return Sound::Load("sound", Sound::Store(Synthesise(ParseJson(recipe), {})), assets);
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    Audio& audio = Audio::Current();
};

TEST_F(SoundTest, ASoundRenderedToMemoryHasTheLengthAndLevelThatItsRecipeAndTheMixerGive) {
    assets.Add<DataAsset>("master", R"({"type": "MixerGroup", "parameter": "Master", "decibels": -6})");
    assets.Add<DataAsset>("effects", R"({"type": "MixerGroup", "parameter": "Effects", "parent": "master"})");
    assets.Add<DataAsset>("mixer", R"({"type": "AudioMixer", "groups": ["master", "effects"]})");
    assets.Find<AudioMixer>("mixer")->SetDecibels("Effects", -4);

    auto& source = Make<AudioSource>();
    source.sound = Build(R"({"length": 0.5, "level": -3, "layers": [{"wave": "triangle", "pitch": 330,
        "envelope": {"attack": 0.05, "decay": 0.2, "sustain": 0.5, "release": 0.1}}, {"noise": "pink", "gain": 0.1}]})");
    source.group = assets.Find<MixerGroup>("effects");
    // Halving the amplitude is 20 * log10(0.5) = -6.0206 dB, the last term of the expected peak
    // below.
    source.volume = 0.5f;
    audio.StartRecording();
    RunFrames();
    source.Play();
    RunSeconds(1);

    const std::span<const float> heard = audio.Recording();
    const auto loud = [](float sample) { return std::abs(sample) > 1e-4f; };
    const auto first = std::ranges::find_if(heard, loud);
    // The base of a reverse iterator points one past the sample it found, so last - first counts
    // both ends. In a silent recording the difference turns negative and the length check fails.
    const auto last = std::ranges::find_if(heard.rbegin(), heard.rend(), loud).base();
    EXPECT_EQ(source.sound->Length(), 0.5f);
    // The source keeps time by the frame, so the voice may begin up to a frame into the sound.
    EXPECT_NEAR(static_cast<float>(last - first) / Sound::sampleRate, 0.5f - 1 / 120.0f, 1 / 120.0f + 0.003f);
    float peak = 0;
    for (const float sample : heard)
        peak = std::max(peak, std::abs(sample));
    // Recipe -3, master -6, effects -4 and volume -6.0206 make -19.0206 dB, a peak of about 0.112.
    // Losing any one of them misses the tolerance of 0.1.
    EXPECT_NEAR(20 * std::log10(peak), -3 - 6 - 4 - 6.0206f, 0.1f);
}

class GameSoundTest : public Testing::ContentTest {};

TEST_F(GameSoundTest, AGameSoundPlaysAtItsLevelThroughTheMixer) {
    Load<AudioMixer>("mixer")->SetDecibels("MasterVolume", -3);
    auto& source = Make<AudioSource>();
    source.sound = Load<Sound>("Coins");
    source.group = Load<MixerGroup>("effectsGroup");
    Audio::Current().StartRecording();
    source.Play();
    RunSeconds(1);
    float peak = 0;
    for (const float sample : Audio::Current().Recording())
        peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(20 * std::log10(peak), -9 - 3, 0.1f) << "the coin's recipe asks for -9";
}

/// How often the samples cross zero upwards.
int Rises(const Sound& sound) {
    // A steady tone rises once a period. Starting at index 1 gives each sample a predecessor, and
    // an empty sound gives 0.
    int rises = 0;
    for (size_t i = 1; i < sound.Samples().size(); ++i)
        rises += sound.Samples()[i - 1] < 0 && sound.Samples()[i] >= 0;
    return rises;
}

TEST(SoundImport, ASoundOfAFamilySetsItsParametersAndAFaultThereNamesTheSound) {
    constexpr std::string_view family = "tick:\n  params: {pitch: 1000, long: 0.1}\n  length: long\n"
                                        "  layers: [{wave: sine, pitch: pitch}]\n";
    Testing::ImportRun run;
    run.File("ticks.soundfamily.yaml", std::string(family));
    run.File("ui.sound.yaml", "tick: {family: tick}\ntick_high: {family: tick, pitch: 2000}\n"
                              "tick_long: {family: tick, long: 0.3}\n");
    run.Run(".sound.yaml");
    Testing::InlineAssets none;
    const auto load = [&](const char* name) { return Sound::Load(name, run.added.at({"sound", name}), none); };
    EXPECT_EQ(load("tick")->Length(), 0.1f);
    EXPECT_EQ(load("tick_long")->Length(), 0.3f);
    // At 1000 Hz, 0.1 seconds hold 100 periods, and 2000 Hz doubles that. The margin of 2 allows
    // for the ends.
    EXPECT_NEAR(Rises(*load("tick")), 100, 2);
    EXPECT_NEAR(Rises(*load("tick_high")), 200, 2);
    EXPECT_EQ(run.origins.at({"sound", "tick_high"}), 7u) << "its own line, after the four of the family";

    Testing::ImportRun faulty;
    faulty.File("ticks.soundfamily.yaml", std::string(family));
    faulty.File("ui.sound.yaml", "tick: {family: tick, pitch: 5}\n");
    EXPECT_THAT([&] { faulty.Run(".sound.yaml"); },
                testing::Throws<DataError>(testing::AllOf(
                    testing::Field(&DataError::origin, 4u),
                    testing::Property(&DataError::what, testing::HasSubstr("(making the sound 'tick')")))));
}

}  // namespace
}  // namespace Tools
