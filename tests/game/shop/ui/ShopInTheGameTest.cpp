/// The shop of the running game: its five tabs, the badges that count its deals, offers and crates, the HUD's shop
/// button included, and the go-tos that point into its tabs.
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/core/model/CGoToData.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMainMenuButton.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/shop/ui/CShopMenuCurrencyContent.h"
#include "game/shop/ui/CShopMenuDailyDealItems.h"
#include "game/shop/ui/CShopMenuDailyDealsContent.h"
#include "game/shop/ui/CShopMenuMultiofferParts.h"
#include "game/shop/ui/CShopMenuSpecialMultioffer.h"
#include "game/shop/ui/CShopMenuSpecialOfferItemBase.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/ui/tutorial/CGoToController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

constexpr Platform::Int2 size{1280, 720};

using ServerData::CConfigStatic;
using ServerData::CStaticSpecialOffer;
using ServerData::CStaticSpecialOffersSet;
using Testing::Service;

TEST(ShopInTheGame, EveryTabShowsAndTheHudsBadgeCountsDealsOffersAndCrates) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\n", size));
    // There is a free deal, an offer to see and the free screw box to claim.
    const int deals = Service<CPlayerDataDailyDealsManager>().DailyDealsMarkerValue();
    const int offers = Service<CPlayerDataStoreManager>().SpecialOffersMarkerValue();
    ASSERT_EQ(deals, 1);
    ASSERT_GT(offers, 0);
    const int crates = Service<CPlayerDataStoreManager>().CratesMarkerValue();
    ASSERT_EQ(crates, 1);
    const std::vector<CShopMainMenuButton*> hud =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopMainMenuButton>();
    ASSERT_EQ(hud.size(), 1u);
    EXPECT_EQ(hud.front()->MarkerValue(), crates + deals + offers);

    ASSERT_TRUE(
        Testing::PlayIn(driver, "tap Currencies/Shop\nsee ShopMenu/Window\nwait 1\nsee \"Dispatchers\"\n", size));
    const std::vector<CShopTabButton*> tabs =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopTabButton>(Platform::Search::IncludeInactive);
    ASSERT_EQ(tabs.size(), 5u);
    for (const CShopTabButton* tab : tabs)
        EXPECT_TRUE(tab->Owner().IsActive()) << Platform::EnumName(tab->Tab());
    for (const char* name : {"Best offer", "Daily deals", "Vehicles", "Coins"})
        EXPECT_TRUE(Testing::PlayIn(driver, fmt::format("see \"{}\"\n", name), size)) << name;
}

/// A crate part of a multi-offer, paid by the desktop store's test sheet: sold out, it takes no second payment, and
/// its card stays frozen as it was, the bought part in its place, until the crate opening of its crates begins.
TEST(ShopInTheGame, ACratePartFreezesItsMultiOfferUntilItsCratesOpenAndIsPaidOnce) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(
        Testing::PlayIn(driver, "start multi-crates\ntap Currencies/Shop\nsee MultiCrates/Small/Buy\nwait 2\n", size));
    constexpr ServerData::EProductId small = ServerData::EProductId::SpecialOffer_VehicleCrateSmall;
    CShopMenuSpecialMultioffer* card = nullptr;
    for (CShopMenuSpecialMultioffer* each :
         Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopMenuSpecialMultioffer>())
        if (each->HasOffer(small))
            card = each;
    ASSERT_NE(card, nullptr);
    CShopMenuMultiofferPartBase* part = nullptr;
    for (const Platform::Ref<CShopMenuSpecialOfferItemBase>& each : card->Partials())
        if (each && each->GetId() == small)
            part = dynamic_cast<CShopMenuMultiofferPartBase*>(each.Get());
    ASSERT_NE(part, nullptr);
    Platform::PurchasingService& desk = *Platform::Services::Current().purchasing;

    part->OnBuyButton();
    ASSERT_TRUE(desk.Sheet());
    desk.ConfirmSheet();
    ASSERT_TRUE(Testing::PlayIn(driver, "gone \"Test purchase\"\nwait 0.5\n", size));
    EXPECT_FALSE(Service<CPlayerDataStoreManager>().IsSpecialOfferAvailable(small));
    EXPECT_TRUE(card->IsWaitingForSpin());
    EXPECT_TRUE(part->Owner().IsActive()) << "the bought part keeps its place while the card is frozen";
    part->OnBuyButton();
    EXPECT_FALSE(desk.Sheet()) << "sold out, it asks for no second payment";

    ASSERT_TRUE(Testing::PlayIn(driver, "see Claim/Button\nwait 1\n", size));
    EXPECT_FALSE(card->IsWaitingForSpin()) << "its crates' opening has begun";
}

CShopMenu* Shop() {
    const std::vector<CShopMenu*> found =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CShopMenu>(Platform::Search::IncludeInactive);
    return found.empty() ? nullptr : found.front();
}

/// The go-tos into the daily deals: the free deal's request opens the shop there and pulses only the free card, a
/// request of the tab pulses every card, each reporting once, at once; the shop's pointer at a kind of deal pulses its
/// card alone.
TEST(ShopInTheGame, TheGoTosOfTheDailyDealsPulseTheirCards) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level12\nwait 1\ntap Hud/Bottom/World\nwait 3\n", size));
    struct SReports : Platform::Tracked {
        std::vector<EGoToActionSpecialResult> results;
    } reports;
    Service<CGoToController>().OnReport.AddListener(
        &reports, [&reports](EGoToActionSpecialResult r) { reports.results.push_back(r); });
    Service<CGoToController>().DoAction(std::make_shared<CGoToShop>(
        CGoToShop().SetGoToSpecial(EShopMenuTab::DailyDeals, CGoToShop::ESpecialFlag::ShowFreeDailyDeal)));
    EXPECT_EQ(reports.results, std::vector{EGoToActionSpecialResult::None});
    ASSERT_TRUE(Testing::PlayIn(driver, "see ShopMenu/Window\nsee Free/Buy/Button\n", size));
    CShopMenu* shop = Shop();
    ASSERT_NE(shop, nullptr);
    CShopMenuDailyDealsContent* deals = shop->DailyDealsContent();
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::DailyDeals));
    EXPECT_TRUE(deals->FreeItem().IsPulsing()) << "the free deal";
    for (const CShopMenuDailyDealItem* item : deals->Items())
        EXPECT_FALSE(item->IsPulsing()) << item->DealIndex();

    ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\n", size));
    Service<CGoToController>().DoAction(
        std::make_shared<CGoToShop>(CGoToShop().SetGoToShopMenuTab(EShopMenuTab::DailyDeals)));
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.1\n", size));
    EXPECT_TRUE(deals->FreeItem().IsPulsing());
    for (const CShopMenuDailyDealItem* item : deals->Items())
        EXPECT_EQ(item->IsPulsing(), item->IsVisible()) << item->DealIndex();

    // A kind of deal: the list scrolls to its card, which then pulses alone.
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\n", size));
    shop->PulseDailyDeal(ServerData::EDailyDealType::AdvancedScrewBox);
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 0.4\n", size));
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::DailyDeals));
    for (const CShopMenuDailyDealItem* item : deals->Items())
        EXPECT_EQ(item->IsPulsing(),
                  item->Deal() && item->Deal()->DealType == ServerData::EDailyDealType::AdvancedScrewBox)
            << item->DealIndex();
}

/// A hidden offer to clear: while an offer of the best-offer tab is still under its cover, the shop opens there on it;
/// once every offer is uncovered, the day's building under its cover is found on the buildings menu's tab of its kind,
/// which opens on it.
TEST(ShopInTheGame, AHiddenOfferIsFoundOnTheBestOfferTabAndThenAmongTheDaysBuildings) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start buildings-shop\nwait 1\n", size));
    const auto clearHiddenOffer = [] {
        Service<CGoToController>().DoAction(std::make_shared<CGoToShop>(
            CGoToShop().SetGoToSpecial(EShopMenuTab::BestOffer, CGoToShop::ESpecialFlag::ClearHiddenOffer)));
    };
    CPlayerDataStoreManager& store = Service<CPlayerDataStoreManager>();
    ASSERT_FALSE(store.AllSpecialOffersSeen());
    clearHiddenOffer();
    ASSERT_TRUE(Testing::PlayIn(driver, "see ShopMenu/Window\nwait 1\nsee \"Tap to reveal!\"\n", size));
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->CurrentActiveTab(), int(EShopMenuTab::BestOffer));
    ASSERT_TRUE(Testing::PlayIn(driver, "back\ngone ShopMenu/Window\n", size));

    for (const CDataSpecialOffer& offer : store.GeneratedSpecialOffers())
        if (const CStaticSpecialOffersSet* set = CConfigStatic::SpecialOffers().GetOfferConfig(offer.Id))
            for (const CStaticSpecialOffer& configured : set->Offers)
                store.RevealSpecialOffer(configured.ProductId);
    ASSERT_TRUE(store.AllSpecialOffersSeen());
    clearHiddenOffer();
    ASSERT_TRUE(Testing::PlayIn(driver, "see BuildingsMenu/Window\nwait 1\nsee \"Tap to reveal\"\n", size));
    const std::vector<CBuildingsMenu*> menus =
        Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CBuildingsMenu>();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus.front()->CurrentActiveTab(), int(EBuildingsMenuTab::Support));
}

/// The go-tos of a currency and of a special pack. Silver opens the coins tab at its end, where the silver packs
/// stand, and pulses each of them; gold opens it at its start and pulses none. A special pack opens the best offers
/// scrolled to its card, with an arrow at its buy button. Each reports at once.
TEST(ShopInTheGame, TheGoTosOfACurrencyAndOfASpecialPackFindTheirPacks) {
    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver({.dataFolder = folder.Path(), .size = size});
    ASSERT_TRUE(Testing::PlayIn(driver, "start level30\nwait 1\n", size));
    struct SReports : Platform::Tracked {
        std::vector<EGoToActionSpecialResult> results;
    } reports;
    Service<CGoToController>().OnReport.AddListener(
        &reports, [&reports](EGoToActionSpecialResult r) { reports.results.push_back(r); });
    const auto go = [&reports](const CGoToShop& request) {
        reports.results.clear();
        Service<CGoToController>().DoAction(std::make_shared<CGoToShop>(request));
        EXPECT_EQ(reports.results, std::vector{EGoToActionSpecialResult::None});
    };
    using ServerData::ECurrency;

    go(CGoToShop().SetGoToShopCurrency(ECurrency::SoftCurrency));
    ASSERT_TRUE(Testing::PlayIn(driver, "see ShopMenu/Window\nsee BigSilver/Buy\n", size));
    CShopMenu* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::DollarsAndCoins));
    CShopMenuCurrencyContent* coins = shop->CurrencyContent();
    ASSERT_NE(coins, nullptr);
    int silver = 0;
    for (const CCurrencyShopItem* item : coins->ValidItems()) {
        const bool isSilver = item->RewardType() == ECurrency::SoftCurrency;
        silver += isSilver;
        EXPECT_EQ(item->Background().IsPulsing(), isSilver) << Platform::EnumName(item->ProductId());
    }
    EXPECT_EQ(silver, 3);
    ASSERT_TRUE(Testing::PlayIn(driver, "wait 2\nback\ngone ShopMenu/Window\n", size));

    go(CGoToShop().SetGoToShopCurrency(ECurrency::HardCurrency));
    ASSERT_TRUE(Testing::PlayIn(driver, "see ShopMenu/Window\nsee Smallest/Micro/Buy\nwait 0.5\n", size));
    for (const CCurrencyShopItem* item : coins->ValidItems())
        EXPECT_FALSE(item->Background().IsPulsing()) << Platform::EnumName(item->ProductId());
    ASSERT_TRUE(Testing::PlayIn(driver, "gone BigSilver/Buy\nback\ngone ShopMenu/Window\n", size));

    // The last card of the strip that sells a pack for money, which stands beyond the screen's edge.
    CShopMenuSpecialOffersContent* offers = shop->SpecialOffersContent();
    ASSERT_NE(offers, nullptr);
    CShopMenuSpecialOfferForMoneyItem* card = nullptr;
    for (CShopMenuSpecialOfferItemBase* each : offers->Cards())
        if (auto* money = dynamic_cast<CShopMenuSpecialOfferForMoneyItem*>(each); money && each->ShouldBeVisible())
            card = money;
    ASSERT_NE(card, nullptr);
    const ServerData::EProductId pack = card->GetId();
    const std::string buy = card->GetBuyButtonRectTransform(pack).Owner().Path();
    go(CGoToShop().SetGoToSpecialOfferPack(pack));
    ASSERT_TRUE(Testing::PlayIn(driver, fmt::format("see ShopMenu/Window\nwait 1\nsee {}\n", buy), size));
    EXPECT_EQ(shop->CurrentActiveTab(), int(EShopMenuTab::BestOffer));
    const std::vector<CHintArrow*>& arrows = Service<CHintArrowController>().Pool();
    EXPECT_TRUE(std::ranges::any_of(arrows, [card, pack](const CHintArrow* arrow) {
        return arrow->IsInUse && arrow->Target() == &card->GetBuyButtonRectTransform(pack).Owner();
    })) << "an arrow points at the pack's buy button";
}

}  // namespace
}  // namespace Brinmoor
