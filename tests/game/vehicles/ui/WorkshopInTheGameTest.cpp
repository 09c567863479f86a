/// The workshop's tab in the real game against its own server, opened through the city's menu manager on the placed
/// workshop of the preset, as a tap on the workshop opens it: a merge at the table's price and duration that
/// outlasts a restart, its speed-up for the price shown and the confirmation that gives way near the end, the item of
/// the next tier collected, a full warehouse that refuses it, and a merge whose tap the window outlives or does not.
#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/menus/CCurrencyExchangeMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "server/player/Balances.h"
#include "server/production/CWarehouse.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticMerging.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CBuildingDetailInTheGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;
using EMergeState = CPlayerDataEvolutionMergeDecorator::EMergeState;
using EButtonState = EWorkshopButtonState;
using LocalServer::SetBalance;

constexpr int menuId = int(ECityMenuId::BuildingDetail);
constexpr EMaterialId item = EMaterialId::PlaneEngine1;
constexpr EMaterialId made = EMaterialId::PlaneEngine2;
constexpr std::string_view button = "Workshop/Merging/Button";
/// The confirmation that stands over the button while a speed-up waits for the player's word.
constexpr std::string_view confirm = "Workshop/Merging/Button/Confirm";
/// The flights of the three items, and a little for the answer.
constexpr std::string_view afterTheFlight = "wait 2.5\n";

using Testing::CityMenus;
using Testing::Coins;
using Testing::Owned;
using Testing::SetAmount;
using Testing::StoredAmount;
using Testing::Tooltip;
using Testing::Translated;

CMenuBuildingDetail* Menu() {
    return Testing::DetailMenu();
}

CWorkshopMenu& Tab() {
    return *Menu()->GetTab<CWorkshopMenu>(EBuildingDetailTabId::Workshop);
}

/// Whether the speed-up's confirmation takes taps: from the end of its fade-in until it starts to go.
bool ConfirmShown() {
    return Tab().Owner().Find("Merging/Button/Confirm")->Require<Platform::CanvasGroup>().IsInteractable();
}

int StoredBalance(const CTransportUserInfoDto& state, ECurrency currency) {
    for (const SCurrency& held : *state.Currencies)
        if (held.Id == currency)
            return held.Value;
    return 0;
}

CPlayerDataBuildingDto& PlacedWorkshop(CTransportUserInfoDto& state) {
    for (CPlayerDataBuildingDto& building : state.City->Buildings)
        if (building.CityBuildingId == ECityBuildingId::Workshop && !building.IsInStash)
            return building;
    throw std::logic_error("the preset places a workshop");
}

class WorkshopInTheGame : public Testing::CBuildingDetailInTheGame {
protected:
    void Open() {
        const CPlayerDataBuildingDecorator* workshop =
            Testing::Service<CPlayerDataCityManager>().TryGetBuildingNotInStash(ECityBuildingId::Workshop, false,
                                                                                false);
        ASSERT_NE(workshop, nullptr) << "the preset places a workshop";
        uid = workshop->Building->BuildingId;
        CityMenus().Open<SOpenWorkshopMenu>(uid, true);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Workshop);
    }
    /// While the window is open, as its arrows step on: the building with that uid, on the workshop's tab.
    static bool ShowOn(int building) {
        Menu()->Init(building, false);
        Menu()->ActivateTab(EBuildingDetailTabId::Workshop);
        return Menu()->ActiveTab() == EBuildingDetailTabId::Workshop;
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

    Start("tutorial-skipped");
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
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap {}/Button\nwait 1\n", button, confirm)));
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
    Testing::EditStoredPlayer(folder->Path(), [](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& held : *state.Materials)
            if (held.Id == item)
                held.Amount = CConfigStaticMerging::ItemsRequiredToMerge;
    });
    Start("tutorial-skipped");
    Open();
    Merge();
    const int64_t left = Tab().RunningMerge->SecondsLeft();
    ASSERT_GT(left, 6);
    ASSERT_TRUE(Play(fmt::format("wait {}\ntap {}\nwait 0.5\n", left - 4, button)));
    ASSERT_TRUE(ConfirmShown());
    EXPECT_FALSE(Testing::Service<CMenuManagerGlobal>().IsMenuActive(int(EGlobalMenuId::ConfirmHardCurrency)))
        << "it asks in place, not in a window of its own";
    ASSERT_TRUE(Play("wait 2.5\n"));
    EXPECT_FALSE(ConfirmShown()) << "closed by itself at two seconds left";
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold - shown) << "nothing paid";
    ASSERT_TRUE(Play(fmt::format("tap {}\nsee \"It is already done.\"\nwait 0.5\n", button)));
    EXPECT_FALSE(ConfirmShown());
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
    EXPECT_FALSE(ConfirmShown());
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
    // One item flies to each slot, with the item's stars; the module goes back to its pool as the window closes.
    const CUiSheetParticleModulePooled* flight =
        Tab().Owner().Find("Flights")->GetInChildren<CUiSheetParticleModulePooled>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->RunningCount(), CConfigStaticMerging::ItemsRequiredToMerge);
    EXPECT_EQ(flight->StarCountToShow(), CConfigStatic::Merging().GetStarsCount(item));
    CityMenus().CloseMenu(menuId);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(flight->Owner().IsActiveSelf());
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Tab().IsMergeStarting());
    EXPECT_TRUE(Testing::Service<CPlayerDataEvolutionManager>().IsMergeRunning(uid)) << "the tap was the player's";
    EXPECT_EQ(Coins(ECurrency::SoftCurrency), coins - CConfigStatic::Merging().GetRequiredSoftCurrency(1));
    EXPECT_FALSE(Tab().Merging().Animations().IsSoundPlaying());
    Open();
    EXPECT_NE(Tab().RunningMerge, nullptr) << "shown again once the window opens on it";

    // Collected at once.
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap {}/Button\nwait 1\n", button, confirm)));
    ASSERT_EQ(Tab().RunningMerge, nullptr);

    // Three of the item again, and a second workshop, in the stash.
    int other = 0;
    Restart([&other](CTransportUserInfoDto& state) {
        SetAmount(state, item, CConfigStaticMerging::ItemsRequiredToMerge);
        CPlayerDataBuildingDto second = PlacedWorkshop(state);
        for (const CPlayerDataBuildingDto& building : state.City->Buildings)
            other = std::max(other, building.BuildingId + 1);
        second.BuildingId = other;
        second.IsInStash = true;
        second.Position2D = {};
        state.City->Buildings.push_back(second);
    });

    // The window moves on to the other workshop while the items fly: the merge starts in the first, and the tab,
    // which shows the other, neither takes it nor hears it; back on the first, it shows it. The workshop's tab shows
    // no building of another kind.
    Open();
    const int cityHall =
        Testing::Service<CPlayerDataCityManager>().GetBuilding(ECityBuildingId::CityHall)->Building->BuildingId;
    {
        ASSERT_TRUE(Play("allow \"is not about the building\"\n"));
        ::Testing::LogCapture log;
        EXPECT_FALSE(ShowOn(cityHall));
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is not about the building")));
        EXPECT_FALSE(Tab().IsShown());
    }
    ASSERT_TRUE(ShowOn(uid));
    EXPECT_EQ(Tab().WorkshopGuid(), uid);
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5\n", button)));
    ASSERT_TRUE(Tab().IsMergeStarting());
    ASSERT_TRUE(ShowOn(other));
    ASSERT_TRUE(Play(std::string(afterTheFlight)));
    EXPECT_TRUE(Testing::Service<CPlayerDataEvolutionManager>().IsMergeRunning(uid));
    EXPECT_EQ(Tab().WorkshopGuid(), other);
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Tab().Lock().IsShown());
    ASSERT_TRUE(ShowOn(uid));
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_NE(Tab().RunningMerge, nullptr);
    EXPECT_TRUE(Tab().Lock().IsShown());

    // Collected again, three of the item on this side only, and the coins gone while the items fly.
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 1\ntap {}/Button\nwait 1\n", button, confirm)));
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

// The merge starts when the items have landed. A window killed under the flight, as a way elsewhere kills every
// menu, still reports itself open as it tells the tab that it closes: the merge that the player tapped starts, but
// the tab neither takes it, shows it nor hears it.
TEST_F(WorkshopInTheGame, AWindowKilledUnderTheFlightLeavesTheMergeToTheWorkshop) {
    Start("workshop-ready");
    Open();
    ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.5\n", button)));
    ASSERT_TRUE(Tab().IsMergeStarting());
    CityMenus().KillAllMenus();
    EXPECT_EQ(Menu()->MenuState(), EMenuState::Closed);
    const CPlayerDataEvolutionManager& evolution = Testing::Service<CPlayerDataEvolutionManager>();
    ASSERT_TRUE(evolution.IsMergeRunning(uid)) << "the tap was the player's";
    EXPECT_FALSE(Tab().IsMergeStarting());
    EXPECT_EQ(Tab().RunningMerge, nullptr);
    EXPECT_FALSE(Tab().Lock().IsShown());
    EXPECT_FALSE(Tab().Merging().Animations().IsPlaying());
    EXPECT_FALSE(Tab().Merging().Animations().IsSoundPlaying());
    EXPECT_FALSE(evolution.GetRunningMerge(uid)->OnChangeState.HasListeners());
    ASSERT_TRUE(Play("wait 1\n"));
    Open();
    EXPECT_NE(Tab().RunningMerge, nullptr) << "shown once the window opens on it";
    EXPECT_TRUE(Tab().Lock().IsShown());
}

// A refused tap spends nothing and says why: with two of the item the missing slot pulses; a workshop under upgrade
// merges nothing; too few coins for the merge or too little gold for the speed-up open the exchange for the whole
// price.
TEST_F(WorkshopInTheGame, ARefusedTapSpendsNothingAndSaysWhy) {
    struct SCase {
        std::string_view name;
        /// The merge runs, and the tap is the speed-up's.
        bool merging;
        std::function<void(CTransportUserInfoDto&)> edit;
        /// Empty where the exchange opens.
        std::string_view tooltip;
        ECurrency exchanged = ECurrency::SoftCurrency;
    };
    const int64_t later = Tools::DriveOptions{}.startUnixSeconds + 30 * 24 * 3600;
    const SCase cases[] = {
        {"two of the item", false,
         [](CTransportUserInfoDto& state) {
             SetAmount(state, item, 2);
             SetAmount(state, EMaterialId::ShipPropeller1, 3);
         },
         "Generic.NotEnoughMaterial"},
        {"the workshop upgrading", false,
         [later](CTransportUserInfoDto& state) { PlacedWorkshop(state).UpgradeCompleteTime = later; },
         "BuildingDetail.Tab.Workshop.Merge.UpgradeInProgress"},
        {"no coins", false, [](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::SoftCurrency, 0); }, "",
         ECurrency::SoftCurrency},
        {"no gold", true, [](CTransportUserInfoDto& state) { SetBalance(state, ECurrency::HardCurrency, 0); }, "",
         ECurrency::HardCurrency},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        driver.reset();
        folder.emplace();
        Start("workshop-ready");
        if (test.merging) {
            Open();
            Merge();
        }
        Restart(test.edit);
        Open();
        const int coins = Coins(ECurrency::SoftCurrency);
        const int gold = Coins(ECurrency::HardCurrency);
        const int owned = Owned(item);
        const int price = test.merging ? Tab().SpeedupPrice() : CConfigStatic::Merging().GetRequiredSoftCurrency(1);
        EXPECT_FALSE(Button().IsAvailable());
        const std::vector<CWorkshopMenuMergingItemRequired*>& slots = Tab().Merging().GetRequiredItems();
        ASSERT_EQ(slots.size(), 3u);
        if (test.name == "two of the item") {
            EXPECT_FLOAT_EQ(Tab().Panel().RowOf(item)->IconAlpha(), 0.7f);
            EXPECT_FLOAT_EQ(Tab().Panel().RowOf(EMaterialId::ShipPropeller1)->IconAlpha(), 1.f);
            for (size_t i = 0; i < slots.size(); ++i) {
                SCOPED_TRACE(i);
                const bool has = i < 2;
                EXPECT_EQ(slots[i]->PlayerOwns(), has);
                EXPECT_EQ(slots[i]->ShowsPlus(), !has);
                EXPECT_FLOAT_EQ(slots[i]->IconAlpha(), has ? 1.f : 0.75f);
            }
        }

        ASSERT_TRUE(Play(fmt::format("tap {}\nwait 0.2\n", button)));
        const auto* exchange = Testing::Service<CMenuManagerGlobal>().GetExistingMenu<CCurrencyExchangeMenu>(
            int(EGlobalMenuId::CurrencyExchange));
        if (test.tooltip.empty()) {
            ASSERT_NE(exchange, nullptr);
            ASSERT_TRUE(Play("wait 1\n"));
            EXPECT_TRUE(exchange->IsActive());
            EXPECT_EQ(exchange->MissingCurrencyAmount(), price - Coins(test.exchanged)) << "the whole price is asked";
        } else {
            EXPECT_EQ(Tooltip(), Translated(test.tooltip));
            EXPECT_TRUE(exchange == nullptr || !exchange->IsActive());
        }
        if (test.name == "two of the item") {
            EXPECT_FALSE(slots[0]->IsPulsing() || slots[1]->IsPulsing());
            EXPECT_TRUE(slots[2]->IsPulsing()) << "the missing one";
            ASSERT_TRUE(Play("wait 0.4\n"));
            EXPECT_TRUE(slots[2]->IsPulsing()) << "twice";
            ASSERT_TRUE(Play("wait 0.4\n"));
            EXPECT_FALSE(slots[2]->IsPulsing());
        }
        ASSERT_TRUE(Play("wait 1\n"));
        EXPECT_FALSE(Tab().IsMergeStarting());
        EXPECT_EQ(Tab().RunningMerge != nullptr, test.merging);
        if (test.merging)
            EXPECT_EQ(Tab().RunningMerge->CurrentState(), EMergeState::InProgress);
        EXPECT_EQ(Coins(ECurrency::SoftCurrency), coins);
        EXPECT_EQ(Coins(ECurrency::HardCurrency), gold);
        EXPECT_EQ(Owned(item), owned);
    }
}

// The duration is the table's for the tier, divided by the speed of the workshop's level, and the bar under the
// result fills as the merge counts down, full at its end.
TEST_F(WorkshopInTheGame, TheDurationIsTheTiersDividedByTheWorkshopsSpeed) {
    // The merging table's seconds by the tier merged; the workshop works at 200 % at level 3.
    const std::pair<EMaterialId, int64_t> tiers[] = {{EMaterialId::PlaneEngine1, 120},
                                                     {EMaterialId::PlaneEngine2, 3 * 3600},
                                                     {EMaterialId::PlaneEngine3, 12 * 3600},
                                                     {EMaterialId::PlaneEngine4, 48 * 3600}};
    constexpr int level = 3;
    constexpr double speed = 200 / 100.0;
    Start("workshop-ready");
    Restart([](CTransportUserInfoDto& state) { PlacedWorkshop(state).Level = level; });
    Open();
    const CWorkshopMenuMerging& merging = Tab().Merging();
    for (const auto& [tier, seconds] : tiers) {
        SCOPED_TRACE(EnumName(tier));
        Tab().OnButtonClickSelectAnotherItem(*Tab().Panel().RowOf(tier));
        ASSERT_EQ(Tab().SelectedItem(), tier);
        EXPECT_EQ(merging.Duration().Text(), OrvelEngine::SOrvelTimeSpan(int64_t(double(seconds) / speed)).GetTime());
    }
    Tab().OnButtonClickSelectAnotherItem(*Tab().Panel().RowOf(item));
    Merge();
    constexpr int64_t total = 60;
    EXPECT_EQ(merging.MainItem().totalMergingDuration, total);
    EXPECT_NEAR(double(Tab().RunningMerge->SecondsLeft()), double(total), 1.0);
    ASSERT_TRUE(Play(fmt::format("wait {}\n", Tab().RunningMerge->SecondsLeft() - total / 2)));
    EXPECT_NEAR(merging.MainItem().FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(merging.Duration().Text(), OrvelEngine::SOrvelTimeSpan(total / 2).GetTime());
    // Sped up and not yet claimed, the merge shows the same.
    Tab().RunningMerge->SetCurrentState(EMergeState::Done);
    ASSERT_TRUE(Play("wait 0.1\n"));
    EXPECT_TRUE(merging.Duration().IsShown());
    EXPECT_EQ(merging.Duration().Text(), OrvelEngine::SOrvelTimeSpan(total / 2).GetTime());
    EXPECT_NEAR(merging.MainItem().FillAmount(), 0.5f, 0.02f);
    Tab().RunningMerge->SetCurrentState(EMergeState::InProgress);
    while (Tab().RunningMerge->SecondsLeft() > 0)
        ASSERT_TRUE(Play("wait 0.1\n"));
    EXPECT_FLOAT_EQ(merging.MainItem().FillAmount(), 1.f) << "full at 0 s left";
}

// Hidden while a merge runs, the tab stops its show: the hum fades out at once, the tubes at the end of their drain;
// shown again, it plays again.
TEST_F(WorkshopInTheGame, HidingTheTabDuringAMergeStopsTheTubesAtTheEndOfTheirDrain) {
    Start("workshop-ready");
    Open();
    Merge();
    const CWorkshopMenuMergingAnimationController& animations = Tab().Merging().Animations();
    ASSERT_TRUE(animations.IsPlaying());
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_TRUE(animations.TubesFill().IsFillingIn());
    Tab().SetActive(false);
    EXPECT_FALSE(animations.IsPlaying());
    EXPECT_FALSE(animations.IsSoundPlaying());
    EXPECT_TRUE(animations.TubesFill().IsShown()) << "still flowing";
    ASSERT_TRUE(Play("wait 1.5\n"));
    EXPECT_TRUE(animations.TubesFill().IsShown());
    EXPECT_FALSE(animations.TubesFill().IsFillingIn()) << "draining";
    ASSERT_TRUE(Play("wait 2\n"));
    EXPECT_FALSE(animations.TubesFill().IsShown());
    Tab().SetActive(true);
    EXPECT_TRUE(animations.IsPlaying());
    EXPECT_TRUE(animations.IsSoundPlaying());
    EXPECT_TRUE(animations.TubesFill().IsShown());
}

// The way to the workshop for some items, as the window passes it on: one item is selected, or pulsed where it is
// not to be selected or a merge runs, and an arrow points at the button while a tap there would go on; several are
// each pointed at.
TEST_F(WorkshopInTheGame, HighlightsSelectOrPulseTheItemsAndPointWhereToGoOn) {
    Start("workshop-ready");
    Open();
    const CHintArrowController& arrows = Testing::Service<CHintArrowController>();
    const auto centre = [](Platform::Node& node) {
        const Platform::RectTransform& rect = Platform::RectTransform::Of(node);
        return node.ToWorld(Platform::Vec3((Platform::Vec2(0.5f) - rect.Pivot()) * rect.Size(), 0));
    };
    // Lets the arrows show, reads where they stand and waits until they have gone.
    const auto pointed = [&] {
        EXPECT_TRUE(Play("wait 0.5\n"));
        std::vector<Platform::Vec3> at;
        for (const CHintArrow* arrow : arrows.Pool())
            if (arrow->IsInUse)
                at.push_back(arrow->Owner().Position());
        EXPECT_TRUE(Play("wait 6\n"));
        return at;
    };
    const auto near = [](Platform::Vec3 a, Platform::Vec3 b) { return glm::distance(a, b) < 1.f; };
    Platform::Node& buttonNode = Tab().Merging().MergeButtonRectTransform().Owner();
    const auto rowOf = [](EMaterialId material) -> Platform::Node& { return Tab().Panel().RowOf(material)->Owner(); };
    // Whether the row swells at some frame of that time.
    const auto pulses = [&](EMaterialId material, float seconds) {
        bool swelled = false;
        for (float waited = 0; waited < seconds; waited += 0.05f) {
            EXPECT_TRUE(Play("wait 0.05\n"));
            swelled = swelled || rowOf(material).LocalScale().x != 1.f;
        }
        return swelled;
    };
    const std::vector<EMaterialId> one{item};

    Menu()->SetSelectedItemInWorkshop(EMaterialId::TruckWheel2);
    ASSERT_TRUE(ShowOn(uid));
    EXPECT_EQ(Tab().SelectedItem(), EMaterialId::TruckWheel2) << "at the next repaint";

    Menu()->DoHighlightItemsToMergeInWorkshop(one, true, false);
    EXPECT_EQ(Tab().SelectedItem(), item);
    std::vector<Platform::Vec3> at = pointed();
    ASSERT_EQ(at.size(), 1u) << "three of it and the coins: merge";
    EXPECT_TRUE(near(at[0], centre(buttonNode)));

    Menu()->DoHighlightItemsToMergeInWorkshop(std::vector{EMaterialId::ShipPropeller1}, false, true);
    EXPECT_EQ(Tab().SelectedItem(), item) << "not to be selected";
    EXPECT_FALSE(pulses(EMaterialId::ShipPropeller1, 0.4f)) << "not before the interval";
    EXPECT_TRUE(pulses(EMaterialId::ShipPropeller1, 0.4f));
    EXPECT_EQ(pointed().size(), 1u) << "the selected item can still be merged";

    const std::vector<EMaterialId> several{EMaterialId::TruckWheel1, EMaterialId::TrainAxle1};
    Menu()->DoHighlightItemsToMergeInWorkshop(several, false, false);
    EXPECT_EQ(Tab().SelectedItem(), EMaterialId::TruckWheel1) << "the first";
    ASSERT_TRUE(Play("wait 0.6\nshot workshop-highlights\n"));
    at = pointed();
    ASSERT_EQ(at.size(), 2u);
    for (const EMaterialId material : several)
        EXPECT_TRUE(std::ranges::any_of(at, [&](Platform::Vec3 p) { return near(p, centre(rowOf(material))); }))
            << EnumName(material);

    // While a merge runs nothing is selected; the arrow points at the speed-up for the merge's own item alone.
    Tab().OnButtonClickSelectAnotherItem(*Tab().Panel().RowOf(item));
    Merge();
    Menu()->DoHighlightItemsToMergeInWorkshop(one, true, false);
    EXPECT_TRUE(pulses(item, 0.3f)) << "pulsed at once";
    at = pointed();
    ASSERT_EQ(at.size(), 1u) << "the gold for the speed-up";
    EXPECT_TRUE(near(at[0], centre(buttonNode)));
    Menu()->DoHighlightItemsToMergeInWorkshop(std::vector{EMaterialId::TruckWheel1}, true, false);
    EXPECT_EQ(Tab().SelectedItem(), item);
    EXPECT_TRUE(pointed().empty());
    Menu()->DoHighlightItemsToMergeInWorkshop(several, false, false);
    EXPECT_EQ(Tab().SelectedItem(), item);
    EXPECT_EQ(pointed().size(), 2u);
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
