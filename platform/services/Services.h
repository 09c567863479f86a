/// The services of a phone that the game uses, as the desktop gives them: nothing leaves the machine and nothing costs
/// money. Each is an interface; `Services::Current()` holds the desktop's, and a test may put its own in their place.
#pragma once

#include "platform/base/Clock.h"
#include "platform/base/Math.h"
#include "platform/base/Value.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class EventLog;
class PurchasingService;

enum class DevicePlatform { Android, Ios };

/// What the game asks of the device.
struct DeviceInfo {
    /// The desktop counts as an Android phone installed from the store, so that the shipping paths run.
    DevicePlatform platform = DevicePlatform::Android;
    std::string deviceId;
    std::string installerName = "com.android.vending";
    /// A code such as "en" or "pt-br".
    std::string systemLanguage = "en";
    int memoryMegabytes = 0;
    std::string operatingSystem;
    /// The Android API level; the desktop counts as a current phone.
    int apiLevel = 34;
    /// The screen's brightness from 0 to 1, where the device tells it; a desktop's display does not.
    std::optional<float> screenBrightness;
    /// The advertising identifier and whether the player lets adverts track them, where the device has one; a desktop
    /// has none.
    struct AdvertisingId {
        std::string id;
        bool trackingEnabled = false;
    };
    std::optional<AdvertisingId> advertisingId;
};

/// An analytics back end: events with named parameters, a user id, user properties, a collection switch, and where
/// the install came from.
class AnalyticsService {
public:
    /// The campaign that brought the player, as the attribution service names it.
    struct AcquisitionSource {
        std::string channel;
        std::string campaignId;
        std::string creativeId;
        std::string campaignName;
        std::string provider;
        std::string campaignType;
        float cost = 0;
        std::string costCurrency;
        std::string network;
    };

    virtual ~AnalyticsService() = default;
    virtual void LogEvent(std::string_view name, const Value::Map& parameters) = 0;
    virtual void SetAcquisitionSource(const AcquisitionSource& source) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
};

/// Install attribution: plain events and purchase reports.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(std::string_view customerId) = 0;
    virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) = 0;
};

/// Crash reports; any thread.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Breadcrumb(std::string_view text) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void Report(std::string_view text) = 0;
};

/// Local notifications of the operating system. The desktop keeps what is scheduled and writes each to the log when it
/// falls due; `Update` is called once a frame. As on a phone, a notification shows only on a registered channel.
class NotificationService {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        /// As the device counts it; 3 is the default.
        int importance = 3;
        bool showBadge = true;
        bool vibration = true;
        bool lights = false;
        bool bypassDoNotDisturb = false;
    };

    struct Notification {
        int id = 0;
        std::string title;
        std::string body;
        std::string smallIcon;
        std::string largeIcon;
        std::string channel;
        Color color;
        /// Unix seconds.
        int64_t fireTime = 0;
    };

    virtual ~NotificationService() = default;
    virtual bool Permitted() const = 0;
    /// True once the player has answered.
    virtual bool RequestPermission() = 0;
    /// Replaces one with the same id.
    virtual void RegisterChannel(Channel channel) = 0;
    virtual std::vector<Channel> Channels() const = 0;
    /// Replaces one with the same id; one on a channel that is not registered is not shown.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Scheduled() const = 0;
    virtual void Update() {}
};

/// Adverts through the ad-mediation service. On the desktop every advert is a card marked as a test advert that stays
/// for three seconds and can be closed early; it costs nothing and earns nothing. Events may come on any thread.
class AdvertService {
public:
    enum class Kind { Rewarded, Interstitial };

    struct Impression {
        std::string network;
        std::string unit;
        std::string instance;
        std::string precision;
        std::string abGroup;
        std::optional<double> revenue;
    };

    struct Events {
        std::function<void()> initialised;
        std::function<void(Kind)> opened;
        std::function<void(Kind)> ready;
        /// A rewarded advert was watched to its end.
        std::function<void()> rewarded;
        std::function<void(Kind)> closed;
        std::function<void(std::string)> showFailed;
        std::function<void(Kind)> clicked;
        std::function<void(Impression)> impression;
    };

    static constexpr std::string_view testLabel = "Test advert";
    static constexpr auto testDuration = std::chrono::seconds(3);

    virtual ~AdvertService() = default;
    /// The player's consent to personalised adverts; declared before `Init`.
    virtual void SetConsent(bool given) = 0;
    /// A setting of the service such as "do_not_sell"; given before `Init`.
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void Init(std::string_view appKey, std::string_view userId, Events events) = 0;
    /// Drops the events.
    virtual void Shutdown() = 0;
    /// A rewarded advert is ready once the service has started; an interstitial once it is loaded, until it is shown.
    virtual bool IsReady(Kind kind) const = 0;
    /// Loads the next interstitial; `ready` follows.
    virtual void LoadInterstitial() = 0;
    virtual void Show(Kind kind) = 0;
    /// The card that is up, if any: its label and kind.
    virtual std::optional<Kind> Showing() const = 0;
    /// The player closes the card before its time.
    virtual void CloseEarly() = 0;
    virtual void Click() = 0;
    /// Once a frame: ends a card whose time is up.
    virtual void Update() = 0;
    /// The application went to the background or came back. An advert plays apart from the game, so the card's time
    /// runs on meanwhile: a game that comes back after it finds it over.
    virtual void OnApplicationPause(bool paused) = 0;
    /// Whether the service holds the game while an advert is up.
    virtual void SetPauseGame(bool pause) = 0;
};

/// The ad-mediation service's offerwall: the partner's page of offers, whose completions the partner reports to the
/// game server, which queues their rewards for the player. On the desktop it is a card marked as a test advert that
/// stays for three seconds and can be closed early; nothing can be completed on it, so it earns nothing.
class OfferwallService {
public:
    struct Events {
        std::function<void(bool available)> availabilityChanged;
        std::function<void()> opened;
        std::function<void(std::string)> showFailed;
        std::function<void()> closed;
    };

    virtual ~OfferwallService() = default;
    /// The wall is available once the service has started, which it reports through `availabilityChanged`.
    virtual void Init(std::string_view userId, Events events) = 0;
    /// Drops the events.
    virtual void Shutdown() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;
    /// The player closes the card before its time.
    virtual void CloseEarly() = 0;
    /// Once a frame: ends a card whose time is up.
    virtual void Update() = 0;
};

/// The values that a phone would read from its service provider's back end: the realtime database, the remote
/// configuration and the country of the device's address. The desktop reads them from the optional file
/// "services.json" of the data folder, `{"database": {...}, "remoteConfig": {"name": "text"}, "country": "CZ"}`, and
/// the running game adds the local server's record to the database.
class ProviderBackEnd {
public:
    enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };

    virtual ~ProviderBackEnd() = default;

    /// The value at `path` as JSON text, or empty when there is none.
    virtual std::optional<std::string> ReadDatabase(const std::vector<std::string>& path) const = 0;
    virtual void WriteDatabase(const std::vector<std::string>& path, const Value& value) = 0;

    virtual void SetRemoteDefaults(std::vector<std::pair<std::string, std::string>> defaults) = 0;
    /// Answers through `done` on the main thread, perhaps at once: from the cache while its values are younger than
    /// `cacheExpiration`, else from the source.
    virtual void FetchRemoteConfig(Duration cacheExpiration, std::function<void(FetchStatus)> done) = 0;
    /// Whether the values differ from the last activated ones.
    virtual bool ActivateRemoteConfig() = 0;
    virtual std::vector<std::string> RemoteKeys() const = 0;
    virtual std::string RemoteValue(std::string_view key) const = 0;
    virtual UtcTime RemoteFetchTime() const = 0;
    /// Why the last fetch failed, in the service's words.
    virtual std::string RemoteFailureReason() const = 0;

    virtual std::optional<std::string> Country() const = 0;
};

/// A platform sign-in: the store's games service or the social network. The desktop signs in local test accounts,
/// which the player picks or names on its test sheet (TestSignIn.h), one per service and name on every data folder
/// that shares the server's keys, and whose tokens the local server can check: a token is the hexadecimal
/// HMAC-SHA-256 of "SERVICE:USER" keyed with the fourth cipher string of the data folder (see CCipherSettings.h and
/// `TestAccountToken`); the games service's names its user too (`TestGamesToken`).
class SignInService {
public:
    struct Account {
        std::string userId;
        std::string displayName;
        std::string token;
    };

    virtual ~SignInService() = default;
    /// Calls back once, perhaps at once, with the account or empty when the player declined.
    virtual void Login(std::function<void(std::optional<Account>)> done) = 0;
    virtual void Logout() = 0;
    virtual std::optional<Account> Current() const = 0;
};

/// Keeps the display on while an advert is processed, or gives the choice back to the system.
void SetScreenAlwaysOn(bool alwaysOn);

/// The plain answers of the store's update, review, asset-delivery and tracking-consent services, which a test can
/// change.
struct StoreAnswers {
    /// How the store's update check ends.
    enum class UpdateCheck { Answered, Failed, AnsweredWithoutInformation };

    UpdateCheck updateCheck = UpdateCheck::Answered;
    bool updateAvailable = false;
    /// An update in the background downloads whole; false ends its download as failed.
    bool updateDownloads = true;
    /// How the review flow ends: it runs, or the store fails it at one of its three steps.
    enum class ReviewFlow { Runs, RequestFails, TicketFails, LaunchFails };

    ReviewFlow reviewFlow = ReviewFlow::Runs;
    /// The review sheet was shown and the player dismissed it.
    bool reviewDismissed = true;
    bool assetDeliveryAvailable = false;
    bool trackingAuthorised = false;
};

/// The system's browser. The desktop hands the address to the desktop's own opener.
class Browser {
public:
    virtual ~Browser() = default;
    /// Whether the address was handed over.
    virtual bool Open(std::string_view address) = 0;
};

/// The one set of services of the process. Make, change and read it on the main thread.
struct Services {
    /// The desktop's services are made over the current data folder, and made again when another folder becomes
    /// current; what a test put in their place lasts as long as its folder.
    static Services& Current();
    /// Puts the desktop's services back, over the current data folder.
    static void ResetToDesktop();

    DeviceInfo device;
    StoreAnswers store;
    /// The id of the local notification whose tap opened the game, when that is how it started. On the desktop it
    /// comes from the launch argument, or else from "openedByNotification" in the optional services.json.
    std::optional<int> openedByNotification;
    std::shared_ptr<AnalyticsService> appAnalytics;
    std::shared_ptr<AnalyticsService> engineAnalytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<CrashReporter> crashReporter;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<AdvertService> adverts;
    std::shared_ptr<OfferwallService> offerwall;
    std::shared_ptr<ProviderBackEnd> backEnd;
    std::shared_ptr<SignInService> gamesSignIn;
    std::shared_ptr<SignInService> socialSignIn;
    std::shared_ptr<PurchasingService> purchasing;
    std::shared_ptr<Browser> browser;
};

/// Opens an address in the browser; only http and https, the rest is refused with a warning. Returns whether it was
/// handed over.
bool OpenUrl(std::string_view address);
/// Whether `OpenUrl` would take the address.
bool IsBrowsable(std::string_view address);
void SetClipboardText(std::string_view text);

}  // namespace Platform
