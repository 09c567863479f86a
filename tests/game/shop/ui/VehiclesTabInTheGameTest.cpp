/// The shop's vehicles tab in the running game against its own server: the key counter's way in, a box bought with
/// keys, the free screw box's cycle over the server's clock, and the go-to requests that point at its crates.
#include "game/core/model/CGoToData.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/model/CPlayerDataPityGatcha.h"
#include "game/crates/ui/CMenuManagerCrateOpening.h"
#include "game/crates/ui/CMenuWheelBase.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CPityGatchaDisplay.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/shop/ui/CShopMenuScrewBoxes.h"
#include "game/shop/ui/CShopMenuVehicleBox.h"
#include "game/shop/ui/CShopMenuVehiclesContent.h"
#include "game/ui/tutorial/CGoToController.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace Brinmoor {
namespace {

using namespace ServerData;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

CShopMenu& Shop() {
    CShopMenu* shop = Service<CMenuManagerGlobal>().GetExistingMenu<CShopMenu>(int(EGlobalMenuId::Shop));
    EXPECT_NE(shop, nullptr);
    return *shop;
}

int Amount(ECurrency currency, EPlayerDataType type = EPlayerDataType::Local) {
    return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, type);
}

template <class T>
T* FindInScenes() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

/// The crate that the last visit of the crate opening was given, as the mode kept it.
struct SVisits : Platform::Tracked {
    SVisits() {
        Service<CGameModeManager>().OnGameModeChange.AddListener(this, [this](EGameMode mode) {
            if (mode == EGameMode::CrateOpening)
                last = std::dynamic_pointer_cast<CGameModeDataCrateOpening>(Service<CGameModeManager>().GameModeData());
        });
    }
    std::shared_ptr<CGameModeDataCrateOpening> last;
};

/// Back from the crate opening, whether the visit has ended by itself or waits there for the player.
bool BackFromTheCrate(Tools::Driver& driver, std::string_view then) {
    if (!Testing::PlayIn(driver, "wait 3\n", size))
        return false;
    CGameModeManager& modes = Service<CGameModeManager>();
    if (modes.ActiveGameMode() == EGameMode::CrateOpening)
        modes.LoadPreviousGameMode(nullptr);
    return Testing::PlayIn(driver, fmt::format("wait 3\n{}\n", then), size);
}

/// Only what the crate opening cannot do yet without its wheels and menus may be logged.
void ExpectOnlyNotBuilt(const ::Testing::LogCapture& log, std::string_view what) {
    for (const std::string& error : log.Errors())
        EXPECT_THAT(error, testing::HasSubstr(what));
}

TEST(VehiclesTabInTheGame, TheKeyCounterOpensTheTabWhoseVehicleBoxBuysWithKeys) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start crate-keys\nwait 1\n", size));
    SVisits visits;
    const int keys = Amount(ECurrency::SoftKey);

    ASSERT_TRUE(Testing::PlayIn(driver, "tap Currencies/SoftKey\nsee VehicleBox\nwait 0.6\n", size));
    CShopMenu& shop = Shop();
    EXPECT_EQ(shop.CurrentActiveTab(), int(EShopMenuTab::Vehicles));
    CShopMenuVehiclesContent& tab = *shop.VehiclesContent();
    CShopMenuVehicleBox& box = tab.VehicleBox();
    EXPECT_TRUE(box.CanPayWithKeys());
    EXPECT_EQ(box.KeysMarkerValue(), 1);
    EXPECT_TRUE(box.IsPulsing()) << "the silver keys point at the boxes that they pay for";

    // The box's pity line: the openings left before a legendary, in words that name the rarity only through the
    // flag, which the wheel's line writes out beside it.
    ASSERT_NE(box.PityGatchaDisplay(), nullptr);
    Platform::Node& pity = box.PityGatchaDisplay()->Owner();
    ASSERT_TRUE(pity.IsActive());
    const std::string first(pity.Find("First")->Require<Platform::Text>().GetText());
    const std::string second(pity.Find("Second")->Require<Platform::Text>().GetText());
    EXPECT_THAT(second,
                testing::HasSubstr(fmt::format(
                    ">{}<", Service<CPlayerDataPityGatchaManager>().GetSpinsToLegendary(ERewardId::VehicleBox))));
    std::string line = first + " legendary " + second;
    std::ranges::transform(line, line.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    EXPECT_EQ(line.find("legendary"), line.rfind("legendary")) << line;
    ASSERT_TRUE(Testing::PlayIn(driver, "shot vehicle-box-pity\n", size));

    // The box opens the crate for its keys, with hard currency for a player whose keys are gone by then: the wheel's
    // claim and its second tap buy it, and its vehicle is collected from the showcase after its film.
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "wait 2\ntap VehicleBox\nwait 5\ntap Claim/Button\ntap Claim/Confirm\nwait 9\n"
                                "see \"Skip\"\nwait 1\ntap \"Skip\"\nsee \"Collect\"\nwait 1\ntap \"Collect\"\n"
                                "see Claim/Button\ntap Back/Button\nsee VehicleBox\n",
                                size));
    ASSERT_NE(visits.last, nullptr);
    EXPECT_EQ(visits.last->RewardId, ERewardId::VehicleBox);
    ASSERT_NE(visits.last->Request(), nullptr);
    EXPECT_EQ(visits.last->Request()->Price.Id, ECurrency::SoftKey);
    ASSERT_NE(visits.last->RequestHardCurrency, nullptr);
    EXPECT_EQ(visits.last->RequestHardCurrency->Price.Id, ECurrency::HardCurrency);
    EXPECT_EQ(Amount(ECurrency::SoftKey), keys - visits.last->Request()->Price.Value);
    EXPECT_EQ(Amount(ECurrency::SoftKey, EPlayerDataType::Remote), Amount(ECurrency::SoftKey));
    EXPECT_TRUE(Shop().Owner().IsActive()) << "the shop shows again on the way back";
    EXPECT_FALSE(box.CanPayWithKeys()) << "the tab was shown afresh";
}

TEST(VehiclesTabInTheGame, TheFreeScrewBoxTurnsAdvertBoxThenCoolsDownForThreeHoursByTheServersClock) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\n", size));
    SVisits visits;
    Service<CMenuManagerGlobal>().OpenShop(EShopMenuTab::Vehicles);
    ASSERT_TRUE(Testing::PlayIn(driver, "see ScrewBox/Claim\nsee \"Free\"\nwait 1\n", size));
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    CShopMenuScrewBox& box = Shop().VehiclesContent()->ScrewBoxFree();
    EXPECT_EQ(box.MarkerValue(), 1);

    // The free crate on its wheel, claimed there (the spin takes longer than a step's wait); its showcase then gives
    // way to the advert's crate, whose wheel takes a tap again.
    ASSERT_TRUE(Testing::PlayIn(
        driver, "tap ScrewBox/Claim\nsee Claim/Button\nwait 1\ntap Claim/Button\nwait 8\nsee Bottom/Claim\nwait 1\n",
        size));
    ASSERT_NE(visits.last, nullptr);
    EXPECT_EQ(visits.last->RewardId, ERewardId::ScrewBox);
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Bottom/Claim\nwait 2\nsee Claim/Button\nsee \"Watch and open\"\n", size));
    EXPECT_EQ(visits.last->AvailableRequests(), 1);
    EXPECT_EQ(store.ScrewBoxState().LocalValue, EScrewBoxState::ForAd);
    EXPECT_EQ(store.ScrewBoxState().ServerValue, EScrewBoxState::ForAd);
    CMenuManagerCrateOpening* const menus = FindInScenes<CMenuManagerCrateOpening>();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(menus->IsMenuActive(int(ECrateOpeningMenuId::ScrewWheel)));
    EXPECT_FALSE(menus->IsMenuActive(int(ECrateOpeningMenuId::ScrewShowcase))) << "the showcase closed the wheel";
    const auto* const wheel = menus->GetExistingMenu<CMenuWheelBase>(int(ECrateOpeningMenuId::ScrewWheel));
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->IsProcessing()) << "the advert's crate can be claimed";
    ASSERT_NE(visits.last->Request(), nullptr);
    EXPECT_TRUE(visits.last->Request()->ForAd);

    // The advert box: the test's advert plays and pays out, the wheel spins onto the server's screws, and their
    // showcase collects them, or they would wait in the queue for the next start.
    const int64_t claimed = store.ServerNow();
    ASSERT_TRUE(
        Testing::PlayIn(driver,
                        "tap Claim/Button\nsee \"Test advert\"\nwait 4\ngone \"Test advert\"\nwait 8\n"
                        "see Bottom/Claim\nwait 1\ntap Bottom/Claim\nwait 2\nexpect /StoreSortiment/ScrewBox/State 3\n",
                        size));
    ASSERT_TRUE(BackFromTheCrate(driver, "see ScrewBox/Claim"));
    EXPECT_EQ(store.ScrewBoxState().LocalValue, EScrewBoxState::OnCooldown);
    EXPECT_NEAR(double(store.NextAvailableScrewBoxTime().LocalValue), double(claimed + 10800), 5);
    EXPECT_TRUE(store.NextAvailableScrewBoxTime().IsConsistent());
    EXPECT_EQ(box.MarkerValue(), 0);
    ASSERT_TRUE(Testing::PlayIn(driver, "gone \"Free\"\ngone \"Watch\"\nshot screw-box-countdown\n", size));
    EXPECT_TRUE(Testing::PlayIn(
        driver, "tap ScrewBox/Claim\nsee \"The next free screw box is not ready yet.\"\nsee ScrewBox/Claim\n", size))
        << "a box that cools down opens nothing";

    // Free again once the server's clock has passed the cooldown; so long away, the game reloads first.
    ASSERT_TRUE(Testing::PlayIn(driver, "away 10800\ntap \"OK\"\nwait 5\nsee Currencies/Shop\n", size));
    Service<CMenuManagerGlobal>().OpenShop(EShopMenuTab::Vehicles);
    ASSERT_TRUE(Testing::PlayIn(driver, "see ScrewBox/Claim\nsee \"Free\"\n", size));
    EXPECT_EQ(Service<CPlayerDataStoreManager>().ScrewBoxState().LocalValue, EScrewBoxState::Free);
    EXPECT_EQ(Shop().VehiclesContent()->ScrewBoxFree().MarkerValue(), 1);
}

/// At level 5 the screw boxes have just opened: their padlocks spring open on the first visit, which the seen flag
/// remembers, while the advanced and the premium box stay locked until level 8 and the special-item box is not shown.
TEST(VehiclesTabInTheGame, TheScrewBoxesPadlocksOpenOnceAtLevelFive) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level5\nwait 1\n", size));
    const CPlayerDataCustomFlagsManager& flags = Service<CPlayerDataCustomFlagsManager>();
    ASSERT_FALSE(flags.GetValueBool(ECustomPlayerData::ScrewBoxUnlockSeen));
    Service<CMenuManagerGlobal>().OpenShop(EShopMenuTab::Vehicles);
    ASSERT_TRUE(
        Testing::PlayIn(driver, "see ScrewBox/Lock\nwait 3\ngone ScrewBox/Lock\ngone BigScrewBox/Lock\n", size));
    EXPECT_TRUE(flags.GetValueBool(ECustomPlayerData::ScrewBoxUnlockSeen));
    const CShopMenuVehiclesContent& tab = *Shop().VehiclesContent();
    const std::vector<CShopMenuCrateBase*> boxes = tab.Boxes();
    for (const int locked : {3, 4}) {
        const auto& box = dynamic_cast<const CShopMenuVehicleBox&>(*boxes[size_t(locked)]);
        EXPECT_TRUE(box.IsVisible() && box.IsLocked()) << locked;
    }
    EXPECT_FALSE(dynamic_cast<const CShopMenuVehicleBox&>(*boxes[5]).IsVisible());
    EXPECT_TRUE(Testing::PlayIn(driver, "see AdvancedVehicleBox/Lock\nback\ngone VehicleBox\nwait 1\n", size));
    Service<CMenuManagerGlobal>().OpenShop(EShopMenuTab::Vehicles);
    EXPECT_TRUE(Testing::PlayIn(driver, "see VehicleBox\nwait 0.3\ngone ScrewBox/Lock\n", size)) << "once is enough";
}

/// Which crates of the row pulse, by a request of the go-to navigation.
TEST(VehiclesTabInTheGame, TheShopsGoToRequestsPointAtTheirCrates) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start crate-keys\nwait 1\n", size));
    using Flag = CGoToShop::ESpecialFlag;
    constexpr EShopMenuTab vehicles = EShopMenuTab::Vehicles;
    struct SCase {
        std::string_view name;
        CGoToShop request;
        std::vector<int> pulsing;  // in the row's order: free, big, vehicle, advanced, premium, special items
    };
    const SCase cases[] = {
        {"the tab alone", CGoToShop().SetGoToShopMenuTab(vehicles), {2, 3}},
        {"special items", CGoToShop().SetGoToSpecial(vehicles, Flag::SpecialItemBox), {5}},
        {"free screws", CGoToShop().SetGoToSpecial(vehicles, Flag::ShowFreeScrewsBox), {0}},
        {"basic boxes", CGoToShop().SetGoToSpecial(vehicles, Flag::ShowBasicVehicleBoxes), {2, 3}},
        {"basic boxes, keys held",
         CGoToShop().SetGoToSpecial(vehicles, Flag::ShowBasicVehicleBoxes).SetMustHaveCurrency(),
         {2}},
        {"all boxes", CGoToShop().SetGoToSpecial(vehicles, Flag::ShowAllVehicleBoxes), {2, 3, 4}},
        {"previous region", CGoToShop().SetGoToSpecial(vehicles, Flag::BoxFromPreviousRegion), {2, 3, 4}},
        {"any screws, the box free", CGoToShop().SetGoToSpecial(vehicles, Flag::ShowAnyBoxOfScrews), {0}},
        {"big screws", CGoToShop().SetGoToSpecial(vehicles, Flag::ShowBigScrewBox), {1}},
    };
    for (const SCase& each : cases) {
        Service<CGoToController>().DoAction(std::make_shared<CGoToShop>(each.request));
        ASSERT_TRUE(Testing::PlayIn(driver, "see VehicleBox\nwait 0.7\n", size)) << each.name;
        EXPECT_EQ(Shop().CurrentActiveTab(), int(EShopMenuTab::Vehicles)) << each.name;
        const std::vector<CShopMenuCrateBase*> boxes = Shop().VehiclesContent()->Boxes();
        for (size_t index = 0; index < boxes.size(); ++index)
            EXPECT_EQ(boxes[index]->IsPulsing(), std::ranges::count(each.pulsing, int(index)) > 0)
                << each.name << ", box " << index;
        ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\nback\ngone VehicleBox\nwait 1\n", size)) << each.name;
    }
    // The gold key counter points at the box that gold keys pay for, at the row's end.
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Currencies/HardKey\nsee VehicleBox\nwait 0.7\n", size));
    EXPECT_TRUE(Shop().VehiclesContent()->Boxes()[5]->IsPulsing());
    EXPECT_FALSE(Shop().VehiclesContent()->VehicleBox().IsPulsing());
}

/// Half the keys and half the hard currency of the vehicle box: the box shows its hard price with the keys as the
/// hint, and a request that wants the keys held tells the player instead of opening the shop.
TEST(VehiclesTabInTheGame, TooFewKeysShowTheHardPriceAndStopARequestThatNeedsThem) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start crate-few-keys\nwait 1\n", size));
    Service<CGoToController>().DoAction(std::make_shared<CGoToShop>(
        CGoToShop()
            .SetGoToSpecial(EShopMenuTab::Vehicles, CGoToShop::ESpecialFlag::ShowAllVehicleBoxes)
            .SetMustHaveCurrency()));
    EXPECT_TRUE(Testing::PlayIn(driver, "see \"You need more keys for that.\"\nwait 1\ngone VehicleBox\n", size));

    SVisits visits;
    ASSERT_TRUE(Testing::PlayIn(driver, "tap Currencies/SoftKey\nsee VehicleBox\nsee \"or 100 keys\"\nwait 1\n", size));
    EXPECT_FALSE(Shop().VehiclesContent()->VehicleBox().CanPayWithKeys());
    EXPECT_EQ(Shop().VehiclesContent()->VehicleBox().KeysMarkerValue(), 0);
    const int gold = Amount(ECurrency::HardCurrency);
    const ::Testing::LogCapture log;
    ASSERT_TRUE(Testing::PlayIn(driver, "allow \"currency exchange\"\ntap VehicleBox\n", size));
    ASSERT_TRUE(BackFromTheCrate(driver, "see VehicleBox"));
    ExpectOnlyNotBuilt(log, "currency exchange");
    ASSERT_NE(visits.last, nullptr);
    EXPECT_EQ(visits.last->Request()->Price.Id, ECurrency::HardCurrency);
    EXPECT_EQ(visits.last->RequestHardCurrency, nullptr);
    EXPECT_EQ(Amount(ECurrency::HardCurrency), gold) << "nothing is spent that the player does not have";
}

}  // namespace
}  // namespace Brinmoor
