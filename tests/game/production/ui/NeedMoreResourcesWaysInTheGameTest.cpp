/// The need-more-resources menu's league-shop way in the running game of a level 350 player: an evolution part that
/// the league's shop sells leads to the league menu; its shop is still to come and says so, and the input is free
/// once the menu is closed.
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/ui/tutorial/CGoToController.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

TEST(NeedMoreResourcesWaysInTheGame, AnEvolutionPartOfTheLeaguesShopLeadsToTheLeague) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(PlayIn(driver, "start level350\nallow \"Not built yet\"\nwait 2\n", size));
    const CPlayerDataLeagueManager& league = Service<CPlayerDataLeagueManager>();
    ServerData::EMaterialId sold = ServerData::EMaterialId::None;
    for (const ServerData::EMaterialId part : ServerData::CConfigStatic::Merging().AllEvolutionItems())
        if (league.IsEvolutionItemInShop(part)) {
            sold = part;
            break;
        }
    ASSERT_NE(sold, ServerData::EMaterialId::None) << "the league's shop of the preset sells an evolution part";
    Service<CMenuManagerGlobal>().OpenNeedMoreResources(sold, 3);
    const ::Testing::LogCapture log;
    ASSERT_TRUE(PlayIn(driver,
                       "see \"Not enough material\"\nwait 1\nshot need-more-league\ntap \"League shop\"\n"
                       "gone \"Not enough material\"\nsee \"That part of the game is still being built.\"\n"
                       "see LeagueMenu/Window\nwait 1\nback\ngone LeagueMenu/Window\n",
                       size));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not built yet: league shop"});
    EXPECT_FALSE(Service<CGoToController>().IsProcessingAction());
    // The input is free: the contracts open from the HUD.
    EXPECT_TRUE(PlayIn(driver, "tap Bottom/Contracts\nsee ContractsMenu/Window\n", size));
}

}  // namespace
}  // namespace Brinmoor
