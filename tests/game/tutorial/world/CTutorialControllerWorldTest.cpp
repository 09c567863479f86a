/// The world tutorial's controller: which step each state starts, which phases join it, and what it holds in the
/// started game.
#include "game/tutorial/world/CTutorialControllerWorld.h"

#include "game/core/camera/CMovement.h"
#include "game/core/camera/CUiInputBlocker.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/tutorial/city/CTutorialControllerCity.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <regex>

namespace Brinmoor::Testing {
namespace {

using ServerData::ETutorialState;

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

TEST(TutorialControllerWorldSteps, EachStateOfTheMapStartsItsStep) {
    struct SRow {
        ETutorialState state;
        std::optional<std::string_view> step;
        bool passesInitialSet = false;
    };
    const SRow rows[] = {
        {ETutorialState::None, "CTutorialPhaseWorld1.GoRepairRoad"},
        {ETutorialState::FirstDispatcherOnTheWay, "CTutorialPhaseWorld1.ClaimFirstDispatcher"},
        {ETutorialState::FirstContractClaimed, "CTutorialPhaseWorld2.GoForCoal", true},
        {ETutorialState::DispatcherIsGoingForMaterial, "CTutorialPhaseWorld2.WaitForCoal"},
        {ETutorialState::MaterialClaimed, "CTutorialPhaseWorld2.SendCoalToContract"},
        {ETutorialState::MaterialSentToContract, "CTutorialPhaseWorld2.ProcessWaterPurifierClaim"},
        {ETutorialState::SecondContractClaimed, "CTutorialPhaseWorld3.ProcessLevelUp"},
        {ETutorialState::LevelClaimed, "CTutorialPhaseWorld3.HighlightKeys"},
        {ETutorialState::TrainClaimed, "CTutorialPhaseWorld3.WaitForLevelUp"},
        {ETutorialState::MaterialToIronOrePassed, "CTutorialPhaseWorld3.WaitForLevelUp"},
        {ETutorialState::GoToCity, "CTutorialPhaseWorld4.GoToCity"},
        {ETutorialState::MaterialInProduction, std::nullopt},
        {ETutorialState::Done, std::nullopt},
        {static_cast<ETutorialState>(62), std::nullopt},
    };
    for (const SRow& row : rows) {
        const auto step = CTutorialControllerWorld::StepOf(row.state);
        ASSERT_EQ(step.has_value(), row.step.has_value()) << int(row.state);
        if (step) {
            EXPECT_EQ(step->step, *row.step) << int(row.state);
            EXPECT_EQ(step->passesInitialSet, row.passesInitialSet) << int(row.state);
        }
    }
    EXPECT_EQ(CTutorialControllerCity::StepOf(ETutorialState::GoToCity), "CTutorialPhaseCity1.OpenFactory");
    EXPECT_EQ(CTutorialControllerCity::StepOf(ETutorialState::MaterialInProduction),
              "CTutorialPhaseCity1.OpenCompleteMaterialProduction");
    EXPECT_EQ(CTutorialControllerCity::StepOf(ETutorialState::LevelClaimed), std::nullopt);
}

TEST(TutorialControllerWorldSteps, EveryPhaseThatJoinsTheMapHasItsPlaceInTheOrder) {
    for (const std::string_view phase : CTutorialPhaseRegistry::PhasesOf("CTutorialControllerWorld"))
        EXPECT_NE(std::ranges::find(CTutorialControllerWorld::phaseOrder, phase),
                  CTutorialControllerWorld::phaseOrder.end())
            << phase;
    EXPECT_NE(CTutorialPhaseRegistry::FindPhase("CTutorialControllerWorld", "CTutorialPhaseWorld1"), nullptr);
    EXPECT_NE(CTutorialPhaseRegistry::FindStep("CTutorialPhaseWorld1.GoRepairRoad"), nullptr);
    EXPECT_NE(CTutorialPhaseRegistry::FindStep("CTutorialPhaseWorld1.ClaimFirstDispatcher"), nullptr);
}

class TutorialControllersInTheGame : public ::testing::Test {
protected:
    /// The first steps of the player's game that the analytics have sent, in order.
    std::vector<int> ReportedFirstSteps() const {
        std::vector<int> steps;
        std::ifstream lines(folder.Path() / "analytics.jsonl");
        const std::regex step(R"re("StepString"\s*:\s*"[^"]* - (\d+)")re");
        for (std::string line; std::getline(lines, line);) {
            std::smatch found;
            if (line.find("FirstTimeGameProgress") != std::string::npos && std::regex_search(line, found, step))
                steps.push_back(std::stoi(found[1]));
        }
        return steps;
    }

    void Start(const std::string& preset) {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nwait 1\n", preset)));
    }
    bool Play(std::string text) { return PlayIn(*driver, std::move(text), size); }

    ::Testing::TemporaryFolder folder;
    Platform::Int2 size{1280, 720};
    std::optional<Tools::Driver> driver;
};

TEST_F(TutorialControllersInTheGame, PastTheTutorialTheMapHoldsNoPhaseAndNoLock) {
    Start("level5");
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 3\n"));
    auto* world = FindInScenes<CTutorialControllerWorld>();
    auto* city = FindInScenes<CTutorialControllerCity>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(world->Phases().empty());
    const auto& blocker = Service<CUiInputBlocker>();
    EXPECT_FALSE(blocker.HasLock(world->GetInputLock()));
    // The city takes its lock even when the tutorial is done, and lets it go as soon as it is the active mode.
    EXPECT_FALSE(blocker.HasLock(city->GetInputLock()));
    EXPECT_TRUE(city->LastStartedStep().empty());
}

/// The first step's locks: the HUD is blocked until the commentator has opened, the camera while a highlight shows.
/// The claim hands over to the second phase, which holds both while it waits before its own commentator and lets the
/// HUD go once that has opened.
TEST_F(TutorialControllersInTheGame, TheFirstPhaseHoldsItsLocksOnlyWhileItsStepsNeedThem) {
    Start("new");
    auto* world = FindInScenes<CTutorialControllerWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->Movement(), nullptr);
    const auto& blocker = Service<CUiInputBlocker>();
    EXPECT_EQ(world->LastStartedStep(), "CTutorialPhaseWorld1.GoRepairRoad");
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 1\n"));
    EXPECT_FALSE(blocker.HasLock(world->GetInputLock()));
    EXPECT_TRUE(world->Movement()->IsInputLocked());
    ASSERT_TRUE(Play(R"(wait 3
tap TutorialCommentatorRight/Bubble
wait 4
tap TutorialCommentatorRight/Bubble
wait 2
tap StoryContract/Content/Touch
wait 3
tap "Petercar 351"
wait 1
tap "Send"
wait 1
)"));
    EXPECT_EQ(world->LastStartedStep(), "CTutorialPhaseWorld1.ClaimFirstDispatcher");
    ASSERT_TRUE(Play("wait 12\ntap StoryContract/Content/Touch\nwait 2\ntap Panel/Done/Claim\nwait 3\n"));
    EXPECT_EQ(world->LastStartedStep(), "CTutorialPhaseWorld2.GoForCoal");
    // The commentator's two texts, the tap on the tag, the vehicle's send and its confirmation, the tag of the
    // finished contract and the claim, each once; the second phase has not spoken yet.
    EXPECT_EQ(ReportedFirstSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(blocker.HasLock(world->GetInputLock()));
    EXPECT_TRUE(world->Movement()->IsInputLocked());
    ASSERT_TRUE(Play("see TutorialCommentatorRight/Bubble\nwait 1\n"));
    EXPECT_FALSE(blocker.HasLock(world->GetInputLock()));
    EXPECT_EQ(ReportedFirstSteps(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

/// A phase of the map's controller made by the test, to open the commentator in ways the tutorial's steps only meet
/// by bad luck.
class CCommentatorProbe final : public CTutorialPhaseBase<CTutorialControllerWorld> {
public:
    using CTutorialPhaseBase::CTutorialPhaseBase;
    using CTutorialPhaseCommon::StopStep;
};

/// However a commentator's opening ends, the HUD is free afterwards: its text shown, the step stopped during the
/// delay or during the opening, the commentator closed before it had opened.
TEST_F(TutorialControllersInTheGame, ACommentatorsOpeningNeverLeavesTheHudLocked) {
    Start("level5");
    ASSERT_TRUE(Play("tap Hud/Bottom/World\nwait 3\n"));
    auto* world = FindInScenes<CTutorialControllerWorld>();
    ASSERT_NE(world, nullptr);
    const auto& blocker = Service<CUiInputBlocker>();
    auto& menus = Service<CMenuManagerGlobal>();
    const int commentator = int(CTutorialPhaseCommon::GetCommentatorMenu(true));
    struct SRow {
        const char* name;
        float delay;
        float before;  // seconds played before the interruption
        bool stop;
        bool close;
    };
    const SRow rows[] = {
        {"shown", 0, 0, false, false},
        {"stopped in the delay", 0.5f, 0.1f, true, false},
        {"stopped while opening", 0, 0.05f, true, false},
        {"closed while opening", 0, 0.05f, false, true},
    };
    for (const SRow& row : rows) {
        CCommentatorProbe probe(*world);
        probe.OpenCommentator("Tutorial.GoToCity1", true, ETutorialBubblePosition::Top, nullptr,
                              ETutorialVoice::Tutorial_GoToCity1, nullptr, row.delay);
        EXPECT_TRUE(blocker.HasLock(world->GetInputLock())) << row.name;
        ASSERT_TRUE(Play(fmt::format("wait {}\n", row.before)));
        if (row.stop)
            probe.StopStep();
        if (row.close)
            probe.CloseCommentator(true);
        ASSERT_TRUE(Play("wait 2\n"));
        EXPECT_FALSE(blocker.HasLock(world->GetInputLock())) << row.name;
        probe.CloseCommentator(true);
        ASSERT_TRUE(Play("wait 1\n"));
        EXPECT_FALSE(menus.IsMenuActive(commentator)) << row.name;
    }
}

}  // namespace
}  // namespace Brinmoor::Testing
