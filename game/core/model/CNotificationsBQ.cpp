/*
 * Schedules the reminders that the device shows later and cancels them when they no longer apply.
 * The scheduling methods all end in SetNotificationVauna, which does nothing while notifications
 * are switched off in the settings. Triggers are delays in seconds from now, so absolute times
 * from the server are first turned into differences. Two events drive it from outside: the
 * settings switch, heard from construction on, and the arrival of user info, heard once Listen has
 * been called.
 */
#include "game/core/model/CNotificationsBQ.h"

#include "game/core/model/CServerHits.h"
#include "game/core/model/CSettingsData.h"
#include "game/services/model/CAnalytics.h"
#include "platform/base/Format.h"
#include "platform/services/Services.h"

#include <fmt/format.h>

namespace Brinmoor {

using namespace ServerData;

namespace {

constexpr int day = 86400;

int Id(ENotificationType type) {
    return static_cast<int>(type);
}

}  // namespace

// The settings, the notifications and the clock are kept as pointers, so they must outlive this
// object. If the game was started from a notification, its id is reported to the analytics here,
// once per construction.
CNotificationsBQ::CNotificationsBQ(CNotifications& notifications, CSettingsDataNotifications& settings,
                                   const ITimeProvider& clock, std::function<std::string(std::string_view)> translate)
    : imagePaths{{ENotificationIcon::Default, "notification_icon"},
                 {ENotificationIcon::Gift, "notification_icon_gift"}},
      notifications(&notifications),
      settings(&settings),
      clock(&clock),
      translate(std::move(translate)) {
    settings.OnNotificationsChanged.AddListener(this, &CNotificationsBQ::OnNotificationsChanged);
    if (const std::optional<int> opened = Platform::Services::Current().openedByNotification)
        CAnalytics::OpenThruNotification(std::to_string(*opened));
}

CNotificationsBQ::~CNotificationsBQ() {
    settings->OnNotificationsChanged.RemoveListenersOf(*this);
    // Null when Listen was never called; otherwise the event would keep a listener into a
    // destroyed object.
    if (hits)
        hits->OnUserInfoReceived.RemoveListenersOf(*this);
}

// Switching back on schedules nothing by itself: entries return only with the next call of a
// scheduling method.
void CNotificationsBQ::OnNotificationsChanged(bool enabled) {
    // What was scheduled before the switch would otherwise still be posted when the game loses focus.
    if (!enabled)
        notifications->CancelAllNotifications();
}

void CNotificationsBQ::Listen(CServerHits& serverHits) {
    hits = &serverHits;
    hits->OnUserInfoReceived.AddListener(this, &CNotificationsBQ::OnUserInfo);
}

void CNotificationsBQ::SetNotificationVauna(int triggerInSecond, std::string title, std::string body,
                                            int notificationId, ENotificationIcon notificationIcon) {
    if (!settings->NotificationsEnabled())
        return;
    notifications->SetNotification<CNotificationProviderVauna>({.Id = notificationId,
                                                                .Title = std::move(title),
                                                                .Body = std::move(body),
                                                                .SmallIconName = std::string(smallIconName),
                                                                .LargeIconName = GetImageName(notificationIcon)},
                                                               triggerInSecond);
}

void CNotificationsBQ::SetNotificationVaunaLocalized(int triggerInSecond, std::string_view titleLangKey,
                                                     std::string_view textLangKey, int notificationId,
                                                     ENotificationIcon notificationIcon) {
    // The setting is tested again in the call below; testing it here too spares the two
    // translations when nothing will be scheduled.
    if (!settings->NotificationsEnabled())
        return;
    SetNotificationVauna(triggerInSecond, translate(titleLangKey), translate(textLangKey), notificationId,
                         notificationIcon);
}

// Unlike scheduling, this does not look at the settings, so an entry can be withdrawn even while
// notifications are off.
void CNotificationsBQ::CancelDynamicNotificationVauna(int notificationId) {
    notifications->CancelVaunaNotification<CNotificationProviderVauna>(notificationId);
}

// The three delays all count from this call, so a player who stays away gets them after 2, 4 and 8
// days. Each has its own id, which lets them wait side by side.
void CNotificationsBQ::SetSaviorNotification() {
    SetNotificationVaunaLocalized(2 * day, "Notification.TwoDayRemind.Title", "Notification.TwoDayRemind.Content",
                                  Id(ENotificationType::TwoDayRemind));
    SetNotificationVaunaLocalized(4 * day, "Notification.FourDaysRemind.Title", "Notification.FourDaysRemind.Content",
                                  Id(ENotificationType::FourDaysRemind));
    SetNotificationVaunaLocalized(8 * day, "Notification.EightDaysRemind.Title", "Notification.EightDaysRemind.Content",
                                  Id(ENotificationType::EightDaysRemind));
}

void CNotificationsBQ::SetTransportPassNewSeasonNotification(int64_t seasonEndTime) {
    SetNotificationVaunaLocalized(
        static_cast<int>(seasonEndTime) - Now() + 600, "Notification.TransportPassNewSeason.Title",
        "Notification.TransportPassNewSeason.Content", Id(ENotificationType::TransportPassNewSeason));
}

void CNotificationsBQ::SetEventNotification(ELiveEvent liveEvent, int64_t startTime, int64_t endTime,
                                            int64_t clientTime) {
    // The zero value of the enum stands for no event, and nothing is scheduled for it.
    if (liveEvent == ELiveEvent{})
        return;
    // The number of the event forms the key, so value 3 looks up LiveEvent.3.Name. The texts are
    // fixed at scheduling time, in the language that translate gives then.
    const std::string name = translate(fmt::format("LiveEvent.{0}.Name", static_cast<int>(liveEvent)));
    const int now = static_cast<int>(clientTime);
    // An event that has already begun gets no start reminder but can still get the one for its
    // end.
    if (const int untilStart = static_cast<int>(startTime) - now; untilStart > 0)
        SetNotificationVauna(untilStart, Platform::Format(translate("Notification.EventStart.Title"), name),
                             translate("Notification.EventStart.Content"), Id(ENotificationType::EventPassStart));
    // One day before the end: an event ending in 100000 seconds is announced after 13600, while
    // one ending in exactly 86400 gives 0 and is left out.
    if (const int dayBeforeEnd = static_cast<int>(endTime) - now - day; dayBeforeEnd >= 1)
        SetNotificationVauna(dayBeforeEnd, Platform::Format(translate("Notification.EventEnd.Title"), name),
                             translate("Notification.EventEnd.Content"), Id(ENotificationType::EventPassEnd));
}

void CNotificationsBQ::SetWelcomeRewardNotification2(int triggerInTime) {
    SetNotificationVaunaLocalized(triggerInTime, "Notification.WelcomeRewards.Title",
                                  "Notification.WelcomeRewards.Content", Id(ENotificationType::WelcomeRewards),
                                  ENotificationIcon::Gift);
}

void CNotificationsBQ::RefreshHyperloopNotifications(int arrivalInSecs, int leaveInSecs) {
    // Both entries are cancelled before the setting is read, so a refresh with gifts and bonuses
    // off still removes what an earlier one scheduled, and times that have changed do not leave
    // old entries behind.
    CancelDynamicNotificationVauna(NotificationHyperloopLeave);
    CancelDynamicNotificationVauna(NotificationHyperloopArrived);
    if (!settings->giftsAndBonuses)
        return;
    if (arrivalInSecs > 0)
        SetNotificationVaunaLocalized(arrivalInSecs, "Notification.Hyperloop.Arrive.Title",
                                      "Notification.Hyperloop.Arrive.Content", NotificationHyperloopArrived);
    // An hour before it leaves, which may already be past: such an entry is dropped before it is shown.
    if (leaveInSecs > 0)
        SetNotificationVaunaLocalized(leaveInSecs - 3600, "Notification.Hyperloop.Leave.Title",
                                      "Notification.Hyperloop.Leave.Content", NotificationHyperloopLeave);
}

void CNotificationsBQ::ResetNotifications() {
    // Cancelling must come first, since it would also remove the reminders set next. Everything
    // else that was scheduled goes too, and the days of absence start counting anew.
    notifications->CancelAllNotifications();
    SetSaviorNotification();
}

// Either part of the answer may be absent, and then its reminder is left as it was. For live
// events only the next one is looked at, with its times measured against the clock given at
// construction.
void CNotificationsBQ::OnUserInfo(const CTransportUserInfoDto& userInfo) {
    if (userInfo.TransportPass)
        SetTransportPassNewSeasonNotification(userInfo.TransportPass->SeasonEndTime);
    if (userInfo.LiveEvents && userInfo.LiveEvents->NextLiveEvent) {
        const CPlayerDataNextLiveEventDto& next = *userInfo.LiveEvents->NextLiveEvent;
        SetEventNotification(next.EventId, next.StartTime, next.EndTime, clock->GetTime());
    }
}

std::string CNotificationsBQ::GetImageName(ENotificationIcon icon) const {
    const auto found = imagePaths.find(icon);
    // An icon without an entry falls back to the default image. The default itself must stay in
    // the map, because at throws when the key is missing.
    return found != imagePaths.end() ? found->second : imagePaths.at(ENotificationIcon::Default);
}

}  // namespace Brinmoor
