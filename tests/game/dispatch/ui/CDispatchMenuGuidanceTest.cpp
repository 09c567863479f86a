/*
 * Drives a dispatch menu's hint line through stage time and watches its alpha and text to check
 * how hints fade in, replace each other and hide. The fixture puts an English table in place,
 * builds the line from an inline prefab and initialises it; the tests then alternate hint calls
 * with short or long waits. Short waits have to end inside a fade and long ones after it, so the
 * checks depend on the fade times of the line.
 */
#include "game/dispatch/ui/CDispatchMenuGuidance.h"

#include "engine/ui/CTranslation.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

namespace Brinmoor {
namespace {

/// The hint line of a dispatch menu, as the menu's template lays it out.
class CDispatchMenuHintLine : public ::Testing::StageTest {
protected:
    CDispatchMenuHintLine() {
        auto texts = std::make_shared<Platform::TextAsset>();
        texts->text =
            "\"DispatchMenu.PlayerHints.NotEnoughDispatchers\":\"\":\"\":\"Every dispatcher is out\"\n"
            "\"DispatchMenu.PlayerHints.WaitForVehiclesInContract\":\"\":\"\":\"Your vehicles are on the way\"\n";
        // The table goes in before `Init` and before any hint is set, since the tests compare the
        // line with these exact sentences.
        assets.Put(Platform::TextAsset::kind, "Localizations/en", texts);
        OrvelEngine::CTranslation::Instance();
        hints.Init();
    }

    float Alpha() const { return group.Alpha(); }
    const std::string& Shown() const { return text.GetText(); }
    /// The lowest and the highest alpha of the line over the next `seconds`.
    std::pair<float, float> AlphaRangeOver(float seconds) {
        // Starting from the present alpha makes the value before the first frame count too. At 60
        // frames a second, 0.5 s gives 30 further samples.
        std::pair<float, float> range{Alpha(), Alpha()};
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames();
            range = {std::min(range.first, Alpha()), std::max(range.second, Alpha())};
        }
        return range;
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Members are initialised in the order they are declared: the prefab needs `assets`, and
    // `group` and `text` are looked up through `hints`, so this order must be kept.
    CDispatchMenuPlayerHints& hints = Platform::Instantiate(assets.AddPrefab("Hints", R"({
        "RectTransform": {}, "CanvasGroup": {},
        "CDispatchMenuPlayerHints": {"canvasGroup": ".", "infoText": "Text"},
        "children": {"Text": {"RectTransform": {}, "Text": {}}}})"))
                                          .Require<CDispatchMenuPlayerHints>();
    Platform::CanvasGroup& group = hints.Owner().Require<Platform::CanvasGroup>();
    Platform::Text& text = hints.Owner().Find("Text")->Require<Platform::Text>();
};

TEST_F(CDispatchMenuHintLine, TheSameHintAgainLeavesTheLineAloneEvenWhileItFadesIn) {
    hints.SetPlayerHasNoFreeDispatcher();
    RunSeconds(0.1f);
    const float fadingIn = Alpha();
    ASSERT_GT(fadingIn, 0);
    ASSERT_LT(fadingIn, 1);
    const std::string sentence = Shown();
    ASSERT_EQ(sentence, "Every dispatcher is out");

    // The menu refreshes while the line is still coming up.
    hints.SetPlayerHasNoFreeDispatcher();
    // A fade restarted from zero would pull the lowest sample below `fadingIn`, even if the line
    // were back at 1 by the end.
    EXPECT_GE(AlphaRangeOver(0.5f).first, fadingIn) << "the line blinks";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    hints.SetPlayerHasNoFreeDispatcher();
    EXPECT_FLOAT_EQ(AlphaRangeOver(0.5f).first, 1);
    EXPECT_EQ(Shown(), sentence);
}

TEST_F(CDispatchMenuHintLine, AHiddenHintComesBackWithTheSameText) {
    // At once, halfway through its fading out, and once it is gone.
    for (const float after : {0.0f, 0.15f, 0.5f}) {
        // From the second pass on, the line is already fully up here, so this call repeats the
        // shown hint.
        hints.SetPlayerHasNoFreeDispatcher();
        RunSeconds(0.5f);
        hints.Hide();
        RunSeconds(after);
        hints.SetPlayerHasNoFreeDispatcher();
        RunSeconds(0.5f);
        EXPECT_TRUE(hints.IsShown());
        EXPECT_FLOAT_EQ(Alpha(), 1) << after << " s after hiding";
        EXPECT_EQ(hints.ShownKey(), "DispatchMenu.PlayerHints.NotEnoughDispatchers");
    }
}

TEST_F(CDispatchMenuHintLine, ANewHintFadesTheOldOneOutAndAHideDuringItStays) {
    hints.SetPlayerHasNoFreeDispatcher();
    RunSeconds(0.5f);
    const std::string busy = Shown();
    hints.SetPlayerHasToWaitForVehiclesInContract();
    RunSeconds(0.1f);
    EXPECT_LT(Alpha(), 1);
    EXPECT_EQ(Shown(), busy) << "the old text goes first";
    // Together with the 0.1 s above, 0.4 s must cover both the old text's fade out and the new
    // one's fade in.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Shown(), "Your vehicles are on the way");

    // Hidden before the new text is in: the line stays out, and holds the text it was given.
    hints.SetPlayerHasNoFreeDispatcher();
    RunSeconds(0.1f);
    const float hiding = Alpha();
    hints.Hide();
    EXPECT_LE(AlphaRangeOver(0.5f).second, hiding) << "the swap fades the line back in";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The last hint asked for was the busy one, so its sentence is in the line although the alpha
    // stayed at 0.
    EXPECT_EQ(Shown(), busy);
}

}  // namespace
}  // namespace Brinmoor
