/// What a phase holds for its steps: listeners, delayed calls and queued starts end when the phase lets them go, when
/// its step stops, and when the phase goes with its controller.
#include "game/tutorial/base/CTutorialPhaseBase.h"

#include "game/tutorial/base/CTutorialControllerBase.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {

/// A controller without collaborators: enough for what a phase holds.
class CHoldingController final : public CTutorialControllerBase {
public:
    const CInputLock& GetInputLock() const override { return lock; }
    // Left empty so that no step starts by itself: the tests start steps only through StartStep.
    void ProcessTutorialState(bool) override {}

    using CTutorialControllerBase::CreatePhases;
    using CTutorialControllerBase::DisposePhases;
    using CTutorialControllerBase::StartStep;

private:
    COMPONENT(CHoldingController, CTutorialControllerBase)
    CInputLock lock{"Holding"};
};

DEFINE_COMPONENT(CHoldingController)

class CHoldingPhase final : public CTutorialPhaseBase<CHoldingController> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;

    void Begin() { steps.push_back("Begin"); }
    // Takes the second argument of StartStep, which Begin does without: true is noted as "Resume
    // initial", false as "Resume".
    void Resume(bool isInitialSet) { steps.push_back(isInitialSet ? "Resume initial" : "Resume"); }
    void Dispose() override { steps.push_back("Dispose"); }

    using CTutorialPhaseCommon::After;
    using CTutorialPhaseCommon::Forget;
    using CTutorialPhaseCommon::Listen;
    using CTutorialPhaseCommon::ListenOnce;
    using CTutorialPhaseCommon::StopStep;

    std::vector<std::string> steps;
};

/// Made after the first, whatever the order of registration.
class CLaterPhase final : public CTutorialPhaseBase<CHoldingController> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;
    // Has no TUTORIAL_STEP line, so StartStep refuses "CLaterPhase.Go" even though the controller
    // has made this phase.
    void Go() {}
};

// Registered before CHoldingPhase on purpose, the reverse of the list in SetUp, so the order test
// can tell the two orders apart.
TUTORIAL_PHASE(CHoldingController, CLaterPhase);
TUTORIAL_PHASE(CHoldingController, CHoldingPhase);
TUTORIAL_STEP(CHoldingPhase, Begin);
TUTORIAL_STEP(CHoldingPhase, Resume);

namespace {

using OrvelEngine::CEvent;

class TutorialPhaseHolds : public Testing::StageTest {
protected:
    void SetUp() override {
        controller.CreatePhases(std::array<std::string_view, 2>{"CHoldingPhase", "CLaterPhase"});
        // A fatal failure in SetUp keeps the test body from running, so the tests use phase
        // without checking it for null.
        ASSERT_NE(controller.Phase<CHoldingPhase>(), nullptr);
        phase = controller.Phase<CHoldingPhase>();
    }

    CHoldingController& controller = Make<CHoldingController>();
    // Points into the controller's list, which owns the phase; it must not be used after
    // DisposePhases.
    CHoldingPhase* phase = nullptr;
    CEvent<int> changed;
    std::vector<int> heard;
};

TEST_F(TutorialPhaseHolds, PhasesComeInTheControllersOrderAndStepsStartByName) {
    ASSERT_EQ(controller.Phases().size(), 2u);
    EXPECT_EQ(controller.Phases()[0].get(), phase);
    EXPECT_NE(dynamic_cast<CLaterPhase*>(controller.Phases()[1].get()), nullptr);

    EXPECT_TRUE(controller.StartStep("CHoldingPhase.Begin", true));
    EXPECT_TRUE(controller.StartStep("CHoldingPhase.Resume", true));
    EXPECT_TRUE(controller.StartStep("CHoldingPhase.Resume", false));
    // A step that no phase has, or that of a phase the controller did not make, starts nothing.
    EXPECT_FALSE(controller.StartStep("CHoldingPhase.Nothing", false));
    EXPECT_FALSE(controller.StartStep("CLaterPhase.Go", false));
    EXPECT_EQ(phase->steps, (std::vector<std::string>{"Begin", "Resume initial", "Resume"}));
    // The two refused starts came later, yet the last started step is still the one that really
    // ran.
    EXPECT_EQ(controller.LastStartedStep(), "CHoldingPhase.Resume");
}

TEST_F(TutorialPhaseHolds, AOnceListenerHearsTheFirstRaiseOnlyEvenInTheSamePass) {
    // The callback raises the same event again, so the listener must be gone before its callback
    // runs. Invoke(1) notes 1, and the nested Invoke(2) and the later Invoke(5) reach nobody; a
    // listener removed only afterwards would call itself without end.
    phase->ListenOnce(changed, [this](int value) {
        heard.push_back(value);
        changed.Invoke(value + 1);  // the answer to a predicted change, say
    });
    changed.Invoke(1);
    changed.Invoke(5);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(phase->HoldCount(), 0u);
}

TEST_F(TutorialPhaseHolds, AListenerStaysUntilForgottenOrTheStepStops) {
    const auto hold = phase->Listen(changed, [this](int value) { heard.push_back(value); });
    // A callback may leave out the event's value; this one notes 0 to stand apart from the first.
    phase->Listen(changed, [this] { heard.push_back(0); });
    changed.Invoke(1);
    phase->Forget(hold);
    changed.Invoke(2);
    phase->StopStep();
    changed.Invoke(3);
    // Invoke(1) gives 0 then 1, as the listener added last is called first; Invoke(2) gives only
    // 0, the other being forgotten; Invoke(3) after StopStep gives nothing.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 0}));
}

TEST_F(TutorialPhaseHolds, NothingThatThePhaseHeldRunsOnceItsControllerLetItGo) {
    bool called = false;
    phase->Listen(changed, [&] { called = true; });
    phase->After(0.5f, [&] { called = true; });
    controller.DisposePhases();
    EXPECT_EQ(controller.Phases().size(), 0u);
    changed.Invoke(1);
    // Runs past the half-second delay, so a delayed call that outlived the phase would show up.
    RunSeconds(1);
    EXPECT_FALSE(called);
}

TEST_F(TutorialPhaseHolds, ADelayedCallRunsOnceAfterItsTimeAndNotAfterItIsForgotten) {
    int runs = 0;
    phase->After(0.5f, [&] { ++runs; });
    // Adds 10 rather than 1, so the total tells which call ran: 1 means only the kept one.
    const auto forgotten = phase->After(0.5f, [&] { runs += 10; });
    phase->Forget(forgotten);
    RunSeconds(0.3f);
    EXPECT_EQ(runs, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(runs, 1);
    // By now 1.8 seconds have passed, over three times the delay, so a repeating call would have
    // raised the count.
    RunSeconds(1);
    EXPECT_EQ(runs, 1);
    // Neither the call that ran nor the forgotten one leaves a hold behind.
    EXPECT_EQ(phase->HoldCount(), 0u);
}

}  // namespace
}  // namespace Brinmoor
