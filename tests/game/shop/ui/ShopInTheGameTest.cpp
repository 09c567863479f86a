/// The shop of the running game while only its best offer's, vehicles' and dispatchers' pages are there: the other
/// tabs stay out of sight, and the deals that they would hold count on no badge, the HUD's shop button included; the
/// hidden special offers and the free screw box of the vehicles tab do.
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMainMenuButton.h"
#include "game/shop/ui/CShopMenu.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

constexpr Platform::Int2 size{1280, 720};

using Testing::Service;

TEST(ShopInTheGame, OnlyTheBuiltTabsShowAndTheOthersCountOnNoBadge) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\n", size));
    // There is something that the hidden tabs would count, and the free screw box to claim.
    const int waiting = Service<CPlayerDataDailyDealsManager>().DailyDealsMarkerValue() +
                        Service<CPlayerDataStoreManager>().SpecialOffersMarkerValue();
    ASSERT_GT(waiting, 0);
    const int crates = Service<CPlayerDataStoreManager>().CratesMarkerValue();
    ASSERT_EQ(crates, 1);
    const std::vector<CShopMainMenuButton*> hud =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopMainMenuButton>();
    ASSERT_EQ(hud.size(), 1u);
    EXPECT_EQ(hud.front()->MarkerValue(), crates + Service<CPlayerDataStoreManager>().SpecialOffersMarkerValue());

    ASSERT_TRUE(
        Testing::PlayIn(driver, "tap Currencies/Shop\nsee ShopMenu/Window\nwait 1\nsee \"Dispatchers\"\n", size));
    const std::vector<CShopTabButton*> tabs =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopTabButton>(Platform::Search::IncludeInactive);
    ASSERT_EQ(tabs.size(), 5u);
    for (const CShopTabButton* tab : tabs)
        EXPECT_EQ(tab->Owner().IsActive(), tab->Tab() == EShopMenuTab::BestOffer ||
                                               tab->Tab() == EShopMenuTab::Vehicles ||
                                               tab->Tab() == EShopMenuTab::Dispatchers)
            << Platform::EnumName(tab->Tab());
    for (const char* hidden : {"Daily deals", "Coins"})
        EXPECT_TRUE(Testing::PlayIn(driver, fmt::format("gone \"{}\"\n", hidden), size)) << hidden;
}

}  // namespace
}  // namespace Brinmoor
