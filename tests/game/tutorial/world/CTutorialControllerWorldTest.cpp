/// The world tutorial's controller: which step each state starts, which phases join it, and what it holds in the
/// started game.
#include "game/tutorial/world/CTutorialControllerWorld.h"

#include "game/core/camera/CUiInputBlocker.h"
#include "game/tutorial/base/CTutorialPhases.h"
#include "game/tutorial/city/CTutorialControllerCity.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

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

}  // namespace
}  // namespace Brinmoor::Testing
