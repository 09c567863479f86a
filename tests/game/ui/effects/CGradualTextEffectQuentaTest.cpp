/*
 * Checks that a text being typed out has one looped sound for just as long as it types. The
 * fixture opens the asset bundles, gives the effect a label with a font, and hands it an audio
 * controller whose loops can be counted. Each test starts a reveal and compares the typing state
 * with that count once the reveal has finished or been cut short.
 */
#include "game/ui/effects/CGradualTextEffectQuenta.h"

#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/ComponentType.h"
#include "platform/text/Font.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {

/// Counts the looped sounds that play.
class CLoopCountingAudioController : public CAudioController {
public:
    // The loops are kept by the base class; deriving from it is what lets the test read their
    // number.
    size_t Loops() const { return LoopSoundsDb.size(); }
    COMPONENT(CLoopCountingAudioController, CAudioController)
};
DEFINE_COMPONENT(CLoopCountingAudioController)

namespace {

using namespace Platform;

class CGradualTextEffectQuentaTest : public ::Testing::StageTest {
protected:
    CGradualTextEffectQuentaTest() {
        // Set before the bundles are opened, because the font is looked up right after them.
        stage.Get<BackgroundWork>().awaited = true;
        for (const BundleRecord& record : assets.Catalog().bundles)
            assets.Open(record.name);
        Text& text = Make<Text>();
        RectTransform::Of(text.Owner()).SetSizeDelta({2000, 400});
        text.style.font = assets.Find<Font>("lato-bold");
        text.style.size = 26;
        effect.textLabel = &text;
        effect.Construct(&audio);
    }

    Assets& assets = Assets::Install();
    CLoopCountingAudioController& audio = Make<CLoopCountingAudioController>();
    // The rig takes the controller, so it must be declared after it.
    Testing::AudioRig rig{audio};
    CGradualTextEffectQuenta& effect = Make<CGradualTextEffectQuenta>();
};

TEST_F(CGradualTextEffectQuentaTest, TypesToTheSoundAndFallsSilentAtTheEnd) {
    effect.SetText("Hello there", false);
    bool done = false;
    effect.DoPlayAnim([&] { done = true; });
    EXPECT_TRUE(effect.IsTyping());
    EXPECT_EQ(audio.Loops(), 1u);
    // A second reveal replaces the first and its sound: one loop, never two.
    effect.DoPlayAnim([&] { done = true; });
    EXPECT_EQ(audio.Loops(), 1u);
    RunSeconds(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(effect.GetText()->GetText(), "Hello there");
    EXPECT_FALSE(effect.IsTyping());
    EXPECT_EQ(audio.Loops(), 0u);
}

TEST_F(CGradualTextEffectQuentaTest, ARevealCutShortStopsItsSound) {
    // The effect is switched on at the top of each pass, so the two ways of stopping can stand in
    // any order.
    for (const bool byDisabling : {false, true}) {
        SCOPED_TRACE(byDisabling ? "disabled" : "reset");
        effect.Owner().SetActive(true);
        effect.SetText("Hello there", false);
        effect.DoPlayAnim();
        ASSERT_EQ(audio.Loops(), 1u);
        if (byDisabling)
            effect.Owner().SetActive(false);
        else
            effect.ResetAnimation(true);
        EXPECT_FALSE(effect.IsTyping());
        EXPECT_EQ(audio.Loops(), 0u);
    }
}

}  // namespace
}  // namespace Brinmoor
