#include "game/ui/effects/CBubbleText.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CTextWave.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/text/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

class CPulseControllerTest : public Testing::StageTest {
protected:
    CPulseControllerTest() {
        pulses.data = {{EPulseTarget::Level, &level}};
        pulses.Initialize();
    }

    Platform::Node& level = Platform::Node::Create("Level");
    CPulseController& pulses = Make<CPulseController>();
};

TEST_F(CPulseControllerTest, ThrobsOnceAtATimeAndSettlesAtItsSize) {
    pulses.Pulse(EPulseTarget::Level);
    RunSeconds(0.3f);
    EXPECT_NEAR(level.LocalScale().x, 1.2f, 0.02f);
    // Half a second in, a second pulse is ignored: the first runs on to its end at 1.2 s.
    RunSeconds(0.2f);
    pulses.Pulse(EPulseTarget::Level);
    RunSeconds(0.75f);
    EXPECT_FALSE(pulses.IsPulsing(EPulseTarget::Level));
    EXPECT_EQ(level.LocalScale(), Platform::Vec3(1));

    pulses.Pulse(EPulseTarget::Level);
    EXPECT_TRUE(pulses.IsPulsing(EPulseTarget::Level));
    // A target the scene does not name does nothing.
    pulses.Pulse(EPulseTarget::Warehouse);
    EXPECT_FALSE(pulses.IsPulsing(EPulseTarget::Warehouse));
}

class CTextWaveTest : public Testing::StageTest {
protected:
    CTextWaveTest() { wave.Init(); }

    Platform::Node& node = Platform::Node::Create("Notice");
    Platform::Text& text = node.Add<Platform::Text>();
    CTextWave& wave = node.Add<CTextWave>();
};

TEST_F(CTextWaveTest, BuildsOneTextAFrameOfTheCycleWithEachLetterInItsTag) {
    wave.SetText("Go");
    ASSERT_EQ(wave.Buffer().size(), 120u);
    for (const std::string& frame : wave.Buffer()) {
        ASSERT_EQ(frame.size(), 2 * CTextWave::OffsetTag.size());
        EXPECT_EQ(frame[13], 'G');
        EXPECT_EQ(frame[24 + 13], 'o');
        EXPECT_EQ(frame.substr(0, 9), "<voffset=");
    }
    // At the start of the cycle the first letter stands at rest; seven eighths in, it is at the crest.
    EXPECT_EQ(wave.Buffer()[0].substr(0, 14), "<voffset=+00>G");
    EXPECT_EQ(wave.Buffer()[105].substr(9, 3), "+15");

    wave.SetText("");
    EXPECT_EQ(wave.Buffer().size(), 120u);
    EXPECT_EQ(wave.Buffer().front(), "");
}

/// A letter of two or more bytes stays whole inside its own tag, and counts as one letter of the wave.
TEST_F(CTextWaveTest, ALetterOfSeveralBytesStaysWholeInItsTag) {
    wave.SetText("Gé€");
    for (const std::string& frame : wave.Buffer()) {
        ASSERT_EQ(frame.size(), 3 * CTextWave::OffsetTag.size() + 1 + 2) << frame;
        EXPECT_EQ(frame.substr(24, 9), "<voffset=") << frame;
        EXPECT_EQ(frame.substr(24 + 13, 2 + 10), "é</voffset>") << frame;
        EXPECT_EQ(frame.substr(49, 9), "<voffset=") << frame;
        EXPECT_EQ(frame.substr(49 + 13), "€</voffset>") << frame;
    }
}

TEST_F(CTextWaveTest, WavingKeepsGoingWithNewLetters) {
    wave.SetText("Hi");
    wave.SetAnimationActive(true);
    RunFrames(2);
    EXPECT_TRUE(wave.IsWaving());
    EXPECT_NE(text.GetText().find(">H<"), std::string::npos);
    wave.SetText("Yo");
    RunFrames(2);
    EXPECT_TRUE(wave.IsWaving());
    EXPECT_NE(text.GetText().find(">Y<"), std::string::npos);
    wave.SetAnimationActive(false);
    EXPECT_FALSE(wave.IsWaving());
}

/// A bubble's background is as wide as its text and its ends as soon as the text is written, while the letters wave
/// as well as while they are still.
TEST_F(CTextWaveTest, ABubbleFitsItsTextAtOnce) {
    Platform::Assets& assets = Platform::Assets::Install();
    stage.Get<Platform::BackgroundWork>().awaited = true;
    for (const Platform::BundleRecord& record : assets.Catalog().bundles)
        assets.Open(record.name);
    text.style.font = assets.Find<Platform::Font>("lato-bold");
    text.style.size = 26;
    Platform::RectTransform& background = Platform::RectTransform::Of(Platform::Node::Create("Background"));
    background.SetSize(0, 10);

    SetBubbleText(wave, background, "Go", 100);
    const float shortWidth = background.Size().x;
    EXPECT_FLOAT_EQ(shortWidth, text.PreferredSize().x + 100);
    wave.SetAnimationActive(true);
    RunFrames(2);
    SetBubbleText(wave, background, "Open a vehicle box!", 100);
    EXPECT_GT(background.Size().x, shortWidth + 100) << "the new text's width, not the old one's";
    wave.SetAnimationActive(false);
    EXPECT_FLOAT_EQ(background.Size().x, text.PreferredSize().x + 100) << "waving moves letters, not their width";
}

}  // namespace
}  // namespace Brinmoor
