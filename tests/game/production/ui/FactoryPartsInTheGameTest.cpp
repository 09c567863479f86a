/// The factory menu's status window and buy-slot ticket in the real game against its own server, on the forge of
/// the factory-at-work player: two finished tickets wait beside one in production. Both speed-ups finish the
/// production, a slot is bought through the confirmation, and the exchange opens when the gold is short.
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBase.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBridge.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/completed/CUiMenuFactoryCompletedMaterialsQueue.h"
#include "game/production/ui/menu/status/CUiMenuFactoryStatusWindow.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "server/player/Balances.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;

constexpr Platform::Int2 size{1280, 720};
constexpr int menuId = int(ECityMenuId::Factories);
constexpr EFactoryBuildingId forge = EFactoryBuildingId::ForgeFactory;

CMenuManagerCity& CityMenus() {
    return *Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>().front();
}

class FactoryPartsInTheGame : public ::testing::Test {
protected:
    /// The player of the preset with `hardCurrency` gold, in the city with the forge's menu open.
    void Start(int hardCurrency) {
        {
            Tools::Driver first({.dataFolder = folder.Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, "start factory-at-work\nquit\n", size));
        }
        Testing::EditStoredPlayer(folder.Path(), [hardCurrency](CTransportUserInfoDto& state) {
            LocalServer::SetBalance(state, ECurrency::HardCurrency, hardCurrency);
        });
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play("start tutorial-skipped\nsee Fountain\nwait 1\n"));
        CityMenus().Open<SOpenFactoryMenu>(forge, false, false);
        // The menu opens, and the status window slides in for the ticket in production. It takes taps only once it
        // rests shown.
        ASSERT_TRUE(Play("wait 0.2\n"));
        EXPECT_FALSE(TakesTaps());
        ASSERT_TRUE(Play("wait 1.3\n"));
        ASSERT_EQ(Menu().MenuState(), EMenuState::Opened);
        ASSERT_TRUE(Status().IsShown());
        EXPECT_TRUE(TakesTaps());
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    static CUiMenuFactory& Menu() { return *CityMenus().GetExistingMenu<CUiMenuFactory>(menuId); }
    static CUiMenuFactoryStatusWindow& Status() {
        return *Menu().Owner().GetAllInChildren<CUiMenuFactoryStatusWindow>().front();
    }
    static CPlayerDataFactoryDecorator& Forge() { return *Menu().CurrentFactory(); }
    static int HardCurrency() {
        return Testing::Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ECurrency::HardCurrency,
                                                                                EPlayerDataType::Local);
    }
    static bool TakesTaps() { return Platform::CanvasGroup::At(Status().Owner()).blocksRaycasts; }
    static float WindowX() { return Platform::RectTransform::Of(Status().Owner()).AnchoredPosition().x; }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
};

TEST_F(FactoryPartsInTheGame, TheGoldSpeedUpAsksInPlaceAndPaysTheSinglePrecisionPrice) {
    Start(100);
    const int price = CConfigStaticFactories::SpeedupPrice(Forge().RemainingTime());
    ASSERT_TRUE(Play("tap Status/ForCurrency\nwait 0.5\nshot status-confirm\n"));
    EXPECT_EQ(HardCurrency(), 100) << "nothing is spent before the confirmation";
    ASSERT_TRUE(Play("tap Status/ForCurrency/Confirm/Button\nwait 1\n"));
    EXPECT_EQ(HardCurrency(), 100 - price);
    EXPECT_EQ(Forge().MaterialsInFinalState().size(), 3u);
    EXPECT_FALSE(Forge().IsMaterialInProcess());
    EXPECT_EQ(WindowX(), CUiMenuFactoryStatusWindow::WindowHiddenPosition_AnchorX) << "nothing is left to show";
    // The merged request goes after its delay, and the server takes it: a refusal would be a logged error.
    ASSERT_TRUE(Play("wait 4\n"));
}

TEST_F(FactoryPartsInTheGame, TheTestAdvertSpeedsUpForNothing) {
    Start(0);
    ASSERT_TRUE(Play("tap Status/ForAdvert\nwait 1\nshot status-advert\nwait 3\nwait 4\n"));
    EXPECT_EQ(Forge().MaterialsInFinalState().size(), 3u);
    EXPECT_EQ(HardCurrency(), 0);
    // Three finished and nothing left in production: the window has nothing to show.
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(WindowX(), CUiMenuFactoryStatusWindow::WindowHiddenPosition_AnchorX);
}

// The row of finished materials stands in the shown factory's packing room, and moves with a switch of factory.
TEST_F(FactoryPartsInTheGame, TheFinishedRowSitsInTheShownCutAway) {
    Start(0);
    const auto& bridge = *Menu().Owner().GetAllInChildren<CUiMenuFactoryMaterialMakeAnimationBridge>().front();
    const Platform::Node& row =
        Menu()
            .Owner()
            .GetAllInChildren<CUiMenuFactoryCompletedMaterialsQueue>(Platform::Search::IncludeInactive)
            .front()
            ->Owner();
    for (const EFactoryBuildingId shown : {forge, EFactoryBuildingId::SmeltFactory, forge}) {
        if (Menu().CurrentActiveFactory() != shown) {
            Menu().SetFactory(shown);
            ASSERT_TRUE(Play("wait 0.5\n"));
        }
        ASSERT_NE(bridge.ActiveAnimation(), nullptr) << EnumName(shown);
        EXPECT_EQ(bridge.ActiveAnimation(), bridge.AnimationOf(shown));
        EXPECT_EQ(row.Parent(), &bridge.ActiveAnimation()->FinalMaterialsQueueWrapper()->Owner()) << EnumName(shown);
    }
}

TEST_F(FactoryPartsInTheGame, ASlotIsBoughtThroughTheConfirmation) {
    Start(100);
    const int price = CConfigStaticFactories::FactoryUpgradePrice(2);
    ASSERT_TRUE(Play("tap Tickets/BuySlot\nsee \"Buy another slot in this factory?\"\nshot buy-slot\n"));
    EXPECT_EQ(Forge().QueueSlots(), 2);
    ASSERT_TRUE(Play("tap Window/Confirm\nwait 1\n"));
    EXPECT_EQ(Forge().QueueSlots(), 3);
    EXPECT_EQ(HardCurrency(), 100 - price);
    ASSERT_TRUE(Play("wait 4\n"));
}

TEST_F(FactoryPartsInTheGame, TheExchangeOpensWhenTheGoldForASlotIsShort) {
    Start(10);
    ASSERT_TRUE(Play("tap Tickets/BuySlot\nsee CurrencyExchangeMenu/Window/Title\nshot buy-slot-short\n"
                     "gone \"Buy another slot in this factory?\"\n"));
    EXPECT_EQ(Forge().QueueSlots(), 2);
    EXPECT_EQ(HardCurrency(), 10);
}

}  // namespace
}  // namespace Brinmoor
