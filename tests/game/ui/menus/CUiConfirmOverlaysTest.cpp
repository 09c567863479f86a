/*
 * Checks two confirm overlays that hold the callback given to Set until a button click runs it or
 * the overlay goes down. The fixture builds both from one inline prefab and wires them to a single
 * input controller, through which the tests feed presses. Each test calls Set, raises a button's
 * Clicked or steps time, then reads back visibility, texts and counters. The speed-up overlay
 * takes functions for its number and its availability and reads them again as frames run, so its
 * test changes captured locals between frames.
 */
#include "game/ui/menus/CUiConfirmOverlays.h"

#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECurrency;

/// Both overlays, 200 by 100 at the middle of a 1280 by 720 overlay canvas.
class ConfirmOverlays : public ::Testing::StageTest {
protected:
    ConfirmOverlays() {
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        Node& canvas = Instantiate(assets.AddPrefab("Canvas", R"({"RectTransform": {}, "Canvas": {},
            "children": {
              "Overlay": {"RectTransform": {"anchor": "Center", "size": [200, 100]}, "CanvasGroup": {}, "Image": {},
                "CUiConfirmOverlay": {"btn": "Confirm", "priceIcon": "Icon", "priceSprites": [],
                                      "priceText": {"text": "Price"}, "clickAnywhere": true},
                "children": {"Confirm": {"RectTransform": {}, "Button": {}}, "Icon": {"RectTransform": {}, "Image": {}},
                             "Price": {"RectTransform": {}, "Text": {}}}},
              "SpeedUp": {"RectTransform": {"anchor": "Center", "size": [200, 100]}, "CanvasGroup": {},
                "CUiHardCurrencyConfirmOverlay": {"button": "Confirm", "canvasGroup": ".", "priceGraphics": "Price",
                                                  "price": {"text": "Price/Text"}},
                "children": {"Confirm": {"RectTransform": {}, "Button": {}},
                             "Price": {"RectTransform": {}, "children": {"Text": {"RectTransform": {}, "Text": {}}}}}}}})"));
        input = &Node::Create("Input").Add<CInputController>();
        overlay = &canvas.Find("Overlay")->Require<CUiConfirmOverlay>();
        // This overlay gets its input through Construct, which comes before Init; the speed-up
        // overlay takes the same controller in Init itself.
        overlay->Construct(*input, nullptr);
        overlay->Init();
        speedUp = &canvas.Find("SpeedUp")->Require<CUiHardCurrencyConfirmOverlay>();
        speedUp->Init(*input, nullptr);
    }

    /// A press of the left button at `point`, in pixels from the bottom left.
    void PressAt(Vec2 point) {
        // The pointer moves and a frame runs before the key goes down, so that the press is judged
        // at the new point.
        Input::Current().FeedPointer(point);
        RunFrames();
        input->UpdateInputKeyState(EInputKey::LeftMouseButton, EInputKeyState::Down);
    }
    static float Alpha(const Component& component) { return component.Owner().Require<CanvasGroup>().Alpha(); }

    CInputController* input = nullptr;
    CUiConfirmOverlay* overlay = nullptr;
    CUiHardCurrencyConfirmOverlay* speedUp = nullptr;
};

TEST_F(ConfirmOverlays, ATapOnTheOverlayBuysOnceAndATapOutsideTakesItDownWithoutBuying) {
    int bought = 0;
    overlay->Set(Unowned([&] { ++bought; }), ECurrency::HardCurrency, 1500);
    EXPECT_EQ(overlay->Owner().Find("Price")->Require<Text>().GetText(), "1500") << "no group separators";
    // The overlay spans x 540 to 740 and y 310 to 410, so this point is its exact middle and the
    // press must not count as outside.
    PressAt({640, 360});  // inside: nothing yet
    EXPECT_TRUE(overlay->Active());
    // The prefab gives this node no Button, so Require finds one only because clickAnywhere is
    // set. The second click must find the callback already spent.
    overlay->Owner().Require<Button>().Clicked.Raise();  // anywhere on it
    overlay->Owner().Require<Button>().Clicked.Raise();
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(overlay->Active());

    overlay->Set(Unowned([&] { ++bought; }), ECurrency::SoftCurrency, 20);
    // x 50 is left of the overlay's edge at 540, so this press is outside.
    PressAt({50, 50});
    EXPECT_FALSE(overlay->Active());
    EXPECT_EQ(Alpha(*overlay), 0);
    EXPECT_EQ(bought, 1);
}

TEST_F(ConfirmOverlays, ASecondSetReplacesTheCallbacksWithoutCancellingTheFirst) {
    std::vector<std::string> calls;
    // The fourth argument is the cancel callback; being replaced by the next Set must not run it.
    overlay->Set(Unowned([&] { calls.push_back("first"); }), ECurrency::HardCurrency, 5,
                 Unowned([&] { calls.push_back("first cancelled"); }));
    overlay->Set(Unowned([&] { calls.push_back("second"); }), ECurrency::HardCurrency, 7);
    overlay->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(ConfirmOverlays, ASpeedUpThatEndsWhileItIsUpFadesOutAndRunsNothing) {
    int paid = 0;
    bool available = true;
    int seconds = 30;
    // The lambdas capture the locals by reference, so a later assignment is what the overlay reads
    // on its next frame.
    speedUp->Set(Unowned([&] { ++paid; }), [&] { return seconds; }, [&] { return available; });
    RunSeconds(0.5f);
    EXPECT_EQ(Alpha(*speedUp), 1);
    seconds = 12;
    RunFrames();
    EXPECT_EQ(speedUp->Owner().Find("Price/Text")->Require<Text>().GetText(), "12");
    available = false;
    RunFrames();
    // Clicks are blocked on the first frame after the end, before the fade has finished.
    EXPECT_FALSE(speedUp->Owner().Require<CanvasGroup>().IsInteractable());
    RunSeconds(0.5f);
    EXPECT_EQ(Alpha(*speedUp), 0);
    // Raising the event directly does not depend on the group being interactable, so this shows
    // that the callback itself is no longer run.
    speedUp->Owner().Find("Confirm")->Require<Button>().Clicked.Raise();
    EXPECT_EQ(paid, 0);
}

TEST_F(ConfirmOverlays, ASpeedUpThatIsAlreadyOverNeverShowsAndOneWithoutAPriceShowsNone) {
    speedUp->Set(nullptr, [] { return 3; }, [] { return false; });
    RunSeconds(0.5f);
    EXPECT_EQ(Alpha(*speedUp), 0);

    // Without an availability function the overlay still shows; without a number function its
    // price graphics are switched off and the text is empty.
    speedUp->Set(nullptr, nullptr, nullptr);
    RunSeconds(0.5f);
    EXPECT_EQ(Alpha(*speedUp), 1);
    EXPECT_FALSE(speedUp->PriceGraphicsRectTransform().IsActiveSelf());
    EXPECT_EQ(speedUp->Owner().Find("Price/Text")->Require<Text>().GetText(), "");
}

}  // namespace
}  // namespace Brinmoor
