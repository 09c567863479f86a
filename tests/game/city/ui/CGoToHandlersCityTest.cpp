/// The city hall's go-to for coins when none are ready: said wherever the player is, without a switch to the city,
/// and no refusal (the go-to sound plays).
#include "game/city/ui/CGoToHandlersCity.h"

#include "game/core/model/CGoToData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/game/CRecordingTooltip.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

// Installs the inline assets before each test body runs, and keeps the reference for tests that
// need to add to them.
class GoToCityHall : public ::Testing::StageTest {
protected:
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
};

TEST_F(GoToCityHall, CoinsThatAreNotReadyAreSaidOutsideTheCityAndEndTheRequest) {
    Testing::CLocalGame game("level30");
    ASSERT_NE(game.Reconnect(), nullptr);
    Testing::CLocalManagers client(game);
    // Puts the city hall's coins into the not-ready state before the request is made; that state
    // selects the branch under test.
    client.managers.city.UpdateCityHallCoinState(false);
    Platform::Container services;
    services.Bind<CPlayerDataCityManager>(client.managers.city);
    auto& modes = Make<CGameModeManager>();
    auto& menus = Make<CMenuManagerGlobal>();
    auto& arrows = Make<CHintArrowController>();
    auto& controller = Make<CGoToController>();
    // Two of the collaborators are null, so this setup only suits a path that gets by without
    // them.
    controller.Construct(modes, nullptr, menus, arrows, nullptr, &services);
    Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();

    CGoToHandlerCityHall handler(controller);
    std::vector<EGoToActionSpecialResult> results;
    handler.ProcessAction(std::make_shared<CGoToCityHall>(CGoToCityHall::ESpecialFlag::CollectCoins),
                          Platform::Unowned([&results](EGoToActionSpecialResult r) { results.push_back(r); }));
    // Comparing the whole list checks the count as well as the value: no report at all, or a
    // second one, would fail here.
    EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::None});
    EXPECT_EQ(tooltip.Take(), "GoTo.CollectCoins");
    // The mode manager is newly made and nothing here switches it, so any other mode could only
    // come from the handler.
    EXPECT_EQ(modes.ActiveGameMode(), EGameMode::None) << "no switch to the city";
}

}  // namespace
}  // namespace Brinmoor
