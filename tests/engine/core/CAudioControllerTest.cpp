/*
 * Checks how sounds are started, refused, faded and pooled, using a controller with three sources.
 * PlayClip looks up the configuration through GetAudioClip and answers with a pooled
 * CAudioSourceWrapper, or with a placeholder handler if nothing is to play, and Plays tells the
 * two apart. Sources are shared: a wrapper that a test holds on to may serve a later sound once
 * its own has ended. The tests move time on with RunSeconds and RunFrames, which is how windows,
 * fades and clean-up come due.
 */
#include "engine/core/audio/CAudioControllerBase.h"
#include "platform/scene/AssetType.h"
#include "platform/scene/ComponentType.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

ENUM(ETestSound, None = 0, Click = 1, Theme = 2, Silent = 3);

class CTestClip : public CConfigAudioClipBase<ETestSound> {
    DATA_ASSET(CTestClip, CConfigAudioClipBase<ETestSound>)
};

using CTestAudioControllerBase = CAudioControllerBase<ETestSound, CTestClip>;

// Takes its configurations from a map that a test can change between two sounds, for instance to
// set a window.
class CTestAudioController : public CTestAudioControllerBase {
public:
    std::shared_ptr<CTestClip> GetAudioClip(ETestSound sound) override {
        const auto found = configs.find(sound);
        // An unknown sound gives null, which PlayClip must turn into the placeholder and not into
        // a crash.
        return found != configs.end() ? found->second : nullptr;
    }
    CAudioSourcePool& Pool() { return *audioSourcePool; }

    std::map<ETestSound, std::shared_ptr<CTestClip>> configs;
    COMPONENT(CTestAudioController, CTestAudioControllerBase)
};

DEFINE_ASSET(CTestClip)
DEFINE_COMPONENT(CTestAudioController)

namespace {

// The samples are all silent, as the tests need only the length: seconds times the sample rate,
// with any fraction cut off.
std::shared_ptr<Sound> SoundOf(float seconds) {
    return std::make_shared<Sound>(std::vector<int16_t>(static_cast<size_t>(seconds * Sound::sampleRate)));
}

std::shared_ptr<CTestClip> ClipOf(ETestSound sound, EAudioType type, std::vector<std::shared_ptr<Sound>> clips) {
    auto config = std::make_shared<CTestClip>();
    config->id = sound;
    config->audioClipType = type;
    config->clips = std::move(clips);
    return config;
}

class CAudioControllerTest : public Testing::StageTest {
protected:
    CAudioControllerTest() {
        // The volume setters reach the mixer through these parameter names, and the tests read the
        // levels back by them.
        for (const char* parameter : {"MasterVolume", "MusicVolume", "SfxVolume"}) {
            auto group = std::make_shared<MixerGroup>();
            group->parameter = parameter;
            mixer->groups.push_back(group);
        }
        controller.mixer = mixer;
        controller.poolHolder = &Node::Create("Sources");
        controller.poolSize = 3;
        controller.configs[ETestSound::Click] = ClipOf(ETestSound::Click, EAudioType::Sfx, {SoundOf(1)});
        controller.configs[ETestSound::Theme] = ClipOf(ETestSound::Theme, EAudioType::Music, {SoundOf(3)});
        controller.configs[ETestSound::Silent] = ClipOf(ETestSound::Silent, EAudioType::Sfx, {});
        // Init comes last, when the mixer, the pool's holder and size, and the clips are all in
        // place.
        controller.Init();
    }

    // A handler of any other type is the placeholder, which means that the sound was refused.
    bool Plays(IAudioSourceHandler& handler) { return dynamic_cast<CAudioSourceWrapper*>(&handler) != nullptr; }

    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    CTestAudioController& controller = Make<CTestAudioController>();
};

TEST_F(CAudioControllerTest, LevelsAreDecibelsOfTheMixer) {
    EXPECT_EQ(CAudioLevels::LinearToDecibels(0), -80);
    EXPECT_EQ(CAudioLevels::LinearToDecibels(1), 0);
    // A level is 20 * log10(volume), which gives -6.0206 for one half. Zero has no logarithm, so
    // it is pinned to -80.
    EXPECT_NEAR(CAudioLevels::LinearToDecibels(0.5f), -6.0206f, 1e-4);
    // Volumes are clamped to the range from 0 to 1: 1.7 counts as 1, which is 0 dB, and -0.2
    // counts as 0, which is -80 dB.
    controller.SetMusicVolume(1.7f);
    controller.SetSfxVolume(-0.2f);
    EXPECT_EQ(mixer->Decibels("MusicVolume"), 0);
    EXPECT_EQ(mixer->Decibels("SfxVolume"), -80);

    // A muted effect does not play, and does not open its window; a loop plays all the same.
    controller.configs[ETestSound::Click]->exclusiveTimeWindow = 0.5f;
    // 0.005 is above zero, yet it counts as muted, while 0.02 below does not: the limit lies
    // between them.
    controller.SetSfxVolume(0.005f);
    EXPECT_FALSE(Plays(controller.PlayClip(ETestSound::Click)));
    EXPECT_TRUE(Plays(controller.PlayClip(ETestSound::Click, true)));
    controller.StopAll(true);
    // Waits out the window of 0.5 seconds, so that the loop just played cannot be what refuses the
    // next sound.
    RunSeconds(0.6f);
    controller.SetSfxVolume(0.02f);
    EXPECT_TRUE(Plays(controller.PlayClip(ETestSound::Click)));
}

TEST_F(CAudioControllerTest, AWindowRefusesEarlyStarts) {
    controller.configs[ETestSound::Click]->exclusiveTimeWindow = 0.5f;
    EXPECT_TRUE(Plays(controller.PlayClip(ETestSound::Click)));
    RunSeconds(0.3f);
    EXPECT_FALSE(Plays(controller.PlayClip(ETestSound::Click)));
    RunSeconds(0.3f);
    // 0.6 seconds after the first start the window is over, although the refused attempt was only
    // 0.3 seconds ago: a refusal does not extend it.
    EXPECT_TRUE(Plays(controller.PlayClip(ETestSound::Click)));
    RunSeconds(0.3f);
    EXPECT_FALSE(Plays(controller.PlayClip(ETestSound::Click)));  // the window began again
}

TEST_F(CAudioControllerTest, WithoutAClipOrAConfigurationThePlaceholderAnswers) {
    IAudioSourceHandler& none = controller.PlayClip(ETestSound::Silent);
    EXPECT_FALSE(Plays(none));
    EXPECT_FALSE(Plays(controller.PlayClip(ETestSound::None)));
    int ended = 0;
    none.OnStoppedPlaying().AddListener(Unowned([&](IAudioSourceHandler*) { ++ended; }));
    bool faded = false;
    // There is nothing to fade, so the callback runs at once and does not wait for the one second
    // asked for.
    none.FadeOut(1, 0, Unowned([&] { faded = true; }));
    EXPECT_TRUE(faded);
    // The placeholder reports its end by itself within these frames, so code that waits for the
    // event is not left hanging.
    RunFrames(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(CAudioControllerTest, PersistentMusicSurvivesAnUnforcedStop) {
    auto& music = dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip(ETestSound::Theme, EAudioState::Persistent));
    EXPECT_TRUE(controller.IsMusicPlaying(ETestSound::Theme));
    // Without force, persistent sources are passed over; only the forced stop below frees this
    // one.
    controller.StopAll(false);
    EXPECT_TRUE(music.IsUsed());
    controller.StopAll(true);
    EXPECT_FALSE(music.IsUsed());
    EXPECT_FALSE(controller.IsMusicPlaying(ETestSound::Theme));
}

TEST_F(CAudioControllerTest, AnOverriddenDurationSetsThePitch) {
    auto& music = dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip(ETestSound::Theme, false, 2));
    // A sound of 3 seconds must fit into 2, so it plays at 3 / 2 = 1.5 times its speed.
    EXPECT_FLOAT_EQ(music.Source->pitch, 1.5f);
    // Just past the overridden 2 seconds; at normal speed the sound would still be playing.
    RunSeconds(2.1f);
    EXPECT_FALSE(music.IsUsed());
}

TEST_F(CAudioControllerTest, AnEarlyStopCancelsItsCleanUpAndForgetsPersistence) {
    auto& click = dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip(ETestSound::Click, EAudioState::Persistent));
    RunSeconds(0.5f);
    // Half of the one-second sound is left, so its clean-up would come due 0.5 seconds from now.
    click.StopPlaying();
    EXPECT_FALSE(click.IsPersistent);
    // Every other source is busy, so the next sound comes to the same one.
    controller.PlayClip(ETestSound::Theme, true);
    controller.PlayClip(ETestSound::Theme, true);
    CAudioSourceWrapper* reused = nullptr;
    // The search moves on from the source handed out last, so it comes round to the freed one.
    while (!reused || reused != &click)
        reused = &dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip(ETestSound::Theme, true));
    // Goes well past the moment when the first sound would have ended. The source now plays a
    // loop, which does not end by itself.
    RunSeconds(1);
    EXPECT_TRUE(click.IsUsed());  // the first sound's clean-up would have ended it here
}

TEST_F(CAudioControllerTest, ThePoolSearchesAfterTheLastSourceAndGrowsByFive) {
    CAudioSourcePool& pool = controller.Pool();
    // The search starts one place after the last index, which is 0 at first, so the first source
    // handed out is number 1.
    EXPECT_EQ(&pool.GetAudioSource(), pool.At(1));
    // A source counts as in use while it has a sound, so setting one by hand is enough.
    for (size_t i = 0; i < 3; ++i)
        pool.At(i)->Source->sound = SoundOf(1);  // all in use
    CAudioSourceWrapper& grown = pool.GetAudioSource();
    EXPECT_EQ(pool.Size(), 8u);
    // Five new sources follow the three old ones, which makes 8, and the first new one has index
    // 3.
    EXPECT_EQ(&grown, pool.At(3));
    grown.Source->sound = SoundOf(1);
    pool.At(0)->Source->sound = nullptr;
    EXPECT_EQ(&pool.GetAudioSource(), pool.At(0));  // after growth the search begins at the start
    // The search goes on after 0: sources 1, 2 and 3 have sounds, so 4 is the next free one.
    EXPECT_EQ(&pool.GetAudioSource(), pool.At(4));
}

TEST_F(CAudioControllerTest, A3DSoundIsHeardFromItsParentAndComesBackPlain) {
    Node& truck = Node::Create("Truck");
    auto& engine = dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip3D(ETestSound::Theme, truck, true));
    EXPECT_EQ(engine.Owner().Parent(), &truck);
    // The name joins the parent's name and the number of the sound, and Theme is 2.
    EXPECT_EQ(engine.Owner().name, "Truck:2");
    EXPECT_TRUE(engine.Source->spatial);
    engine.SetMinDistance(5).SetMaxDistance(50).SetRolloff(Rolloff::Linear);
    EXPECT_EQ(engine.Source->maxDistance, 50);
    int stopped = 0;
    engine.OnStoppedPlaying().AddListener(Unowned([&](IAudioSourceHandler*) { ++stopped; }));
    engine.StopPlaying();
    engine.StopPlaying();  // free by now
    // The second stop finds the source already free and must not raise the event again.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(engine.Owner().Parent(), controller.poolHolder.Get());
    EXPECT_EQ(engine.Owner().name, "AudioSourcePooledObject");
    EXPECT_FALSE(engine.Source->spatial);
    // Going back to the pool undoes the 50 set above; otherwise the next sound from this source
    // would inherit it.
    EXPECT_EQ(engine.Source->maxDistance, 500);
    EXPECT_EQ(engine.Source->rolloff, Rolloff::Logarithmic);
}

TEST_F(CAudioControllerTest, FadesEndExactlyAtTheirTarget) {
    auto& music = dynamic_cast<CAudioSourceWrapper&>(controller.PlayClip(ETestSound::Theme, true));
    music.Source->volume = 0.6f;
    // Without a target, the fade rises to the volume the source had at the call, here 0.6.
    music.FadeIn(0.5f);
    RunSeconds(0.2f);
    EXPECT_LT(music.Source->volume, 0.6f);
    RunSeconds(0.5f);
    // Equality is exact because a fade must end on its target itself, not on a sum of small steps
    // close to it.
    EXPECT_EQ(music.Source->volume, 0.6f);
    music.FadeIn(0.5f, 1.5f);
    RunSeconds(1);
    // The target of 1.5 is cut to 1, the loudest a source can be.
    EXPECT_EQ(music.Source->volume, 1);
    bool done = false;
    // A duration of zero still takes effect through the next frame, which sets the target and runs
    // the callback.
    music.FadeOut(0, 0.25f, Unowned([&] { done = true; }));
    RunFrames(1);
    EXPECT_EQ(music.Source->volume, 0.25f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace OrvelEngine
