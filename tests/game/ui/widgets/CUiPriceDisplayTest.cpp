/*
 * Checks that a price display compares its price with the player's local wallet and rings its text
 * in the warning colour when the wallet falls short. The fixture builds one display from JSON over
 * a wallet of 500 soft and 20 hard currency. Tests move either side, through SetPrice or Own, and
 * read the result through Ringed, which also holds the painted outline to what ShowsShort reports.
 * After RegisterRefresh a wallet change repaints the price by itself, until UnregisterRefresh; a
 * price button passes the same switch on.
 */
#include "game/ui/widgets/CUiPriceDisplay.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/resources/CResources.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CPriceButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using ServerData::ECurrency;

class CUiPriceDisplayTest : public Testing::HudTest {
protected:
    CUiPriceDisplayTest() {
        // The resources made next refer to this asset by its name, so it is added before them.
        assets.Add<Platform::DataAsset>("Colors",
                                        R"({"type": "CConfigColors", "insufficientAmount": {"color": "#D2493F"}})");
        resources = &Make<CResources>(R"({"CResources": {"configColors": "Colors"}})");
        price = &Make<CUiPriceDisplay>(
            R"({"RectTransform": {}, "Text": {"color": "#1F3A56", "style": {"outlineWidth": 3, "outlineColor": "#1F3A56"}},
                "CUiPriceDisplay": {"text": "."}})");
        price->Construct(currencies, resources);
        Own(ECurrency::SoftCurrency, 500);
        Own(ECurrency::HardCurrency, 20);
    }

    // Reaches the amount by adding the difference to what is there: 600 over 500 adds 100, and 0
    // over 600 adds -600. The change goes through the wallet's own call, which a registered
    // display follows.
    void Own(ECurrency currency, int amount) {
        currencies.AddCurrencyAmount(currency, amount - currencies.GetCurrencyAmount(currency, EPlayerDataType::Local));
    }

    /// Short of it: white on its face, ringed in the warning colour; otherwise as the template wrote it.
    bool Ringed() const {
        EXPECT_EQ(price->text->GetColor(), ink) << "the text keeps its template's colour";
        // Both signs are needed. A warning colour at the template's width of 3, or a wider outline
        // still in ink, counts as not ringed and then fails the checks for an untouched template
        // below.
        const bool ringed = price->text->style.outlineColor == warning && price->text->style.outlineWidth > 3;
        EXPECT_EQ(ringed, price->ShowsShort());
        if (!ringed) {
            EXPECT_EQ(price->text->style.outlineColor, ink);
            EXPECT_EQ(price->text->style.outlineWidth, 3);
        }
        return ringed;
    }

    CResources* resources = nullptr;
    CUiPriceDisplay* price = nullptr;
    const Platform::Color warning = Platform::Color::Parse("#D2493F").value();
    const Platform::Color ink = Platform::Color::Parse("#1F3A56").value();
};

TEST_F(CUiPriceDisplayTest, IsRingedInTheWarningColourOneUnitPastWhatThePlayerHas) {
    // With no currency named the price is in soft currency: 500 against 500 is enough, while the
    // 20 of hard currency would fall short.
    price->SetPrice(500);
    EXPECT_EQ(price->text->GetText(), "500");
    EXPECT_FALSE(Ringed());
    price->SetPrice(501);
    EXPECT_TRUE(Ringed());
    EXPECT_FALSE(price->HasEnough());

    price->includeX = true;
    price->SetPrice(12000);
    EXPECT_EQ(price->text->GetText(), "x12000");
    // Any text stands for no price at all.
    price->SetText("Free");
    EXPECT_FALSE(Ringed());
}

TEST_F(CUiPriceDisplayTest, FollowsTheAmountOfTheCurrencyItShowsNow) {
    price->SetPrice(600);
    // Registering twice must do no harm: the one UnregisterRefresh at the end of the test still
    // has to stop the following.
    price->RegisterRefresh();
    price->RegisterRefresh();
    EXPECT_TRUE(Ringed());
    // No SetPrice follows, so the ring can only go because the display heard the wallet change.
    Own(ECurrency::SoftCurrency, 600);
    EXPECT_FALSE(Ringed());

    // Another currency takes the listener along: soft currency no longer repaints a hard-currency price.
    price->SetPrice(ECurrency::HardCurrency, 30);
    EXPECT_TRUE(Ringed());
    Own(ECurrency::SoftCurrency, 0);
    Own(ECurrency::SoftCurrency, 600);
    Own(ECurrency::HardCurrency, 30);
    EXPECT_FALSE(Ringed());
    // A price without a currency keeps the one set last. Against 30 of hard currency 31 is one
    // short; against the 600 of soft currency it would be covered.
    price->SetPrice(31);
    Own(ECurrency::SoftCurrency, 10000);
    EXPECT_TRUE(Ringed());

    price->UnregisterRefresh();
    // 100 would cover the price of 31, but nobody repaints any more, so the ring stays as last
    // drawn.
    Own(ECurrency::HardCurrency, 100);
    EXPECT_TRUE(Ringed());
}

TEST_F(CUiPriceDisplayTest, ACurrencyWithoutItsPictureStillShowsThePrice) {
    Platform::Node& icon = Platform::Node::Create("Icon", &price->Owner());
    // With an icon to fill, the display looks for the currency's picture, which the fixture's
    // resources do not hold. The price must be written all the same, with exactly one error
    // logged.
    price->unitIcon = &icon.Add<Platform::Image>();
    ::Testing::LogCapture log;
    price->SetPrice(ECurrency::HardCurrency, 5);
    EXPECT_EQ(price->text->GetText(), "5");
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Config with HardCurrency is not present")));
}

// The price button passes its price, its following of the currency and its click handlers through, the latter by the
// click registry: a handler goes when another action names the same object and method.
TEST_F(CUiPriceDisplayTest, APriceButtonPassesItsPriceAndClicksThrough) {
    Platform::Node& node = Make<Platform::Button>(R"({"RectTransform": {}, "Button": {}})").Owner();
    // The display goes under the button's node before Init; nothing else in the test ties the two
    // together.
    price->Owner().SetParent(&node);
    CPriceButton& priceButton = node.Add<CPriceButton>();
    priceButton.Init();
    priceButton.SetPrice(700);
    EXPECT_EQ(price->text->GetText(), "700");
    priceButton.EnableRefresh(true);
    Own(ECurrency::SoftCurrency, 700);
    EXPECT_FALSE(Ringed());
    priceButton.EnableRefresh(false);
    // 10 is far below 700, yet the text stays unringed, because following was switched off while
    // the price was still covered.
    Own(ECurrency::SoftCurrency, 10);
    EXPECT_FALSE(Ringed());

    struct SCounter : Platform::Tracked {
        void Count() { ++clicks; }
        int clicks = 0;
    } counter;
    Platform::Button& button = node.Require<Platform::Button>();
    priceButton.AddListener({&counter, &SCounter::Count});
    button.Clicked.Raise();
    priceButton.RemoveListener({&counter, &SCounter::Count});
    button.Clicked.Raise();
    EXPECT_EQ(counter.clicks, 1);
    // The handler is put back so that removing all listeners has something to remove; the count
    // staying at 1 then proves it.
    priceButton.AddListener({&counter, &SCounter::Count});
    CButtonDebugger::OnClickRemoveAllListeners(button);
    button.Clicked.Raise();
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace Brinmoor
