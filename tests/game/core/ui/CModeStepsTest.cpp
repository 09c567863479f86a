/*
 * Runs a controller whose mode phases mix its own steps with steps registered from outside, and
 * checks their order and the errors. StepsTest names the steps of each phase in order, MODE_STEP
 * ties such a name to a method, and the controller walks the phase with Before and Rest. The steps
 * write to one shared list, which a test clears before it starts a phase.
 */
#include "game/core/ui/CModeSteps.h"

#include "game/core/ui/CGameModeControllerBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;

class CSteppedController;

/// What a feature would bring: its object, bound in the controller's scene, and the steps that it registers.
struct CStepper {
    // A step's parameter decides what it is handed: nothing here, and the phase's data, the
    // controller or the signal in the methods below.
    void Early() { steps.emplace_back("early"); }
    void TakeData(const std::shared_ptr<CGameModeDataBase>& data) {
        // A dynamic_cast of a null pointer gives null, so a phase without data is recorded as "no
        // data".
        steps.emplace_back(dynamic_cast<CGameModeDataCity*>(data.get()) ? "city's data" : "no data");
    }
    void TakeController(CSteppedController& controller);
    void TakeSignal(const IGameModeSignal& signal) {
        steps.emplace_back(dynamic_cast<const CGameModeSignalRewardsQueueEmptyCommand*>(&signal) ? "queue empty"
                                                                                                 : "signal");
    }
    // Registered for Disabled below but absent from that phase's list, so it must be reported and
    // not run.
    void Unlisted() { steps.emplace_back("unlisted"); }
};

/// Registered, but bound nowhere.
struct CAbsent {
    void Run() { steps.emplace_back("absent"); }
};

// This is the order of the run. A registered step is named by its type and method, and the
// controller's own steps start with "Own.".
constexpr std::string_view enabled[] = {"CStepper.Early",    "Own.First",  "CAbsent.Run",
                                        "CStepper.TakeData", "Own.Second", "CStepper.TakeController"};
constexpr std::string_view disabled[] = {"Own.First"};
constexpr std::string_view signal[] = {"CStepper.TakeSignal"};

}  // namespace

namespace ModeSteps {
const SModeStepOrder StepsTest{
    .controller = "CSteppedController", .enabled = enabled, .disabled = disabled, .signal = signal};
}  // namespace ModeSteps

namespace {

class CSteppedController final : public CGameModeControllerBase {
public:
    EGameMode GameMode() const override { return EGameMode::City; }
    const SModeStepOrder* StepOrder() const override { return &ModeSteps::StepsTest; }
    void OnGameModeChanged([[maybe_unused]] EGameMode mode) override {}
    void OnGameModeEnabled(const std::shared_ptr<CGameModeDataBase>& data) override {
        // Before runs the registered steps that stand ahead of the named one, and Rest those that
        // remain. Here the first Before runs CStepper.Early, the second passes over CAbsent.Run
        // and runs CStepper.TakeData, and Rest runs CStepper.TakeController.
        CModeStepRun run = Steps(EModePhase::Enabled, data);
        run.Before("Own.First");
        steps.emplace_back("own first");
        run.Before("Own.Second");
        steps.emplace_back("own second");
        run.Rest();
    }
    /// Its own step out of the order.
    void OnGameModeDisabled() override {
        CModeStepRun run = Steps(EModePhase::Disabled);
        run.Before("Own.Missing");
        run.Rest();
    }
    void OnSignalReceived(const IGameModeSignal& signal) override {
        // The phase has no step of the controller's own, so Rest alone runs the whole list. The
        // signal goes by address and is used within this call.
        Steps(EModePhase::Signal, nullptr, &signal).Rest();
    }

private:
    COMPONENT(CSteppedController, CGameModeControllerBase)
};

DEFINE_COMPONENT(CSteppedController)

void CStepper::TakeController([[maybe_unused]] CSteppedController& controller) {
    steps.emplace_back("controller");
}

// Registered in another order than the phase's.
MODE_STEP(StepsTest, Enabled, CStepper, TakeController);
MODE_STEP(StepsTest, Enabled, CAbsent, Run);
MODE_STEP(StepsTest, Enabled, CStepper, TakeData);
MODE_STEP(StepsTest, Enabled, CStepper, Early);
MODE_STEP(StepsTest, Signal, CStepper, TakeSignal);
MODE_STEP(StepsTest, Disabled, CStepper, Unlisted);

class CModeStepsTest : public ::Testing::StageTest {
protected:
    // Steps find their object through the services of the controller's scene. CAbsent is left
    // unbound on purpose, and both members exist before this body runs.
    CModeStepsTest() { controller.Owner().GetScene()->Services().Bind<CStepper>(stepper); }

    CStepper stepper;
    CSteppedController& controller = Make<CSteppedController>();
};

TEST_F(CModeStepsTest, RegisteredStepsRunAtTheirPlacesAmongTheControllersOwnWithWhatTheyTake) {
    steps.clear();
    controller.OnGameModeEnabled(std::make_shared<CGameModeDataCity>());
    EXPECT_THAT(steps, ElementsAre("early", "own first", "city's data", "own second", "controller"));
    EXPECT_THAT(
        controller.StepsRun(EModePhase::Enabled),
        ElementsAre("CStepper.Early", "Own.First", "CStepper.TakeData", "Own.Second", "CStepper.TakeController"))
        << "the absent object's step does not run";

    steps.clear();
    // Null data is allowed: the same steps run in the same places, and TakeData receives the null.
    controller.OnGameModeEnabled(nullptr);
    controller.OnSignalReceived(CGameModeSignalRewardsQueueEmptyCommand());
    EXPECT_THAT(steps, ElementsAre("early", "own first", "no data", "own second", "controller", "queue empty"));
}

TEST_F(CModeStepsTest, AStepWithoutAPlaceAndAnOwnStepOutOfTheOrderAreErrors) {
    steps.clear();
    ::Testing::LogCapture logs;
    controller.OnGameModeDisabled();
    // The order of the errors counts: the step without a place is reported before the controller's
    // own step.
    EXPECT_THAT(logs.Errors(),
                ElementsAre(HasSubstr("CSteppedController: the step CStepper.Unlisted has no place among its Disabled"),
                            HasSubstr("CSteppedController: its own step Own.Missing is not next among its Disabled")));
    // Being registered is not enough to run: Rest was called, yet CStepper.Unlisted left no entry.
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace Brinmoor
