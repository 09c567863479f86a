/*
 * Tests timed actions run by a timer component, and the routine helpers for delays, repeats and
 * completion callbacks. Actions append a letter to a shared string and CallsOver adds a dot before
 * each frame, so one string shows what ran, in which order and in which frame.
 */
#include "engine/core/CTimer.h"

#include "engine/core/CComponentTimerExtensions.h"
#include "engine/core/CCoroutineExtension.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

class CTimerTest : public Testing::StageTest {
protected:
    /// Notes its name, then does `more`.
    Action Named(char name, std::function<void()> more = [] {}) {
        // The letter is noted before more runs, so an action that throws or destroys the timer
        // still leaves its mark.
        return Unowned([this, name, more] {
            calls += name;
            more();
        });
    }

    /// The calls so far and those of the next frames, with a dot before each frame.
    std::string CallsOver(int frames) {
        for (int i = 0; i < frames; ++i) {
            calls += '.';
            RunFrames();
        }
        // Hands over the string and leaves it empty for the next check. In \".a.\" the action ran
        // in the first of two frames.
        return std::exchange(calls, {});
    }

    // The action is taken by value because the routine still needs it after the caller's
    // expression has ended.
    Routine AfterAFrame(Action action) {
        co_await NextFrame();
        action();
    }

    CTimer& timer = Make<CTimer>();
    std::string calls;
};

TEST_F(CTimerTest, EachActionWaitsOnItsOwnClock) {
    EXPECT_FALSE(timer.IsRunning());
    // At scale 0 the scaled timer stands still, while the one added with false keeps counting.
    Time::SetScale(0);
    const Guid scaled = timer.AddTimer(Named('s'), 1);
    const Guid unscaled = timer.AddTimer(Named('u'), 2, false);
    RunSeconds(1.5f);
    // 2 - 1.5 leaves 0.5 seconds; the tolerance allows for whole frames.
    EXPECT_NEAR(timer.GetRemainingTime(unscaled), 0.5f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_EQ(calls, "u");
    // After 2.1 seconds the timer of 2 has fired, and a finished id reports 0.
    EXPECT_EQ(timer.GetRemainingTime(unscaled), 0);
    EXPECT_EQ(timer.GetRemainingTime(scaled), 1);

    Time::SetScale(1);
    RunSeconds(1.1f);
    EXPECT_EQ(calls, "us");
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(CTimerTest, ActionsMayStopAndAddOthers) {
    // Filled in after the meddler is registered. The meddler captures it by reference and so sees
    // the later value.
    std::optional<Guid> doomed;
    const Guid early = timer.AddTimer(Named('!'), 0);
    const Action meddler = Named('b', [&] {
        timer.StopTimer(doomed);
        for (int i = 0; i < 12; ++i)
            timer.AddTimer(Named('c'), 0);
    });
    timer.AddTimer(meddler, 0);
    doomed = timer.AddTimer(Named('!'), 0);
    timer.StopTimer(early);
    timer.AddTimer(Named('a'), -1);  // takes the freed first place
    // In the first frame a runs from the freed place, then b stops the doomed timer and adds
    // twelve more. Those wait for the second frame even with no delay, and the third frame is
    // empty.
    EXPECT_EQ(CallsOver(3), ".ab.cccccccccccc.");
}

TEST_F(CTimerTest, AFailingActionIsLoggedOnceAndBlocksNothing) {
    const Testing::LogCapture log;
    timer.AddTimer(Named('x', [] { throw std::runtime_error("failed"); }), 0);
    // A null action is accepted: it logs nothing and does not hold up the one after it.
    timer.AddTimer(nullptr, 0);
    timer.AddTimer(Named('a'), 0);
    EXPECT_EQ(CallsOver(2), ".xa.");
    EXPECT_THAT(log.Errors(), ElementsAre("failed"));
}

TEST_F(CTimerTest, AnActionThatDestroysTheTimerIsItsLast) {
    timer.AddTimer(Named('a', [&] { timer.Owner().Destroy(); }), 0);
    // Due in the same frame, but the timer is destroyed before its turn.
    timer.AddTimer(Named('!'), 0);
    EXPECT_EQ(CallsOver(2), ".a.");
}

// Each row gives delay, count, pause, whether to repeat without end, and the expected string. An
// infinite row ignores its count. Letters before the first dot ran inside Start itself: with no
// delay or pause, two calls happen there and the third in the first frame.
TEST_F(CTimerTest, InvokerCountsDelayAndPausesInFrames) {
    // clang-format off
    const struct { float delay; int count; float pause; bool infinite; const char* calls; } cases[] = {
        {0,     3, 0,     false, "aa.a......"},
        {0,     1, 0,     true,  "aa.a.a.a.a.a.a.a"},
        {0.02f, 1, 0,     false, "..a....."},
        {0.01f, 3, 0.02f, false, ".a..a...a."},
    };
    // clang-format on
    RunFrames();
    for (const auto& row : cases) {
        timer.Start(
            CComponentTimerExtensions::Invoker(Named('a'), row.delay, row.count, row.pause, true, row.infinite));
        EXPECT_EQ(CallsOver(7), row.calls);
        // Ends the infinite row, whose calls would otherwise show up in the next one.
        timer.StopAllRoutines();
    }
}

TEST_F(CTimerTest, ARoutineTimerCanBeStopped) {
    RunFrames();
    RoutineHandle stopped = CComponentTimerExtensions::Timer(timer, Named('!'), 0.02f);
    CComponentTimerExtensions::Timer(timer, Named('a'), 0.02f);
    CComponentTimerExtensions::StopTimer(stopped);
    // Both had the same delay. The survivor fires in the second frame and the stopped one leaves
    // no mark.
    EXPECT_EQ(CallsOver(3), "..a.");
}

TEST_F(CTimerTest, AnExtendedRoutineReportsHowItEndedUnlessItWasStopped) {
    using namespace CCoroutineExtension;
    const Testing::LogCapture log;
    // A null exception pointer means the routine ended normally and adds a plus; an error adds a
    // minus.
    const Callback<std::exception_ptr> done = Unowned([&](std::exception_ptr error) { calls += error ? '-' : '+'; });
    StartExtendedCoroutine(timer, AfterAFrame(Named('a')), done);
    StartExtendedCoroutine(timer, AfterAFrame(Named('b', [] { throw std::runtime_error("failed"); })), done);
    // Declared before the action that captures it by reference. It is assigned in time, because
    // the routine waits a frame before it runs the action.
    RoutineHandle quitter;
    const Action quitAndFail = Named('c', [&] {
        StopExtendedCoroutine(quitter);
        throw std::runtime_error("late");
    });
    quitter = StartExtendedCoroutine(timer, AfterAFrame(quitAndFail), done);
    // The first routine ends well (a+) and the second fails (b-). The third stops itself, so c has
    // no sign after it, though its late exception is still logged.
    EXPECT_EQ(CallsOver(2), ".a+b-c.");
    EXPECT_THAT(log.Errors(), ElementsAre("Coroutine threw exception failed", "Coroutine threw exception late"));
}

}  // namespace
}  // namespace OrvelEngine
