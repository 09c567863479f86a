/// The opens that take the place of the menu that is open, in the real game, against the ones that open over it.
#include "engine/ui/CMenuManagerBase.h"
#include "game/core/model/CGoToData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CGameLaunch.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerBuildingLive.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/CMenuManagerWorld.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "tests/game/core/scene/GameRun.h"

#include <fmt/format.h>

#include <functional>
#include <utility>
#include <vector>

namespace Brinmoor::Testing {
namespace {

/// Those of the operations whose menu's feature registered no opener.
template <class... TOperation>
std::vector<std::string_view> WithoutOpener() {
    // The names are gathered, not just a yes or no, so that a failing check prints which
    // operations lack an opener.
    std::vector<std::string_view> missing;
    ((CMenuOpener<TOperation>::Registered() ? void() : missing.push_back(Platform::TypeName<TOperation>())), ...);
    return missing;
}

TEST(MenuOpeners, EveryOperationOfTheManagersHasItsMenusOpenerInTheGame) {
    // The extra parentheses around the call are needed: without them the preprocessor would split
    // the template arguments at their commas and take them for arguments of the macro.
    EXPECT_THAT(
        (WithoutOpener<SOpenDispatchersMenu, SOpenCurrencyExchangeMenu, SOpenDescriptionMenu,
                       STryOpenHardCurrencyConfirmMenu, SOpenNeedMoreResources, SOpenContractsMenu,
                       SOpenContractDiscardMenu, SOpenStoryProgression, SOpenShop, SOpenShopForKeys,
                       SOpenDispatchForMaterialMenu, SOpenDispatchForContractMenu, SIsDispatchForContractMenuActive,
                       SOpenWarehouseMenu, SOpenWarehouseUpgradeMenu, SCloseWarehouseMenu, SOpenVehiclesMenu,
                       SShowVehicleDetail, SOpenFactoryMenu, SOpenFactoryMenuHighlighting, SOpenFactoryMenuByMaterial,
                       SOpenBuildingUpgradeMenu, SOpenCityHallMenu, SOpenHeadquartersMenu, SOpenWorkshopMenu,
                       SOpenBuildRoadsMenu, SOpenBuildingsMenu, SOpenCompanyVisualsMenu, SOpenBuyLandDialog,
                       SOpenBuildingLiveMenu>()),
        testing::IsEmpty());
    EXPECT_THAT((WithoutOpener<SOpenContainerMenu>()), testing::IsEmpty());
}

/// A new player's game, ready, with its global menus.
class MenuOpensInTheGame : public GameRun {
protected:
    // A fatal failure here keeps the test body from running, which is why the tests can
    // dereference GlobalMenus() without checking it again.
    void SetUp() override {
        ASSERT_TRUE(StartReadyGame());
        ASSERT_NE(GlobalMenus(), nullptr);
    }

    const int settings = int(EGlobalMenuId::Settings);
};

TEST_F(MenuOpensInTheGame, AMenuThatClosesTheCurrentOneTakesItsPlace) {
    CMenuManagerGlobal& global = *GlobalMenus();

    // The two exchange rows differ only in the last argument of the call, so they show that this
    // flag alone decides whether the settings menu has to go.
    const struct {
        const char* name;
        EGlobalMenuId opened;
        std::function<void()> open;
        bool closesCurrent;
    } opens[] = {
        {"contracts", EGlobalMenuId::Contracts,
         [&] { global.OpenContractsMenu(ServerData::EContractType::None, false); }, true},
        {"story progression", EGlobalMenuId::StoryProgression, [&] { global.OpenStoryProgression(false); }, true},
        {"continents", EGlobalMenuId::Continents, [&] { global.OpenContinentsMenu(); }, true},
        {"dispatchers", EGlobalMenuId::Dispatchers, [&] { global.OpenDispatchersMenu(); }, true},
        {"vehicles", EGlobalMenuId::Vehicles, [&] { global.Open<SOpenVehiclesMenu>(ServerData::ERegion::None); }, true},
        {"exchange, closing", EGlobalMenuId::CurrencyExchange,
         [&] { global.OpenCurrencyExchangeMenu(ServerData::ECurrency::HardCurrency, 50, true); }, true},
        {"exchange, over it", EGlobalMenuId::CurrencyExchange,
         [&] { global.OpenCurrencyExchangeMenu(ServerData::ECurrency::HardCurrency, 50, false); }, false},
    };
    for (const auto& shown : opens) {
        SCOPED_TRACE(shown.name);
        // Every round starts with the settings menu fully open, as the current menu that the next
        // open either replaces or covers.
        global.OpenMenu(settings);
        ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(settings); }, 10));
        shown.open();
        ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(shown.opened)); }, 10));
        // The new menu may count as opened while the old one is still on its way out, so a second
        // passes before the old one is judged.
        RunSeconds(1);
        // For the row that opens over the current menu, closesCurrent is false and the settings
        // menu must still be active. For the others it must be gone.
        EXPECT_EQ(global.IsMenuActive(settings), !shown.closesCurrent);
        // Nothing may stay open between rounds. Both exchange rows wait for the same menu id, and
        // a leftover from the first would satisfy the second at once.
        global.CloseAllMenus();
        ASSERT_TRUE(RunUntil([&] { return !global.IsAnyMenuOpened(); }, 10));
    }

    // The new-update menu takes the place of the basic dialog that is open when the server turns the version away.
    CBaseGame& game = *CBaseGame::Instance();
    // The basic menus have a manager of their own, so their ids are asked of this one and not of
    // the global manager.
    OrvelEngine::CMenuManagerBase& basic = game.BasicMenuManager();
    game.ErrorManager().ShowError("The version is too old");
    // The dialog has to be seen open first. Otherwise the last check would also pass if the dialog
    // had never appeared and nothing had been replaced.
    ASSERT_TRUE(RunUntil([&] { return basic.IsOpenedMenu(int(EBasicMenuId::BasicDialog)); }, 10));
    game.OpenNewUpdateMenu(0, 0);
    ASSERT_TRUE(RunUntil([&] { return basic.IsOpenedMenu(int(EBasicMenuId::NewUpdate)); }, 10));
    RunSeconds(1);
    EXPECT_FALSE(basic.IsMenuActive(int(EBasicMenuId::BasicDialog)));
}

/// The shop closes the warehouse first, and with it what the warehouse opened over itself.
TEST_F(MenuOpensInTheGame, TheShopClosesTheWarehouseAndItsUpgrade) {
    CMenuManagerGlobal& global = *GlobalMenus();
    const int warehouse = int(EGlobalMenuId::Warehouse);
    const int upgrade = int(EGlobalMenuId::WarehouseUpgrade);
    // This single call brings up two menus, the warehouse and its upgrade over it, and the test
    // goes on only when both are open.
    global.Open<SOpenWarehouseUpgradeMenu>(false);
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(warehouse) && global.IsOpenedMenu(upgrade); }, 10));
    global.OpenShop(EShopMenuTab::None);
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(EGlobalMenuId::Shop)); }, 10));
    RunSeconds(1);
    EXPECT_FALSE(global.IsMenuActive(warehouse));
    EXPECT_FALSE(global.IsMenuActive(upgrade));
    // The shop itself must outlast the closing of the other two, so it is looked at again after
    // the same second.
    EXPECT_TRUE(global.IsMenuActive(int(EGlobalMenuId::Shop)));
}

/// The menus of the HUD dim the game behind them, and the veil takes the touches that would otherwise reach the HUD's
/// buttons beside a window: through the shop, a tap on the contracts button opened the contracts beneath it.
TEST_F(MenuOpensInTheGame, TheHudsMenusBringTheVeil) {
    CMenuManagerGlobal& global = *GlobalMenus();
    // The veil is looked up once and the pointer is kept for all rounds, so the menus are expected
    // to share this one object.
    const std::vector<CMenuUnderlay*> veils =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuUnderlay>();
    // This has to stop the test on failure, because front() below has no meaning on an empty list.
    ASSERT_EQ(veils.size(), 1u);
    const std::pair<EGlobalMenuId, std::function<void()>> opens[] = {
        {EGlobalMenuId::Contracts, [&] { global.OpenContractsMenu(ServerData::EContractType::None, false); }},
        {EGlobalMenuId::StoryProgression, [&] { global.OpenStoryProgression(false); }},
        {EGlobalMenuId::Shop, [&] { global.OpenShop(EShopMenuTab::Dispatchers); }},
        {EGlobalMenuId::Dispatchers, [&] { global.OpenDispatchersMenu(); }},
        {EGlobalMenuId::Continents, [&] { global.OpenContinentsMenu(); }},
        {EGlobalMenuId::NeedMoreResources, [&] { global.OpenNeedMoreResources(ServerData::EMaterialId::Steel, 12); }},
    };
    for (const auto& [id, open] : opens) {
        SCOPED_TRACE(fmt::format("{}", id));
        // The veil must be down before each open. Only then does seeing it up afterwards say
        // something about the menu of this round.
        EXPECT_FALSE(veils.front()->IsActive());
        open();
        ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(int(id)); }, 10));
        // The veil gets half a second after the menu has opened before it is expected to be
        // active.
        RunSeconds(0.5);
        EXPECT_TRUE(veils.front()->IsActive());
        global.CloseAllMenus();
        // Waiting for the menus alone is not enough: the next round begins by expecting the veil
        // to be down, and it may go later than they do.
        ASSERT_TRUE(RunUntil([&] { return !global.IsAnyMenuOpened() && !veils.front()->IsActive(); }, 10));
    }
}

/// The hard-currency confirmation opens over the current menu with its text, and not at all once it is too late.
TEST_F(MenuOpensInTheGame, TheHardCurrencyConfirmationOpensOnlyWhileTheSpeedUpIsStillWanted) {
    CMenuManagerGlobal& global = *GlobalMenus();
    const int confirm = int(EGlobalMenuId::ConfirmHardCurrency);
    global.OpenMenu(settings);
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(settings); }, 10));

    int confirmed = 0;
    // The last of the three callbacks answers whether the confirmation is still wanted. Here it
    // says false, so the player gets a notice in place of the menu.
    global.TryOpenHardCurrencyConfirmMenu(
        Platform::Unowned([&confirmed] { ++confirmed; }), [] { return 40; }, [] { return false; },
        "ConfirmHardCurrency.Contract.Speedup");
    EXPECT_TRUE(RunUntil([] { return IsTextVisible("It is already done."); }, 5));
    RunSeconds(1);
    // The queue is asked too, since a menu that merely waits for its turn would not be active yet
    // but would still open later.
    EXPECT_FALSE(global.IsMenuActiveOrInQueue(confirm));

    // The call is the same as before except that the last callback now returns true, so the
    // different outcome comes from that answer.
    global.TryOpenHardCurrencyConfirmMenu(
        Platform::Unowned([&confirmed] { ++confirmed; }), [] { return 40; }, [] { return true; },
        "ConfirmHardCurrency.Contract.Speedup");
    ASSERT_TRUE(RunUntil([&] { return global.IsOpenedMenu(confirm); }, 10));
    // This is the text that belongs to the key passed in the call.
    EXPECT_TRUE(IsTextVisible("Discard this contract for gold now?"));
    EXPECT_TRUE(global.IsMenuActive(settings));
    // Opening only asks the question. The count covers both calls, so neither the refused nor the
    // opened confirmation may have run its action.
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
