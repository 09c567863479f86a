/// The pack menus of the server's pop-up offers in the running game.
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/dispatch/model/CPlayerDataDispatchersManager.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/CSpecialPackMenus.h"
#include "game/shop/ui/CSpecialPacksTrigger.h"
#include "game/shop/ui/ShopUiText.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using ServerData::EDispatcher;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};
/// The sixth day brings the dispatchers' pack, for gold.
constexpr std::string_view sixthDay =
    "start level12\nquit\nclock 518400\nstart\nsee SpecialDispatchersPackMenu/Holder\nwait 1\n";

CSpecialDispatchersPack& Pack() {
    const std::vector<CSpecialDispatchersPack*> found =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CSpecialDispatchersPack>(
            Platform::Search::IncludeInactive);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

Platform::Node& Part(std::string_view path) {
    Platform::Node* found = Pack().Owner().Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

int Gold() {
    return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
}

/// A dispatcher's time reads in the singular for one day or hour, with or without the prolongation's plus.
TEST(SpecialPacksInTheGame, ADispatchersTimeOfOneReadsInTheSingular) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\n", size));
    const struct {
        int amount;
        bool days;
        bool more;
        const char* text;
    } cases[] = {{1, true, false, "1 day"},
                 {7, true, false, "7 days"},
                 {1, true, true, "+1 day"},
                 {1, false, false, "1 hour"},
                 {24, false, true, "+24 hours"}};
    for (const auto& shown : cases)
        EXPECT_EQ(ShopUi::DispatcherDurationText(shown.amount, shown.days, shown.more), shown.text) << shown.text;
}

/// A second tap before the server answers pays nothing more; once granted, the three dispatchers are booked with the
/// expiry that the server gave each, so that the game and the server agree on them, and the menu flies into its icon.
TEST(SpecialPacksInTheGame, TheDispatchersPackIsPaidOnceAndBooksTheServersExpiries) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(sixthDay), size));
    CSpecialDispatchersPack& pack = Pack();
    EXPECT_EQ(pack.DispatcherIds(), (std::array{EDispatcher::Caroline, EDispatcher::Maurice, EDispatcher::Oliver}));
    const int gold = Gold();

    pack.OnBuy();
    pack.OnBuy();
    EXPECT_EQ(Gold(), gold - 35) << "spent once, at once";
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "wait 2\ngone SpecialDispatchersPackMenu/Holder\n"
                                "expect /Currencies/0 {\"Id\":1,\"Value\":" +
                                    std::to_string(gold - 35) + "}\n",
                                size));
    EXPECT_EQ(Gold(), gold - 35);
    const int64_t week = 7 * 86400;
    CPlayerDataDispatchersManager& dispatchers = Service<CPlayerDataDispatchersManager>();
    const int64_t now = Service<CPlayerDataStoreManager>().ServerNow();
    for (const EDispatcher id : pack.DispatcherIds()) {
        const CPlayerDataDispatcherDecorator* hired = dispatchers.GetDispatcher(id);
        ASSERT_TRUE(hired) << int(id);
        const int64_t expiry = hired->Data().ExpirationTime.LocalValue;
        EXPECT_EQ(expiry, hired->Data().ExpirationTime.ServerValue) << int(id);
        EXPECT_GT(expiry, now + week - 60) << int(id);
        EXPECT_LE(expiry, now + week) << int(id);
    }
    EXPECT_TRUE(Service<CPlayerDataStoreManager>().DynamicOffers().empty());
}

/// An offer that names fewer dispatchers than the menu has faces fills those it has and leaves the rest empty, and a
/// pack without hard currency or a bonus hides their parts.
TEST(SpecialPacksInTheGame, AnOfferWithFewerDispatchersFillsTheFacesItHas) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver,
                                std::string(sixthDay) + "tap SpecialDispatchersPackMenu/Holder/Close\n"
                                                        "gone SpecialDispatchersPackMenu/Holder\n",
                                size));
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    ServerData::CPlayerDataDynamicOfferDto offer;
    offer.OfferGuid = "lone-hand";
    offer.OfferType = ServerData::EDynamicOfferType::DispatcherPack;
    offer.Currencies = {{ECurrency::SoftCurrency, 500}};
    offer.Dispatchers = {{EDispatcher::Caroline, 3 * 86400}};
    offer.Price.InGameCurrencyPrice = {ECurrency::HardCurrency, 10};
    offer.FrontendBonusValue = 1;
    offer.ExpirationTime = store.ServerNow() + 3600;
    offer.HexColorBackground = "#2E9149";
    offer.HexColorForeground = "#F6F1E7";
    offer.RemainingBuysCount = 1;
    ServerData::CPlayerDataDynamicOffersSetDto set{.Offers = {offer},
                                                   .TrayIcon = ServerData::EDynamicOfferTrayIcon::DispatcherPack};
    store.ReplaceDynamicOffers({set});
    Service<CMenuManagerGlobal>().Open<SOpenDynamicPopUpOffer>(std::string("lone-hand"));
    ASSERT_TRUE(Testing::PlayIn(driver, "see SpecialDispatchersPackMenu/Holder\nsee \"3 days\"\nwait 1\n", size));

    EXPECT_EQ(Pack().DispatcherIds(), (std::array{EDispatcher::Caroline, EDispatcher::None, EDispatcher::None}));
    EXPECT_NE(Part("Holder/Dispatchers/First").Get<Platform::Image>()->GetColor().a, 0);
    for (const char* face : {"Holder/Dispatchers/Second", "Holder/Dispatchers/Third"})
        EXPECT_EQ(Part(face).Get<Platform::Image>()->GetColor().a, 0) << face;
    EXPECT_FALSE(Part("Holder/Money/Hard").IsActiveSelf());
    EXPECT_TRUE(Part("Holder/Money/Soft/Reward").Get<CSpecialOfferRewardVisual>()->IsVisible());
    EXPECT_EQ(Part("Holder/Sticker").Get<Platform::CanvasGroup>()->Alpha(), 0) << "no bonus above 1";
}

/// While a pack's menu shows, its offer is not queued again, even once it is due to pop up again.
TEST(SpecialPacksInTheGame, AnOpenPackIsNotQueuedAgain) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(sixthDay), size));
    const std::string guid = Pack().Guid();
    OrvelEngine::CPlayerPrefsX::SetLong(fmt::format("{}{}", CPlayerDataStoreManager::popUpPreferencePrefix, guid), 0);
    const std::vector<CSpecialPacksTrigger*> triggers =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CSpecialPacksTrigger>();
    ASSERT_EQ(triggers.size(), 1u);
    ASSERT_EQ(triggers.front()->GetDynamicPackToShow(), guid) << "due again";
    EXPECT_FALSE(triggers.front()->TryEnqueueDynamicPack());
    EXPECT_FALSE(Service<CMenuStartupQueue>().IsActionOfTypeQueued(EStartupActionType::OpenSpecialPack));
}

/// A store product opens the pack menu that sells it only while the store can sell it: the starter pack's product is
/// in no table of the store, so it says that the store is not ready; a product that has no pack menu opens nothing and
/// says nothing.
TEST(SpecialPacksInTheGame, AProductOpensItsPackMenuOnlyWhenTheStoreSellsIt) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver,
                                std::string(sixthDay) + "tap SpecialDispatchersPackMenu/Holder/Close\n"
                                                        "gone SpecialDispatchersPackMenu/Holder\nwait 1\n",
                                size));
    CMenuManagerGlobal& menus = Service<CMenuManagerGlobal>();
    menus.Open<SOpenSpecialPackMenu>(ServerData::EProductId::MicroGoldPack);
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "wait 1\ngone \"The store is not ready yet. Please try again later.\"\n"
                                "gone SpecialDispatchersPackMenu/Holder\n",
                                size));
    menus.Open<SOpenSpecialPackMenu>(ServerData::EProductId::SpecialOffer_ZizudSupportPack);
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "see \"The store is not ready yet. Please try again later.\"\n"
                                "gone SpecialDispatchersPackMenu/Holder\n",
                                size));
}

}  // namespace
}  // namespace Brinmoor
