/// A cut-away's machine noises on a real audio controller: the component keeps what it started, one loop of each
/// sound, and its stop fades out what it keeps and nothing else.
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeSounds.h"

#include "tests/game/core/resources/AudioRig.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

class CutawaySoundsTest : public ::Testing::StageTest {
protected:
    template <class Kind>
    Kind& Sounds() {
        Kind& sounds = Make<Kind>();
        sounds.Construct(&audio);
        return sounds;
    }

    /// How many pooled sources play the clip of that sound now.
    int Playing(EAudioSound sound) const {
        const std::shared_ptr<Sound> clip = audio.GetAudioClip(sound)->Clips().front();
        int playing = 0;
        for (const AudioSource* source : audio.poolHolder->GetAllInChildren<AudioSource>(Search::IncludeInactive))
            playing += source->IsPlaying() && source->sound == clip ? 1 : 0;
        return playing;
    }

    /// The source that plays it; null when none does.
    const AudioSource* Player(EAudioSound sound) const {
        const std::shared_ptr<Sound> clip = audio.GetAudioClip(sound)->Clips().front();
        for (const AudioSource* source : audio.poolHolder->GetAllInChildren<AudioSource>(Search::IncludeInactive))
            if (source->IsPlaying() && source->sound == clip)
                return source;
        return nullptr;
    }

    CAudioController& audio = Make<CAudioController>();
    Testing::AudioRig rig{audio};
    /// The fades are half a second long.
    static constexpr float afterFade = 0.6f;
};

TEST_F(CutawaySoundsTest, ALoopAskedForTwicePlaysOnceAndOneStopEndsIt) {
    auto& highTech = Sounds<CUiMenuFactoryMaterialMakeSoundsHighTech>();
    highTech.Init();
    highTech.anim_FactorySoundLoop();
    RunSeconds(1.5f);
    const AudioSource* const first = Player(EAudioSound::HighTech_Loop);
    ASSERT_NE(first, nullptr) << "it loops past its one-second clip";
    highTech.anim_FactorySoundLoop();
    EXPECT_EQ(Playing(EAudioSound::HighTech_Loop), 1);
    EXPECT_TRUE(highTech.IsPlaying(EAudioSound::HighTech_Loop));
    RunSeconds(afterFade);
    EXPECT_EQ(Playing(EAudioSound::HighTech_Loop), 1);
    EXPECT_EQ(Player(EAudioSound::HighTech_Loop), first) << "the loop that plays goes on, not a new one";

    highTech.anim_FactorySoundLoopStop();
    EXPECT_FALSE(highTech.IsPlaying(EAudioSound::HighTech_Loop)) << "forgotten at once, while it fades";
    RunSeconds(afterFade);
    EXPECT_EQ(Playing(EAudioSound::HighTech_Loop), 0);
    highTech.anim_FactorySoundLoop();
    EXPECT_EQ(Playing(EAudioSound::HighTech_Loop), 1) << "and it can start again";
}

TEST_F(CutawaySoundsTest, AOneShotIsKeptWhileItPlaysAndARefusedOneNotAtAll) {
    auto& wood = Sounds<CUiMenuFactoryMaterialMakeSoundsWood>();
    wood.Init();
    audio.MuteAllSfx(true);
    wood.anim_PlayPiston1Sound();
    EXPECT_EQ(wood.OneShotsPlaying(), 0u) << "the controller refuses a muted effect";
    EXPECT_EQ(Playing(EAudioSound::Wood_Piston1), 0);

    audio.MuteAllSfx(false);
    wood.anim_PlayPiston1Sound();
    wood.anim_PlayPiston2Sound(1);
    EXPECT_EQ(wood.OneShotsPlaying(), 2u);
    EXPECT_EQ(Playing(EAudioSound::Wood_Piston1), 1);
    EXPECT_EQ(Playing(EAudioSound::Wood_Piston2UP), 1);
    RunSeconds(1.2f);
    EXPECT_EQ(wood.OneShotsPlaying(), 0u) << "each leaves as its one-second clip ends";
}

TEST_F(CutawaySoundsTest, StopAllFadesOutWhatTheComponentStartedAndNothingElse) {
    // A loop of the game's own, which no cut-away started.
    audio.PlayClip(EAudioSound::ProductionLoop, true);
    auto& food = Sounds<CUiMenuFactoryMaterialMakeSoundsFood>();
    // Never initialised: the stop makes the empty records and touches nothing.
    food.StopAll();
    EXPECT_EQ(food.OneShotsPlaying(), 0u);
    EXPECT_FALSE(food.IsPlaying(EAudioSound::Food_DragLoop));
    EXPECT_EQ(Playing(EAudioSound::ProductionLoop), 1);

    food.anim_DragLoopPlay();
    food.anim_DoorsMoving();
    ASSERT_TRUE(food.IsPlaying(EAudioSound::Food_DragLoop));
    ASSERT_EQ(food.OneShotsPlaying(), 1u);
    food.StopAll();
    EXPECT_FALSE(food.IsPlaying(EAudioSound::Food_DragLoop));
    EXPECT_EQ(food.OneShotsPlaying(), 0u);
    RunSeconds(afterFade);
    EXPECT_EQ(Playing(EAudioSound::Food_DragLoop), 0);
    EXPECT_EQ(Playing(EAudioSound::Food_OpenAndClose), 0) << "cut short by the fade";
    EXPECT_EQ(Playing(EAudioSound::ProductionLoop), 1) << "what others play goes on";
}

}  // namespace
}  // namespace Brinmoor
