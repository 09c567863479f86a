/*
 * Shows an advert or the offerwall through its desktop service and checks when the card's panel
 * comes up and goes down. Each test lets frames run so that the card can answer the service, then
 * either waits the time out or taps the close button. The service callbacks append words to one
 * shared list, so the tests can compare both what was reported and in which order.
 */
#include "platform/ui/TestAdvertCard.h"

#include "platform/assets/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/BackgroundWork.h"
#include "platform/scene/Prefab.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "tests/support/render/RenderTest.h"

namespace Platform {
namespace {

/// The advert card as the build has made it, over the desktop's adverts and offerwall, both started.
class TestAdvertCardTest : public Testing::RenderTest {
protected:
    TestAdvertCardTest() : RenderTest({1280, 720}) {
        stage.Get<BackgroundWork>().awaited = true;
        assets.Open("resources");
        // The card's own words, so that its picture shows them all.
        stage.Get<TextTranslations>().SetTranslator([](std::string_view key) -> std::optional<std::string> {
            for (const auto& [known, text] : {std::pair{"Store.TestAdvert.Title", "Test advert"},
                                              {"Store.TestAdvert.Note", "It closes by itself after three seconds."},
                                              {"Generic.Close", "Close"}})
                if (key == known)
                    return text;
            return std::nullopt;
        });
        adverts.Init("key", "player",
                     {.rewarded = [this] { seen.emplace_back("rewarded"); },
                      .closed = [this](AdvertService::Kind) { seen.emplace_back("advert closed"); }});
        wall.Init("player", {.closed = [this] { seen.emplace_back("wall closed"); }});
    }
    // Runs before the members are destroyed, so the services are reset while the list their
    // callbacks write into still exists.
    ~TestAdvertCardTest() override { Services::ResetToDesktop(); }

    bool Up() const { return card.Find("Panel")->IsActive(); }

    // Press and release are both fed before a frame runs; the three frames after them let the tap
    // take effect.
    void TapClose() {
        Input::Current().FeedPointer(Vec2(card.Find("Panel/Card/Close")->Position()));
        Input::Current().FeedKey(Key::LeftMouse, true);
        Input::Current().FeedKey(Key::LeftMouse, false);
        RunFrames(3);
    }

    Assets& assets = Assets::Install();
    // Members are initialised in the order they are declared, so this reset must stay above the
    // two references below, which are taken from the current services. The comma expression only
    // gives the call a value to store.
    bool reset = (Services::ResetToDesktop(), true);
    AdvertService& adverts = *Services::Current().adverts;
    OfferwallService& wall = *Services::Current().offerwall;
    Node& card = Instantiate(assets.Find<Prefab>("TestAdvertCard")->Root());
    std::vector<std::string> seen;
};

TEST_F(TestAdvertCardTest, CoversTheGameForThreeSecondsMarkedAsATest) {
    RunFrames(2);
    EXPECT_FALSE(Up());

    adverts.Show(AdvertService::Kind::Rewarded);
    RunFrames(2);
    ASSERT_TRUE(Up());
    EXPECT_EQ(card.Find("Panel/Card/Title")->Require<Text>().GetText(), AdvertService::testLabel);
    Shot();
    // The card itself ends the advert when its time is up, with no one else to tell the service of the frames.
    RunSeconds(2.9f);
    EXPECT_TRUE(Up());
    // 2.9 and 0.2 seconds make 3.1, so the two checks lie on either side of the three-second end.
    RunSeconds(0.2f);
    EXPECT_FALSE(Up());
    EXPECT_THAT(seen, testing::ElementsAre("rewarded", "advert closed"));
}

TEST_F(TestAdvertCardTest, TheCloseButtonEndsAnAdvertOrTheOfferwallEarly) {
    adverts.Show(AdvertService::Kind::Rewarded);
    RunFrames(2);
    TapClose();
    EXPECT_FALSE(Up());
    EXPECT_FALSE(adverts.Showing());

    wall.Show();
    RunFrames(2);
    ASSERT_TRUE(Up());
    TapClose();
    EXPECT_FALSE(Up());
    EXPECT_FALSE(wall.IsShowing());
    // There is no "rewarded" entry here, because an advert closed early pays nothing.
    EXPECT_THAT(seen, testing::ElementsAre("advert closed", "wall closed"));
}

}  // namespace
}  // namespace Platform
