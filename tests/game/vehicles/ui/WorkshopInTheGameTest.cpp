/// The workshop's tab in the real game against its own server, opened through the city's menu manager on the placed
/// workshop of the preset, as the workshop building will open it: a merge at the table's price and duration that
/// outlasts a restart, its speed-up for the price shown and the confirmation that gives way near the end, the item of
/// the next tier collected, a full warehouse that refuses it, and a merge whose tap the window outlives or does not.
#include "engine/base/SOrvelTimeSpan.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Image.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;
using EMergeState = CPlayerDataEvolutionMergeDecorator::EMergeState;
using EButtonState = EWorkshopButtonState;

constexpr int menuId = int(ECityMenuId::BuildingDetail);
constexpr EMaterialId item = EMaterialId::PlaneEngine1;
constexpr EMaterialId made = EMaterialId::PlaneEngine2;
constexpr std::string_view button = "Workshop/Merging/Button";
/// The flights of the three items, and a little for the answer.
constexpr std::string_view afterTheFlight = "wait 2.5\n";

CMenuManagerCity& CityMenus() {
    const auto managers = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerCity>();
    EXPECT_EQ(managers.size(), 1u);
    return *managers.front();
}

CMenuBuildingDetail* Menu() {
    return CityMenus().GetExistingMenu<CMenuBuildingDetail>(menuId);
}

CWorkshopMenu& Tab() {
    return *Menu()->GetTab<CWorkshopMenu>(EBuildingDetailTabId::Workshop);
}

int Coins(ECurrency currency) {
    return Testing::Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
}

int Owned(EMaterialId material) {
    return Testing::Service<CPlayerDataMaterialsManager>().GetAmount(material);
}

int StoredAmount(const CTransportUserInfoDto& state, EMaterialId material) {
    for (const CMaterialItemDto& held : *state.Materials)
        if (held.Id == material)
            return held.Amount;
    return 0;
}

int StoredBalance(const CTransportUserInfoDto& state, ECurrency currency) {
    for (const SCurrency& held : *state.Currencies)
        if (held.Id == currency)
            return held.Value;
    return 0;
}

class WorkshopInTheGame : public ::testing::Test {
protected:
    void Start(std::string_view preset, Platform::Int2 screen = {1280, 720}) {
        size = screen;
        driver.emplace(Tools::DriveOptions{.dataFolder = folder.Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Fountain\nwait 1\n", preset)));
    }
    /// Quits, lets the test change what the server keeps, and starts the same player again.
    void Restart(const std::function<void(CTransportUserInfoDto&)>& edit = {}) {
        ASSERT_TRUE(Play("quit\n"));
        driver.reset();
        if (edit)
            Testing::EditStoredPlayer(folder.Path(), edit);
        Start("");
    }
    /// What the server keeps, read while the game is closed.
    CTransportUserInfoDto Stored() {
        EXPECT_TRUE(Play("quit\n"));
        driver.reset();
        CTransportUserInfoDto copy;
        Testing::EditStoredPlayer(folder.Path(), [&copy](CTransportUserInfoDto& state) { copy = state; });
        return copy;
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    void Open() {
        const CPlayerDataBuildingDecorator* workshop =
            Testing::Service<CPlayerDataCityManager>().TryGetBuildingNotInStash(ECityBuildingId::Workshop, false,
                                                                                false);
        ASSERT_NE(workshop, nullptr) << "the preset places a workshop";
        uid = workshop->Building->BuildingId;
        CityMenus().Open<SOpenBuildingDetailMenu>(uid, EBuildingDetailTabId::Workshop);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Workshop);
    }
    /// Merges the first item, the one selected on opening.
    void Merge() {
        ASSERT_EQ(Tab().SelectedItem(), item);
        ASSERT_TRUE(Play(fmt::format("tap {}\n{}", button, afterTheFlight)));
        ASSERT_NE(Tab().RunningMerge, nullptr);
    }
    static const CWorkshopMenuMergingButton& Button() { return Tab().Merging().Button(); }
    /// The button's price shows the currency's unit image of the middle size.
    static void ExpectTheMiddleSizedIcon(ECurrency currency) {
        const CUiPriceDisplay& price = Button().Owner().Find("Face/Price")->Require<CUiPriceDisplay>();
        EXPECT_EQ(price.iconSize, EImageSize::S_or_M);
        ASSERT_NE(price.unitIcon, nullptr);
        const std::shared_ptr<CConfigCurrency> config = CResources::Instance()->Currencies().GetConfig(currency);
        ASSERT_NE(config, nullptr);
        const std::shared_ptr<Platform::Sprite> expected =
            CImageData::GetImageFromBundleLink(config->UnitImages(), EImageSize::S_or_M);
        ASSERT_NE(expected, nullptr) << "the currency has a unit image of that size";
        EXPECT_EQ(price.unitIcon->GetSprite(), expected) << EnumName(currency);
    }

    const ::Testing::TemporaryFolder folder;
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
    int uid = 0;
};

// The merge costs the table's coins, takes the three items and the table's time at the workshop's level, and the
// server keeps it through a restart, after which the tab opens on it.
TEST_F(WorkshopInTheGame, AMergeTakesTheTablesPriceAndDurationAndOutlastsARestart) {
    Start("workshop-ready");
    Open();
    const CConfigStaticMerging& merging = CConfigStatic::Merging();
    const int price = merging.GetRequiredSoftCurrency(1);
    const int64_t duration = Testing::Service<CPlayerDataEvolutionManager>().GetMergingDuration(uid, 1);
    ASSERT_GT(duration, 0);
    EXPECT_EQ(Tab().Panel().SelectedEvolutionItem()->EvolutionItem(), item) << "the panel's first";
    EXPECT_EQ(Button().State(), EButtonState::Merge);
    EXPECT_TRUE(Button().IsAvailable());
    EXPECT_EQ(Button().PriceValue(), price);
    ExpectTheMiddleSizedIcon(ECurrency::SoftCurrency);
    EXPECT_EQ(Tab().Merging().Duration().Text(), OrvelEngine::SOrvelTimeSpan(duration).GetTime());
    for (const CWorkshopMenuMergingItemRequired* slot : Tab().Merging().GetRequiredItems())
        EXPECT_TRUE(slot->PlayerOwns() && !slot->ShowsPlus());
    EXPECT_FALSE(Tab().Lock().IsShown());
    const int coins = Coins(ECurrency::SoftCurrency);

    Merge();
    EXPECT_EQ(Coins(ECurrency::SoftCurrency), coins - price);
    EXPECT_EQ(Owned(item), 0);
    EXPECT_EQ(Tab().RunningMerge->ItemToEvolve(), made);
    EXPECT_EQ(Tab().RunningMerge->CurrentState(), EMergeState::InProgress);
    EXPECT_EQ(Button().State(), EButtonState::Speedup);
    ExpectTheMiddleSizedIcon(ECurrency::HardCurrency);
    EXPECT_TRUE(Tab().Lock().IsShown());
    EXPECT_TRUE(Tab().Merging().Animations().IsPlaying());
    EXPECT_TRUE(Tab().Merging().Animations().TubesFill().IsShown());
    EXPECT_TRUE(Tab().Merging().Animations().IsSoundPlaying());
    ASSERT_TRUE(Play("wait 3\nshot workshop-merging\n"));
    EXPECT_GT(Tab().Merging().MainItem().FillAmount(), 0.f) << "the progress under the item";
    const int64_t completion = Tab().RunningMerge->CompletionTime();

    const CTransportUserInfoDto stored = Stored();
    ASSERT_EQ(stored.EvolutionMerge->RunningMerges.size(), 1u);
    const CPlayerDataEvolutionItemMergeDto& merge = stored.EvolutionMerge->RunningMerges.front();
    EXPECT_EQ(merge.WorkshopGuid, uid);
    EXPECT_EQ(merge.MaterialId, made);
    EXPECT_NEAR(double(merge.CompletionTime), double(completion), 2.0) << "the server's duration is the client's";
    EXPECT_EQ(StoredBalance(stored, ECurrency::SoftCurrency), coins - price);
    EXPECT_EQ(StoredAmount(stored, item), 0);

    Start("");
    Open();
    ASSERT_NE(Tab().RunningMerge, nullptr) << "the merge outlasts the restart";
    EXPECT_EQ(Tab().RunningMerge->CompletionTime(), merge.CompletionTime);
    EXPECT_EQ(Tab().SelectedItem(), item) << "the tier below what is made";
    EXPECT_EQ(Button().State(), EButtonState::Speedup);
    EXPECT_TRUE(Tab().Lock().IsShown());
}

// The speed-up costs the gold that the button shows, and the item of the next tier is there at once; the
// confirmation gives way as the time left falls to two seconds, and with that little left it does not open.
TEST_F(WorkshopInTheGame, ASpeedUpCostsThePriceShownAndItsConfirmationGivesWayNearTheEnd) {
    Start("workshop-ready");
    Open();
    Merge();
    const int shown = Button().PriceValue();
    EXPECT_EQ(shown, CConfigStaticMerging::GetSpeedupPrice(Tab().RunningMerge->SecondsLeft()));
    ASSERT_GT(shown, 0);
    const int gold = Coins(ECurrency::HardCurrency);
    const int madeBefore = Owned(made);
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap ConfirmHardCurrencyMenu/Window/Confirm\nwait 1\n", button)));
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold - shown);
    EXPECT_EQ(Owned(made), madeBefore + 1);
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_EQ(Button().State(), EButtonState::Merge);
    EXPECT_FALSE(Tab().Lock().IsShown());
    EXPECT_FALSE(Tab().Merging().Animations().IsSoundPlaying()) << "the hum fades out";
    const CTransportUserInfoDto stored = Stored();
    EXPECT_EQ(StoredBalance(stored, ECurrency::HardCurrency), gold - shown);
    EXPECT_EQ(StoredAmount(stored, made), madeBefore + 1);
    EXPECT_TRUE(stored.EvolutionMerge->RunningMerges.empty());

    // Three of the item again, and the next merge left to run until four seconds before its end.
    Testing::EditStoredPlayer(folder.Path(), [](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& held : *state.Materials)
            if (held.Id == item)
                held.Amount = CConfigStaticMerging::ItemsRequiredToMerge;
    });
    Start("");
    Open();
    Merge();
    const int64_t left = Tab().RunningMerge->SecondsLeft();
    ASSERT_GT(left, 6);
    ASSERT_TRUE(Play(fmt::format("wait {}\ntap {}\nwait 0.5\n", left - 4, button)));
    CMenuManagerGlobal& global = Testing::Service<CMenuManagerGlobal>();
    const int confirm = int(EGlobalMenuId::ConfirmHardCurrency);
    ASSERT_TRUE(global.IsMenuActive(confirm));
    ASSERT_TRUE(Play("wait 2.5\n"));
    EXPECT_FALSE(global.IsMenuActive(confirm)) << "closed by itself at two seconds left";
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold - shown) << "nothing paid";
    ASSERT_TRUE(Play(fmt::format("tap {}\nsee \"It is already done.\"\nwait 0.5\n", button)));
    EXPECT_FALSE(global.IsMenuActive(confirm));
}

// Once its time is up the merge waits to be collected: the button pulses, and a tap brings one item of the next tier,
// which the server keeps.
TEST_F(WorkshopInTheGame, AFinishedMergeIsCollectedAsOneItemOfTheNextTier) {
    Start("workshop-ready");
    Open();
    Merge();
    const int64_t left = Tab().RunningMerge->SecondsLeft();
    ASSERT_TRUE(Play(fmt::format("wait {}\n", left + 1)));
    EXPECT_EQ(Tab().RunningMerge->CurrentState(), EMergeState::Collect);
    EXPECT_EQ(Button().State(), EButtonState::Collect);
    EXPECT_TRUE(Button().IsPulsing());
    EXPECT_FALSE(Button().ShowsPrice());
    EXPECT_FALSE(Tab().Merging().Duration().IsShown());
    EXPECT_FLOAT_EQ(Tab().Merging().MainItem().FillAmount(), 1.f);
    const int gold = Coins(ECurrency::HardCurrency);
    const int madeBefore = Owned(made);
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\n", button)));
    EXPECT_EQ(Owned(made), madeBefore + 1);
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold);
    EXPECT_EQ(Button().State(), EButtonState::Merge);
    const CTransportUserInfoDto stored = Stored();
    EXPECT_EQ(StoredAmount(stored, made), madeBefore + 1);
    EXPECT_TRUE(stored.EvolutionMerge->RunningMerges.empty());
}

// With the warehouse full, neither the speed-up nor the collect takes the item, and nothing is paid.
TEST_F(WorkshopInTheGame, AFullWarehouseRefusesTheMergedItem) {
    Start("workshop-ready");
    Open();
    Merge();
    Restart([](CTransportUserInfoDto& state) {
        const int64_t room = LocalServer::CWarehouse::Capacity(state) - LocalServer::CWarehouse::Total(state);
        for (CMaterialItemDto& held : *state.Materials)
            if (held.Id == EMaterialId::Coal)
                held.Amount += int(room);
    });
    Open();
    ASSERT_TRUE(Testing::Service<CPlayerDataMaterialsManager>().WarehouseIsFull());
    const int gold = Coins(ECurrency::HardCurrency);
    const int madeBefore = Owned(made);
    ASSERT_TRUE(Play(fmt::format("tap {}\nsee \"The warehouse is full.\"\nwait 1\n", button)));
    EXPECT_FALSE(Testing::Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::ConfirmHardCurrency)));
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold);
    const int64_t left = Tab().RunningMerge->SecondsLeft();
    ASSERT_TRUE(Play(fmt::format("wait {}\n", left + 1)));
    EXPECT_EQ(Button().State(), EButtonState::Collect);
    EXPECT_FALSE(Button().IsAvailable());
    ASSERT_TRUE(Play(fmt::format("tap {}\nsee \"The warehouse is full.\"\nwait 1\n", button)));
    EXPECT_NE(Tab().RunningMerge, nullptr);
    EXPECT_EQ(Owned(made), madeBefore);
    const CTransportUserInfoDto stored = Stored();
    EXPECT_EQ(stored.EvolutionMerge->RunningMerges.size(), 1u);
    EXPECT_EQ(StoredAmount(stored, made), madeBefore);
}

// The merge starts when the items have landed, two seconds after the tap. A window that closes under the flight, or
// moves on to another building, still starts it, but the tab does not take it for its own; a start that has become
// impossible by then leaves the tab without a merge and hearing none.
TEST_F(WorkshopInTheGame, OnlyAMergeThatStartedInTheWorkshopStillShownIsTheTabsOwn) {
    Start("workshop-ready");
    Open();
    const int coins = Coins(ECurrency::SoftCurrency);
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5\n", button)));
    ASSERT_TRUE(Tab().IsMergeStarting());
    CityMenus().CloseMenu(menuId);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Tab().IsMergeStarting());
    EXPECT_TRUE(Testing::Service<CPlayerDataEvolutionManager>().IsMergeRunning(uid)) << "the tap was the player's";
    EXPECT_EQ(Coins(ECurrency::SoftCurrency), coins - CConfigStatic::Merging().GetRequiredSoftCurrency(1));
    EXPECT_FALSE(Tab().Merging().Animations().IsSoundPlaying());
    Open();
    EXPECT_NE(Tab().RunningMerge, nullptr) << "shown again once the window opens on it";

    // Collected at once, and three of the item again.
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap ConfirmHardCurrencyMenu/Window/Confirm\nwait 1\n", button)));
    ASSERT_EQ(Tab().RunningMerge, nullptr);
    const auto threeAgain = [](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& held : *state.Materials)
            if (held.Id == item)
                held.Amount = CConfigStaticMerging::ItemsRequiredToMerge;
    };
    Restart(threeAgain);
    Open();

    // The window moves on to another building while the items fly: the merge starts in the workshop, and the tab,
    // which shows the other, neither takes it nor hears it; back on the workshop, it shows it.
    const int other =
        Testing::Service<CPlayerDataCityManager>().GetBuilding(ECityBuildingId::CityHall)->Building->BuildingId;
    ASSERT_NE(other, uid);
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5\n", button)));
    ASSERT_TRUE(Tab().IsMergeStarting());
    ASSERT_TRUE(Menu()->Show(other, EBuildingDetailTabId::Workshop));
    ASSERT_TRUE(Play(std::string(afterTheFlight)));
    EXPECT_TRUE(Testing::Service<CPlayerDataEvolutionManager>().IsMergeRunning(uid));
    EXPECT_EQ(Tab().WorkshopGuid(), other);
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Tab().Lock().IsShown());
    ASSERT_TRUE(Menu()->Show(uid, EBuildingDetailTabId::Workshop));
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_NE(Tab().RunningMerge, nullptr);
    EXPECT_TRUE(Tab().Lock().IsShown());

    // Collected again, three of the item on this side only, and the coins gone while the items fly.
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap ConfirmHardCurrencyMenu/Window/Confirm\nwait 1\n", button)));
    ASSERT_EQ(Tab().RunningMerge, nullptr);
    Testing::Service<CPlayerDataMaterialsManager>().GetMaterial(item).Amount.LocalValue =
        CConfigStaticMerging::ItemsRequiredToMerge;
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5\n", button)));
    ASSERT_TRUE(Tab().IsMergeStarting());
    Testing::Service<CPlayerDataCurrencyManager>().SpendCurrency(ECurrency::SoftCurrency,
                                                                 Coins(ECurrency::SoftCurrency));
    {
        ::Testing::LogCapture log;
        ASSERT_TRUE(Play(fmt::format("allow \"Not enough currency to evolve\"\n{}", afterTheFlight)));
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Not enough currency"))) << "refused";
    }
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Testing::Service<CPlayerDataEvolutionManager>().IsMergeRunning(uid));
    EXPECT_FALSE(Tab().Lock().IsShown());
    EXPECT_EQ(Button().State(), EButtonState::Merge);
    EXPECT_FALSE(Tab().Merging().Animations().IsPlaying());
}

// The tab during a merge at the other sizes of the screen, for the screenshots.
TEST_F(WorkshopInTheGame, DuringAMergeTheTabFitsEachScreen) {
    bool first = true;
    for (const Platform::Int2 screen :
         {Platform::Int2{1920, 1080}, Platform::Int2{2400, 1080}, Platform::Int2{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        Start(first ? "workshop-ready" : "", screen);
        Open();
        if (first)
            Merge();
        first = false;
        ASSERT_NE(Tab().RunningMerge, nullptr);
        ASSERT_TRUE(Play(fmt::format("see {}\nsee Workshop/Panel/Lock\nsee Workshop/Merging/Result\n"
                                     "wait 1\nstats\nshot workshop-merging\nquit\n",
                                     button)));
        driver.reset();
    }
}

}  // namespace
}  // namespace Brinmoor
