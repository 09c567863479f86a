/// The vehicles menu in the real game against its own server: the HUD's button and its badge, the tab that the menu
/// opens on, the cards of a tab, and the tabs of regions that open while the game runs.
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenuItem.h"
#include "game/vehicles/ui/menu/CVehiclesMenuParts.h"
#include "game/vehicles/ui/menu/CVehiclesMenuPoolHandler.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

CVehiclesMenu* Menu() {
    return Service<CMenuManagerGlobal>().GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
}

CVehiclesMainMenuButton* HudButton() {
    const auto buttons = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CVehiclesMainMenuButton>();
    return buttons.empty() ? nullptr : buttons.front();
}

/// The live cards that show a vehicle, in the grid's order.
std::vector<const CVehiclesMenuItem*> ShownCards() {
    std::vector<const CVehiclesMenuItem*> shown;
    for (const CVehiclesMenuItem* card :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CVehiclesMenuItem>())
        if (card->VehicleItemData())
            shown.push_back(card);
    return shown;
}

TEST(VehiclesMenuInTheGame, TheHudsButtonCountsTheUpgradableVehiclesAndOpensOnThePlayersRegion) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level30\nquit\n", size));
    // Screws of every kind for a few upgrades.
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        for (const ECurrency screw : {ECurrency::CommonScrew, ECurrency::UncommonScrew, ECurrency::RareScrew,
                                      ECurrency::EpicScrew, ECurrency::LegendaryScrew}) {
            const auto held = std::ranges::find(*state.Currencies, screw, &SCurrency::Id);
            if (held == state.Currencies->end())
                state.Currencies->push_back({.Id = screw, .Value = 500});
            else
                held->Value = 500;
        }
    });
    ASSERT_TRUE(Testing::PlayIn(driver, "start tutorial-skipped\nwait 1\n", size));
    const CPlayerDataVehiclesManager& vehicles = Service<CPlayerDataVehiclesManager>();
    const ERegion highest = Service<CPlayerDataProgressManager>().HighestUnlockedRegion();
    ASSERT_NE(HudButton(), nullptr);
    const int upgradable = CVehiclesMainMenuButton::UpgradableVehicles(vehicles);
    ASSERT_GT(upgradable, 0);
    EXPECT_EQ(HudButton()->BadgeValue(), upgradable);
    ASSERT_NE(HudButton()->Marker(), nullptr);
    EXPECT_TRUE(HudButton()->Marker()->Owner().IsActive()) << "the badge shows";

    ASSERT_TRUE(Testing::PlayIn(driver, "tap Bottom/Vehicles\nsee VehiclesMenu/Window\n", size));
    // The opening rebuilds the tab, whose cards drop in one after another.
    EXPECT_TRUE(std::ranges::any_of(ShownCards(), &CVehiclesMenuItem::IsDropping));
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 1.5\n", size));
    CVehiclesMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->TabCount(), CVehiclesMenu::TabCountFor(highest));
    EXPECT_EQ(menu->CurrentActiveTab(), int(highest) - 1) << "the player's newest region";
    const CVehiclesMenuPoolHandler* tab = menu->CurrentTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->MenuTabRegion(), highest);

    // The cards on screen show the tab's first entries, the owned ones unlocked.
    const std::vector<const CVehiclesMenuItem*> shown = ShownCards();
    ASSERT_FALSE(shown.empty());
    for (const CVehiclesMenuItem* card : shown) {
        const CVehiclesMenuItemData& data = *card->VehicleItemData();
        EXPECT_EQ(vehicles.GetVehicleRegion(data.Id), highest);
        EXPECT_EQ(data.IsUnlocked, vehicles.GetVehicle(data.Id) != nullptr);
        EXPECT_FLOAT_EQ(card->LockAlpha(), data.IsUnlocked ? 0 : 1) << EnumName(data.Id);
        EXPECT_FALSE(card->IsDropping()) << "the drop-in is over";
    }
    // The cards that scrolling brings in show at once: only a rebuilt tab drops its cards in.
    ASSERT_TRUE(Testing::PlayIn(driver, "drag 900,500 60,500\n", size));
    for (const CVehiclesMenuItem* card : ShownCards())
        EXPECT_FALSE(card->IsDropping()) << EnumName(card->VehicleItemData()->Id);
    ASSERT_TRUE(Testing::PlayIn(driver, "tap VehiclesMenu/Window/Close\ngone VehiclesMenu/Window\n", size));
}

// The tabs were made once, for the regions open then; a vehicle of a region opened since must find its tab.
TEST(VehiclesMenuInTheGame, RegionsOpenedWhileTheGameRunsGetTheirTabs) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\ntap Bottom/Vehicles\nsee VehiclesMenu/Window\nwait 1\n", size));
    CVehiclesMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    CDataEnum<ERegion>& highest = CBaseGame::Instance()->GetPlayerDataInternal()->Progress().HighestUnlockedRegion;
    const ERegion before = highest.LocalValue;
    ASSERT_LT(int(before), 7);
    ASSERT_EQ(menu->TabCount(), CVehiclesMenu::TabCountFor(before));

    // Two regions open; a vehicle of the farther one joins the fleet while the menu shows.
    const ERegion after = ERegion(int(before) + 2);
    highest.UpdateValue(after, EPlayerDataType::All);
    EVehicleId farther = EVehicleId::None;
    for (const CConfigStaticVehicleItem* vehicle : CConfigStatic::Vehicles().GetAllVehicleItems())
        if (vehicle->Region == after && !vehicle->IsPremium) {
            farther = vehicle->VehicleId;
            break;
        }
    ASSERT_NE(farther, EVehicleId::None);
    menu->OnVehicleAdded(farther);
    EXPECT_EQ(menu->TabCount(), CVehiclesMenu::TabCountFor(after));
    ASSERT_NE(menu->TabOfRegion(after), nullptr);
    EXPECT_EQ(menu->TabOfRegion(after)->MenuTabRegion(), after);
    EXPECT_EQ(menu->TabOfRegion(ERegion(int(after) + 1)) != nullptr, int(after) < 9) << "and the locked next one";
    ASSERT_NE(menu->Navigation().Order(after), nullptr);

    // Opened again, the new tabs are open to the player.
    ASSERT_TRUE(Testing::PlayIn(driver,
                                fmt::format(R"(tap VehiclesMenu/Window/Close
gone VehiclesMenu/Window
tap Bottom/Vehicles
see VehiclesMenu/Window
tap Tabs/Region{0}
wait 1
)",
                                            int(after)),
                                size));
    EXPECT_EQ(menu->CurrentActiveTab(), int(after) - 1);
    const auto* button = dynamic_cast<const CVehiclesMenuTabButton*>(menu->Tabs()[size_t(after) - 1].Button.Get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(ShownCards().empty());
}

// The next region's tab was made locked; once the region opens, asking for its tab opens it rather than the locked
// tab's tooltip and the tab shown before.
TEST(VehiclesMenuInTheGame, AskingForARegionOpenedSinceOpensItsTab) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\ntap Bottom/Vehicles\nsee VehiclesMenu/Window\nwait 1\n", size));
    CVehiclesMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    CDataEnum<ERegion>& highest = CBaseGame::Instance()->GetPlayerDataInternal()->Progress().HighestUnlockedRegion;
    const ERegion before = highest.LocalValue;
    ASSERT_LT(int(before), 8);
    const ERegion next = ERegion(int(before) + 1);
    const auto* button = dynamic_cast<const CVehiclesMenuTabButton*>(menu->Tabs()[size_t(next) - 1].Button.Get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsLocked());
    ASSERT_TRUE(Testing::PlayIn(driver, "tap VehiclesMenu/Window/Close\ngone VehiclesMenu/Window\n", size));

    highest.UpdateValue(next, EPlayerDataType::All);
    Service<CMenuManagerGlobal>().Open<SOpenVehiclesMenu>(next);
    ASSERT_TRUE(Testing::PlayIn(driver, "see VehiclesMenu/Window\nwait 1\n", size));
    EXPECT_EQ(menu->CurrentActiveTab(), int(next) - 1);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_EQ(menu->CurrentTab()->MenuTabRegion(), next);
}

}  // namespace
}  // namespace Brinmoor
