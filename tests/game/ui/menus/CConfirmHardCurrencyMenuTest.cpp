/*
 * Drives the confirmation menu through a menu manager: Open hands it a confirm action, a price
 * function and an optional availability function, opens it and lets the opening finish. Button
 * events are then raised directly and time is run by the stage. The callbacks capture locals of
 * the test by reference, so changing a local is how a test changes the price or the availability
 * while the menu is open.
 */
#include "game/ui/menus/CConfirmHardCurrencyMenu.h"

#include "engine/ui/CMenuManagerBase.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::EMenuState;

// Adds nothing to the base; it exists as a component so that the "Menus" template can name it.
class CConfirmTestMenus final : public OrvelEngine::CMenuManagerBase {
    COMPONENT(CConfirmTestMenus, OrvelEngine::CMenuManagerBase)
};
DEFINE_COMPONENT(CConfirmTestMenus)

constexpr int menuId = int(EGlobalMenuId::ConfirmHardCurrency);

class CConfirmHardCurrencyMenuTest : public Testing::StageTest {
protected:
    CConfirmHardCurrencyMenuTest() {
        Testing::InlineAssets& assets = Testing::InlineAssets::Install();
        assets.AddPrefab("Confirm", R"({"CanvasGroup": {}, "CConfirmHardCurrencyMenu": {
            "textContent": {"text": "Content"}, "price": {"text": "Price"}, "closeButton": "Close",
            "confirmButton": "Confirm", "strategies": [{"type": "CMenuStrategyBlend", "speed": 2}]},
            "children": {"Content": {"Text": {}}, "Price": {"Text": {}}, "Close": {"Button": {}},
                         "Confirm": {"Button": {}}}})");
        // The manager's template refers to "@Confirm" by name, so that prefab is added first.
        Node& managerTemplate =
            assets.AddPrefab("Menus", R"({"CConfirmTestMenus": {"menuTemplates": [{"Menu": "@Confirm"}]}})");
        manager = &Instantiate(managerTemplate).Require<CConfirmTestMenus>();
        manager->Init();
    }

    CConfirmHardCurrencyMenu& Open(Action confirm, CConfirmHardCurrencyMenu::PriceFunction price,
                                   CConfirmHardCurrencyMenu::AvailableFunction available) {
        // The callbacks are set before OpenMenu, so the menu has its price and action from its
        // first frame on. The second that follows outlasts the opening, and callers get a menu in
        // the Opened state.
        CConfirmHardCurrencyMenu& menu = *manager->GetMenu<CConfirmHardCurrencyMenu>(menuId);
        menu.SetPlainText(std::move(confirm), std::move(price), std::move(available), "Finish?");
        manager->OpenMenu(menuId);
        RunSeconds(1);
        return menu;
    }
    Button& Tap(CConfirmHardCurrencyMenu& menu, std::string_view name) {
        return menu.Owner().Find(name)->Require<Button>();
    }

    CConfirmTestMenus* manager = nullptr;
};

TEST_F(CConfirmHardCurrencyMenuTest, ASecondTapBeforeTheCloseFinishesPaysOnce) {
    int paid = 0;
    // The availability function is null here, and the menu still opens and stays open.
    CConfirmHardCurrencyMenu& menu = Open(Unowned([&] { ++paid; }), [] { return 12; }, nullptr);
    ASSERT_EQ(menu.MenuState(), EMenuState::Opened);
    EXPECT_EQ(menu.Owner().Find("Price")->Require<Text>().GetText(), "12");
    // No frame runs between the two taps, so the menu cannot have finished closing at the second.
    // Raising the event directly also skips input handling, which leaves it to the menu to ignore
    // that tap.
    Tap(menu, "Confirm").Clicked.Raise();
    Tap(menu, "Confirm").Clicked.Raise();  // while it fades out
    RunSeconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(menu.MenuState(), EMenuState::Closed);
}

TEST_F(CConfirmHardCurrencyMenuTest, ClosesByItselfWhenTheSpeedUpIsNoLongerPossible) {
    int paid = 0;
    bool available = true;
    int seconds = 40;
    CConfirmHardCurrencyMenu& menu = Open(Unowned([&] { ++paid; }), [&] { return seconds; }, [&] { return available; });
    // The price function reads this variable on each call, so the text turning from 40 to 7 within
    // RunFrames shows that an open menu asks for its price again.
    seconds = 7;
    RunFrames();
    EXPECT_EQ(menu.Owner().Find("Price")->Require<Text>().GetText(), "7");
    available = false;
    RunSeconds(1);
    EXPECT_EQ(menu.MenuState(), EMenuState::Closed);
    EXPECT_EQ(paid, 0);
    // A tap on the closed menu's close button must not run the confirm action either.
    Tap(menu, "Close").Clicked.Raise();
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace Brinmoor
