/*
 * Runs tweens and sequences on a single node and checks its transform, the order of callbacks and
 * when each tween ends. MoveX gives linear motion along x, so expected positions follow from
 * simple proportions, and Note makes callbacks that log their names to a shared list. Tweens start
 * on their own once created, advance as the stage runs, and can be ended through their handle, an
 * id or the owning node.
 */
#include "platform/motion/Tweens.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float tolerance = 0.01f;

class TweenTest : public Testing::StageTest {
protected:
    Tween MoveX(float x, float seconds) { return Tweens::MoveLocalAxis(*node, 0, x, seconds).SetEase(Ease::Linear); }
    float X() const { return node->LocalPosition().x; }
    Action Note(std::string what) {
        // The callback holds a plain pointer to the fixture, so it must not run after the test has
        // ended.
        return Unowned([this, what] { notes.push_back(what); });
    }

    Ref<Node> node = Node::Create("Node");
    std::vector<std::string> notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Steps of 0.001 may change the value by at most 0.006, a slope of 6. The range reaches
    // slightly past both ends, so a jump at 0 or 1 would show as well.
    for (const Ease ease : EnumValues<Ease>())
        for (float t = -0.01f; t < 1.01f; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.006f) << EnumName(ease) << " at " << t;
    // 1 - (1 - 0.5)^2 is 0.75. InBack first swings below its start.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
}

TEST_F(TweenTest, WaitsThenGoesThereAndBack) {
    const Tween tween =
        MoveX(14, 1).SetDelay(0.5f).SetLoops(2, Loop::YoYo).OnStart(Note("start")).OnComplete(Note("end"));
    RunSeconds(0.25f);
    node->SetLocalPosition({4, 0, 0});  // the start value is taken after the delay
    std::vector<int> path;
    // The first step ends the delay of half a second with x at 4. Each further step is half a
    // round: 9, 14, then back over 9 to 4. Start and end are noted once, not once a round.
    for (int step = 0; step < 5; ++step) {
        RunSeconds(step == 0 ? 0.25f : 0.5f);
        path.push_back(static_cast<int>(std::lround(X())));
    }
    EXPECT_THAT(path, ElementsAre(4, 9, 14, 9, 4));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(TweenTest, FromAndRelativeForms) {
    node->SetLocalPosition({10, 0, 0});
    // The value given is the start, relative to the current 10: x jumps to 6 at once and then runs
    // back to 10.
    MoveX(-4, 1).From().Relative();
    EXPECT_EQ(X(), 6);
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
    MoveX(5, 1).Relative().Complete();
    EXPECT_EQ(X(), 15);
}

TEST_F(TweenTest, OneOfNoLengthStillCompletesEvenWhileTimeStands) {
    // Scaled time stands still, so only the scaled wait stays unfinished.
    Time::SetScale(0);
    MoveX(3, 0).OnComplete(Note("at once"));
    Sequence(*node).OnComplete(Note("empty"));
    Tweens::Wait(*node, 0.1f).OnComplete(Note("scaled"));
    Tweens::Wait(*node, 0.1f).Unscaled().OnComplete(Note("unscaled"));
    RunSeconds(1);
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(notes, ElementsAre("at once", "empty", "unscaled"));
}

TEST_F(TweenTest, IsPausedKilledAndCompletedByHandleIdOrOwner) {
    const Tween paused = MoveX(10, 1).OnComplete(Note("moved"));
    paused.Pause();
    Tweens::Wait(*node, 0.1f).SetId("doomed").OnComplete(Note("doomed"));
    Tweens::Kill("doomed");
    // An endless tween has no last round, yet Complete must end it. It leaves the scale at its
    // starting 1.
    Tweens::Scale(*node, Vec3(2), 1).SetLoops(forever, Loop::YoYo);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(Tweens::IsTweening(*node));

    // Reaches the paused tween too, which then calls back as if it had run to its end. The killed
    // one stays silent.
    Tweens::Complete(*node);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_THAT(notes, ElementsAre("moved"));
    EXPECT_FALSE(Tweens::IsTweening(*node));

    // Without callbacks, neither a tween nor one inside a sequence calls back.
    MoveX(20, 1).OnUpdate(Note("step")).OnComplete(Note("moved again"));
    Sequence(*node).Append(MoveX(30, 1).OnComplete(Note("inner"))).OnComplete(Note("sequence"));
    Tweens::Complete(*node, false);
    EXPECT_EQ(X(), 30);
    EXPECT_THAT(notes, ElementsAre("moved"));
    EXPECT_FALSE(Tweens::IsTweening(*node));
}

TEST_F(TweenTest, DiesWithItsOwnerAlsoFromInside) {
    // The first callback destroys the owner in the middle of the sequence's step, so nothing after
    // it may run, not even OnComplete.
    const Tween sequence = Sequence(*node)
                               .AppendCallback(Unowned([&] { node->Destroy(); }))
                               .AppendCallback(Note("later"))
                               .Append(MoveX(1, 0.1f))
                               .OnComplete(Note("sequence"));
    // Has no length and would finish in the first frame, but it shares the destroyed owner and
    // must stay silent too.
    const Tween other = MoveX(1, 0).OnComplete(Note("other"));
    RunSeconds(1);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_TRUE(sequence.IsDone() && other.IsDone());
}

TEST_F(TweenTest, AThrowingStepEndsOnlyItsTween) {
    const Testing::LogCapture log;
    // The fault is logged once, not once a frame, and the move beside it still arrives.
    Tweens::Run(*node, 1, [](float) { throw std::runtime_error("fault"); });
    MoveX(1, 0.1f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, ASequenceKeepsItsTimeLineOverEveryRound) {
    // One round lasts 2 seconds: the move runs from 0 to 1 with the scaling beside it until 0.5,
    // the pause until 1.5 and the second move until 2. The callback inserted at 1.25 falls into
    // the pause without lengthening anything. Three rounds make 6 seconds.
    const Tween sequence = Sequence(*node)
                               .AppendCallback(Note("begin"))
                               .Append(MoveX(10, 1))
                               .Join(Tweens::Scale(*node, Vec3(3), 0.5f).OnComplete(Note("scaled")))
                               .AppendInterval(0.5f)
                               .Append(MoveX(20, 0.5f))
                               .InsertCallback(1.25f, Note("resting"))
                               .SetLoops(3)
                               .OnComplete(Note("end"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 6);
    RunSeconds(1.75f);
    // At 1.75 the second move is half way from 10 to 20. At 2.25 the next round is a quarter
    // through its move from 0 to 10, which gives 2.5.
    EXPECT_NEAR(X(), 15, tolerance);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2.5f, tolerance) << "the second round starts from the first one's values";

    // Completing runs the callbacks of the remaining rounds in their order, rather than jumping
    // straight to the end.
    sequence.Complete();
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre("begin", "scaled", "resting", "begin", "scaled", "resting", "begin", "scaled",
                                   "resting", "end"));
}

TEST_F(TweenTest, AYoYoSequenceUndoesItself) {
    Sequence(*node)
        .Append(MoveX(10, 0.5f))
        .AppendCallback(Note("middle"))
        .Append(MoveX(-6, 0.5f))
        .SetLoops(2, Loop::YoYo);
    // A quarter of a second into the way back matches 0.75 on the way out, half way from 10 to -6,
    // which is 2. The callback rings on the way out only.
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), 2, tolerance);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("middle"));
}

TEST_F(TweenTest, TurnsTheShortWayOrAsFarAsAsked) {
    // From 350 to 30 the short way is 40 degrees through 0, so half way is 10.
    node->SetLocalEuler({0, 350, 0});
    Tweens::RotateLocal(*node, FromEuler({0, 30, 0}), 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalEuler().y, 10, 0.1f);
    RunSeconds(0.5f);
    // RotateBy keeps full turns, which a target rotation could not express. 720 degrees in 2
    // seconds make 90 in a quarter of a second, added to 30.
    Tweens::RotateBy(*node, {0, 720, 0}, 2).SetEase(Ease::Linear);
    RunSeconds(0.25f);
    EXPECT_NEAR(node->LocalEuler().y, 120, 0.1f);
}

TEST_F(TweenTest, PunchShakeAndJumpLeaveTheirLineAndEndOnIt) {
    const Vec3 home(1, 2, 3);
    // Functions rather than tweens, so that each move starts only after the node has been put back
    // home.
    const std::function<Tween()> moves[] = {
        [&] { return Tweens::PunchPosition(*node, {0, 5, 0}, 0.5f, {.vibrato = 0, .elasticity = 0}); },
        [&] { return Tweens::ShakePosition(*node, Vec3(5), 0.5f); },
        [&] { return Tweens::Jump(*node, home, 5, 2, 0.5f); },
    };
    for (const auto& move : moves) {
        node->SetLocalPosition(home);
        float farthest = 0;
        // Measures before each frame and once more never after the last, so the check below reads
        // the final position itself. It must equal home exactly, without leftover rounding.
        for (const Tween tween = move(); tween.IsActive(); RunFrames())
            farthest = std::max(farthest, glm::distance(node->LocalPosition(), home));
        EXPECT_NEAR(farthest, 5, 0.1f);
        EXPECT_EQ(node->LocalPosition(), home);
    }
}

}  // namespace
}  // namespace Platform
