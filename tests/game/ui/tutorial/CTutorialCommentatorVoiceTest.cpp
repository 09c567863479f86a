/*
 * Plays tutorial lines through a commentator voice and checks which clip is heard, when none is,
 * and what stopping does. Each test takes a rig with its own audio controller, picks a voice set
 * with Init or keeps the rig's initial one, calls PlayVoice and runs frames before it asks which
 * clips are playing. The set chosen by Init and the current interface language are separate
 * inputs, and a line is heard only when they agree.
 */
#include "game/ui/tutorial/CTutorialCommentatorVoice.h"

#include "tests/game/ui/tutorial/VoiceRig.h"
#include "tests/support/scene/StageTest.h"

#include <list>

namespace Brinmoor {
namespace {

using Testing::VoiceRig;

class CommentatorVoice : public ::Testing::StageTest {
protected:
    /// On an audio controller of its own. It lives as long as the test, for the controller outlives the test's body.
    VoiceRig& Rig(bool dubbing = true) { return rigs.emplace_back(Make<CAudioController>(), dubbing); }

    // A list keeps its elements in place, so a reference returned by Rig stays valid when more
    // rigs are added.
    std::list<VoiceRig> rigs;
};

TEST_F(CommentatorVoice, ALineIsSpokenThroughTheVoiceSoundUntilItIsStopped) {
    VoiceRig& rig = Rig();
    ASSERT_TRUE(rig.voice->CanPlayVoice());
    rig.voice->PlayVoice(ETutorialVoice::Tutorial_GoForCoal1);
    RunFrames();
    EXPECT_TRUE(rig.IsPlaying(rig.goForCoal));
    EXPECT_TRUE(rig.voice->IsSpeaking());
    rig.voice->StopCurrentVoice();
    RunFrames();
    EXPECT_FALSE(rig.IsPlaying(rig.goForCoal));
    EXPECT_FALSE(rig.voice->IsSpeaking());
}

TEST_F(CommentatorVoice, NoLineIsHeardWithoutTheDubbingOrInALanguageThatTheChosenSetIsNot) {
    // Each case leaves one obstacle. In the first the languages agree and only the dubbing is
    // missing; in the last an English set was chosen, but the interface is now German.
    const struct {
        const char* what;
        bool dubbing;
        ELanguage chosenWith;
        ELanguage uiLanguage;
    } cases[] = {
        {"the dubbing is off", false, ELanguage::En, ELanguage::En},
        {"French has no set, and the default one is English", true, ELanguage::Fr, ELanguage::Fr},
        {"the language changed after the set was chosen", true, ELanguage::En, ELanguage::De},
    };
    for (const auto& test : cases) {
        VoiceRig& rig = Rig(test.dubbing);
        rig.voice->Init(test.chosenWith);
        rig.others.language = test.uiLanguage;
        EXPECT_FALSE(rig.voice->CanPlayVoice()) << test.what;
        // Called although CanPlayVoice said no: PlayVoice has to refuse by itself, without relying
        // on its caller to ask first.
        rig.voice->PlayVoice(ETutorialVoice::Tutorial_GoForCoal1);
        RunFrames();
        EXPECT_FALSE(rig.IsPlaying(rig.goForCoal) || rig.IsPlaying(rig.germanGoForCoal)) << test.what;
        EXPECT_FALSE(rig.voice->IsSpeaking()) << test.what;
    }
}

TEST_F(CommentatorVoice, TheChosenSetSpeaksItsOwnLinesAndTheDefaultSetsForTheRest) {
    VoiceRig& rig = Rig();
    // The interface language has to match the German set, or PlayVoice would stay silent and the
    // last check would fail.
    rig.others.language = ELanguage::De;
    rig.voice->Init(ELanguage::De);
    EXPECT_EQ(rig.voice->VoiceConfig(), rig.german);
    EXPECT_EQ(rig.voice->GetAudioClip(ETutorialVoice::Tutorial_GoForCoal1), rig.germanGoForCoal);
    EXPECT_EQ(rig.voice->GetAudioClip(ETutorialVoice::TooltipOpenShop), rig.openShop);
    EXPECT_EQ(rig.voice->GetAudioClip(ETutorialVoice::Tutorial_LookAtContracts), nullptr);
    rig.voice->PlayVoice(ETutorialVoice::Tutorial_LookAtContracts);
    EXPECT_FALSE(rig.voice->IsSpeaking()) << "a line that no set has is silent";
    rig.voice->PlayVoice(ETutorialVoice::TooltipOpenShop);
    RunFrames();
    EXPECT_TRUE(rig.IsPlaying(rig.openShop));
}

TEST_F(CommentatorVoice, ALineThatEndedIsForgottenSoThatStoppingSparesTheNextSoundOnItsSource) {
    VoiceRig& rig = Rig();
    rig.voice->PlayVoice(ETutorialVoice::Tutorial_GoForCoal1);
    // Long enough for the line to run out by itself, with no call to StopCurrentVoice.
    RunSeconds(1.3f);
    EXPECT_FALSE(rig.voice->IsSpeaking());
    // Every pooled source is free again, so the click may take the one that spoke.
    rig.audio.audio.PlayClip(EAudioSound::ButtonDefault);
    const std::shared_ptr<Platform::Sound> click =
        rig.audio.audio.GetAudioClip(EAudioSound::ButtonDefault)->Clips().front();
    RunFrames();
    // Were the finished line still remembered, this would stop its old source and could cut off
    // the click now playing there.
    rig.voice->StopCurrentVoice();
    RunFrames();
    EXPECT_TRUE(rig.IsPlaying(click));
}

}  // namespace
}  // namespace Brinmoor
