/*
 * Checks when coroutines started on a component run, wait and end. Worker holds the routines under
 * test, and its notes carry the frame number, so the expected lists state both order and timing.
 * Start runs a routine up to its first wait at once; after that RunFrames resumes it step by step.
 * A routine ends by returning, by an exception it doesn't catch, or by being stopped through its
 * handle, its component or its node.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Worker : public Component {
public:
    Routine Steps() {
        Note("first");
        co_await NextFrame();
        Note("second");
        co_await EndOfFrame();
        Note("drawn");
        co_await WaitSeconds(0.09f);
        Note("waited");
        co_await Until([this] { return go; });
        co_await Inner(nullptr);
        Note("last");
    }

    Routine Outer(std::function<void()> inside) {
        // A local that shares the token, so the token's use count tells whether the routine's
        // locals still exist.
        const auto held = token;
        co_await Inner(std::move(inside));
        Note("outer");
    }

    Routine Inner(std::function<void()> inside) {
        co_await NextFrame();
        if (inside)
            inside();
        Note("inner");
    }

    Routine Catching() {
        try {
            co_await Inner([] { throw std::runtime_error("inner fault"); });
        } catch (const std::runtime_error&) {
            Note("caught");
        }
        co_await Until([]() -> bool { throw std::runtime_error("condition fault"); });
        Note("unreachable");
    }

    Routine Sleeping(RoutineHandle other) {
        co_await WaitRealSeconds(0.09f);
        Note("woke");
        // This wait also ends when the other routine is stopped before it has returned.
        co_await other;
        Note("joined");
    }

    void Note(const char* what) { notes.push_back(fmt::format("{} {}", Time::Frame(), what)); }

    std::vector<std::string> notes;
    std::shared_ptr<int> token = std::make_shared<int>();
    bool go = false;
};

class RoutineTest : public Testing::StageTest {
protected:
    Worker& worker = Make<Worker>();
};

TEST_F(RoutineTest, RunsAStepAtATimeEvenWhenDisabled) {
    worker.SetEnabled(false);
    const RoutineHandle handle = worker.Start(worker.Steps());
    RunFrames(10);
    worker.go = true;
    RunFrames(5);
    // The wait of 0.09 s takes six frames, from 1 to 7. go is set after frame 10, so the condition
    // holds in frame 11, and the NextFrame in Inner puts its note in 12; last follows in the same
    // frame.
    EXPECT_THAT(worker.notes, ElementsAre("0 first", "1 second", "1 drawn", "7 waited", "12 inner", "12 last"));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, OneStartedEarlyInAFrameWaitsForTheNext) {
    Signal<>& input = stage.During(Phase::Input);
    input.Add(&worker, [&] { worker.Start(worker.Inner(nullptr)); });
    RunFrames();
    input.RemoveAllOf(worker);
    RunFrames();
    // Started during the Input phase of frame 1, the routine waits for NextFrame and isn't resumed
    // by what is left of that frame.
    EXPECT_THAT(worker.notes, ElementsAre("2 inner"));
}

TEST_F(RoutineTest, OnlyRealTimePassesAtScaleZero) {
    Time::SetScale(0);
    RoutineHandle stuck = worker.Start(worker.Steps());
    worker.Start(worker.Sleeping(stuck));
    RunFrames(20);
    stuck.Stop();
    RunFrames();
    EXPECT_THAT(worker.notes, ElementsAre("0 first", "1 second", "1 drawn", "6 woke", "21 joined"));
}

TEST_F(RoutineTest, EndsForGoodHoweverItIsStopped) {
    using Stop = void (*)(Worker&, RoutineHandle&);
    const Stop ways[] = {
        [](Worker&, RoutineHandle& handle) { handle.Stop(); },
        [](Worker& w, RoutineHandle&) { w.StopAllRoutines(); },
        [](Worker& w, RoutineHandle&) { w.Owner().SetActive(false), w.Owner().SetActive(true); },
        [](Worker& w, RoutineHandle&) { w.Destroy(); },
        [](Worker& w, RoutineHandle&) { w.Owner().Destroy(); },
    };
    for (const Stop stop : ways) {
        for (const bool fromInside : {false, true}) {
            Worker& subject = Make<Worker>();
            const std::shared_ptr<int> token = subject.token;
            std::vector<std::string> notes;
            RoutineHandle handle;
            // The lambda reads handle by reference; it runs a frame later, when the assignment is
            // done.
            handle = subject.Start(subject.Outer([&] { stop(subject, handle); }));
            // Two of the ways destroy the Worker, so its notes are copied during the frame and not
            // read from it afterwards.
            stage.During(Phase::Motion).Add(Unowned([&] { notes = subject.notes; }));
            if (!fromInside) {
                stop(subject, handle);
                EXPECT_EQ(token.use_count(), 2) << "the routine's locals are released at once";
            }
            RunFrames();
            stage.During(Phase::Motion).Clear();
            RunFrames(2);

            // Stopped from inside, Inner still runs on to its own note, but Outer is not resumed
            // and leaves none.
            EXPECT_EQ(notes.size(), fromInside ? 1u : 0u) << "only the step under way is finished";
            EXPECT_TRUE(handle.IsDone());
            EXPECT_LE(token.use_count(), 2);
        }
    }
}

TEST_F(RoutineTest, ExceptionsTravelOutwardsAndAreLogged) {
    const Testing::LogCapture log;
    const RoutineHandle handle = worker.Start(worker.Catching());
    RunFrames(3);
    EXPECT_THAT(worker.notes, ElementsAre("1 caught"));
    EXPECT_THAT(log.Errors(), ElementsAre("condition fault"));
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(RoutineTest, CannotStartOnAnInactiveNode) {
    const Testing::LogCapture log;
    worker.Owner().SetActive(false);
    EXPECT_TRUE(worker.Start(worker.Steps()).IsDone());
    EXPECT_THAT(worker.notes, testing::IsEmpty());
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace Platform
