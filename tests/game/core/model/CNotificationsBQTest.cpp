/*
 * Schedules reminders, season, event, welcome and hyperloop notices through the game's
 * notification class and reads back what the provider holds as pending. The fixture's clock stands
 * still unless a test moves it, so each expected delay is an exact difference from that one
 * moment. Settings are changed after construction and take effect on the next call, or through
 * their change event.
 */
#include "game/core/model/CNotificationsBQ.h"

#include "game/core/model/CSettingsData.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

struct CFixedClock final : ITimeProvider {
    int64_t GetTime() const override { return now; }
    int64_t now = 0;
};

class GameNotifications : public testing::Test {
protected:
    // The fixed clock takes the provider's own epoch time once, so trigger times and the delays
    // printed by Pending share one origin.
    GameNotifications() { clock.now = CNotificationProviderVauna::CurrentEpochTime(); }
    void TearDown() override { Platform::Services::ResetToDesktop(); }

    /// Each pending entry as "id +delay title | body | icon".
    std::vector<std::string> Pending() const {
        std::vector<std::string> entries;
        for (const auto& entry : provider->Pending().GetNotifications())
            entries.push_back(fmt::format("{} +{} {} | {} | {}", entry.Id, entry.TriggerEpochTime - clock.now,
                                          entry.Title, entry.Body, entry.LargeIconName));
        return entries;
    }

    ::Testing::TemporaryFolder folder;
    Platform::DataFolder dataFolder{folder.Path()};
    Platform::ManualClock manualClock;
    CFixedClock clock;
    std::shared_ptr<CNotificationProviderVauna> provider = std::make_shared<CNotificationProviderVauna>();
    // Members are built in the order declared, and the object under test takes the provider's
    // wrapper, the settings and the clock, so it has to come last.
    CNotifications notifications{{provider}};
    CSettingsDataNotifications settings;
    // Stands in for the translated texts. The LiveEvent keys must be caught before the general
    // rule, which keeps what follows the last dot and would turn "LiveEvent.5.Name" into "Name". A
    // key without a dot comes back whole, since npos + 1 is 0.
    CNotificationsBQ game{notifications, settings, clock, [](std::string_view key) {
                              if (key == "Notification.EventEnd.Title")
                                  return std::string("{0} ends");
                              if (key.starts_with("LiveEvent."))
                                  return fmt::format("Event {}", key);
                              return std::string(key.substr(key.rfind('.') + 1));
                          }};
};

TEST_F(GameNotifications, TheRemindersCountFromTheLastResetAndTheWelcomeOneHasTheGiftIcon) {
    game.SetNotificationVauna(10, "Old", "", static_cast<int>(ENotificationType::Test));
    game.ResetNotifications();
    game.SetWelcomeRewardNotification2(300);
    // The delays are 2, 4 and 8 days of 86400 seconds. "Old" is missing because the reset cleared
    // it.
    EXPECT_THAT(Pending(), ElementsAre("6 +300 Title | Content | notification_icon_gift",
                                       "2 +172800 Title | Content | notification_icon",
                                       "3 +345600 Title | Content | notification_icon",
                                       "4 +691200 Title | Content | notification_icon"));
}

TEST_F(GameNotifications, APlayerStateSchedulesTheNextSeasonAndTheEndOfAnEventThatHasBegun) {
    CTransportUserInfoDto state;
    state.TransportPass = std::make_shared<CTransportPassDto>(CTransportPassDto{.SeasonEndTime = clock.now + 1000});
    state.LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    state.LiveEvents->NextLiveEvent = std::make_shared<CPlayerDataNextLiveEventDto>(CPlayerDataNextLiveEventDto{
        .EventId = ELiveEvent::Easter, .StartTime = clock.now - 10, .EndTime = clock.now + 3 * 86400});
    game.OnUserInfo(state);
    // The season notice comes 600 seconds after the season's end (1000 + 600). The event's end
    // notice comes one day before its end (259200 - 86400 = 172800), and its start, already 10
    // seconds past, gives no notice.
    EXPECT_THAT(Pending(), ElementsAre("5 +1600 Title | Content | notification_icon",
                                       "10 +172800 Event LiveEvent.5.Name ends | Content | notification_icon"));

    provider->CancelAllNotifications();
    game.SetEventNotification(ELiveEvent::None, clock.now + 100, clock.now + 9 * 86400, clock.now);
    // An end exactly 86400 seconds away would put the end notice at a delay of 0, so only the
    // start notice is left.
    game.SetEventNotification(ELiveEvent::Easter, clock.now + 100, clock.now + 86400, clock.now);
    EXPECT_THAT(Pending(), ElementsAre("9 +100 Title | Content | notification_icon"))
        << "no event, and one that ends within a day, give no end notice";
}

TEST_F(GameNotifications, SwitchedOffNothingIsScheduledButCancellingStillWorks) {
    game.RefreshHyperloopNotifications(120, 1800);
    // The second notice is due one hour before the second time: 1800 - 3600 = -1800.
    EXPECT_THAT(Pending(), ElementsAre("100001 +-1800 Title | Content | notification_icon",
                                       "100002 +120 Title | Content | notification_icon"))
        << "leaving within the hour gives an entry in the past, which is dropped before it shows";
    settings.giftsAndBonuses = false;
    game.RefreshHyperloopNotifications(120, 1800);
    // With the setting off, the refresh still removes the two entries of the earlier call and adds
    // none.
    EXPECT_THAT(Pending(), IsEmpty());

    game.SetSaviorNotification();
    settings.notificationsEnabled = false;
    game.SetWelcomeRewardNotification2(300);
    game.SetTransportPassNewSeasonNotification(clock.now + 10);
    // The entries 2, 3 and 4 were scheduled while notifications were on. Cancelling takes out 3,
    // and the two calls before it leave no entry 6 or 5.
    game.CancelDynamicNotificationVauna(static_cast<int>(ENotificationType::FourDaysRemind));
    EXPECT_THAT(Pending(), ElementsAre(testing::StartsWith("2 "), testing::StartsWith("4 ")));
    EXPECT_EQ(game.GetImageName(ENotificationIcon(7)), "notification_icon");
}

TEST_F(GameNotifications, SwitchingThemOffCancelsWhatWaits) {
    game.SetSaviorNotification();
    settings.OnNotificationsChanged.Invoke(true);
    EXPECT_EQ(Pending().size(), 3u) << "switching on keeps what waits";
    // The event carries only the new value and does not write the field, so the test sets both to
    // keep them in agreement.
    settings.notificationsEnabled = false;
    settings.OnNotificationsChanged.Invoke(false);
    EXPECT_THAT(Pending(), IsEmpty());
}

}  // namespace
}  // namespace Brinmoor
