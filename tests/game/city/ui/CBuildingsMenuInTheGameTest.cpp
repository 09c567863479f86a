/// The buildings menu in the real game against its own server, with a house left to buy and the day's offers: a
/// pulse asked for before the menu opens, a pulse that cannot reach its card once the menu is closed, a card whose
/// offer the day replaced, and where the offers and the rows stand beside the screen's notch.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/buildings/CBuildingsMenu.h"
#include "game/city/ui/buildings/CBuildingsMenuItem.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/input/Screen.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/dto/City.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;

constexpr int menuId = int(ECityMenuId::Buildings);

template <class T>
T& Only() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>(Platform::Search::IncludeInactive);
    EXPECT_FALSE(found.empty());
    return *found.front();
}

CMenuManagerCity& CityMenus() {
    return Only<CMenuManagerCity>();
}

CBuildingsMenu* Menu() {
    return CityMenus().GetExistingMenu<CBuildingsMenu>(menuId);
}

/// The card that the row shows for that position; null while it shows none.
CBuildingsMenuItem* Shown(ECityBuildingType type, int position) {
    CBuildingsMenuItem* card = nullptr;
    Menu()->Layout().Pool(type)->ForEachShown([&](CBuildingsMenuItem& item, int index) {
        if (index == position)
            card = &item;
    });
    return card;
}

class BuildingsMenuInTheGame : public ::testing::Test {
protected:
    void Start(int notch = 0, std::string_view preset = "buildings-shop") {
        driver.emplace(Tools::DriveOptions{.dataFolder = folder->Path(), .size = size, .notch = notch});
        ASSERT_TRUE(Play(fmt::format("start {}\nsee Fountain\nwait 1\n", preset)));
    }
    bool Play(std::string text) { return Testing::PlayIn(*driver, std::move(text), size); }

    void Open(EBuildingsMenuTab tab) {
        CityMenus().Open<SOpenBuildingsMenu>(tab);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
    }
    void Close() {
        CityMenus().CloseMenu(menuId);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_FALSE(CityMenus().IsMenuActive(menuId));
    }

    /// The Economy row's first buildable kind that is not its first card, seen already so that no unlock plays.
    std::pair<ECityBuildingId, int> FarEconomicKind() const {
        const std::vector<CBuildingItemData>& records = Menu()->Layout().Records(ECityBuildingType::Economy);
        CPlayerDataCityManager& city = Menu()->CityManager();
        for (int i = int(records.size()) - 1; i > 0; --i)
            if (city.IsBuildingSeen(records[i].Id))
                return {records[i].Id, i};
        return {ECityBuildingId{}, -1};
    }

    std::optional<::Testing::TemporaryFolder> folder{std::in_place};
    std::optional<Tools::Driver> driver;
    Platform::Int2 size{1280, 720};
};

// Asked for while the menu is closed, a pulse waits for the open's end, scrolls to its card and punches it; the
// next open has no pulse left over.
TEST_F(BuildingsMenuInTheGame, APulseAskedBeforeTheOpenPlaysAtTheOpensEndOnce) {
    Start();
    Open(EBuildingsMenuTab::Economy);
    const auto [kind, position] = FarEconomicKind();
    ASSERT_GE(position, 1) << "the preset's Economy row has a seen kind past its first card";
    Close();

    Menu()->PulseBuilding(kind);
    CityMenus().Open<SOpenBuildingsMenu>(EBuildingsMenuTab::Economy);
    bool punched = false;
    for (int frame = 0; frame < 60 && !punched; ++frame) {
        ASSERT_TRUE(Play("wait 0.03\n"));
        CBuildingsMenuItem* card = Shown(ECityBuildingType::Economy, position);
        punched = card && Platform::Tweens::IsTweening(card->Owner());
        if (punched)
            EXPECT_EQ(Menu()->MenuState(), EMenuState::Opened) << "the pulse waits for the open's end";
    }
    EXPECT_TRUE(punched) << "the row scrolled to the pulsed kind and punched its card";
    ASSERT_TRUE(Play("wait 1\n"));
    Close();

    CityMenus().Open<SOpenBuildingsMenu>(EBuildingsMenuTab::Economy);
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_TRUE(Play("wait 0.03\n"));
        for (int i = 0; i < int(Menu()->Layout().Records(ECityBuildingType::Economy).size()); ++i)
            if (CBuildingsMenuItem* shown = Shown(ECityBuildingType::Economy, i))
                ASSERT_FALSE(Platform::Tweens::IsTweening(shown->Owner())) << "a pulse left for the next open: " << i;
    }
}

// A closed menu shows no card, so a pulse that waits for one would scroll and retry for ever: it stops instead,
// whether it was asked while open and the menu closed during its scroll, or asked while closed.
TEST_F(BuildingsMenuInTheGame, APulseAtAnIndexStopsOnceTheMenuIsNotOpen) {
    Start();
    Open(EBuildingsMenuTab::Economy);
    CBuildingsMenuItemsLayout& layout = Menu()->Layout();
    const int last = int(layout.Records(ECityBuildingType::Economy).size()) - 1;
    ASSERT_GE(last, 1);
    Platform::ScrollView& scroll = *layout.Pool(ECityBuildingType::Economy)->ScrollRect();

    layout.DOPulseAtIndex(ECityBuildingType::Economy, {last}, true);
    EXPECT_TRUE(Platform::Tweens::IsTweening(scroll)) << "open, it scrolls to the card";
    Close();
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(Platform::Tweens::IsTweening(scroll)) << "closed during the scroll";

    layout.DOPulseAtIndex(ECityBuildingType::Economy, {last}, false);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_FALSE(Platform::Tweens::IsTweening(scroll)) << "asked while closed";
}

// The day replaced the offer under an open card: refreshed before the next layout, the card reads the old guid and
// shows sold out, with no buy button; the next layout gives it the new offer.
TEST_F(BuildingsMenuInTheGame, ACardWhoseOfferWasReplacedShowsSoldOutUntilTheNextLayout) {
    Start();
    Open(EBuildingsMenuTab::Economy);
    CPlayerDataCityManager& city = Menu()->CityManager();
    IDailyBuildingItem* offer = nullptr;
    for (const ECityBuildingType type : {ECityBuildingType::Economy, ECityBuildingType::Support})
        for (IDailyBuildingItem* card : Menu()->SpecialLayout().Offers(type))
            if (!offer && card->IsActive())
                offer = card;
    ASSERT_NE(offer, nullptr) << "the preset has the day's offers";
    ASSERT_FALSE(offer->IsSoldOut());
    const std::string old = offer->DealGuid();
    const CDailyBuilding* deal = city.GetDailyBuilding(old);
    ASSERT_NE(deal, nullptr);

    CDailyBuildingsDto day;
    for (const CDailyBuilding& held : city.GetDailyBuildingOffers())
        day.DailyBuildings.push_back({.Guid = held.Guid == old ? "replaced" : held.Guid,
                                      .BuildingId = held.Id,
                                      .RemainingCount = held.RemainingCount,
                                      .DealRevealed = held.Revealed});
    city.ReplaceDailyBuildingOffers(&day);
    auto* card = dynamic_cast<CBuildingsMenuItem*>(offer);
    ASSERT_NE(card, nullptr);
    card->Refresh();
    EXPECT_TRUE(offer->IsSoldOut());
    EXPECT_EQ(offer->DealGuid(), old);

    Menu()->Refresh();
    ASSERT_TRUE(Play("wait 0.2\n"));
    bool found = false;
    for (const ECityBuildingType type : {ECityBuildingType::Economy, ECityBuildingType::Support})
        for (IDailyBuildingItem* item : Menu()->SpecialLayout().Offers(type))
            if (item->IsActive() && item->DealGuid() == "replaced") {
                found = true;
                EXPECT_FALSE(item->IsSoldOut()) << "the new offer has buildings left";
            }
    EXPECT_TRUE(found) << "the next layout shows the new offer";
}

// A price on a card's buy button that the player cannot pay stays in the button's own white, ringed in the warning
// colour: red letters would melt into the green. One that the player can pay has no ring.
TEST_F(BuildingsMenuInTheGame, APriceThePlayerCannotPayKeepsTheButtonsWhiteInARing) {
    Start();
    Open(EBuildingsMenuTab::Economy);
    const auto priceOf = [](CBuildingsMenuItem& card) -> Platform::Text& {
        return card.Owner().Find("Buy/Face/Label")->Require<Platform::Text>();
    };
    // The apartments, the home that the preset's coins pay for.
    CBuildingsMenuItem* card = nullptr;
    for (int position = 0; Shown(ECityBuildingType::Economy, position); ++position)
        if (Shown(ECityBuildingType::Economy, position)->BuildingId() == ECityBuildingId::ClassicApartments)
            card = Shown(ECityBuildingType::Economy, position);
    ASSERT_NE(card, nullptr) << "the preset has a home left to buy";
    ASSERT_TRUE(card->HasEnoughMoney());
    const float plainOutline = priceOf(*card).style.outlineWidth;
    EXPECT_EQ(priceOf(*card).GetColor(), Platform::Color::white);

    CPlayerDataCurrencyManager& currencies = Testing::Service<CPlayerDataCurrencyManager>();
    for (const ECurrency currency : {ECurrency::SoftCurrency, ECurrency::HardCurrency})
        currencies.ForceCurrencyAmount(currency, 0, EPlayerDataType::All);
    card->Refresh();
    ASSERT_FALSE(card->HasEnoughMoney());
    const Platform::Text& shortOf = priceOf(*card);
    EXPECT_EQ(shortOf.GetColor(), Platform::Color::white);
    EXPECT_GT(shortOf.style.outlineWidth, plainOutline);
    EXPECT_EQ(shortOf.style.outlineColor, CShortPriceLook::WarningColour());
}

// Beside a notch, each active offer card stands 405 apart from the first at 218.7759 past the safe area's x, and
// the row behind leaves room for them: 30 past the safe area without offers, n x 405 + 60 with n.
TEST_F(BuildingsMenuInTheGame, TheOffersAndTheRowsPaddingFollowTheSafeArea) {
    Start(60);
    const float safe = Platform::Screen::Current().SafeArea().position.x;
    ASSERT_GT(safe, 0) << "the notch moves the safe area";
    Open(EBuildingsMenuTab::Economy);
    CBuildingsMenuSpecialItemsLayout& offers = Menu()->SpecialLayout();
    ASSERT_GT(offers.ActiveOffers(ECityBuildingType::Economy) + offers.ActiveOffers(ECityBuildingType::Support), 0)
        << "the preset has the day's offers";
    for (const auto [type, tab] : {std::pair{ECityBuildingType::Economy, EBuildingsMenuTab::Economy},
                                   std::pair{ECityBuildingType::Support, EBuildingsMenuTab::Support}}) {
        if (type == ECityBuildingType::Support) {
            Menu()->SwitchTab(int(tab));
            ASSERT_TRUE(Play("wait 0.5\n"));
        }
        int index = 0;
        for (IDailyBuildingItem* card : offers.Offers(type)) {
            if (!card->IsActive())
                continue;
            EXPECT_NEAR(card->OfferNode().LocalPosition().x,
                        float(index) * CBuildingsMenuSpecialItemsLayout::OfferSpacing +
                            CBuildingsMenuSpecialItemsLayout::FirstOfferX + safe,
                        0.01f)
                << EnumName(type) << " offer " << index;
            ++index;
        }
        EXPECT_EQ(index, offers.ActiveOffers(type));
        const int floorSafe = int(std::floor(safe));
        const int expected = index < 1 ? floorSafe + 30 : floorSafe + index * 405 + 60;
        EXPECT_EQ(Menu()->Layout().Pool(type)->Padding().left, expected) << EnumName(type);
    }
}

}  // namespace
}  // namespace Brinmoor
