/*
 * Holds planned notifications in a list ordered by time and carries them to a saved file and to
 * the device as focus changes. `CNotifications` finds a provider by its concrete type and passes
 * requests on; setting a notification changes just the provider's list. On loss of focus the list
 * is pruned, dispatched if permission is given, and saved; on return the device is cleared and the
 * list kept for the next round. List times are Unix seconds, and device calls do nothing where the
 * platform offers no notification service.
 */
#include "game/services/model/CNotifications.h"

#include "engine/base/CDebug.h"
#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFiles.h"

#include <algorithm>

namespace Brinmoor {
namespace {

struct CSerializedNotification {
    int Id = 0;
    std::optional<std::string> Title;
    std::optional<std::string> Body;
    std::optional<std::string> SmallIconName;
    std::optional<std::string> LargeIconName;
    int64_t TriggerEpochTime = 0;
    FIELDS(Id, Title, Body, SmallIconName, LargeIconName, TriggerEpochTime)
};

// The list is optional so that a file without one can be told from a file with an empty one: the
// first is refused as damaged, the second loads as no notifications.
struct CSerializedData {
    std::optional<std::vector<CSerializedNotification>> notifications;
    FIELDS(notifications)
};

std::filesystem::path FilePath() {
    return Platform::DataFolder::Current().Path() / CVaunaNotificationSerializer::fileName;
}

Platform::NotificationService* Device() {
    return Platform::Services::Current().notifications.get();
}

}  // namespace

std::string CNotificationDataVauna::ToString() const {
    return fmt::format("Id: {0}, Title: {1}, Body: {2}, SmallIconName: {3}, LargeIconName: {4}", Id, Title, Body,
                       SmallIconName, LargeIconName);
}

std::string CDetailedNotificationDataVauna::ToString() const {
    return fmt::format("{0}, TriggerEpochTime: {1}", CNotificationDataVauna::ToString(), TriggerEpochTime);
}

void CNotificationProvider::SetNotification(const CNotificationDataVauna& data, int triggerInSeconds) {
    if (enableLogs)
        OrvelEngine::CDebug::LogConsole(fmt::format("Set Notification in {0} int time {1} data {2}", triggerInSeconds,
                                                    Platform::Clock::UnixMilliseconds() / 1000 + triggerInSeconds,
                                                    data.ToString()));
}

// The pending list

void CPendingVaunaNotifications::Add(CDetailedNotificationDataVauna notification) {
    // Dropping the old entry keeps ids unique, so setting an id again reschedules it. It must come
    // before the search, as erasing would invalidate the iterator found there.
    RemoveWithId(notification.Id);
    // Finds the first strictly later entry, or the end. With times 10, 20, 20 and 30, a new 20
    // goes in just before the 30, after its equals.
    const auto later = std::ranges::find_if(pendingNotifications, [&](const CDetailedNotificationDataVauna& entry) {
        return entry.TriggerEpochTime > notification.TriggerEpochTime;
    });
    pendingNotifications.insert(later, std::move(notification));
}

void CPendingVaunaNotifications::ClearInvalidNotifications(int64_t currentTime) {
    std::erase_if(pendingNotifications, [&](const auto& entry) { return entry.TriggerEpochTime < currentTime; });
}

void CPendingVaunaNotifications::RemoveWithId(int id) {
    std::erase_if(pendingNotifications, [&](const auto& entry) { return entry.Id == id; });
}

// The file

void CVaunaNotificationSerializer::Serialize(const std::vector<CDetailedNotificationDataVauna>& entries) const {
    // The list is set even when there are no entries, because `Deserialize` refuses a file whose
    // list is absent.
    CSerializedData data{.notifications = std::vector<CSerializedNotification>()};
    for (const CDetailedNotificationDataVauna& entry : entries)
        data.notifications->push_back(
            {entry.Id, entry.Title, entry.Body, entry.SmallIconName, entry.LargeIconName, entry.TriggerEpochTime});
    try {
        Platform::Files::Write(FilePath(), Platform::ToJson(data));
    } catch (const std::exception& failure) {
        OrvelEngine::CDebug::LogError(fmt::format("The notifications could not be saved: {0}", failure.what()));
    }
}

std::optional<std::vector<CDetailedNotificationDataVauna>> CVaunaNotificationSerializer::Deserialize() const {
    try {
        const std::optional<std::string> text = Platform::Files::ReadRecord(FilePath());
        if (!text)
            return std::nullopt;
        const CSerializedData data = Platform::FromJson<CSerializedData>(*text);
        // Thrown into this function's own handler, so a missing list is logged and answered like
        // any other damage.
        if (!data.notifications)
            throw std::runtime_error("it holds no list");
        std::vector<CDetailedNotificationDataVauna> entries;
        for (const CSerializedNotification& record : *data.notifications) {
            CDetailedNotificationDataVauna entry;
            entry.Id = record.Id;
            entry.Title = record.Title.value_or("");
            entry.Body = record.Body.value_or("");
            entry.SmallIconName = record.SmallIconName.value_or("");
            entry.LargeIconName = record.LargeIconName.value_or("");
            entry.TriggerEpochTime = record.TriggerEpochTime;
            entries.push_back(std::move(entry));
        }
        return entries;
    } catch (const std::exception& failure) {
        // They are made again from the game's state at the next loss of focus, which writes the file anew.
        OrvelEngine::CDebug::LogWarning(fmt::format("{0} is damaged, so the saved notifications are left out: {1}",
                                                    FilePath().string(), failure.what()));
        return std::nullopt;
    }
}

// The device

CAndroidVaunaNotificationDispatcher::CAndroidVaunaNotificationDispatcher(Platform::Color notificationColor)
    : notificationColor(notificationColor),
      notificationChannel{.id = std::string(channelId),
                          .name = "Default Channel",
                          .description = "Generic notifications",
                          .importance = 3,
                          .showBadge = true,
                          .vibration = true,
                          .lights = false,
                          .bypassDoNotDisturb = false} {
    if (Device())
        Device()->RegisterChannel(notificationChannel);
}

bool CAndroidVaunaNotificationDispatcher::NotificationsPermitted() const {
    return Device() && Device()->Permitted();
}

// Keeps the delay rather than the absolute time. With a trigger of 1060 and a `currentTime` of
// 1000 the delay is 60 seconds; if the clock already reads 1002, the fire time becomes 1062.
// `currentTime` must therefore be Unix seconds read shortly before the call.
void CAndroidVaunaNotificationDispatcher::Dispatch(const CDetailedNotificationDataVauna& data, int64_t currentTime) {
    if (!Device())
        return;
    Device()->Schedule(
        {.id = data.Id,
         .title = data.Title,
         .body = data.Body,
         .smallIcon = data.SmallIconName,
         .largeIcon = data.LargeIconName,
         .channel = notificationChannel.id,
         .color = notificationColor,
         .fireTime = Platform::Clock::UnixMilliseconds() / 1000 + (data.TriggerEpochTime - currentTime)});
}

bool CAndroidVaunaNotificationDispatcher::RequestAuthorization() {
    const bool permitted = Device() && Device()->RequestPermission();
    OrvelEngine::CDebug::LogConsole(fmt::format("Notification permission {0}", permitted ? "Allowed" : "Denied"));
    return permitted;
}

void CAndroidVaunaNotificationDispatcher::CancelNotificationWithId(int id) {
    if (Device())
        Device()->Cancel(id);
}

void CAndroidVaunaNotificationDispatcher::CancelAllNotifications() {
    if (Device())
        Device()->CancelAll();
}

// The provider

CNotificationProviderVauna::CNotificationProviderVauna(Platform::Color notificationColor, bool isEditor,
                                                       std::unique_ptr<IVaunaNotificationDispatcher> dispatcher)
    : isEditor(isEditor),
      dispatcher(dispatcher ? std::move(dispatcher)
                            : std::make_unique<CAndroidVaunaNotificationDispatcher>(notificationColor)) {
    LoadSerializedNotifications();
}

// Goes through `Add`, so the order and the single entry per id hold whatever the file contains.
// Entries already past are loaded too and stay until the next `RescheduleAll`.
void CNotificationProviderVauna::LoadSerializedNotifications() {
    if (std::optional<std::vector<CDetailedNotificationDataVauna>> saved = serializedData.Deserialize())
        for (CDetailedNotificationDataVauna& entry : *saved)
            pendingNotifications.Add(std::move(entry));
}

int64_t CNotificationProviderVauna::CurrentEpochTime() {
    return Platform::Clock::UnixMilliseconds() / 1000;
}

// With the clock at 1000 and a delay of 60 the entry is due at 1060. A negative delay is accepted,
// but its entry is already past and is pruned at the next `RescheduleAll`.
void CNotificationProviderVauna::SetNotification(const CNotificationDataVauna& data, int triggerInSeconds) {
    CNotificationProvider::SetNotification(data, triggerInSeconds);
    CDetailedNotificationDataVauna entry;
    static_cast<CNotificationDataVauna&>(entry) = data;
    entry.TriggerEpochTime = CurrentEpochTime() + triggerInSeconds;
    pendingNotifications.Add(std::move(entry));
}

// Both sides are needed: the device may hold the notification already, and an entry left in the
// list would be scheduled again at the next loss of focus.
void CNotificationProviderVauna::CancelNotificationWithId(int id) {
    pendingNotifications.RemoveWithId(id);
    dispatcher->CancelNotificationWithId(id);
}

void CNotificationProviderVauna::CancelAllNotifications() {
    pendingNotifications.Clear();
    dispatcher->CancelAllNotifications();
}

void CNotificationProviderVauna::OnFocusChanged(bool hasFocus) {
    // Returning here also skips the save, so in the editor focus changes do not write the file.
    if (isEditor)
        return;
    dispatcher->OnFocusChanged(hasFocus);
    if (hasFocus) {
        dispatcher->CancelAllNotifications();  // the list stays
        return;
    }
    // Must precede the save, since it prunes the list that is then written. The save follows even
    // without permission, as `RescheduleAll` merely returns early.
    RescheduleAll();
    serializedData.Serialize(pendingNotifications.GetNotifications());
}

void CNotificationProviderVauna::RescheduleAll() {
    dispatcher->CancelAllNotifications();
    // One reading serves both the pruning and each `Dispatch`, so no delay is negative: with `now`
    // at 100, an entry due at 99 is dropped and one due at 100 goes out with a delay of 0.
    const int64_t now = CurrentEpochTime();
    pendingNotifications.ClearInvalidNotifications(now);
    // Checked after the pruning, so past entries go even when nothing may be shown. The rest stay
    // listed and get another try at the next loss of focus.
    if (!dispatcher->NotificationsPermitted())
        return;
    for (const CDetailedNotificationDataVauna& entry : pendingNotifications.GetNotifications())
        dispatcher->Dispatch(entry, now);
}

// The service

CNotifications::CNotifications(std::vector<std::shared_ptr<CNotificationProvider>> providers) {
    for (std::shared_ptr<CNotificationProvider>& provider : providers)
        AddNotificationProvider(std::move(provider));
}

// Holds one provider per concrete type: a second of the same type is ignored and the first stays.
// The pointer must not be null, as it is dereferenced at once.
void CNotifications::AddNotificationProvider(std::shared_ptr<CNotificationProvider> provider) {
    const CNotificationProvider& kind = *provider;
    // Read before `provider` is moved from. As the class has virtual functions, `typeid` on the
    // reference gives the derived type, which is the key `Find` is asked for.
    const std::type_index type = typeid(kind);
    notificationProviders.try_emplace(type, std::move(provider));
}

// Null for an unregistered type: `SetNotification` then logs an error, while
// `CancelVaunaNotification` passes over it silently.
CNotificationProvider* CNotifications::Find(std::type_index type) const {
    const auto found = notificationProviders.find(type);
    return found == notificationProviders.end() ? nullptr : found->second.get();
}

void CNotifications::LogMissing(std::string_view type) {
    OrvelEngine::CDebug::LogError(fmt::format("Provider pro notifikace typu {0} není definovaný", type));
}

bool CNotifications::NotificationsPermitted() const {
    return std::ranges::any_of(notificationProviders,
                               [](const auto& entry) { return entry.second->NotificationsPermissed(); });
}

void CNotifications::RequestPermission() {
    if (NotificationsPermitted())
        return;
    // Tested again for each provider, because a request made earlier in this loop may have brought
    // permission for the next one too.
    for (const auto& [type, provider] : notificationProviders)
        if (!provider->NotificationsPermissed())
            provider->RequestPermission();
}

void CNotifications::CancelAllNotifications() {
    for (const auto& [type, provider] : notificationProviders)
        provider->CancelAllNotifications();
}

void CNotifications::OnFocusChanged(bool hasFocus) {
    for (const auto& [type, provider] : notificationProviders)
        provider->OnFocusChanged(hasFocus);
}

}  // namespace Brinmoor
