/*
 * Moves the server time, the player's level and the wallet, and checks when the keys' counter
 * reminds the player that a box can be bought. The counter decides in Refresh, which the tests
 * call by hand after a change, while the bubble and the pulsing icon need frames to move. The
 * expected delay is worked out from the same configuration the game has, so the tests hold
 * whatever its numbers are.
 */
#include "game/ui/hud/CKeysCurrencyDisplay.h"

#include "engine/core/tweens/CTweener.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;

/// The keys' counter over a new player's vehicles, with enough keys for a box.
class KeysDisplay : public Testing::HudTest {
protected:
    // Vehicles, keys and level are put in place before the counter is constructed and initialised,
    // so that its first look at the player already finds a complete state.
    KeysDisplay() {
        vehicles.Construct({.hits = hits,
                            .currencies = currencies,
                            .progress = progress,
                            .profile = profile,
                            .modifiedDataHandler = modifiedData});
        vehicles.Initialize();
        currencies.AddCurrencyAmount(ECurrency::SoftKey, 500);
        SeenLevel(5);
        display = &Make<CKeysCurrencyDisplay>(R"({"RectTransform": {}, "Text": {}, "CKeysCurrencyDisplay": {
            "type": "SoftKey", "text": ".", "graphicsHolderTweener": "Icon", "notificationHolder": "Bubble",
            "notificationBg": "Bubble/Bg", "notificationText": "Bubble/Bg/Text"},
            "children": {"Icon": {"RectTransform": {}, "CTweener": {"autoActive": false}}, "Bubble": {"RectTransform": {}, "CanvasGroup": {},
                "children": {"Bg": {"RectTransform": {}, "children": {"Text": {"RectTransform": {}, "Text": {}, "CTextWave": {}}}}}}}})");
        // The tween is made in code: it grows the icon to 1.2 times its size in 0.3 s.
        auto attention = std::make_shared<OrvelEngine::CScaleTween>();
        attention->endScale = Platform::Vec3(1.2f);
        attention->timeSeconds = 0.3f;
        Attention().tween = attention;
        display->Construct(progress, vehicles, hits, nullptr, nullptr);
        display->Init(currencies);
    }
    // Goes through the display, so it can be used only once the constructor has created that.
    OrvelEngine::CTweener& Attention() const { return display->Owner().Find("Icon")->Require<OrvelEngine::CTweener>(); }
    // Both levels are set together, as the delay is looked up by the last seen one.
    void SeenLevel(int level) {
        playerData.Progress().Level.LocalValue = level;
        playerData.Progress().LastSeenLevel.LocalValue = level;
    }
    /// How long the reminder waits for the vehicles of the top region that the player has.
    int Delay() const {
        // Counts the player's vehicles whose region is the highest one unlocked, then asks the
        // configuration for the delay at that count and level.
        const ServerData::ERegion top = progress.HighestUnlockedRegion();
        const auto owned = vehicles.GetAllVehicles();
        const auto count = std::ranges::count_if(
            owned, [top](const CPlayerDataVehicleDecorator* vehicle) { return vehicle->VehicleRegion() == top; });
        return ServerData::CConfigStaticStoreSortiment::GetVehicleBoxNotificationDelay(static_cast<int>(count),
                                                                                       progress.LastSeenLevel());
    }
    // Sets an absolute time in seconds and refreshes; no frames pass, so animations stand still.
    void At(int64_t seconds) {
        hits.ServerTime().EpochTime = seconds;
        display->Refresh();
    }

    // Lets through errors about the one missing text and fails on any other. No errors at all is
    // fine as well.
    void TearDown() override {
        for (const std::string& error : log.Errors())
            EXPECT_THAT(error, testing::HasSubstr("'ShopMenu.Vehicles.GetMoreNotification'"));
    }

    /// The unit tests load no texts; nothing else may be logged.
    const ::Testing::LogCapture log;
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataVehiclesManager vehicles{playerData.Vehicles()};
    CKeysCurrencyDisplay* display = nullptr;
};

TEST_F(KeysDisplay, TheReminderWaitsItsDelaySinceTheLastOneAndATapPutsItOffAgain) {
    // A new player has had no reminder, so the first delay counts from time 0.
    const int delay = Delay();
    ASSERT_GT(delay, 0);
    At(delay - 1);
    EXPECT_FALSE(display->NotificationActive());
    At(delay);
    EXPECT_TRUE(display->NotificationActive());
    // A tenth of a second, a third of the tween's 0.3 s, so the icon is caught while it is larger
    // than normal.
    RunFrames(6);
    EXPECT_TRUE(display->NotificationWaves());
    EXPECT_TRUE(Attention().IsTweening());
    EXPECT_GT(Attention().Owner().LocalScale().x, 1);
    display->OnButtonClick();
    EXPECT_FALSE(display->NotificationActive());
    // The tap ends the reminder at once, but the bubble and the icon take some frames to settle.
    RunFrames(60);
    EXPECT_FALSE(display->NotificationWaves()) << "the bubble has gone";
    EXPECT_FALSE(Attention().IsTweening());
    EXPECT_EQ(Attention().Owner().LocalScale(), Platform::Vec3(1)) << "the counter is back at its own size";
    // The tap came at time delay, and the wait starts over from there. With a delay of 100, the
    // reminder would be off at 199 and back at 200.
    At(2 * delay - 1);
    EXPECT_FALSE(display->NotificationActive());
    At(2 * delay);
    EXPECT_TRUE(display->NotificationActive());
}

TEST_F(KeysDisplay, NoReminderBelowLevelFourOrWithoutTheKeysForABox) {
    // Far past the delay, so time cannot be what holds the reminder back in the steps below.
    At(Delay() * 10);
    ASSERT_TRUE(display->NotificationActive());
    SeenLevel(3);
    display->Refresh();
    EXPECT_FALSE(display->NotificationActive());
    // Back to a level that allows the reminder, which leaves the keys as the only reason for its
    // absence.
    SeenLevel(5);
    // Spends all keys but 99, which is too few for a box.
    currencies.SpendCurrency(ECurrency::SoftKey,
                             currencies.GetCurrencyAmount(ECurrency::SoftKey, EPlayerDataType::Local) - 99);
    display->Refresh();
    EXPECT_FALSE(display->NotificationActive());
}

}  // namespace
}  // namespace Brinmoor
