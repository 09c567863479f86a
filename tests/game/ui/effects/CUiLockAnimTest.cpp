/*
 * Plays a padlock's unlock clip over simulated time and checks what is left on its node and which
 * callbacks ran. The fixture builds the clip player and lock on one node, and the lock is handed
 * the player and the audio before its Init. One test lets the clip end, the other rewinds it
 * halfway.
 */
#include "game/ui/effects/CUiLockAnim.h"

#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

/// A padlock whose unlock clip shrinks it away in half a second.
class CUiLockAnimTest : public ::Testing::StageTest {
protected:
    CUiLockAnimTest() {
        auto& assets = ::Testing::InlineAssets::Install();
        player.clips = {assets.Add<Platform::Clip>("Unlock", R"({"tracks": {"scale": [[0, 1], [0.5, 0]]}})")};
        lock.anim = &player;
        lock.Construct(&audio);
        lock.Init();
    }

    CAudioController& audio = Make<CAudioController>();
    Testing::AudioRig rig{audio};
    Platform::Node& padlock = Platform::Node::Create("Padlock");
    Platform::ClipPlayer& player = padlock.Add<Platform::ClipPlayer>();
    CUiLockAnim& lock = padlock.Add<CUiLockAnim>();
    int firstDone = 0;
    int secondDone = 0;
};

TEST_F(CUiLockAnimTest, UnlocksOnceAndGoes) {
    lock.PlayUnlockAnim({&lock, [this] { ++firstDone; }});
    // This request comes while the first still plays, so its callback is dropped and not queued.
    lock.PlayUnlockAnim({&lock, [this] { ++secondDone; }});
    EXPECT_TRUE(lock.IsPlaying());
    RunFrames();
    EXPECT_TRUE(rig.Plays(EAudioSound::Unlock));
    RunSeconds(0.7f);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 0);
    EXPECT_FALSE(padlock.IsActiveSelf());
}

TEST_F(CUiLockAnimTest, RewindShowsTheClosedPadlockAgain) {
    lock.PlayUnlockAnim({&lock, [this] { ++firstDone; }});
    RunSeconds(0.25f);
    EXPECT_LT(padlock.LocalScale().x, 0.9f);
    lock.Rewind();
    // Longer than the half second the whole clip takes, so a callback that survived the rewind
    // would have run by now.
    RunSeconds(0.7f);
    EXPECT_EQ(firstDone, 0);
    EXPECT_TRUE(padlock.IsActiveSelf());
    EXPECT_FLOAT_EQ(padlock.LocalScale().x, 1);
}

}  // namespace
}  // namespace Brinmoor
