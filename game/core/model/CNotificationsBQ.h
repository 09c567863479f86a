/// The game's local notifications: which exist, with which ids, texts and icons, and the ones that follow the
/// server's player state (the come-back reminders, the next pass season, the next live event). Other features schedule
/// the notifications of their own timers through it. Nothing is scheduled while the player has switched them off.
#pragma once

#include "game/services/model/CNotifications.h"
#include "platform/base/Enum.h"
#include "platform/base/Lifetime.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/protocol/ITimeProvider.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Brinmoor {

class CServerHits;
struct CSettingsDataNotifications;

ENUM(ENotificationIcon, Default = 0, Gift = 1);
/// The id of each notification; a dispatcher's is `DispatcherIds` and its number, a factory's `FactoryIds` and its.
// clang-format off
ENUM(ENotificationType,
    None = 0, Test = 1, TwoDayRemind = 2, FourDaysRemind = 3, EightDaysRemind = 4, TransportPassNewSeason = 5,
    WelcomeRewards = 6, LeagueEnd = 7, LeagueEndSoon = 8, EventPassStart = 9, EventPassEnd = 10,
    AllDispatchersCompleted = 11, DispatcherIds = 1000, FactoryIds = 2000);
// clang-format on

class CNotificationsBQ : public Platform::Tracked {
public:
    static constexpr std::string_view smallIconName = "icon_small";
    static constexpr int NotificationHyperloopLeave = 100001;
    static constexpr int NotificationHyperloopArrived = 100002;

    /// `translate` gives a translation key's text.
    /// Switching notifications off cancels every one that is waiting.
    CNotificationsBQ(CNotifications& notifications, CSettingsDataNotifications& settings,
                     const ServerData::ITimeProvider& clock, std::function<std::string(std::string_view)> translate);
    ~CNotificationsBQ();
    /// Schedules from every player state that the server client receives.
    void Listen(CServerHits& hits);

    void SetNotificationVauna(int triggerInSecond, std::string title, std::string body, int notificationId,
                              ENotificationIcon notificationIcon = ENotificationIcon::Default);
    void SetNotificationVaunaLocalized(int triggerInSecond, std::string_view titleLangKey, std::string_view textLangKey,
                                       int notificationId,
                                       ENotificationIcon notificationIcon = ENotificationIcon::Default);
    /// Also while notifications are switched off.
    void CancelDynamicNotificationVauna(int notificationId);

    /// The reminders after two, four and eight days, counted from now.
    void SetSaviorNotification();
    void SetTransportPassNewSeasonNotification(int64_t seasonEndTime);
    void SetEventNotification(ServerData::ELiveEvent liveEvent, int64_t startTime, int64_t endTime, int64_t clientTime);
    void SetWelcomeRewardNotification2(int triggerInTime);
    void RefreshHyperloopNotifications(int arrivalInSecs, int leaveInSecs);
    /// Cancels every notification, then sets the reminders again.
    void ResetNotifications();
    void OnUserInfo(const ServerData::CTransportUserInfoDto& userInfo);

    bool IsAuthorized() const { return notifications->NotificationsPermitted(); }
    /// The player's choices of notifications.
    const CSettingsDataNotifications& Settings() const { return *settings; }
    /// A translation key's text.
    std::string Translate(std::string_view key) const { return translate(key); }
    std::string GetImageName(ENotificationIcon icon) const;

private:
    void OnNotificationsChanged(bool enabled);
    int Now() const { return static_cast<int>(clock->GetTime()); }

    std::map<ENotificationIcon, std::string> imagePaths;
    CNotifications* notifications;
    CSettingsDataNotifications* settings;
    const ServerData::ITimeProvider* clock;
    std::function<std::string(std::string_view)> translate;
    CServerHits* hits = nullptr;
};

}  // namespace Brinmoor
