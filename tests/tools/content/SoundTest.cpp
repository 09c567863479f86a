#include "platform/audio/Sound.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"
#include "tools/content/sounds/Synthesis.h"

namespace Tools {
namespace {

class SoundTest : public Testing::StageTest {
protected:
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
    source.volume = 0.5f;
    audio.StartRecording();
    RunFrames();
    source.Play();
    RunSeconds(1);

    const std::span<const float> heard = audio.Recording();
    const auto loud = [](float sample) { return std::abs(sample) > 1e-4f; };
    const auto first = std::ranges::find_if(heard, loud);
    const auto last = std::ranges::find_if(heard.rbegin(), heard.rend(), loud).base();
    EXPECT_EQ(source.sound->Length(), 0.5f);
    // The source keeps time by the frame, so the voice may begin up to a frame into the sound.
    EXPECT_NEAR(static_cast<float>(last - first) / Sound::sampleRate, 0.5f - 1 / 120.0f, 1 / 120.0f + 0.003f);
    float peak = 0;
    for (const float sample : heard)
        peak = std::max(peak, std::abs(sample));
    EXPECT_NEAR(20 * std::log10(peak), -3 - 6 - 4 - 6.0206f, 0.1f);
}

}  // namespace
}  // namespace Tools
