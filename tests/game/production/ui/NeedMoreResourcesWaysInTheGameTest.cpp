/// The need-more-resources menu's league-shop way in the running game of a level 350 player: an evolution part that
/// the league's shop sells leads to the league menu's shop, which points at the offer of the part when the player's
/// league may buy it and at nothing when only a better league may, and the input is free once the menu is closed.
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CLeagueShopPurchase.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

TEST(NeedMoreResourcesWaysInTheGame, AnEvolutionPartOfTheLeaguesShopLeadsToTheLeague) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level350\nwait 2\n", size));
    const CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    ServerData::EMaterialId sold = ServerData::EMaterialId::None;
    for (const ServerData::EMaterialId part : ServerData::CConfigStatic::Merging().AllEvolutionItems())
        if (league.IsEvolutionItemInShop(part)) {
            sold = part;
            break;
        }
    ASSERT_NE(sold, ServerData::EMaterialId::None) << "the league's shop of the preset sells an evolution part";
    const bool buyable = std::ranges::any_of(league.ShopWares(), [&](const CLeagueShopOffer& offer) {
        return offer.ContainsSpecialItem(sold, 0) && !IsLeagueShopOfferLocked(league, offer);
    });
    Service<CMenuManagerGlobal>().OpenNeedMoreResources(sold, 3);
    const ::Testing::LogCapture log;
    ASSERT_TRUE(
        PlayIn(driver,
               "see \"Not enough material\"\nwait 1\nshot need-more-league\ntap \"League shop\"\n"
               "gone \"Not enough material\"\nsee LeagueMenu/Window/Shop/List\nwait 1\nshot need-more-league-shop\n",
               size));
    const auto* menu = Service<CMenuManagerGlobal>().GetExistingMenu<CLeagueMenu>(int(EGlobalMenuId::League));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CurrentActiveTab(), int(ELeagueMenuTab::Shop));
    const auto& arrows = Service<CHintArrowController>().Pool();
    EXPECT_EQ(std::ranges::count_if(arrows, [](const CHintArrow* arrow) { return arrow->IsInUse; }), buyable ? 1 : 0)
        << "an arrow at the offer only when the player's league may buy it";
    ASSERT_TRUE(PlayIn(driver, "back\ngone LeagueMenu/Window\n", size));
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(Service<CGoToController>().IsProcessingAction());
    // The input is free: the contracts open from the HUD.
    EXPECT_TRUE(PlayIn(driver, "tap Bottom/Contracts\nsee ContractsMenu/Window\n", size));
}

}  // namespace
}  // namespace Brinmoor
