/*
 * Feeds raw pointer, key, wheel and text events to Input and checks the touches and keystrokes it
 * offers frame by frame. Fed events show only once a frame has run, so the tests alternate Feed
 * calls with RunFrames. The left button acts as one finger, while the wheel and the right button
 * each act as two, whose distance and direction the helpers measure.
 */
#include "platform/input/Input.h"

#include "platform/input/Screen.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

class InputTest : public Testing::StageTest {
protected:
    // Runs a frame before it looks, so each call moves time on. With no touch it returns Canceled
    // after the failed check, which keeps the index below valid.
    TouchPhase NextPhase() {
        RunFrames();
        EXPECT_EQ(input.Touches().size(), 1u);
        return input.Touches().empty() ? TouchPhase::Canceled : input.Touches()[0].phase;
    }

    Vec2 BetweenFingers() const { return input.Touches()[1].position - input.Touches()[0].position; }

    /// How far the fingers have spread, summed as a camera would, once the wheel has come to rest.
    float PlayWheel(float notches) {
        input.FeedWheel(notches);
        float spread = 0;
        // Both fingers must be present in every frame until the wheel settles. Summing the deltas
        // counts only movement within a pinch, not the jump to a fresh pair.
        while (!input.IsSettled()) {
            RunFrames();
            spread += input.Touches()[1].delta.x - input.Touches()[0].delta.x;
            // The second finger stays to the right of the first, since a pinch that closed past
            // zero would spread again.
            EXPECT_GT(BetweenFingers().x, 0);
        }
        // The touches that ended in the last frame are still listed, and one more frame clears
        // them.
        RunFrames();
        EXPECT_TRUE(input.Touches().empty());
        return spread;
    }

    Input& input = Input::Current();
};

TEST_F(InputTest, TheLeftButtonIsATouchUpToAndIncludingItsRelease) {
    input.FeedPointer({10, 20});
    input.FeedKey(Key::LeftMouse, true);
    EXPECT_EQ(NextPhase(), TouchPhase::Began);
    EXPECT_TRUE(input.WentDown(Key::LeftMouse));
    EXPECT_EQ(NextPhase(), TouchPhase::Stationary);
    EXPECT_FALSE(input.WentDown(Key::LeftMouse));
    input.FeedPointer({15, 18});
    EXPECT_EQ(NextPhase(), TouchPhase::Moved);
    // From (10, 20) to (15, 18) gives (5, -2).
    EXPECT_EQ(input.Touches()[0].delta, Vec2(5, -2));
    input.FeedKey(Key::LeftMouse, false);
    EXPECT_EQ(NextPhase(), TouchPhase::Ended);
    EXPECT_TRUE(input.WentUp(Key::LeftMouse));
    RunFrames();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, ClicksWithinOneFrameAreAllSeenWhereTheyHappened) {
    for (const float x : {100.f, 200.f}) {
        input.FeedPointer({x, 0});
        input.FeedKey(Key::LeftMouse, true);
        input.FeedKey(Key::LeftMouse, false);
    }
    // Both clicks arrive before any frame runs, yet take four frames to play out. Each release
    // must still carry the position of its own click, not the pointer's latest.
    for (const float x : {100.f, 200.f}) {
        EXPECT_EQ(NextPhase(), TouchPhase::Began);
        EXPECT_EQ(NextPhase(), TouchPhase::Ended);
        EXPECT_EQ(input.Touches()[0].position.x, x);
    }
}

TEST_F(InputTest, LosingFocusCancelsTheTouch) {
    input.FeedKey(Key::LeftMouse, true);
    RunFrames();
    // The button is never released, so the loss of focus alone has to end the touch and clear the
    // held key.
    stage.SetFocused(false);
    EXPECT_EQ(NextPhase(), TouchPhase::Canceled);
    EXPECT_FALSE(input.IsHeld(Key::LeftMouse));
}

TEST_F(InputTest, TheWheelPinchesAsFarInAsOut) {
    const float out = PlayWheel(6);
    EXPECT_GT(out, 0);
    EXPECT_NEAR(PlayWheel(-6), -out, 0.01f);
}

/// A fast turn brings its notches faster than fingers can close: those that do not fit wait for the next pair.
TEST_F(InputTest, AFastTurnOfTheWheelPinchesAsFarAsTheSameNotchesTurnedSlowly) {
    float slowly = 0;
    // Eight turns of 5 notches equal the single turn of 40 below.
    for (int turn = 0; turn < 8; ++turn)
        slowly += PlayWheel(-5);
    EXPECT_NEAR(PlayWheel(-40), slowly, std::abs(slowly) * 0.01f);
    EXPECT_LT(slowly, 0);
}

TEST_F(InputTest, ARightDragTurnsTwoFingersWithoutSpreadingThem) {
    input.FeedKey(Key::RightMouse, true);
    RunFrames();
    const Vec2 before = BetweenFingers();
    input.FeedPointer({100, 0});
    RunFrames();
    // The pair turns about its middle, so its direction changes while its length stays the same.
    EXPECT_GT(BetweenFingers().y, before.y);
    EXPECT_NEAR(glm::length(BetweenFingers()), glm::length(before), 0.01f);
    input.FeedKey(Key::RightMouse, false);
    RunFrames();
    EXPECT_TRUE(input.Touches()[0].IsOver());
}

TEST_F(InputTest, KeystrokesKeepTheirOrderAndRepeat) {
    input.FeedKey(Key::Backspace, true);
    RunFrames();
    input.FeedText("é");
    // A second press without a release is a repeat, which counts as a keystroke but not as the key
    // going down.
    input.FeedKey(Key::Backspace, true);
    RunFrames();
    ASSERT_EQ(input.Keystrokes().size(), 2u);
    EXPECT_EQ(input.Keystrokes()[0].text, "é");
    EXPECT_EQ(input.Keystrokes()[1].key, Key::Backspace);
    EXPECT_FALSE(input.WentDown(Key::Backspace));
}

TEST(ScreenTest, ParsesOnlySizesThatAScreenCanHave) {
    EXPECT_EQ(Screen::ParseSize("2400x1080"), Int2(2400, 1080));
    for (const char* text : {"", "1280", "1280x", "0x720", "-1280x720", "1280x720x3", "99999x720", "wide"})
        EXPECT_FALSE(Screen::ParseSize(text)) << text;
}

}  // namespace
}  // namespace Platform
