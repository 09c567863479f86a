/*
 * Runs the currency exchange menu against a local game server, with the client's managers built on
 * the state that server sends. The fixture first edits the player's currencies, then reconnects,
 * builds the managers and last wires the menu to them. Tests open the menu with a required total,
 * tap its buttons and let the server settle. They compare the client's local amounts, and in one
 * case the state sent after a new connection, with the price the menu quoted.
 */
#include "game/ui/menus/CCurrencyExchangeMenu.h"

#include "engine/ui/CMenuManagerBase.h"
#include "engine/ui/CMenuParts.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "tests/support/game/CFakeGameModes.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;
using ServerData::ECurrency;

// Has no behaviour of its own; it gives the "Menus" template a concrete manager to name.
class CExchangeTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CExchangeTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CExchangeTestMenus)

constexpr int menuId = int(EGlobalMenuId::CurrencyExchange);

// Looks the amount up in a state sent by the server, as opposed to Owned, which reads the client's
// local value. The first entry of a currency counts, and a currency without an entry counts as 0.
// The state must carry its currency list, as it is dereferenced unchecked.
int Amount(const ServerData::CTransportUserInfoDto& state, ECurrency currency) {
    for (const ServerData::SCurrency& held : *state.Currencies)
        if (held.Id == currency)
            return held.Value;
    return 0;
}

/// The exchange menu on the managers of a player of the local server, who holds `hardCurrency` gold and 100 coins.
class CurrencyExchange : public ::Testing::StageTest {
protected:
    explicit CurrencyExchange(int hardCurrency = 1000) {
        game.EditState([hardCurrency](ServerData::CTransportUserInfoDto& state) {
            // Both currencies are removed before they are added again, so each has exactly one
            // entry and no earlier amount can be found ahead of the new one. Other currencies keep
            // what the player had.
            std::erase_if(*state.Currencies, [](const ServerData::SCurrency& held) {
                return held.Id == ECurrency::HardCurrency || held.Id == ECurrency::SoftCurrency;
            });
            state.Currencies->push_back({ECurrency::HardCurrency, hardCurrency});
            state.Currencies->push_back({ECurrency::SoftCurrency, 100});
        });
        // The managers are built only after the reconnect, so they start from the edited amounts.
        game.Reconnect();
        core.emplace(game);
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        // The button, its visuals and its object are all the one node "Exchange", so whether that
        // node is active tells whether the exchange is offered. The node also carries the price
        // display and the text background that the tests read.
        assets.AddPrefab("Exchange", R"({"CanvasGroup": {}, "CCurrencyExchangeMenu": {
            "currencyImage": "Image", "currencyValue": "Value", "titleText": {"text": "Title"},
            "infoText": {"text": "Info"}, "goToShopButton": "Shop", "hcExchangeButton": "Exchange",
            "hcExchangeButtonVisuals": "Exchange", "hcExchangeButtonObject": "Exchange",
            "closeButton": "Close"},
            "children": {"Image": {"RectTransform": {}, "Image": {}}, "Value": {"Text": {}, "CUiTextValueUnderWrapper": {"text": {"text": "."}}}, "Title": {"Text": {}},
                         "Info": {"Text": {}}, "Shop": {"Button": {}}, "Close": {"Button": {}},
                         "Exchange": {"RectTransform": {}, "Button": {}, "CUiPriceDisplay": {"text": "Price"},
                                      "CUiResizableTextBg": {"targetText": "Price", "padding": [100, 0]},
                                      "children": {"Price": {"RectTransform": {}, "Text": {}}}}}})");
        Node& managerTemplate =
            assets.AddPrefab("Menus", R"({"CExchangeTestMenus": {"menuTemplates": [{"Menu": "@Exchange"}]}})");
        manager = &Instantiate(managerTemplate).Require<CExchangeTestMenus>();
        manager->Init();
        menu = manager->GetMenu<CCurrencyExchangeMenu>(menuId);
        menu->Construct(core->currencies, modes, core->progress);
        // The price display is a component of its own and gets the currencies separately from the
        // menu; the tests ask it whether the player has enough.
        menu->Owner().Find("Exchange")->Require<CUiPriceDisplay>().Construct(core->currencies, nullptr);
    }

    int Owned(ECurrency currency) const { return core->currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); }
    // The required amount is the whole sum needed, not the part that is missing. The menu is
    // filled only after its opening has finished, and no frame runs after SetMenu, so callers see
    // the state right after filling.
    void Open(ECurrency currency, int required) {
        manager->OpenMenu(menuId);
        RunSeconds(1);
        menu->SetMenu(currency, required);
    }
    bool ExchangeOffered() const { return menu->Owner().Find("Exchange")->IsActiveSelf(); }
    // The event is raised on the button itself, so a tap arrives even while the node is inactive.
    void Tap(std::string_view button) { menu->Owner().Find(button)->Require<Button>().Clicked.Raise(); }

    Testing::CLocalGame game;
    // Optional because it can be built only in the constructor's body, after the state was edited
    // and the game reconnected.
    std::optional<Testing::CLocalCore> core;
    CFakeGameModes modes;
    CExchangeTestMenus* manager = nullptr;
    CCurrencyExchangeMenu* menu = nullptr;
};

TEST_F(CurrencyExchange, TheMissingSoftCurrencyBoughtWithGoldIsStoredOnTheServer) {
    const int coins = Owned(ECurrency::SoftCurrency);
    // The player holds 100 coins, so 600 are required and 500 are missing.
    Open(ECurrency::SoftCurrency, coins + 500);
    EXPECT_EQ(menu->MissingCurrencyAmount(), 500);
    EXPECT_EQ(menu->Owner().Find("Value")->Require<Text>().GetText(), "x500");
    ASSERT_TRUE(ExchangeOffered());
    // The price is kept now because the balances after the exchange are checked against it, when
    // the menu is already closed.
    const int price = menu->ExchangePrice();
    EXPECT_EQ(price, ServerData::CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(
                         500, core->progress.HighestUnlockedRegion()));
    EXPECT_EQ(menu->ExchangePriceDisplay().CurrencyType(), ECurrency::HardCurrency);
    EXPECT_EQ(menu->ExchangePriceDisplay().Value(), price);
    EXPECT_TRUE(menu->ExchangePriceDisplay().HasEnough());
    Tap("Exchange");
    // A second payment would show below as gold of 1000 less twice the price and as 1000 coins
    // more than before instead of 500.
    Tap("Exchange");  // while it closes
    // The exchange has to be settled with the server before balances, consistency and refusals are
    // compared.
    ASSERT_TRUE(game.Settle());
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_EQ(Owned(ECurrency::SoftCurrency), coins + 500);
    EXPECT_EQ(Owned(ECurrency::HardCurrency), 1000 - price);
    EXPECT_TRUE(core->IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());

    // Only a new connection shows what the server stored; the checks above could pass on local
    // values alone.
    const auto after = game.Reconnect();
    ASSERT_TRUE(after);
    EXPECT_EQ(Amount(*after, ECurrency::SoftCurrency), coins + 500);
    EXPECT_EQ(Amount(*after, ECurrency::HardCurrency), 1000 - price);
}

TEST_F(CurrencyExchange, OnlySoftCurrencyIsOfferedForGoldAndAnAmountAlreadyHeldIsAskedWhole) {
    for (const ECurrency currency : {ECurrency::HardCurrency, ECurrency::SoftKey, ECurrency::HardKey,
                                     ECurrency::CommonScrew, ECurrency::TransportToken}) {
        // Asking for 3 more than is held makes a real shortage, for gold 1003 against 1000. The
        // missing offer is therefore due to the currency and not to there being nothing to buy.
        Open(currency, Owned(currency) + 3);
        EXPECT_FALSE(ExchangeOffered()) << Platform::EnumName(currency);
        Tap("Exchange");  // a tap that reached it anyway pays nothing
        EXPECT_EQ(Owned(ECurrency::HardCurrency), 1000) << Platform::EnumName(currency);
    }
    // 40 is less than the 100 coins held. The missing amount is then the full 40, not zero or the
    // difference of -60, and it still has a price of at least 1.
    Open(ECurrency::SoftCurrency, 40);
    EXPECT_EQ(menu->MissingCurrencyAmount(), 40);
    EXPECT_TRUE(ExchangeOffered());
    EXPECT_GE(menu->ExchangePrice(), 1);
}

/// The price is written once the menu has opened, after its text backgrounds were fitted: filling it asks them for
/// another fit, which the next frame makes.
TEST_F(CurrencyExchange, FillingTheMenuRefitsItsTextBackgrounds) {
    const auto& background = menu->Owner().Find("Exchange")->Require<OrvelEngine::CUiResizableTextBg>();
    Open(ECurrency::SoftCurrency, Owned(ECurrency::SoftCurrency) + 500);
    // The background is enabled only while a fit is due. This must be read before any frame runs,
    // since the next one makes the fit and switches it off again.
    EXPECT_TRUE(background.IsEnabled()) << "a fit is due";
    RunSeconds(0.1);
    EXPECT_FALSE(background.IsEnabled()) << "and made";
}

class CurrencyExchangeWithoutGold : public CurrencyExchange {
protected:
    // Passes 0 as the gold, so the currency keeps an entry with the value 0 instead of being
    // absent.
    CurrencyExchangeWithoutGold() : CurrencyExchange(0) {}
};

TEST_F(CurrencyExchangeWithoutGold, AnExchangeThatCannotBePaidSpendsNothingAndStaysOpen) {
    const int coins = Owned(ECurrency::SoftCurrency);
    Open(ECurrency::SoftCurrency, coins + 500);
    EXPECT_FALSE(menu->ExchangePriceDisplay().HasEnough()) << "the price shows in the colour of what is short";
    Tap("Exchange");
    ASSERT_TRUE(game.Settle());
    // In the paid case a second is enough for the menu to close, so still being Opened here means
    // that no closing began.
    RunSeconds(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_EQ(Owned(ECurrency::SoftCurrency), coins);
    EXPECT_EQ(Owned(ECurrency::HardCurrency), 0);
}

}  // namespace
}  // namespace Brinmoor
