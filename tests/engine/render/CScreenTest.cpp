/*
 * Checks that screen size and safe area hold still within a frame, and that rectangles are
 * compared with a small tolerance. The tests change the platform's screen, read `CScreen` before
 * and after running a frame, and expect the change only afterwards.
 */
#include "engine/render/CScreen.h"

#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CScreenTest : public Testing::StageTest {};

// A resized window is the new size from the next frame on, and the same all through a frame.
TEST_F(CScreenTest, TheSizeIsReadOnceAFrame) {
    Screen::Current().SetSize({1920, 1080});
    RunFrames();
    EXPECT_EQ(CScreen::Size(), Int2(1920, 1080));
    EXPECT_FALSE(CScreen::IsLowAspectRatio());
    Screen::Current().SetSize({1440, 1080});
    // The size was already read in this frame, so the old width stands until the next one. The
    // ratio then falls from 1.78 to 1.33, which counts as low.
    EXPECT_EQ(CScreen::width(), 1920);
    RunFrames();
    EXPECT_EQ(CScreen::width(), 1440);
    EXPECT_TRUE(CScreen::IsLowAspectRatio());
}

TEST_F(CScreenTest, ALowAspectRatio) {
    Screen::Current().SetSize({1440, 1080});
    // Nothing in this test has asked for the size before, so the new one must show without a frame
    // in between.
    EXPECT_TRUE(CScreen::IsLowAspectRatio());
}

TEST_F(CScreenTest, TheSafeAreaIsReadOnceAFrame) {
    Screen::Current().SetSize({1000, 500});
    RunFrames();
    EXPECT_EQ(CScreen::SafeArea().size, Vec2(1000, 500));
    Screen::Current().SetHiddenEdges({40, 0}, {60, 0});
    EXPECT_EQ(CScreen::SafeArea().size, Vec2(1000, 500));
    RunFrames();
    // 1000 - 40 - 60 leaves 900. `SafeAreaRight` equals the difference of 100, not one side's
    // strip.
    EXPECT_EQ(CScreen::SafeArea().size, Vec2(900, 500));
    EXPECT_EQ(CScreen::SafeAreaRight(), 100);
}

TEST_F(CScreenTest, RectanglesThatDifferBeyondTheSecondDecimalContainEachOther) {
    RectTransform& a = RectTransform::Of(Node::Create("A"));
    RectTransform& b = RectTransform::Of(Node::Create("B"));
    a.SetSizeDelta({100, 50});
    b.SetSizeDelta({100.001f, 50});
    EXPECT_TRUE(CRectTransformUtils::RectContainsAnother(a, b));
    EXPECT_TRUE(CRectTransformUtils::RectContainsAnother(b, a));
    // An excess of 0.001 was ignored, but 0.2 counts, so now only the larger rectangle contains
    // the other.
    b.SetSizeDelta({100.2f, 50});
    EXPECT_FALSE(CRectTransformUtils::RectContainsAnother(a, b));
    EXPECT_TRUE(CRectTransformUtils::RectContainsAnother(b, a));
    EXPECT_EQ(CRectTransformUtils::GetWorldRect(a).size, Vec2(100, 50));
}

}  // namespace
}  // namespace OrvelEngine
