/// Local notifications: the game hands over an id, texts, icons and a delay; the provider keeps them in a pending list
/// while the game has focus, and hands them to the device only when focus is lost, so none pops up during play. The
/// list is saved in the data folder as "notifications_data.txt" at every loss of focus.
#pragma once

#include "platform/base/Fields.h"
#include "platform/services/Services.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Brinmoor {

struct CNotificationDataVauna {
    std::string ToString() const;

    int Id = 0;
    std::string Title;
    std::string Body;
    std::string SmallIconName;
    std::string LargeIconName;
};

struct CDetailedNotificationDataVauna : CNotificationDataVauna {
    std::string ToString() const;

    /// Unix seconds.
    int64_t TriggerEpochTime = 0;
};

class CNotificationProvider {
public:
    virtual ~CNotificationProvider() = default;
    virtual void SetNotification(const CNotificationDataVauna& data, int triggerInSeconds);
    virtual bool NotificationsPermissed() const = 0;
    virtual bool RequestPermission() = 0;
    virtual void CancelNotificationWithId(int id) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;

    /// The base's log line, when logs are on.
    bool enableLogs = false;
};

/// Ordered by trigger time, at most one entry per id; entries of equal time keep their arrival order.
class CPendingVaunaNotifications {
public:
    void Add(CDetailedNotificationDataVauna notification);
    /// Drops what is due before `currentTime`; what is due exactly then stays.
    void ClearInvalidNotifications(int64_t currentTime);
    void RemoveWithId(int id);
    void Clear() { pendingNotifications.clear(); }
    std::vector<CDetailedNotificationDataVauna> GetNotifications() const { return pendingNotifications; }

private:
    std::vector<CDetailedNotificationDataVauna> pendingNotifications;
};

class CVaunaNotificationSerializer {
public:
    static constexpr std::string_view fileName = "notifications_data.txt";

    /// Written whole and renamed into place; failures are logged.
    void Serialize(const std::vector<CDetailedNotificationDataVauna>& entries) const;
    /// Empty for a missing file; a damaged one is logged.
    std::optional<std::vector<CDetailedNotificationDataVauna>> Deserialize() const;
};

/// The device's side: what it shows and when.
class IVaunaNotificationDispatcher {
public:
    virtual ~IVaunaNotificationDispatcher() = default;
    virtual bool NotificationsPermitted() const = 0;
    virtual void Dispatch(const CDetailedNotificationDataVauna& data, int64_t currentTime) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual bool RequestAuthorization() = 0;
    virtual void CancelNotificationWithId(int id) = 0;
    virtual void CancelAllNotifications() = 0;
};

/// Posts on the channel "channel_id" of the device's notification service, which it registers when it is made.
class CAndroidVaunaNotificationDispatcher final : public IVaunaNotificationDispatcher {
public:
    static constexpr std::string_view channelId = "channel_id";

    explicit CAndroidVaunaNotificationDispatcher(Platform::Color notificationColor);

    bool NotificationsPermitted() const override;
    void Dispatch(const CDetailedNotificationDataVauna& data, int64_t currentTime) override;
    void OnFocusChanged(bool) override {}
    bool RequestAuthorization() override;
    void CancelNotificationWithId(int id) override;
    void CancelAllNotifications() override;

private:
    Platform::Color notificationColor;
    Platform::NotificationService::Channel notificationChannel;
};

class CNotificationProviderVauna final : public CNotificationProvider {
public:
    /// Loads the saved list. Inside the editor focus changes do nothing.
    explicit CNotificationProviderVauna(Platform::Color notificationColor = Platform::Color::white,
                                        bool isEditor = false,
                                        std::unique_ptr<IVaunaNotificationDispatcher> dispatcher = nullptr);

    static int64_t CurrentEpochTime();

    void SetNotification(const CNotificationDataVauna& data, int triggerInSeconds) override;
    bool NotificationsPermissed() const override { return dispatcher->NotificationsPermitted(); }
    bool RequestPermission() override { return dispatcher->RequestAuthorization(); }
    void CancelNotificationWithId(int id) override;
    void CancelAllNotifications() override;
    void OnFocusChanged(bool hasFocus) override;
    void RescheduleAll();

    const CPendingVaunaNotifications& Pending() const { return pendingNotifications; }

private:
    void LoadSerializedNotifications();

    bool isEditor;
    CPendingVaunaNotifications pendingNotifications;
    CVaunaNotificationSerializer serializedData;
    std::unique_ptr<IVaunaNotificationDispatcher> dispatcher;
};

/// Routes each request to the provider of its type.
class CNotifications {
public:
    explicit CNotifications(std::vector<std::shared_ptr<CNotificationProvider>> providers = {});

    void AddNotificationProvider(std::shared_ptr<CNotificationProvider> provider);
    bool NotificationsPermitted() const;
    void RequestPermission();

    template <class Provider>
    void SetNotification(const CNotificationDataVauna& data, int triggerInSeconds) {
        if (CNotificationProvider* provider = Find(typeid(Provider)))
            provider->SetNotification(data, triggerInSeconds);
        else
            LogMissing(typeid(Provider).name());
    }
    template <class Provider>
    void CancelVaunaNotification(int notificationId) {
        if (CNotificationProvider* provider = Find(typeid(Provider)))
            provider->CancelNotificationWithId(notificationId);
    }
    void CancelAllNotifications();
    void OnFocusChanged(bool hasFocus);

private:
    CNotificationProvider* Find(std::type_index type) const;
    static void LogMissing(std::string_view type);

    std::map<std::type_index, std::shared_ptr<CNotificationProvider>> notificationProviders;
};

}  // namespace Brinmoor
