/// The vehicle detail menu in the real game against its own server, opened on a vehicle through the global menus as
/// the vehicles menu opens it: the carousel's two cards and their directions, the upgrade button's refusals, the
/// capacity's holder as the number grows a digit, the damage line, and the repair from the card through the dialog,
/// whose price the repair and the server take alike.
#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/menus/CCurrencyExchangeMenu.h"
#include "game/ui/widgets/CUiMarker.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"
#include "game/vehicles/ui/detail/CVehicleDetailMenu.h"
#include "game/vehicles/ui/detail/CVehicleDetailReliability.h"
#include "game/vehicles/ui/detail/CVehicleRepairMenu.h"
#include "game/vehicles/ui/menu/CVehiclesMenu.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "server/player/Balances.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleReliability.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Direction = CVehicleDetailMenu::EDirection;
using Result = CVehicleDetailItemTemplate::EDryUpgradeResult;

constexpr Platform::Int2 size{1280, 720};
constexpr int detailId = int(EGlobalMenuId::VehicleDetail);

CMenuManagerGlobal& GlobalMenus() {
    const auto managers = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>();
    EXPECT_EQ(managers.size(), 1u);
    return *managers.front();
}

class VehicleDetailInTheGame : public ::testing::Test {
protected:
    /// A player of `preset` whose stored state `edit` changes before the game starts.
    void Start(std::string_view preset, const std::function<void(CTransportUserInfoDto&)>& edit = {}) {
        if (edit) {
            Tools::Driver first({.dataFolder = folder->Path(), .size = size});
            ASSERT_TRUE(Testing::PlayIn(first, fmt::format("start {}\nquit\n", preset), size));
            Testing::EditStoredPlayer(folder->Path(), edit);
        }
        driver.emplace(Tools::DriveOptions{.dataFolder = folder->Path(), .size = size});
        ASSERT_TRUE(Play(fmt::format("start {}\nwait 1\n", edit ? "" : preset)));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    /// Opens the detail on `vehicle` as the vehicles menu does: the vehicle is shown without movement as it opens.
    void Open(EVehicleId vehicle) {
        GlobalMenus().Open<SOpenVehicleDetailMenu>(vehicle, nullptr);
        ASSERT_TRUE(Play("wait 1\n"));
        menu = GlobalMenus().GetExistingMenu<CVehicleDetailMenu>(detailId);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->MenuState(), OrvelEngine::EMenuState::Opened);
    }
    CVehicleDetailItemTemplate& Card() const { return *menu->ActiveTemplate(); }

    static CPlayerDataVehiclesManager& Vehicles() { return Testing::Service<CPlayerDataVehiclesManager>(); }
    static int Owned(ECurrency currency) {
        return Testing::Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
    }
    /// The vehicle that the vehicle presets set up: the first region's owned one of the lowest id.
    static EVehicleId FirstVehicle() {
        std::vector<EVehicleId> ids;
        for (const EVehicleId id : Vehicles().GetAllVehicleIds())
            ids.push_back(id);
        return First(ids);
    }
    static EVehicleId First(const std::vector<EVehicleId>& owned) {
        EVehicleId first = EVehicleId::None;
        for (const EVehicleId id : owned) {
            const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(id);
            if (item && item->Region == ERegion::Region1 && !item->IsPremium &&
                (first == EVehicleId::None || id < first))
                first = id;
        }
        return first;
    }
    static CVehicleItemDto& FirstOf(CTransportUserInfoDto& state) {
        std::vector<EVehicleId> ids;
        for (const CVehicleItemDto& vehicle : state.Vehicles->Vehicles)
            ids.push_back(vehicle.Id);
        return *std::ranges::find(state.Vehicles->Vehicles, First(ids), &CVehicleItemDto::Id);
    }
    static std::string Tooltip() {
        const CUiSimpleTooltip* tooltip = CBaseGame::Instance()->SimpleTooltip();
        return tooltip && tooltip->IsShowing() ? tooltip->ShownText() : std::string();
    }
    static float X(const CVehicleDetailMenu::CTemplateData& card) { return card.RectTransform->AnchoredPosition().x; }

    /// A new one gives a new player.
    std::optional<::Testing::TemporaryFolder> folder{std::in_place};
    std::optional<Tools::Driver> driver;
    CVehicleDetailMenu* menu = nullptr;
};

TEST_F(VehicleDetailInTheGame, TheTwoCardsTakeTurnsAndTheNewOneEntersOppositeTheOldOnesWayOut) {
    Start("level30");
    const EVehicleId vehicle = FirstVehicle();
    Open(vehicle);
    const auto& cards = menu->ItemTemplatesData();
    ASSERT_EQ(cards.size(), 2u);
    const float shown = X(cards[size_t(menu->ActiveTemplateIndex())]);
    // One vehicle listed: each tap brings the same vehicle in on the other card, three times over.
    for (int tap = 0; tap < 3; ++tap) {
        const int before = menu->ActiveTemplateIndex();
        menu->ShowVehicle(vehicle, Direction::Left, true);
        const int now = menu->ActiveTemplateIndex();
        EXPECT_NE(now, before) << tap;
        EXPECT_GT(X(cards[size_t(now)]), shown) << "it enters from the right, whichever way it last left: " << tap;
        ASSERT_TRUE(Play("wait 0.6\n"));
        EXPECT_FLOAT_EQ(X(cards[size_t(now)]), shown) << tap;
        EXPECT_LT(X(cards[size_t(before)]), shown) << "the old card left to the left: " << tap;
        EXPECT_FALSE(cards[size_t(before)].Template->IsShown()) << "and hides once it is out: " << tap;
        EXPECT_TRUE(cards[size_t(now)].Template->IsShown()) << tap;
    }
    // Backwards the new card comes from the left, where the other one left it.
    const int before = menu->ActiveTemplateIndex();
    menu->ShowVehicle(vehicle, Direction::Right, true);
    EXPECT_LT(X(cards[size_t(menu->ActiveTemplateIndex())]), shown);
    ASSERT_TRUE(Play("wait 0.6\n"));
    EXPECT_GT(X(cards[size_t(before)]), shown) << "the old card left to the right";
    // A vehicle that the lists lack leaves the shown one in place.
    menu->ShowVehicle(EVehicleId::None, Direction::Left, true);
    EXPECT_EQ(menu->InspectedVehicle(), vehicle);
    EXPECT_NE(menu->ActiveTemplateIndex(), before);
}

// Until the vehicle-upgrade tutorial is done the window's own close button, as the back key, does not close the
// detail; then it does.
TEST_F(VehicleDetailInTheGame, TheCloseButtonWaitsForTheVehicleUpgradeTutorialAsTheBackKeyDoes) {
    Start("level30");
    Open(FirstVehicle());
    CPlayerDataProgressManager& progress = Testing::Service<CPlayerDataProgressManager>();
    progress.SetTutorialStateStateVehicleUpgrade(ETutorialStateVehicleUpgrade::Started);
    EXPECT_FALSE(menu->CanBeClosedByEscape());
    ASSERT_TRUE(Play("tap VehicleDetailMenu/Window/Close\nwait 1\n"));
    EXPECT_EQ(menu->MenuState(), OrvelEngine::EMenuState::Opened);
    progress.SetTutorialStateStateVehicleUpgrade(ETutorialStateVehicleUpgrade::Done);
    ASSERT_TRUE(Play("tap VehicleDetailMenu/Window/Close\nwait 1\n"));
    EXPECT_FALSE(menu->IsActive());
}

TEST_F(VehicleDetailInTheGame, TheUpgradeButtonRefusesWhatTheShownPriceLacksAndSpendsNothing) {
    struct SCase {
        std::string_view preset;
        Result result;
        std::string_view tooltip;
    };
    for (const SCase& test : {SCase{"vehicle-broken", Result::Broken, "Repair this vehicle first."},
                              SCase{"vehicle-screw-short", Result::NotEnoughScrews, "Not enough screws."},
                              SCase{"vehicle-coin-short", Result::ExchangeOpened, ""}}) {
        SCOPED_TRACE(test.preset);
        driver.reset();
        folder.emplace();
        Start(test.preset);
        const EVehicleId vehicle = FirstVehicle();
        Open(vehicle);
        const int capacity = Vehicles().GetCurrentCapacity(vehicle);
        const CConfigStaticVehicleUpgradeItem price = Card().NextVehicleUpgradeData();
        const int coins = Owned(ECurrency::SoftCurrency);
        const int screws = Owned(price.BasicScrews.Id);
        EXPECT_EQ(Card().DryUpgrade(), test.result);
        EXPECT_EQ(Tooltip(), test.tooltip);
        ASSERT_TRUE(Play("wait 1\n"));
        EXPECT_EQ(Vehicles().GetCurrentCapacity(vehicle), capacity);
        EXPECT_EQ(Owned(ECurrency::SoftCurrency), coins);
        EXPECT_EQ(Owned(price.BasicScrews.Id), screws);
        const auto* exchange =
            GlobalMenus().GetExistingMenu<CCurrencyExchangeMenu>(int(EGlobalMenuId::CurrencyExchange));
        if (test.result == Result::ExchangeOpened) {
            ASSERT_NE(exchange, nullptr);
            EXPECT_TRUE(exchange->IsActive());
            EXPECT_EQ(exchange->MissingCurrencyAmount(), price.SoftCurrency - coins) << "the whole price is asked";
        } else {
            EXPECT_TRUE(exchange == nullptr || !exchange->IsActive());
        }
    }
}

TEST_F(VehicleDetailInTheGame, TheCapacityMovesRightOnceAsItGrowsItsSecondDigit) {
    // The fleet's first vehicle at 8, with screws for its upgrades.
    Start("vehicle-screws", [](CTransportUserInfoDto& state) { FirstOf(state).CurrentCapacity = 8; });
    const EVehicleId vehicle = FirstVehicle();
    ASSERT_GE(CConfigStatic::Vehicles().GetMaxCapacity(vehicle), 11);
    Open(vehicle);
    const auto holderX = [this] {
        return Platform::RectTransform::Of(*Card().Owner().Find("Capacity/Holder")).AnchoredPosition().x;
    };
    const float oneDigit = holderX();
    ASSERT_EQ(Card().DryUpgrade(), Result::Upgraded);  // 9
    EXPECT_FLOAT_EQ(holderX(), oneDigit);
    ASSERT_EQ(Card().DryUpgrade(), Result::Upgraded);  // 10
    EXPECT_FLOAT_EQ(holderX(), oneDigit + CVehicleDetailItemTemplate::DigitShift);
    ASSERT_EQ(Card().DryUpgrade(), Result::Upgraded);  // 11
    EXPECT_FLOAT_EQ(holderX(), oneDigit + CVehicleDetailItemTemplate::DigitShift);
    EXPECT_EQ(Vehicles().GetCurrentCapacity(vehicle), 11);
    // The three taps went out as one request; the server holds them all once it has answered.
    menu->ExecutePendingVehicleUpgrades();
    ASSERT_TRUE(Play("wait 0.5\n"));
    EXPECT_EQ(Vehicles().GetVehicle(vehicle)->Data.CurrentCapacity.ServerValue, 11);
}

TEST_F(VehicleDetailInTheGame, ANotOwnedOrFullyUpgradedVehicleShowsItsLineInPlaceOfThePrice) {
    // Below the evolution's level, at its maximum.
    Start("level30", [](CTransportUserInfoDto& state) {
        CVehicleItemDto& vehicle = FirstOf(state);
        vehicle.CurrentCapacity = CConfigStatic::Vehicles().GetMaxCapacity(vehicle.Id);
    });
    const EVehicleId vehicle = FirstVehicle();
    Open(vehicle);
    EXPECT_FALSE(Card().UpgradeAreaShown());
    EXPECT_EQ(Card().InformationText(), "FULLY UPGRADED");
    ASSERT_TRUE(Play("shot detail-fully-upgraded\n"));

    // Of the region's vehicles one that the player lacks: the rarity's first capacity over the vehicle's maximum.
    const auto& all = CConfigStatic::Vehicles();
    const std::vector<EVehicleId> road = all.GetVehicles(ERegion::Region1, ETransportType::Road, false);
    const auto missing = std::ranges::find_if(road, [](EVehicleId id) { return !Vehicles().ContainsVehicle(id); });
    ASSERT_NE(missing, road.end());
    menu->ShowVehicle(*missing, Direction::Left, true);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(menu->InspectedVehicleDecorator(), nullptr);
    EXPECT_FALSE(Card().UpgradeAreaShown());
    EXPECT_EQ(Card().InformationText(), "NOT IN YOUR FLEET YET");
    const int first = all.GetInitialCapacity(all.GetVehicle(*missing)->Rarity);
    EXPECT_EQ(Card().Owner().Find("Capacity/Holder/Current")->Require<Platform::Text>().GetText(),
              std::to_string(first));
    EXPECT_EQ(Card().Owner().Find("Capacity/Holder/Max")->Require<Platform::Text>().GetText(),
              std::to_string(all.GetMaxCapacity(*missing)));
    ASSERT_TRUE(Play("shot detail-not-owned\n"));
}

TEST_F(VehicleDetailInTheGame, TheDamageLineIsTheTripsWearLessTheStarsSaving) {
    // Three stars save 30 % of the first region's 5 % wear; reliability is open at level 30.
    Start("level30", [](CTransportUserInfoDto& state) { FirstOf(state).StarsCount = 3; });
    const EVehicleId vehicle = FirstVehicle();
    ASSERT_EQ(CConfigStatic::Vehicles().GetVehicle(vehicle)->Region, ERegion::Region1);
    Open(vehicle);
    EXPECT_EQ(Card().Reliability().DamageText(), "Wear per trip: 3.5%");
    EXPECT_FALSE(Card().Reliability().IsLocked());
    for (const auto& [amount, shown] : {std::pair{0.05, "5"}, {0.0125, "1.25"}, {0.035, "3.5"}, {0.123456, "12.346"}})
        EXPECT_EQ(CVehicleDetailReliability::DamagePerRideText("Wear", amount), fmt::format("Wear: {}%", shown));
}

// Below the wear level the panel only looks locked, even for a vehicle recorded as broken: no pulse, no warning.
TEST_F(VehicleDetailInTheGame, BelowTheWearLevelThePanelIsLockedWithItsLevel) {
    Start("level12", [](CTransportUserInfoDto& state) { FirstOf(state).Reliability = 0; });
    Open(FirstVehicle());
    ASSERT_TRUE(menu->InspectedVehicleDecorator()->IsBroken());
    const CVehicleDetailReliability& panel = Card().Reliability();
    EXPECT_TRUE(panel.IsLocked());
    EXPECT_EQ(panel.ButtonLook(), CVehicleDetailReliability::LookLocked);
    EXPECT_FALSE(panel.IsPulsing());
    const CUiMarker* marker = Card().Owner().Find("Reliability/Repair/Marker")->GetInChildren<CUiMarker>();
    EXPECT_TRUE(marker == nullptr || Platform::CanvasGroup::At(marker->Owner()).alpha == 0) << "no warning marker";
    EXPECT_EQ(Card().Owner().Find("Reliability/Lock/Locked/Text")->Require<Platform::Text>().GetText(),
              fmt::format("Opens at level {}", CConfigStaticVehicleReliability::VehicleReliabilityUnlockLevel()));
}

/// The repair's price is by the region of the vehicle's own record, and its count of repairs by the region that
/// the vehicle serves: the dialog, the repair and the server agree on both, also where the two regions differ.
TEST_F(VehicleDetailInTheGame, TheDialogShowsThePriceThatTheRepairAndTheServerTake) {
    ERegion served = ERegion::None;
    // The first region's vehicle recorded for the second region, which makes another price, with all that the
    // repairs of either region may ask.
    Start("vehicle-broken", [&served](CTransportUserInfoDto& state) {
        CVehicleItemDto& vehicle = FirstOf(state);
        served = CConfigStatic::Vehicles().GetVehicle(vehicle.Id)->Region;
        vehicle.OverrideRegion = ERegion::Region2;
        for (const auto& item : CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::VehicleRepairItem)) {
            auto material = std::ranges::find(*state.Materials, item->MaterialId, &CMaterialItemDto::Id);
            if (material == state.Materials->end())
                material = state.Materials->insert(state.Materials->end(), {item->MaterialId, 0});
            material->Amount = std::max(material->Amount, 500);
        }
        LocalServer::SetBalance(state, ECurrency::SoftCurrency, 5000000);
    });
    ASSERT_EQ(served, ERegion::Region1);
    const EVehicleId vehicle = FirstVehicle();
    ASSERT_EQ(Vehicles().GetVehicle(vehicle)->Data.GetRegion(), ERegion::Region2);
    ASSERT_EQ(Vehicles().GetVehicle(vehicle)->VehicleRegion(), ERegion::Region1);
    Open(vehicle);
    CVehicleDetailReliability& panel = Card().Reliability();
    EXPECT_EQ(panel.ValueText(), "0%");
    EXPECT_EQ(panel.ButtonLook(), CVehicleDetailReliability::LookCanRepair);
    EXPECT_TRUE(panel.IsPulsing());

    CPlayerDataVehicleDecorator& decorator = *Vehicles().GetVehicle(vehicle);
    const SVehicleRepairPrice price = Vehicles().GetRepairPrice(decorator);
    CPlayerDataProgressManager& progress = Testing::Service<CPlayerDataProgressManager>();
    const int repairs = progress.GetRegionData(served).VehicleRepairsCount.LocalValue;
    const int priced = progress.GetRegionData(ERegion::Region2).VehicleRepairsCount.LocalValue;
    EXPECT_EQ(price, CConfigStatic::VehicleReliability().GetRepairPrice(priced, vehicle, ERegion::Region2,
                                                                        Vehicles().PlayerSeed()));
    const int coins = Owned(ECurrency::SoftCurrency);

    panel.OpenRepairDialog();
    ASSERT_TRUE(Play("wait 1\n"));
    auto* dialog = GlobalMenus().GetExistingMenu<CVehicleRepairMenu>(int(EGlobalMenuId::VehicleRepair));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->VehicleToRepair(), vehicle);
    int visible = 0;
    for (const auto& row : dialog->Rows())
        visible += row->Visible ? 1 : 0;
    EXPECT_EQ(visible, int(CVehicleRepairMenu::RequirementsOf(price).size()));

    // One row or two: the window fits them, the button as far below the last row either way.
    const auto layoutOf = [&](size_t count) {
        const std::vector<std::shared_ptr<const CDialogRequirementRowData>> rows(
            count, std::make_shared<CDialogRequirementCurrencyData>(SCurrency{ECurrency::SoftCurrency, 1}));
        dialog->ShowRequirements(rows);
        const auto span = [](Platform::Node& node) {
            const auto corners = Platform::RectTransform::Of(node).WorldCorners();
            float low = corners[0].y, high = corners[0].y;
            for (const auto& corner : corners)
                low = std::min(low, corner.y), high = std::max(high, corner.y);
            return std::pair{low, high};
        };
        const float lastRowBottom = span(dialog->Rows()[count - 1]->Owner()).first;
        const float buttonTop = span(*dialog->Owner().Find("Window/Confirm")).second;
        const auto [windowBottom, windowTop] = span(*dialog->Owner().Find("Window"));
        return std::tuple{lastRowBottom - buttonTop, windowTop - windowBottom};
    };
    const auto [oneGap, oneHeight] = layoutOf(1);
    const auto [twoGap, twoHeight] = layoutOf(2);
    EXPECT_GT(oneGap, 0) << "the row clears the button";
    EXPECT_NEAR(oneGap, twoGap, 1);
    EXPECT_LT(oneHeight, twoHeight);
    dialog->Set(vehicle);

    // The bar fills from nothing in 3 s, the number counting up with it.
    ASSERT_TRUE(Play("tap Window/Confirm\nwait 1\n"));
    EXPECT_GT(panel.BarFill(), 0.2f);
    EXPECT_LT(panel.BarFill(), 0.8f);
    const int counted = std::stoi(panel.ValueText());
    EXPECT_GT(counted, 20);
    EXPECT_LT(counted, 80);
    ASSERT_TRUE(Play("wait 2.5\n"));
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(panel.ValueText(), "100%");
    EXPECT_FLOAT_EQ(panel.BarFill(), 1);
    EXPECT_EQ(progress.GetRegionData(served).VehicleRepairsCount.LocalValue, repairs + 1);
    EXPECT_EQ(Owned(ECurrency::SoftCurrency),
              coins - (price.StaticCurrencyPrice.Id == ECurrency::SoftCurrency ? price.StaticCurrencyPrice.Value : 0));
    // The server's count and balance, after its answer.
    EXPECT_EQ(progress.GetRegionData(served).VehicleRepairsCount.ServerValue, repairs + 1);
    EXPECT_EQ(progress.GetRegionData(ERegion::Region2).VehicleRepairsCount.ServerValue, priced)
        << "the price's region counts no repair";
    EXPECT_EQ(Testing::Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ECurrency::SoftCurrency,
                                                                               EPlayerDataType::Remote),
              Owned(ECurrency::SoftCurrency));
}

// The panel set without animation shows its value at once, also over a fill still under way.
TEST_F(VehicleDetailInTheGame, ThePanelSetWithoutAnimationStopsAFillUnderWay) {
    Start("level30");
    Open(FirstVehicle());
    CVehicleDetailReliability& panel = Card().Reliability();
    CPlayerDataVehicleDecorator& vehicle = *menu->InspectedVehicleDecorator();
    panel.SetProgressBar(true);
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_LT(panel.BarFill(), 0.4f) << "the fill takes three seconds";
    vehicle.Data.Reliability.LocalValue = 0.4;
    panel.Set(&vehicle, false);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FLOAT_EQ(panel.BarFill(), 0.4f);
    EXPECT_EQ(panel.ValueText(), "40%");
}

// Screws still flying from the counters to the picture are gone at once when the player moves on to the next vehicle
// or closes the detail, not two seconds later.
TEST_F(VehicleDetailInTheGame, ScrewsInFlightVanishWhenThePlayerMovesOnOrCloses) {
    struct SCase {
        std::string_view leave;
        std::function<void()> act;
    };
    for (const SCase& test : {SCase{"next vehicle", [this] { menu->ShowNextVehicle(); }},
                              SCase{"close", [this] { ASSERT_TRUE(Play("tap VehicleDetailMenu/Window/Close\n")); }}}) {
        SCOPED_TRACE(test.leave);
        driver.reset();
        folder.emplace();
        Start("vehicle-screws");
        Testing::Service<CPlayerDataProgressManager>().SetTutorialStateStateVehicleUpgrade(
            ETutorialStateVehicleUpgrade::Done);
        // The screws start at the vehicles menu's counters, beneath the detail, which the menu opens.
        ASSERT_TRUE(Play("tap Bottom/Vehicles\nsee VehiclesMenu/Window\nwait 1\n"));
        auto* vehicles = GlobalMenus().GetExistingMenu<CVehiclesMenu>(int(EGlobalMenuId::Vehicles));
        ASSERT_NE(vehicles, nullptr);
        vehicles->ShowVehicleDetail(FirstVehicle());
        ASSERT_TRUE(Play("wait 1\n"));
        menu = GlobalMenus().GetExistingMenu<CVehicleDetailMenu>(detailId);
        ASSERT_NE(menu, nullptr);
        const ECurrency screw = Card().NextVehicleUpgradeData().BasicScrews.Id;
        ASSERT_EQ(Card().DryUpgrade(), Result::Upgraded);
        ASSERT_TRUE(Play("wait 0.3\n"));
        ASSERT_NE(menu->MainMenu(), nullptr);
        const OrvelEngine::CUiSheetParticleModule* module =
            menu->MainMenu()->ParticlesManager()[CParticleAmounts::CurrencyToParticles(screw)];
        ASSERT_NE(module, nullptr);
        ASSERT_GT(module->RunningCount(), 0) << "the screws are on their way";
        test.act();
        ASSERT_TRUE(Play("wait 0.5\n"));
        EXPECT_EQ(module->RunningCount(), 0);
        EXPECT_TRUE(module->BlendOutForced());
    }
}

// Short of the repair's price the button cannot repair; the shop closing with it bought makes it repair, pulsing.
TEST_F(VehicleDetailInTheGame, TheRepairButtonTurnsRepairableWhenTheShopClosesWithThePriceBought) {
    Start("vehicle-broken", [](CTransportUserInfoDto& state) {
        for (const auto& item : CConfigStatic::Materials().GetSpecialMaterials(ESpecialItemType::VehicleRepairItem))
            std::erase_if(*state.Materials,
                          [&item](const CMaterialItemDto& held) { return held.Id == item->MaterialId; });
        LocalServer::SetBalance(state, ECurrency::SoftCurrency, 0);
        LocalServer::SetBalance(state, ECurrency::HardCurrency, 0);
    });
    const EVehicleId vehicle = FirstVehicle();
    Open(vehicle);
    CVehicleDetailReliability& panel = Card().Reliability();
    const SVehicleRepairPrice price = Vehicles().GetRepairPrice(*Vehicles().GetVehicle(vehicle));
    ASSERT_TRUE(!price.Materials.empty() || price.StaticCurrencyPrice.Value > 0);
    EXPECT_EQ(panel.ButtonLook(), CVehicleDetailReliability::LookCannotRepair);
    EXPECT_FALSE(panel.IsPulsing());

    GlobalMenus().Open<SOpenShop>(EShopMenuTab::None);
    ASSERT_TRUE(Play("wait 1\n"));
    for (const SMaterialToRepair& material : price.Materials)
        Testing::Service<CPlayerDataMaterialsManager>().AddMaterial(material.Material, material.Count);
    if (price.StaticCurrencyPrice.Id != ECurrency::None)
        Testing::Service<CPlayerDataCurrencyManager>().AddCurrencyAmount(price.StaticCurrencyPrice);
    GlobalMenus().CloseMenu(int(EGlobalMenuId::Shop));
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_EQ(menu->MenuState(), OrvelEngine::EMenuState::Opened);
    EXPECT_EQ(panel.ButtonLook(), CVehicleDetailReliability::LookCanRepair);
    EXPECT_TRUE(panel.IsPulsing());
}

}  // namespace
}  // namespace Brinmoor
