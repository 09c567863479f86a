/*
 * Buys two products from the desktop store and answers the sheet that comes up, once with the pay
 * button and once with the cancel button. A purchase opens the panel within two frames, a tap
 * closes it, and the store's callbacks count the outcome in two counters. The price list and the
 * services are shared beyond one test, so the fixture sets them up and puts them back.
 */
#include "platform/ui/TestPurchaseSheet.h"

#include "platform/assets/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "tests/support/render/RenderTest.h"

namespace Platform {
namespace {

/// The store's sheet as the build has made it, over a store that sells one product.
class TestPurchaseSheetTest : public Testing::RenderTest {
protected:
    TestPurchaseSheetTest() : RenderTest({1280, 720}) {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
        SetDesktopPriceList([](std::string_view id) {
            // Any id but "pack" gets an empty title and 0.99, which is how "untitled" comes to be
            // a product without a name.
            return id == "pack" ? DesktopListing{"Pack of gold", 1234.5} : DesktopListing{"", 0.99};
        });
        store.Initialise({"pack", "untitled"},
                         {.processPurchase =
                              [this](const PurchasingService::Product&) {
                                  // Counts the payment and reports it as complete at once, so the
                                  // store has nothing left to wait for.
                                  ++paid;
                                  return PurchasingService::Processing::Complete;
                              },
                          .purchaseFailed = [this](const PurchasingService::Product&,
                                                   PurchasingService::FailureReason) { ++cancelled; }});
    }
    ~TestPurchaseSheetTest() override {
        // The price list is set through a free function and not through the store, so it is
        // emptied by hand besides the reset of the services.
        SetDesktopPriceList({});
        Services::ResetToDesktop();
    }

    // Moves the pointer to the node's own position, then feeds press and release together; the
    // frames that follow carry the answer to the store before the test looks at the counters.
    void Tap(std::string_view path) {
        Input::Current().FeedPointer(Vec2(sheet.Find(path)->Position()));
        Input::Current().FeedKey(Key::LeftMouse, true);
        Input::Current().FeedKey(Key::LeftMouse, false);
        RunFrames(3);
    }

    Assets& assets = Assets::Install();
    // Has to come before the store reference below, which would otherwise be taken from the
    // services as they were before the reset.
    bool reset = (Services::ResetToDesktop(), true);
    PurchasingService& store = *Services::Current().purchasing;
    Node& sheet = Instantiate(assets.Find<Prefab>("TestPurchaseSheet")->Root());
    int paid = 0;
    int cancelled = 0;
};

TEST_F(TestPurchaseSheetTest, ShowsWhileTheStoreAsksAndAnswersItWithTheTappedButton) {
    // The sheet's own words, so that its picture shows them all.
    stage.Get<TextTranslations>().SetTranslator([](std::string_view key) -> std::optional<std::string> {
        for (const auto& [known, text] : {std::pair{"Store.TestPurchase.Title", "Test purchase"},
                                          {"Store.TestPurchase.Note", "Nothing is charged on this computer."},
                                          {"Store.TestPurchase.Pay", "Pay"},
                                          {"Generic.Cancel", "Cancel"}})
            if (key == known)
                return text;
        return std::nullopt;
    });
    RunFrames(2);
    EXPECT_FALSE(sheet.Find("Panel")->IsActive());

    store.InitiatePurchase("pack");
    RunFrames(2);
    ASSERT_TRUE(sheet.Find("Panel")->IsActive());
    EXPECT_EQ(sheet.Find("Panel/Sheet/Product")->Require<Text>().GetText(), "Pack of gold");
    // The price is written with two decimals and no thousands separator: 1234.5 becomes $1234.50.
    EXPECT_EQ(sheet.Find("Panel/Sheet/Price")->Require<Text>().GetText(), "$1234.50");
    EXPECT_EQ(sheet.Find("Panel/Sheet/Title")->Require<Text>().GetText(), PurchasingService::testLabel);
    Shot();
    Tap("Panel/Sheet/Pay");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sheet.Find("Panel")->IsActive());

    // A product listed under no title shows its price alone, never its id.
    store.InitiatePurchase("untitled");
    RunFrames(2);
    // The same sheet showed a title for the first purchase, so this also proves that the old one
    // does not linger.
    EXPECT_FALSE(sheet.Find("Panel/Sheet/Product")->IsActive());
    EXPECT_EQ(sheet.Find("Panel/Sheet/Price")->Require<Text>().GetText(), "$0.99");
    Tap("Panel/Sheet/Cancel");
    EXPECT_EQ(cancelled, 1);
    // The counters run on over both purchases: the one payment is still the first, and cancelling
    // added none.
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(sheet.Find("Panel")->IsActive());
}

}  // namespace
}  // namespace Platform
