/*
 * Runs move, scale and colour tweens on a node and checks passes, callbacks, resets, and pausing
 * with a menu. Tests hand a shared definition to the tweener, let time run, and read the node's
 * transform or image. The tweener keeps its own instance for a definition, which outlives a switch
 * to another one.
 */
#include "engine/core/tweens/CTweener.h"

#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CTweenerTest : public Testing::StageTest {
protected:
    CTweenerTest() {
        // Nothing may start by itself; the tests begin the tweens themselves.
        tweener.autoActive = false;
        move->endPositionOffset = Vec3(1, 0, 0);
        move->timeSeconds = 1;
        grow->endScale = Vec3(2);
        grow->timeSeconds = 1;
    }

    Node& Target() { return tweener.Owner(); }

    CTweener& tweener = Make<CTweener>();
    std::shared_ptr<CMoveTween> move = std::make_shared<CMoveTween>();
    std::shared_ptr<CScaleTween> grow = std::make_shared<CScaleTween>();
};

TEST_F(CTweenerTest, APingPongMakesTwoPassesPerRepeatThenResetsAndCallsBackOnce) {
    move->pingPong = true;
    move->repeatCount = 2;
    // The offset is added to the starting position, so y = 5 must survive the tween and the reset.
    Target().SetLocalPosition(Vec3(0, 5, 0));
    int completions = 0;
    tweener.Tween(move, Unowned([&] { ++completions; }));
    RunSeconds(1);
    EXPECT_NEAR(Target().LocalPosition().x, 1, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(Target().LocalPosition().x, 0, 0.05f);
    // Two repeats of there and back are four passes of 1 second. At 3.5 seconds the last pass is
    // still running, and at 4.1 it has ended.
    RunSeconds(1.5f);
    EXPECT_TRUE(tweener.IsTweening());
    RunSeconds(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweener.IsTweening());
    EXPECT_EQ(Target().LocalPosition(), Vec3(0, 5, 0));
}

TEST_F(CTweenerTest, AColourPingPongOfTwoRepeatsMakesFourPasses) {
    Image& image = Target().Add<Image>();
    image.SetColor(Color::black);
    auto blink = std::make_shared<CColorTween>();
    blink->startColor = Color::white;
    blink->endColor = Color(1, 0, 0, 1);
    blink->timeSeconds = 0.5f;
    blink->pingPong = true;
    blink->repeatCount = 2;
    int completions = 0;
    tweener.Tween(blink, Unowned([&] { ++completions; }));
    // The start colour shows at once, before any frame has run.
    EXPECT_EQ(image.GetColor(), Color::white);
    // Four passes of 0.5 seconds take 2 seconds: no callback at 1.9, one at 2.1.
    RunSeconds(1.9f);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    // The reset restores the black from before the tween, which is neither its start nor its end
    // colour.
    EXPECT_EQ(image.GetColor(), Color::black);
}

TEST_F(CTweenerTest, StoppingResetsOnlyWhenAsked) {
    grow->resetOnEnd = false;
    tweener.Tween(grow, nullptr);
    RunSeconds(0.5f);
    tweener.Stop();
    const Vec3 stopped = Target().LocalScale();
    // A loose bound: it only has to show that growth was under way when the tween stopped.
    EXPECT_GT(stopped.x, 1.2f);
    RunSeconds(0.5f);
    EXPECT_EQ(Target().LocalScale(), stopped);

    grow->resetOnEnd = true;
    // A new definition, since the tweener already keeps an instance for grow, made while
    // resetOnEnd was false.
    auto again = std::make_shared<CScaleTween>(*grow);
    tweener.Tween(again, nullptr);
    RunSeconds(0.5f);
    tweener.Stop();
    EXPECT_EQ(Target().LocalScale(), stopped);  // the scale it had when this tween began
    tweener.Stop();                             // idle: nothing
}

TEST_F(CTweenerTest, ASecondDefinitionStopsTheFirstAndCopiesAreKept) {
    tweener.Tween(move, nullptr);
    const std::shared_ptr<CTween> copy = tweener.GetTweenInstance(move);
    RunSeconds(0.3f);
    tweener.Tween(grow, nullptr);
    EXPECT_FALSE(copy->IsTweening);
    // Starting grow stopped the move, which put the node back where it began.
    EXPECT_EQ(Target().LocalPosition(), Vec3(0));
    tweener.Tween(move, nullptr);
    EXPECT_EQ(tweener.GetTweenInstance(move), copy);
}

TEST_F(CTweenerTest, AClosedMenuPausesItAndStopEndsAPausedTween) {
    tweener.Tween(move, nullptr);
    RunSeconds(0.5f);
    tweener.OnMenuCloseEnd();
    EXPECT_FALSE(tweener.IsTweening());
    // A pause holds the position reached so far and does not reset it.
    const Vec3 paused = Target().LocalPosition();
    RunSeconds(0.2f);
    EXPECT_EQ(Target().LocalPosition(), paused);
    tweener.OnMenuOpenStart();
    EXPECT_TRUE(tweener.IsTweening());

    tweener.OnMenuCloseEnd();
    tweener.Stop();
    // Asks the tween library directly, because the tweener already answers false while merely
    // paused.
    EXPECT_FALSE(Tweens::IsTweening(Target()));
    EXPECT_EQ(Target().LocalPosition(), Vec3(0));
    tweener.OnMenuOpenStart();
    RunSeconds(0.2f);
    EXPECT_EQ(Target().LocalPosition(), Vec3(0));  // nothing left to resume

    // With this off, closing the menu leaves the tween running.
    tweener.pauseTweenWhenMenuCloses = false;
    tweener.Tween(move, nullptr);
    tweener.OnMenuCloseEnd();
    EXPECT_TRUE(tweener.IsTweening());
}

}  // namespace
}  // namespace OrvelEngine
