/*
 * Plays generated tones through the audio system and checks what comes out, mostly without a sound
 * output. Tests either read a source's position after a number of frames, or call StartRecording
 * and measure the peak of the mixed samples. Frames last a sixtieth of a second, so expected
 * positions follow from the frame count and the pitch. Only a call to OpenDevice brings in an
 * output, and what is checked then has wider tolerances.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Sound.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <cstdlib>
#include <map>
#include <numbers>

namespace Platform {
namespace {

// A device that hears nothing, unless another is chosen. OpenAL reads it when it is first used, which may be in any of
// these tests, so it is set before all of them.
[[maybe_unused]] const bool silentDevice = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

// Shares the tone and the measuring among the tests. Peak reads the recording, so a test has to
// call StartRecording before it, with the same number of channels.
class AudioTest : public Testing::StageTest {
protected:
    /// With a tone that peaks at 0.5.
    AudioSource& MakeSource(float seconds) {
        // One period takes 100 samples, and 16384 is half of the 16-bit full scale, hence the peak
        // of 0.5.
        std::vector<int16_t> samples(static_cast<size_t>(seconds * Sound::sampleRate));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(16384 * std::sin(i * 2 * std::numbers::pi / 100));
        auto& source = Make<AudioSource>();
        source.sound = std::make_shared<Sound>(std::move(samples));
        return source;
    }

    /// Lets changes settle, and then listens to one of `channels` for a frame.
    float Peak(size_t channel = 0, size_t channels = 1) {
        RunFrames(3);
        // What was recorded before this point, including the settling frames, stays out of the
        // measurement.
        const size_t start = audio.Recording().size();
        RunFrames();
        float peak = 0;
        // Channels are interleaved: with two of them, channel 1 is read from the samples at start
        // + 1, start + 3 and so on.
        for (size_t i = start + channel; i < audio.Recording().size(); i += channels)
            peak = std::max(peak, std::abs(audio.Recording()[i]));
        return peak;
    }

    Audio& audio = Audio::Current();
};

TEST_F(AudioTest, KeepsTimeWithoutADeviceWhateverTheTimeScale) {
    // Sounds run on real frame time, so a scale of zero must not stop them.
    Time::SetScale(0);
    AudioSource& once = MakeSource(1);
    AudioSource& looped = MakeSource(0.4f);
    once.pitch = 2;
    looped.loop = true;
    once.Play();
    looped.Play();

    // 27 frames are 0.45 s. At pitch 2 the first sound is at 0.9 s, and the looped one has wrapped
    // once: 0.45 - 0.4 = 0.05.
    RunFrames(27);
    EXPECT_NEAR(once.Position(), 0.9f, 0.001f);
    EXPECT_NEAR(looped.Position(), 0.05f, 0.001f);
    // After 31 frames the first sound would be at 1.03 s, past its end of 1 s.
    RunFrames(4);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());

    looped.SetEnabled(false);
    EXPECT_FALSE(looped.IsPlaying());
    // Play on a disabled source has no effect, and disabling it has already stopped the sound.
    looped.Play();
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioTest, PlaysTheSameOnTheDefaultDeviceWhetherThereIsOneOrNot) {
    // Run with ALSOFT_DRIVERS=null for a device that hears nothing, and with a driver that does not exist for none.
    audio.OpenDevice();
    AudioSource& tone = MakeSource(0.5f);
    tone.Play();
    // 15 frames make 0.25 s; the 20 after them bring it to 0.58 s, past the end at 0.5 s.
    RunFrames(15);
    EXPECT_NEAR(tone.Position(), 0.25f, 0.02f);
    RunFrames(20);
    EXPECT_FALSE(tone.IsPlaying());
}

/// An output holds the samples of a sound of content, which need not be kept twice; a mix into memory leaves them, and
/// a sound made at run time keeps its own.
TEST_F(AudioTest, ASoundOfContentLetsItsSamplesGoOnceAnOutputHoldsThem) {
    std::vector<float> tone(Sound::sampleRate);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.5f * static_cast<float>(std::sin(i * 2 * std::numbers::pi / 100));
    Testing::InlineAssets assets;
    const auto load = [&] { return Sound::Load("", Sound::Store(tone), assets); };
    // Two sounds from the same data, one for the output and one for the mix into memory, as the
    // first loses its samples on the way.
    const std::shared_ptr<Sound> played = load(), mixed = load();
    EXPECT_FALSE(played->KeepsSamples());
    if (!audio.OpenDevice())
        GTEST_SKIP() << "There is no sound output";

    AudioSource& source = MakeSource(1);
    AudioSource& content = Make<AudioSource>();
    content.sound = played;
    source.Play();
    content.Play();
    // Play alone does not hand the samples over yet; that happens as frames run.
    EXPECT_EQ(played->Samples().size(), tone.size()) << "not played yet";
    RunFrames(3);
    EXPECT_THROW(played->Samples(), std::logic_error);
    EXPECT_TRUE(source.sound->KeepsSamples());
    EXPECT_FALSE(source.sound->Samples().empty());
    // The length has to outlast the samples, as it can no longer be counted from them.
    EXPECT_FLOAT_EQ(played->Length(), 1);
    RunFrames(30);
    // 3 + 30 frames at 60 a second are 0.55 s.
    EXPECT_NEAR(content.Position(), 0.55f, 0.02f);

    source.Stop();
    // From here on the sound is mixed into memory, which reads the samples itself and so must
    // leave them in place.
    audio.StartRecording();
    content.sound = mixed;
    content.Play();
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);
    EXPECT_EQ(mixed->Samples().size(), tone.size());
}

/// A long sound of a bundle reads its samples from there when it is first played, a short one as it is loaded.
TEST_F(AudioTest, ALongSoundOfABundleReadsItsSamplesWhenItIsFirstPlayed) {
    // Serves as both the assets and the source to read from again, and counts the reads. The
    // returned function captures this, so the bundle has to outlive the sounds loaded from it.
    struct CountingBundle : Testing::InlineAssets, RereadingSource {
        Rereader RereaderOf(std::string_view, std::string_view name) override {
            // The name is copied into a string because the view may not last until the function is
            // called.
            return [this, name = std::string(name)]() -> std::optional<Value> {
                ++reads;
                return stored.at(name);
            };
        }
        std::map<std::string, Value> stored;
        int reads = 0;
    } bundle;
    const auto tone = [](float seconds) {
        std::vector<float> made(static_cast<size_t>(seconds * Sound::sampleRate));
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = 0.5f * static_cast<float>(std::sin(i * 2 * std::numbers::pi / 100));
        return Sound::Store(made);
    };
    // Twice and half the threshold put the two sounds clearly on either side of it.
    bundle.stored = {{"long", tone(Sound::readOnPlayFrom * 2)}, {"short", tone(Sound::readOnPlayFrom / 2)}};
    const std::shared_ptr<Sound> longer = Sound::Load("long", bundle.stored.at("long"), bundle);
    const std::shared_ptr<Sound> shorter = Sound::Load("short", bundle.stored.at("short"), bundle);
    EXPECT_FALSE(longer->IsRead());
    EXPECT_FLOAT_EQ(longer->Length(), Sound::readOnPlayFrom * 2) << "known before the samples are read";
    EXPECT_TRUE(shorter->IsRead());
    // The short sound took its samples from the value passed to Load, so nothing was read again.
    EXPECT_EQ(bundle.reads, 0);

    audio.StartRecording();
    AudioSource& source = Make<AudioSource>();
    source.sound = longer;
    source.Play();
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);
    EXPECT_TRUE(longer->IsRead());
    EXPECT_EQ(bundle.reads, 1);
    source.Stop();
    source.Play();
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);
    // Playing again uses the samples that the first Play brought in.
    EXPECT_EQ(bundle.reads, 1) << "read once";
}

TEST_F(AudioTest, APauseIsSilentAndLosesNothing) {
    audio.StartRecording();
    AudioSource& source = MakeSource(1);
    source.Play();
    RunFrames(30);

    audio.SetPaused(true);
    EXPECT_EQ(Peak(), 0);
    RunSeconds(2);
    // Still the 30 frames from before the pause: neither Peak nor the two seconds have moved the
    // position.
    EXPECT_NEAR(source.Position(), 0.5f, 0.001f);

    audio.SetPaused(false);
    EXPECT_NEAR(Peak(), 0.5f, 0.01f);
    // Peak ran 4 frames, so 30 + 4 + 27 = 61 have been played, just past the end of the one-second
    // tone.
    RunFrames(27);
    EXPECT_EQ(Peak(), 0);
}

TEST_F(AudioTest, GroupsScaleWhatIsPlaying) {
    auto& assets = Testing::InlineAssets::Install();
    assets.Add<DataAsset>("master", R"({"type": "MixerGroup", "parameter": "Master"})");
    assets.Add<DataAsset>("music", R"({"type": "MixerGroup", "parameter": "Music", "parent": "master"})");
    assets.Add<DataAsset>("mixer", R"({"type": "AudioMixer", "groups": ["master", "music"]})");
    const auto mixer = assets.Find<AudioMixer>("mixer");
    audio.StartRecording();
    AudioSource& source = MakeSource(2);
    source.group = assets.Find<MixerGroup>("music");
    source.volume = 0.8f;
    source.Play();
    // The tone's 0.5 times the volume of 0.8, with both groups still at full level.
    EXPECT_NEAR(Peak(), 0.4f, 0.005f);

    mixer->SetDecibels("Master", -6.0206f);
    mixer->SetDecibels("Music", -20);
    // -6.0206 dB halves and -20 dB leaves a tenth, and a group's gain is multiplied by its
    // parent's: 0.4 * 0.5 * 0.1 = 0.02.
    EXPECT_NEAR(Peak(), 0.02f, 0.0005f);
    mixer->SetDecibels("Master", MixerGroup::silence);
    EXPECT_EQ(Peak(), 0);

    EXPECT_EQ(mixer->Decibels("Music"), -20);
    // An unknown parameter is reported through the result, without an exception.
    EXPECT_EQ(mixer->Decibels("Voices"), std::nullopt);
    EXPECT_FALSE(mixer->SetDecibels("Voices", 0));
}

TEST_F(AudioTest, ASpatialSourceFadesWithItsDistanceFromTheLatestListener) {
    audio.StartRecording();
    Make<AudioListener>();
    auto& listener = Make<AudioListener>();
    AudioSource& source = MakeSource(1);
    source.loop = source.spatial = true;
    source.minDistance = 10;
    source.maxDistance = 50;
    source.Play();

    // Logarithmic gain is minDistance / distance, with the distance held between 10 and 50: 10 /
    // 20 = 0.5, and 900 counts as 50, giving 0.2. Linear gain falls from 1 at 10 to 0 at 50: (50 -
    // 20) / (50 - 10) = 0.75.
    const std::tuple<Rolloff, float, float> cases[] = {
        {Rolloff::Logarithmic, 5, 1}, {Rolloff::Logarithmic, 20, 0.5f}, {Rolloff::Logarithmic, 900, 0.2f},
        {Rolloff::Linear, 20, 0.75f}, {Rolloff::Linear, 60, 0},
    };
    for (const auto& [rolloff, distance, gain] : cases) {
        source.rolloff = rolloff;
        listener.Owner().SetPosition({0, 0, -distance});
        EXPECT_NEAR(Peak(), 0.5f * gain, 0.005f) << distance;
    }
    // Hearing passes back to the first listener, which was never moved away, so the tone is at
    // full level again.
    listener.SetEnabled(false);
    EXPECT_NEAR(Peak(), 0.5f, 0.005f);
}

TEST_F(AudioTest, ASpatialSourceIsHeardOnItsSide) {
    audio.StartRecording(2);
    Node& ears = Make<AudioListener>().Owner();
    AudioSource& source = MakeSource(1);
    source.spatial = true;
    source.Owner().SetPosition({0, 0, 1});
    source.Play();

    ears.SetEuler({0, -90, 0});
    // Channel 1 is the right ear. The source stays where it is while the listener turns, and the
    // half turn between the two checks swaps the sides.
    EXPECT_GT(Peak(1, 2), 4 * Peak(0, 2));
    ears.SetEuler({0, 90, 0});
    EXPECT_GT(Peak(0, 2), 4 * Peak(1, 2));
}

TEST_F(AudioTest, VoicesComeBackHoweverTheirSoundsEnd) {
    audio.StartRecording();
    // 0.04 s is less than three frames, so odd rounds end by themselves while even ones are still
    // looping when their node is destroyed. 150 rounds let a voice lost in either way add up.
    for (int round = 0; round < 150; ++round) {
        AudioSource& source = MakeSource(0.04f);
        source.loop = round % 2 == 0;
        source.Play();
        RunFrames(3);
        source.Owner().Destroy();
    }
    EXPECT_EQ(Peak(), 0);
    MakeSource(1).Play();
    EXPECT_NEAR(Peak(), 0.5f, 0.005f);
}

}  // namespace
}  // namespace Platform
