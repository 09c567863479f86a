/// The pop-up of the server's offers in the running game, on the day that brings a set of several offers.
#include "engine/base/CPlayerPrefsX.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/scene/CMenuStartupQueue.h"
#include "game/core/scene/CStartupAction.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CDynamicPopUpOfferMenu.h"
#include "game/ui/hud/CTrayIconBar.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

constexpr Platform::Int2 size{1280, 720};
constexpr std::string_view thirdDay = "start level12\nquit\nclock 172800\nstart\nsee DynamicOfferMenu/Holder\nwait 1\n";

using Testing::Service;

template <class T>
T& Only() {
    const std::vector<T*> found =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    EXPECT_EQ(found.size(), 1u);
    return *found.front();
}

/// An offer of the client's own (the store is not asked for it), on sale for an hour, once.
ServerData::CPlayerDataDynamicOfferDto OwnOffer(const CPlayerDataStoreManager& store, std::string guid) {
    ServerData::CPlayerDataDynamicOfferDto offer;
    offer.OfferGuid = std::move(guid);
    offer.ExpirationTime = store.ServerNow() + 3600;
    offer.HexColorBackground = "#2E9149";
    offer.HexColorForeground = "#F6F1E7";
    offer.RemainingBuysCount = 1;
    return offer;
}

/// Three keys for 100 silver.
ServerData::CPlayerDataDynamicOfferDto KeysOffer(const CPlayerDataStoreManager& store, std::string guid) {
    ServerData::CPlayerDataDynamicOfferDto offer = OwnOffer(store, std::move(guid));
    offer.Currencies = {{ServerData::ECurrency::SoftKey, 3}};
    offer.Price.InGameCurrencyPrice = {ServerData::ECurrency::SoftCurrency, 100};
    return offer;
}

/// The third day's set, whose pop-up is due while the shop is open: its tray icon has queued it, and it waits.
struct SWaitingPopUp {
    std::string guid;
    CDynamicPopUpOfferTrayIcon* icon = nullptr;

    /// The guid of the set's offer named `offer` ("workshop-keys", ...), which shares the set's day suffix.
    std::string Offer(std::string_view offer) const {
        return fmt::format("{}-{}", offer, guid.substr(guid.rfind('-') + 1));
    }
};

SWaitingPopUp QueueThePopUpBehindTheShop(Tools::Driver& driver) {
    EXPECT_TRUE(Testing::PlayIn(driver,
                                std::string(thirdDay) +
                                    "tap DynamicOfferMenu/Holder/Close\ngone DynamicOfferMenu/Holder\n"
                                    "tap Currencies/Shop\nsee ShopMenu/Window\nwait 1\n",
                                size));
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    SWaitingPopUp waiting;
    waiting.guid = store.DynamicOffers().front().Offers.front().OfferGuid;
    waiting.icon = Only<CTrayIconBar>().GetDynamicTrayIcon(waiting.guid);
    EXPECT_TRUE(waiting.icon);
    if (!waiting.icon)
        return waiting;
    // Its interval is over: the icon queues its pop-up, which waits while the shop is open.
    OrvelEngine::CPlayerPrefsX::SetLong(
        fmt::format("{}{}", CPlayerDataStoreManager::popUpPreferencePrefix, waiting.guid), 0);
    waiting.icon->Refresh();
    EXPECT_TRUE(Testing::PlayIn(driver, "wait 2\n", size));
    EXPECT_TRUE(waiting.icon->PopUpInProgress());
    EXPECT_TRUE(Service<CMenuStartupQueue>().IsActionOfTypeQueued(EStartupActionType::OpenSpecialPack));
    return waiting;
}

/// A bought-out offer keeps no buy button however often its slot is pressed: it is paid once, locally and on the
/// server, and the set's other offers stay on sale, with its icon.
TEST(DynamicOffersInTheGame, AnOfferOfASetIsPaidOnceAndTheOthersStayOnSale) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(thirdDay), size));
    CDynamicPopUpOfferMenu& menu = Only<CDynamicPopUpOfferMenu>();
    ASSERT_EQ(menu.Guids().size(), 3u);
    const auto& partials = menu.Multiple().Partials();
    ASSERT_EQ(partials.size(), 3u);
    EXPECT_TRUE(partials[0]->CanBuy());
    CPlayerDataCurrencyManager& currencies = Service<CPlayerDataCurrencyManager>();
    const int soft = currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local);

    menu.OnBuy(0);
    menu.OnBuy(0);
    ASSERT_TRUE(Testing::PlayIn(driver, "see Slots/First/Sold\nwait 1\n", size));
    menu.OnBuy(0);
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "wait 1\nexpect /DynamicOffers/OffersSets/0/Offers/0/RemainingBuysCount 0\n"
                                "expect /Currencies/1 {\"Id\":2,\"Value\":" +
                                    std::to_string(soft - 800) + "}\n",
                                size));
    EXPECT_EQ(currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local), soft - 800);
    EXPECT_FALSE(partials[0]->CanBuy());
    EXPECT_TRUE(partials[1]->CanBuy());
    EXPECT_TRUE(Only<CTrayIconBar>().GetDynamicTrayIcon(menu.Guids().front())) << "the set is still on sale";
}

/// A slot's price follows the wallet: while the player can pay it, it shows plain; short of it, it is ringed, and a buy
/// opens the exchange and sends nothing.
TEST(DynamicOffersInTheGame, ASlotsPriceShowsWhetherThePlayerCanPayIt) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(thirdDay), size));
    CDynamicPopUpOfferMenu& menu = Only<CDynamicPopUpOfferMenu>();
    const auto& partials = menu.Multiple().Partials();
    ASSERT_EQ(partials.size(), 3u);
    const auto price = [&partials](size_t slot) -> const CUiPriceDisplay& {
        return *partials[slot]->Owner().GetInChildren<CUiPriceDisplay>(Platform::Search::IncludeInactive);
    };
    // 40 gold: the coins for 20 and the screw box for 30 can each be paid.
    for (const size_t slot : {0u, 1u, 2u})
        EXPECT_FALSE(price(slot).ShowsShort()) << slot;

    menu.OnBuy(1);
    ASSERT_TRUE(Testing::PlayIn(driver, "see Slots/Second/Sold\nwait 1\nexpect /Currencies/0/Value 20\n", size));
    EXPECT_TRUE(price(2).ShowsShort()) << "30 gold against the 20 left";
    EXPECT_FALSE(price(0).ShowsShort()) << "silver is not touched";

    menu.OnBuy(2);
    EXPECT_TRUE(Testing::PlayIn(driver,
                                "see CurrencyExchangeMenu/Window\nwait 1\n"
                                "expect /DynamicOffers/OffersSets/0/Offers/2/RemainingBuysCount 1\n"
                                "expect /Currencies/0/Value 20\n",
                                size));
    EXPECT_TRUE(partials[2]->CanBuy());
}

/// The crate of a set that keeps other offers on sale flies out when bought, and its flight closes the menu; the
/// slot shows it bought while the others stay on sale.
TEST(DynamicOffersInTheGame, BuyingTheCrateOfASetWithOffersLeftClosesTheMenuByItsFlight) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(thirdDay), size));
    CDynamicPopUpOfferMenu& menu = Only<CDynamicPopUpOfferMenu>();
    ASSERT_EQ(menu.Guids().size(), 3u);
    ASSERT_TRUE(menu.Multiple().Partials()[2]->HasCrate());
    menu.OnBuy(2);
    ASSERT_TRUE(Testing::PlayIn(driver,
                                "wait 3\n"
                                "expect /DynamicOffers/OffersSets/0/Offers/2/RemainingBuysCount 0\n"
                                "expect /DynamicOffers/OffersSets/0/Offers/0/RemainingBuysCount 1\n",
                                size));
    EXPECT_FALSE(menu.IsActive()) << "the crate's flight closes the menu";
    EXPECT_FALSE(menu.Multiple().Partials()[2]->CanBuy());
    EXPECT_TRUE(menu.Multiple().Partials()[0]->CanBuy());
}

/// An offer of a building with buys left draws a fresh building after each buy, so that no two buys send the same
/// seed (from which the building's uid comes); a slot of a set does the same.
TEST(DynamicOffersInTheGame, EachBuyOfABuildingSendsAFreshSeed) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(thirdDay), size));
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    const auto park = [&](const char* guid) {
        ServerData::CPlayerDataDynamicOfferDto offer = OwnOffer(store, guid);
        offer.Buildings = {ServerData::ECityBuildingId::SmallPark};
        offer.Price.PriceId = ServerData::EInAppPrice::Usd1;
        offer.RemainingBuysCount = 3;
        return offer;
    };
    for (const bool several : {false, true}) {
        ServerData::CPlayerDataDynamicOffersSetDto set;
        set.Offers = {park(several ? "pair-park" : "lone-park")};
        if (several)
            set.Offers.push_back(KeysOffer(store, "pair-keys"));
        set.TrayIcon = ServerData::EDynamicOfferTrayIcon::Normal;
        store.ReplaceDynamicOffers({set});
        CDynamicPopUpOfferMenu& menu = Only<CDynamicPopUpOfferMenu>();
        menu.Set(set.Offers[0].OfferGuid);
        const auto seed = [&] {
            return several ? menu.Multiple().Partials()[0]->BuildingSeed() : menu.Single().BuildingSeed();
        };
        const int first = seed();
        ASSERT_GE(first, 0) << several;
        // The server's answer to a payment (these offers are the client's alone, so the store is not asked).
        menu.ValidatePurchase(ServerData::CValidatePurchaseResponse(), 0);
        EXPECT_GE(seed(), 0) << several;
        EXPECT_NE(seed(), first) << "the next buy sends another seed; several offers: " << several;
    }
}

/// A set that is gone by the time its menu is asked for opens nothing: the last set's menu does not show again.
TEST(DynamicOffersInTheGame, ASetThatIsGoneOpensNoMenu) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(
        driver, std::string(thirdDay) + "tap DynamicOfferMenu/Holder/Close\ngone DynamicOfferMenu/Holder\n", size));
    Service<CMenuManagerGlobal>().Open<SOpenDynamicPopUpOffer>(std::string("gone-offer"));
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 1\ngone DynamicOfferMenu/Holder\n", size));
    EXPECT_FALSE(Only<CDynamicPopUpOfferMenu>().IsActive());
}

/// A smaller set after a larger one hides the slots that it does not fill, so that none sells the other's offers.
TEST(DynamicOffersInTheGame, SlotsBeyondTheSetsOffersAreHidden) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, std::string(thirdDay), size));
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    ASSERT_FALSE(store.DynamicOffers().empty());
    ServerData::CPlayerDataDynamicOffersSetDto pair;
    pair.Offers = {KeysOffer(store, "pair-a"), KeysOffer(store, "pair-b")};
    pair.TrayIcon = ServerData::EDynamicOfferTrayIcon::Normal;
    store.ReplaceDynamicOffers({pair});
    CDynamicPopUpOfferMenu& menu = Only<CDynamicPopUpOfferMenu>();
    menu.Set("pair-b");
    ASSERT_EQ(menu.Guids().size(), 2u);
    const auto& partials = menu.Multiple().Partials();
    EXPECT_TRUE(partials[0]->CanBuy());
    EXPECT_TRUE(partials[1]->CanBuy());
    EXPECT_FALSE(partials[2]->CanBuy());
    for (const auto& view : partials[2]->Pool().Views())
        EXPECT_FALSE(view->SetAndActive()) << "a hidden slot grants nothing";
    const int soft = Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ServerData::ECurrency::SoftCurrency,
                                                                             EPlayerDataType::Local);
    menu.OnBuy(2);
    EXPECT_EQ(Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(ServerData::ECurrency::SoftCurrency,
                                                                      EPlayerDataType::Local),
              soft);
}

/// A scheduled pop-up that waits behind the shop while its set ends frees its icon, leaves the queue once the screen is
/// free without opening anything, and the icon, given the next set, opens that one on a tap.
TEST(DynamicOffersInTheGame, APopUpWhoseSetEndsWhileItWaitsLeavesTheQueueAndFreesItsIcon) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    const SWaitingPopUp waiting = QueueThePopUpBehindTheShop(driver);
    ASSERT_TRUE(waiting.icon);
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    CDynamicPopUpOfferTrayIcon* icon = waiting.icon;

    for (const char* offer : {"workshop-keys", "workshop-coins", "workshop-box"})
        store.SetDynamicPopUpOfferBought(waiting.Offer(offer));
    ASSERT_TRUE(store.DynamicOffers().empty());
    EXPECT_FALSE(icon->PopUpInProgress()) << "the icon takes taps again";

    ServerData::CPlayerDataDynamicOffersSetDto next;
    next.Offers = {KeysOffer(store, "next")};
    next.Offers.front().PopUpInterval = 3600;
    next.TrayIcon = ServerData::EDynamicOfferTrayIcon::Normal;
    OrvelEngine::CPlayerPrefsX::SetLong(fmt::format("{}next", CPlayerDataStoreManager::popUpPreferencePrefix),
                                        store.ServerNow());
    store.ReplaceDynamicOffers({next});
    EXPECT_TRUE(
        Testing::PlayIn(driver, "back\ngone ShopMenu/Window\ntap Row/Offer\nsee DynamicOfferMenu/Holder\n", size));
    EXPECT_EQ(Only<CDynamicPopUpOfferMenu>().Guids(), std::vector<std::string>{"next"});
}

/// A pop-up that waits in the queue keeps its icon's hold over a refresh of the row in which the icon keeps its set,
/// such as the refresh after one offer of the set is bought: the icon queues no second pop-up, and the one that waits
/// opens the set once the screen is free.
TEST(DynamicOffersInTheGame, AWaitingPopUpKeepsItsIconWhenTheRowRefreshes) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    const SWaitingPopUp waiting = QueueThePopUpBehindTheShop(driver);
    ASSERT_TRUE(waiting.icon);
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    const std::string& guid = waiting.guid;
    CDynamicPopUpOfferTrayIcon* icon = waiting.icon;

    store.SetDynamicPopUpOfferBought(waiting.Offer("workshop-keys"));
    ASSERT_TRUE(CDynamicPopUpOfferTrayIcon::IsSetOnSale(store, guid)) << "two offers of the set are left";
    EXPECT_EQ(Only<CTrayIconBar>().GetDynamicTrayIcon(guid), icon) << "the icon keeps its set";
    EXPECT_TRUE(icon->PopUpInProgress()) << "and its pop-up, still queued";
    EXPECT_TRUE(Service<CMenuStartupQueue>().IsActionOfTypeQueued(EStartupActionType::OpenSpecialPack));

    EXPECT_TRUE(Testing::PlayIn(driver, "back\ngone ShopMenu/Window\nsee DynamicOfferMenu/Holder\n", size));
    EXPECT_EQ(Only<CDynamicPopUpOfferMenu>().Guids().size(), 3u);
    EXPECT_FALSE(icon->PopUpInProgress());
}

}  // namespace
}  // namespace Brinmoor
