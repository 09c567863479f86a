/// The waste go-to's refusals, on the real managers of a local game: enough dumps cleared today, and nothing of the
/// kind standing, each with its tooltip; none of them switches a mode.
#include "game/world/ui/CGoToHandlerWasteObjects.h"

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

using namespace ServerData;

// The inline assets are installed by a member initializer, so they are in place before the test
// body makes its first game or component.
class GoToWasteObjects : public ::Testing::StageTest {
protected:
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
};

// Each row plays on a fresh game. The claims go through the server's state while the counters are
// written straight into the client's managers, which lets the last row promise a dump that is not
// there.
TEST_F(GoToWasteObjects, WhatCannotBeFoundIsRefusedWithItsReason) {
    const struct {
        const char* what;
        bool dump;
        int claimed;
        int active;
        const char* tooltip;
    } cases[] = {
        {"three dumps cleared today", true, 3, 2, "GoTo.WasteDump.FindWasteDump"},
        {"no dump stands", true, 0, 0, "GoTo.WasteDump.NoWasteDumpAvailable"},
        {"no container stands", false, 3, 0, "GoTo.WasteDump.NoContainerAvailable"},
        {"the counters promise a dump that no scene stands", true, 2, 1, "GoTo.WasteDump.NoWasteDumpAvailable"},
    };
    for (const auto& each : cases) {
        Testing::CLocalGame game("level30");
        game.EditState([&each](CTransportUserInfoDto& state) {
            // Three rewards at least, or a row that claims 3 could not be told from one that
            // claims fewer.
            ASSERT_TRUE(state.WasteDumps && state.WasteDumps->Rewards.size() >= 3u);
            // The first `claimed` rewards get the time 1 and the rest 0: with 2 claimed, indices 0
            // and 1 are marked and index 2 stays open.
            for (size_t index = 0; index < state.WasteDumps->Rewards.size(); ++index)
                state.WasteDumps->Rewards[index].ClaimTime = int(index) < each.claimed ? 1 : 0;
        });
        // The managers below are made after the reconnect, so the edited claims come before them.
        ASSERT_NE(game.Reconnect(), nullptr);
        Testing::CLocalManagers client(game);
        client.managers.wasteDumps.ActiveWasteDumps = each.dump ? each.active : 0;
        client.managers.wasteContainers.ContainersActive = each.dump ? 0 : each.active;
        Platform::Container services;
        // Each manager is bound under its own type, stripped of const and reference.
        client.managers.ForEach(
            [&services](auto& manager) { services.Bind<std::remove_cvref_t<decltype(manager)>>(manager); });
        auto& modes = Make<CGameModeManager>();
        auto& menus = Make<CMenuManagerGlobal>();
        auto& arrows = Make<CHintArrowController>();
        auto& controller = Make<CGoToController>();
        controller.Construct(modes, nullptr, menus, arrows, nullptr, &services);
        Testing::CRecordingTooltip& tooltip = Testing::CRecordingTooltip::Install();

        CGoToHandlerWasteObjects handler(controller);
        std::vector<EGoToActionSpecialResult> results;
        handler.ProcessAction(std::make_shared<CGoToWasteObject>(each.dump),
                              Platform::Unowned([&results](EGoToActionSpecialResult r) { results.push_back(r); }));
        // Comparing the whole vector also demands that the callback ran exactly once.
        EXPECT_EQ(results, std::vector{EGoToActionSpecialResult::SimpleTooltipShow}) << each.what;
        EXPECT_EQ(tooltip.Take(), each.tooltip) << each.what;
    }
}

}  // namespace
}  // namespace Brinmoor
