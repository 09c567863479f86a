/// The speed-up go-to's choice: a factory's material before a building's upgrade before a dispatcher's trip, and
/// nothing when nothing runs, which the player is told.
#include "game/dispatch/ui/CGoToHandlerUseAnySpeedup.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CRecordingTooltip.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

/// What runs now.
struct SRunning final : ISpeedUpTargets {
    bool CanSpeedupMaterialInAnyFactory() const override { return factory; }
    int GetCurrentlyRunningBuildingUpgrades() const override { return upgrades; }
    int BusyDispatchersCount() const override { return trips; }

    // With these defaults nothing runs. The refusal test relies on that for its first request and
    // sets no field before it.
    bool factory = false;
    int upgrades = 0;
    int trips = 0;
};

// Puts the real accessibility manager over the settable `running`, so a test steers the choice by
// changing those fields between calls, with no need to construct anything again.
class GoToAnySpeedup : public ::Testing::StageTest {
protected:
    // The manager is constructed and initialized before it is bound, and bound before the
    // controller receives the container.
    GoToAnySpeedup() {
        speedUps.Construct(running);
        speedUps.Initialize();
        services.Bind<CSpeedUpAccessibilityManager>(speedUps);
        controller.Construct(modes, nullptr, menus, arrows, nullptr, &services);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // Declared ahead of `speedUps`, which is constructed over it: members are destroyed in reverse
    // order, so the targets outlive the manager.
    SRunning running;
    CSpeedUpAccessibilityManager speedUps;
    Platform::Container services;
    CGameModeManager& modes = Make<CGameModeManager>();
    CMenuManagerGlobal& menus = Make<CMenuManagerGlobal>();
    CHintArrowController& arrows = Make<CHintArrowController>();
    CGoToController& controller = Make<CGoToController>();
};

TEST_F(GoToAnySpeedup, TheFactoryComesBeforeTheBuildingsAndTheBuildingsBeforeTheTrips) {
    // The rows cover kinds running alone and together. With {true, 1, 2} all three run and the
    // factory wins; with {false, 1, 2} the upgrade beats the two trips.
    const struct {
        bool factory;
        int upgrades;
        int trips;
        ESpeedupType chosen;
    } cases[] = {
        {false, 0, 0, ESpeedupType::None},           {false, 0, 2, ESpeedupType::VehicleDispatch},
        {false, 1, 2, ESpeedupType::CityBuilding},   {true, 1, 2, ESpeedupType::FactoryMaterial},
        {true, 0, 0, ESpeedupType::FactoryMaterial}, {false, 3, 0, ESpeedupType::CityBuilding},
    };
    // One `running` serves all the rows, so each sets all three fields and inherits nothing from
    // the row before.
    for (const auto& each : cases) {
        running.factory = each.factory;
        running.upgrades = each.upgrades;
        running.trips = each.trips;
        EXPECT_EQ(CGoToHandlerUseAnySpeedup::ChooseTarget(speedUps), each.chosen)
            << each.factory << " " << each.upgrades << " " << each.trips;
    }
    // Capture starts after the loop, so the single expected error belongs to the direct query for
    // `None`.
    const ::Testing::LogCapture log;
    EXPECT_FALSE(speedUps.IsAccessible(ESpeedupType::None));
    EXPECT_EQ(log.Errors().size(), 1u) << "a kind without a check is an error, and not of use";
}

TEST_F(GoToAnySpeedup, NothingRunningIsRefusedWithItsTooltip) {
    Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();
    CGoToHandlerUseAnySpeedup handler(controller);
    std::vector<EGoToActionSpecialResult> results;
    handler.ProcessAction(std::make_shared<CGoToAnySpeedUp>(),
                          Platform::Unowned([&](EGoToActionSpecialResult r) { results.push_back(r); }));
    // No frame has run yet: the refusal is reported before `ProcessAction` returns.
    EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::SimpleTooltipShow});
    EXPECT_EQ(tooltip.Take(), "GoTo.AnySpeedup");

    // A trip runs, but the dispatchers' menu that would show it cannot open: the player is told, and the request ends.
    running.trips = 1;
    // Emptied so that the comparison below counts the second request's reports alone.
    results.clear();
    const ::Testing::LogCapture log;
    handler.ProcessAction(std::make_shared<CGoToAnySpeedUp>(),
                          Platform::Unowned([&](EGoToActionSpecialResult r) { results.push_back(r); }));
    // Gives the failed opening time to settle. A report that came twice would also show, since the
    // whole list is compared.
    RunFrames(2);
    EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::SimpleTooltipShow});
    EXPECT_EQ(tooltip.Take(), "GoTo.AnySpeedup");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("There is no menu with id 14"));
}

}  // namespace
}  // namespace Brinmoor
