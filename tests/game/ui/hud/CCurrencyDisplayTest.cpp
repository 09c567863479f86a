/*
 * Drives currency counters through changes of the player's wallet and checks the value they show
 * frame by frame. A spend counts down over time, a plain gain shows at once, and a gain with a
 * source rectangle arrives as pictures that raise the value as they land. A counter has to be
 * initialised with the wallet and then told that it has slid in with OnUnhidden; before that it
 * takes changes without pictures. The flight tests add a canvas with a particles manager, and the
 * last two cover the hard currency splash and the shop button.
 */
#include "game/ui/hud/CCurrencyDisplay.h"

#include "engine/render/CUiSheetParticleModule.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/ui/effects/CParticlesManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using testing::HasSubstr;

class CurrencyDisplay : public Testing::HudTest {
protected:
    // Brings the wallet to exactly this amount by adding the difference, which may be negative,
    // and does so before Init so that the counter starts on it. After a test has left 990,
    // Make(1000) adds 10.
    CCurrencyDisplay& Make(int amount, bool shown = true) {
        currencies.AddCurrencyAmount(ECurrency::SoftCurrency,
                                     amount - currencies.GetCurrencyAmount(ECurrency::SoftCurrency, Local));
        // The base class has to be named, because the Make of this class hides the one it
        // inherits.
        CCurrencyDisplay& display = HudTest::Make<CCurrencyDisplay>(R"({
            "RectTransform": {}, "Text": {}, "CCurrencyDisplay": {"type": "SoftCurrency", "text": "."}})");
        display.Init(currencies);
        // Without this call the counter still regards itself as hidden, a state some tests need.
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
        // Starting from -1 makes the first pass run for a counter at zero or more. The loop ends
        // at the first frame without a change, and that frame is taken off the result: a counter
        // going 993, 991, 990, 990 runs three frames and gives 2.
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
        // One frame in, the counter must still be on its way; a spend that showed at once would
        // fail here.
        EXPECT_GT(display.CurrentValue(), 1000 - spend);
        // The frame already run above is not in this count, so a 12-frame count-down gives about
        // 11. The tolerance of 2 covers that and the rounding of the last step.
        EXPECT_NEAR(RunUntilStill(display), frames, 2) << spend;
        EXPECT_EQ(display.CurrentValue(), 1000 - spend);
        EXPECT_EQ(Shown(display), CValueFormatter::FormatInt(1000 - spend));
    }
}

TEST_F(CurrencyDisplay, ACountDownPastItsDeadlineEndsOnTheExactTotal) {
    CCurrencyDisplay& display = Make(1000);
    currencies.SpendCurrency(ECurrency::SoftCurrency, 333);
    RunFrames(3);
    // Four frames of a third of a second make 1.33 s, more than the full second that even a drop
    // of 500 takes. The next frame has to land on 1000 - 333 = 667 and not beyond it.
    RunFrames(4, std::chrono::seconds(1));  // stalls, each held to a third of a second, pass the deadline
    RunFrames(1);
    EXPECT_EQ(display.CurrentValue(), 667);
    EXPECT_EQ(Shown(display), "667");
}

TEST_F(CurrencyDisplay, AGainShowsAtOnceAndEndsARunningCountDown) {
    CCurrencyDisplay& hidden = Make(200, false);  // not slid in yet
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 50);
    // No frame has run since the gain: 200 + 50 shows within the call itself.
    EXPECT_EQ(hidden.CurrentValue(), 250);

    CCurrencyDisplay& display = Make(1000);
    currencies.SpendCurrency(ECurrency::SoftCurrency, 400);
    RunFrames(5);
    // Guards the rest of the test: if the count-down were already over, the gain would have
    // nothing to interrupt.
    ASSERT_GT(display.CurrentValue(), 600);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 25);
    // 1000 - 400 + 25 = 625: the gain skips what was left of the count-down and lands on the
    // wallet's total in the same call.
    EXPECT_EQ(display.CurrentValue(), 625);
    // Longer than the count-down could still have lasted, so a routine that had not been stopped
    // would have moved the value by now.
    RunFrames(70);
    EXPECT_EQ(display.CurrentValue(), 625);
}

/// The counter under a canvas with the HUD's coins flying to it from a rectangle at the other end of the screen.
class CurrencyFlights : public CurrencyDisplay {
protected:
    // Source and counter sit in opposite corners, so that a flight lasts many frames. The
    // particles manager is initialised before the counter receives it, and OnUnhidden comes last,
    // since a counter that has not slid in would refuse the pictures.
    CurrencyFlights() {
        Platform::Node& canvas = Platform::Instantiate(assets.AddPrefab("Hud", R"({"RectTransform": {}, "Canvas": {},
            "children": {
              "Particles": {"RectTransform": {}, "CParticlesManager": {"modules": [{"Id": "SoftCurrency", "Module": "Coins"}],
                "popUpNumberTemplate": "Pop"}, "children": {
                  "Coins": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Coin"},
                    "children": {"Coin": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}},
                  "Pop": {"active": false, "RectTransform": {}, "Text": {}}}},
              "Source": {"RectTransform": {"anchor": "BottomLeft", "size": [100, 100]}},
              "Counter": {"RectTransform": {"anchor": "TopRight", "size": [200, 60]}, "Text": {},
                "CCurrencyDisplay": {"type": "SoftCurrency", "particlesType": "SoftCurrency", "text": "."}}}})"));
        particles = &canvas.Find("Particles")->Require<CParticlesManager>();
        particles->Init();
        display = &canvas.Find("Counter")->Require<CCurrencyDisplay>();
        display->Init(currencies, particles);
        display->OnUnhidden();
        source = &Platform::RectTransform::Of(*canvas.Find("Source"));
    }
    /// Frames until every picture has arrived.
    void RunUntilArrived() {
        // Gives up after 600 frames; the checks that follow then fail on the value, and the test
        // does not hang.
        for (int frame = 0; frame < 600 && display->ParticlesLeft() > 0; ++frame)
            RunFrames(1);
    }

    CParticlesManager* particles = nullptr;
    CCurrencyDisplay* display = nullptr;
    Platform::RectTransform* source = nullptr;
};

TEST_F(CurrencyFlights, AGainFliesInAsPicturesAndTheCounterEndsOnTheExactTotal) {
    const int before = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, Local);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 1237, source);
    // Read before any frame runs: the pictures are counted as soon as the gain is made, and their
    // number comes from a conversion, not from one picture per coin.
    const int pictures = display->ParticlesLeft();
    EXPECT_EQ(pictures, CParticleAmounts::Convert(1237, EParticleModule::SoftCurrency));
    ASSERT_GT(pictures, 1);
    EXPECT_EQ(display->CurrentValue(), before) << "nothing has arrived yet";
    std::vector<int> shown;
    for (int frame = 0; frame < 600 && display->ParticlesLeft() > 0; ++frame) {
        RunFrames(1);
        // Notes a value only when it differs from the last one, so the size of the list is the
        // number of different values shown in a row. A jump straight to the total would leave two
        // at most.
        if (shown.empty() || shown.back() != display->CurrentValue())
            shown.push_back(display->CurrentValue());
    }
    EXPECT_GT(shown.size(), 2u) << "it counts up as the pictures arrive";
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(display->CurrentValue(), before + 1237);
    EXPECT_EQ(Shown(*display), CValueFormatter::FormatInt(before + 1237));
}

TEST_F(CurrencyFlights, ASecondGainInFlightShowsTheFirstCompleteAndBothEndOnTheTotal) {
    const int before = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, Local);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 300, source);
    // Two frames, so that the first gain's pictures are still in the air when the second one
    // starts.
    RunFrames(2);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 45, source);
    // The second gain settles the first: its 300 shows in full at once, and only the 45 remain to
    // be counted up by pictures.
    EXPECT_EQ(display->CurrentValue(), before + 300);
    RunUntilArrived();
    EXPECT_EQ(display->CurrentValue(), before + 345);

    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 5);  // no rectangle: at once
    EXPECT_EQ(display->CurrentValue(), before + 350);
    EXPECT_EQ(display->ParticlesLeft(), 0);
}

/// A counter whose group has not slid in yet takes a gain at once and no pictures, while one that has slid in flies
/// the same gain's pictures.
TEST_F(CurrencyFlights, BeforeItsFirstSlideInACounterTakesNoPictures) {
    CCurrencyDisplay& waiting = Platform::Instantiate(*display, display->Owner().Parent());  // never slid in
    // It gets the same particles manager as the other counter, so the missing pictures can only
    // come from its not having slid in.
    waiting.Init(currencies, particles);
    ASSERT_TRUE(waiting.IsHidden());
    const int before = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, Local);
    currencies.AddCurrencyAmount(ECurrency::SoftCurrency, 300, source);
    EXPECT_EQ(waiting.ParticlesLeft(), 0);
    EXPECT_EQ(waiting.CurrentValue(), before + 300);
    EXPECT_GT(display->ParticlesLeft(), 0);
    RunUntilArrived();
    EXPECT_EQ(waiting.ParticlesLeft(), 0);
}

/// A spend of hard currency from a place on screen bursts into pictures that fly to the counter's icon, also while
/// its gains are aimed elsewhere.
TEST_F(CurrencyDisplay, AHardCurrencySpendSplashesTowardsTheIconWhereverTheGainsGo) {
    // Only the splash module is set up here, so a picture seen in flight belongs to the spend.
    // Icon and Elsewhere lie at opposite ends of the right edge, which keeps the two distances
    // apart.
    Platform::Node& canvas = Platform::Instantiate(assets.AddPrefab("HardHud", R"({"RectTransform": {}, "Canvas": {},
        "children": {
          "Particles": {"RectTransform": {}, "CParticlesManager": {"modules": [{"Id": "HardCurrencySplash", "Module": "Splash"}],
            "popUpNumberTemplate": "Pop"}, "children": {
              "Splash": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Gem"},
                "children": {"Gem": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}},
              "Pop": {"active": false, "RectTransform": {}, "Text": {}}}},
          "Source": {"RectTransform": {"anchor": "BottomLeft", "size": [100, 100]}},
          "Elsewhere": {"RectTransform": {"anchor": "BottomRight", "size": [50, 50]}},
          "Counter": {"RectTransform": {"anchor": "TopRight", "size": [200, 60]}, "Text": {},
            "CHardCurrencyDisplay": {"type": "HardCurrency", "splashParticlesType": "HardCurrencySplash", "text": ".",
              "icon": "Icon"},
            "children": {"Icon": {"RectTransform": {"anchor": "TopRight", "size": [40, 40]}}}}}})"));
    auto& particles = canvas.Find("Particles")->Require<CParticlesManager>();
    particles.Init();
    auto& display = canvas.Find("Counter")->Require<CHardCurrencyDisplay>();
    // Given before Init, so the counter simply starts with it and the wallet can cover the spend
    // of 120.
    currencies.AddCurrencyAmount(ECurrency::HardCurrency, 500);
    display.Init(currencies, &particles);
    display.OnUnhidden();
    // Moves the target of the gains away from the counter; the splash must ignore this.
    display.SetParticlesTarget(*canvas.Find("Elsewhere"));

    currencies.SpendCurrency(ECurrency::HardCurrency, 120, &Platform::RectTransform::Of(*canvas.Find("Source")));
    Platform::Node& splash = *canvas.Find("Particles/Splash");
    // Larger than any distance on the canvas, so the first active picture replaces it.
    float nearestToIcon = 1e9f, nearestElsewhere = 1e9f;
    // Runs all the frames without leaving early, because the closest approach is known only once
    // the flights are over.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        const Platform::Vec2 icon(canvas.Find("Counter/Icon")->Position());
        const Platform::Vec2 elsewhere(canvas.Find("Elsewhere")->Position());
        // Inactive children are skipped: the template is one of them, and its place says nothing
        // about a flight.
        for (const std::unique_ptr<Platform::Node>& gem : splash.Children())
            if (gem->IsActiveSelf()) {
                nearestToIcon = std::min(nearestToIcon, glm::distance(Platform::Vec2(gem->Position()), icon));
                nearestElsewhere =
                    std::min(nearestElsewhere, glm::distance(Platform::Vec2(gem->Position()), elsewhere));
            }
    }
    // Both distances are needed: the first shows that a picture arrived, the second that none went
    // by way of the other target.
    EXPECT_LT(nearestToIcon, 5) << "the pictures reach the icon";
    EXPECT_GT(nearestElsewhere, 100) << "and never the gains' target";
}

TEST_F(CurrencyDisplay, TheShopButtonAsksForTheShopOnTheCurrencysPacks) {
    // Where no shop registers the way in, the global menus say so; the shop's own tests follow it further.
    CMenuManagerGlobal& menus = HudTest::Make<CMenuManagerGlobal>(R"({"CMenuManagerGlobal": {}})");
    ::Testing::LogCapture log;
    CCurrencyDisplay& display = Make(10);
    // The menus have to be handed over before the click, since the click sends its request to
    // them.
    display.Construct(nullptr, &menus);
    display.OnButtonClick();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("opens SOpenShopForCurrency")));
}

}  // namespace
}  // namespace Brinmoor
