#include "game/ui/hud/CCurrencyDisplay.h"

#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using testing::HasSubstr;

class CurrencyDisplay : public Testing::HudTest {
protected:
    CCurrencyDisplay& Make(int amount, bool shown = true) {
        currencies.AddCurrencyAmount(ECurrency::SoftCurrency,
                                     amount - currencies.GetCurrencyAmount(ECurrency::SoftCurrency, Local));
        CCurrencyDisplay& display = HudTest::Make<CCurrencyDisplay>(R"({
            "RectTransform": {}, "Text": {}, "CCurrencyDisplay": {"type": "SoftCurrency", "text": "."}})");
        display.Init(currencies);
        if (shown)
            display.OnUnhidden();
        return display;
    }
    static const std::string& Shown(const CCurrencyDisplay& display) {
        return display.Owner().Require<Platform::Text>().GetText();
    }
    /// Frames until the shown value stops moving; gives how many.
    int RunUntilStill(const CCurrencyDisplay& display) {
        int frames = 0;
        for (int last = -1; display.CurrentValue() != last && frames < 600; ++frames) {
            last = display.CurrentValue();
            RunFrames(1);
        }
        return frames - 1;
    }

    static constexpr EPlayerDataType Local = EPlayerDataType::Local;
};

TEST_F(CurrencyDisplay, ASpendCountsDownOverATimeThatGrowsWithTheDrop) {
    // At 60 frames a second, 10 units take 0.2 s and 500 take the whole second.
    for (auto [spend, frames] : {std::pair{10, 12}, std::pair{500, 60}}) {
        CCurrencyDisplay& display = Make(1000);
        EXPECT_EQ(Shown(display), "1 000");
        currencies.SpendCurrency(ECurrency::SoftCurrency, spend);
        RunFrames(1);
        EXPECT_GT(display.CurrentValue(), 1000 - spend);
        EXPECT_NEAR(RunUntilStill(display), frames, 2) << spend;
        EXPECT_EQ(display.CurrentValue(), 1000 - spend);
        EXPECT_EQ(Shown(display), CValueFormatter::FormatInt(1000 - spend));
    }
}

TEST_F(CurrencyDisplay, ACountDownPastItsDeadlineEndsOnTheExactTotal) {
    CCurrencyDisplay& display = Make(1000);
    currencies.SpendCurrency(ECurrency::SoftCurrency, 333);
    RunFrames(3);
    RunFrames(4, std::chrono::seconds(1));  // stalls, each held to a third of a second, pass the deadline
    RunFrames(1);
    EXPECT_EQ(display.CurrentValue(), 667);
    EXPECT_EQ(Shown(display), "667");
}

TEST_F(CurrencyDisplay, AGainShowsAtOnceAndEndsARunningCountDown) {
    CCurrencyDisplay& hidden = Make(200, false);  // not slid in yet
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 50);
    EXPECT_EQ(hidden.CurrentValue(), 250);

    CCurrencyDisplay& display = Make(1000);
    currencies.SpendCurrency(ECurrency::SoftCurrency, 400);
    RunFrames(5);
    ASSERT_GT(display.CurrentValue(), 600);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 25);
    EXPECT_EQ(display.CurrentValue(), 625);
    RunFrames(70);
    EXPECT_EQ(display.CurrentValue(), 625);
}

TEST_F(CurrencyDisplay, TheShopButtonSaysTheShopIsNotThereYet) {
    ::Testing::LogCapture log;
    Make(10).OnButtonClick();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("shop menu")));
}

}  // namespace
}  // namespace Brinmoor
