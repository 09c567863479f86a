/*
 * Backs the platform's service interfaces with code that runs inside the desktop process.
 * Analytics, attribution, crash reports and advert settings turn into records in event logs, while
 * adverts, the offerwall and sign-in keep a little state that a test card or sheet shows. Handlers
 * run synchronously, inside the call that causes them, and cards and notifications move on only
 * when `Update` is called. `Services::Current` hands out one set of services, made at first use by
 * `MakeDesktop` and made again when the current data folder has changed. What a service holds only
 * in memory, such as its handlers, its schedule or a signed-in account, does not carry over to the
 * new set.
 */
#include "platform/services/Services.h"

#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Guid.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/base/RecordFiles.h"
#include "platform/net/Cipher.h"
#include "platform/services/EventLog.h"
#include "platform/services/Purchasing.h"
#include "platform/services/TestSignIn.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace Platform {
namespace {

// Starts a record with the fields that the log records here share; the caller adds its own and
// writes it. A breadcrumb "x" ends up as time, service "crashReporter", kind "breadcrumb" and text
// "x". A caller that used one of these three keys again would overwrite it.
Value Stamped(std::string_view service, std::string_view kind) {
    Value record{Value::Map()};
    record["time"] = Clock::UnixMilliseconds();
    record["service"] = service;
    record["kind"] = kind;
    return record;
}

// Two of these write to the same log, one for "app" and one for "engine", so the `service` field
// is what tells their records apart.
class DesktopAnalytics final : public AnalyticsService {
public:
    DesktopAnalytics(std::string service, std::shared_ptr<EventLog> log)
        : service(std::move(service)), log(std::move(log)) {}

    void LogEvent(std::string_view name, const Value::Map& parameters) override {
        if (!enabled)
            return;
        Value record = Stamped(service, "event");
        record["name"] = name;
        record["parameters"] = Value(parameters);
        log->Write(record);
    }

    void SetAcquisitionSource(const AcquisitionSource& source) override {
        if (!enabled)
            return;
        Value record = Stamped(service, "acquisitionSource");
        record["channel"] = source.channel;
        record["campaignId"] = source.campaignId;
        record["creativeId"] = source.creativeId;
        record["campaignName"] = source.campaignName;
        record["provider"] = source.provider;
        record["campaignType"] = source.campaignType;
        record["cost"] = static_cast<double>(source.cost);
        record["costCurrency"] = source.costCurrency;
        record["network"] = source.network;
        log->Write(record);
    }

    void SetUserId(std::string_view userId) override {
        Value record = Stamped(service, "userId");
        record["value"] = userId;
        log->Write(record);
    }

    void SetUserProperty(std::string_view key, std::string_view value) override {
        Value record = Stamped(service, "userProperty");
        record["key"] = key;
        record["value"] = value;
        log->Write(record);
    }

    void SetCollectionEnabled(bool on) override { enabled = on; }

private:
    std::string service;
    std::shared_ptr<EventLog> log;
    // On from the start; events and acquisition sources are dropped, not queued, while it is off.
    bool enabled = true;
};

class DesktopAttribution final : public AttributionService {
public:
    explicit DesktopAttribution(std::shared_ptr<EventLog> log) : log(std::move(log)) {}

    void Start(std::string_view customerId) override {
        Value record = Stamped("attribution", "start");
        record["customerId"] = customerId;
        log->Write(record);
    }

    void LogEvent(std::string_view name, const std::map<std::string, std::string>& parameters) override {
        Value record = Stamped("attribution", "event");
        record["name"] = name;
        // The parameters go in as a nested map of texts, so a parameter called "name" or "time"
        // cannot collide with the record's own fields.
        Value values{Value::Map()};
        for (const auto& [key, value] : parameters)
            values[key] = value;
        record["parameters"] = std::move(values);
        log->Write(record);
    }

private:
    std::shared_ptr<EventLog> log;
};

class DesktopCrashReporter final : public CrashReporter {
public:
    explicit DesktopCrashReporter(std::shared_ptr<EventLog> log) : log(std::move(log)) {}

    void Breadcrumb(std::string_view text) override { Write("breadcrumb", "text", text); }
    void SetCustomKey(std::string_view key, std::string_view value) override {
        Value record = Stamped("crashReporter", "customKey");
        record["key"] = key;
        record["value"] = value;
        log->Write(record);
    }
    void SetUserId(std::string_view userId) override { Write("userId", "value", userId); }
    void Report(std::string_view text) override { Write("report", "text", text); }

private:
    // The kinds differ in the key that carries their text: "text" for breadcrumbs and reports,
    // "value" for the user id.
    void Write(std::string_view kind, std::string_view key, std::string_view text) {
        Value record = Stamped("crashReporter", kind);
        record[key] = text;
        log->Write(record);
    }

    std::shared_ptr<EventLog> log;
};

// Holds channels and notifications in memory and delivers a due one by logging it, as the desktop
// needs no permission for that.
class DesktopNotifications final : public NotificationService {
public:
    bool Permitted() const override { return true; }
    bool RequestPermission() override { return true; }

    void RegisterChannel(Channel channel) override {
        // Registering an id again replaces the channel, so ids stay unique; the replacement moves
        // to the end of the list.
        std::erase_if(channels, [&channel](const Channel& known) { return known.id == channel.id; });
        channels.push_back(std::move(channel));
    }
    std::vector<Channel> Channels() const override { return channels; }

    void Schedule(Notification notification) override {
        // An id stands for at most one scheduled notification. The old one goes before the channel
        // is checked, so scheduling id 5 again on an unregistered channel leaves no notification 5
        // at all.
        Cancel(notification.id);
        if (std::ranges::none_of(channels, [&](const Channel& known) { return known.id == notification.channel; })) {
            Log::Warning("Notification {0} is not shown: its channel \"{1}\" is not registered", notification.id,
                         notification.channel);
            return;
        }
        scheduled.push_back(std::move(notification));
    }
    void Cancel(int id) override {
        std::erase_if(scheduled, [id](const Notification& notification) { return notification.id == id; });
    }
    void CancelAll() override { scheduled.clear(); }
    std::vector<Notification> Scheduled() const override { return scheduled; }

    void Update() override {
        // Fire times are compared in whole seconds, rounded down: at 1999 ms `now` is 1, so a
        // notification for second 2 waits until 2000 ms.
        const int64_t now = Clock::UnixMilliseconds() / 1000;
        // The predicate both logs and removes, so a notification is delivered once. One whose time
        // had already passed when it was scheduled goes out at the next `Update`.
        std::erase_if(scheduled, [now](const Notification& notification) {
            if (notification.fireTime > now)
                return false;
            Log::Info("Notification {0}: {1} - {2}", notification.id, notification.title, notification.body);
            return true;
        });
    }

private:
    std::vector<Channel> channels;
    std::vector<Notification> scheduled;
};

/// The test card of the desktop's adverts and offerwall: up for `AdvertService::testDuration` unless closed before.
class TestCard {
public:
    void Open() { endsAt = Clock::Monotonic() + AdvertService::testDuration; }
    bool IsDue() const { return Clock::Monotonic() >= endsAt; }

private:
    // Zero until the first `Open`, so `IsDue` means nothing for a card that was never opened. The
    // owners check that their card is up before they ask.
    Duration endsAt{};
};

/// The service's settings and the game's pauses go to the event log, as the phone's service would take them. The
/// desktop holds no personal data to sell, and its card plays apart from the game as a phone's advert does: the card's
/// time runs on while the game is paused, and the card never holds the game.
class DesktopAdverts final : public AdvertService {
public:
    explicit DesktopAdverts(std::shared_ptr<EventLog> log) : log(std::move(log)) {}

    void SetConsent(bool given) override {
        Value record = Stamped("adverts", "consent");
        record["value"] = given;
        log->Write(record);
    }
    void SetMetaData(std::string_view key, std::string_view value) override {
        Value record = Stamped("adverts", "metaData");
        record["key"] = key;
        record["value"] = value;
        log->Write(record);
    }

    // Stores the handlers and sets `started` before it calls any of them, so a handler already
    // finds rewarded adverts ready. `initialised` comes before the first `ready`. Interstitials
    // are not announced here, because they have to be loaded first.
    void Init(std::string_view appKey, std::string_view userId, Events handlers) override {
        Value record = Stamped("adverts", "init");
        record["appKey"] = appKey;
        record["userId"] = userId;
        log->Write(record);
        events = std::move(handlers);
        started = true;
        if (events.initialised)
            events.initialised();
        if (events.ready)
            events.ready(Kind::Rewarded);
    }
    // Drops only the handlers. A card that is up still runs to its end in `Update`, but nobody
    // hears of it.
    void Shutdown() override { events = {}; }
    // A rewarded advert is ready from `Init` on, an interstitial only after a load as well. A load
    // before `Init` is remembered, but counts only once the service has started.
    bool IsReady(Kind kind) const override { return started && (kind == Kind::Rewarded || interstitialLoaded); }
    void LoadInterstitial() override {
        interstitialLoaded = true;
        if (events.ready)
            events.ready(Kind::Interstitial);
    }

    // Refuses, through `showFailed`, while another card is up or when the kind is not ready.
    // Otherwise `showing` is set before the handlers run, so a `Show` from inside `opened` is
    // refused instead of restarting the card.
    void Show(Kind kind) override {
        if (showing || !IsReady(kind)) {
            if (events.showFailed)
                events.showFailed(showing ? "Another advert is showing" : "No advert is loaded");
            return;
        }
        // One load pays for one showing. It is spent on opening, so closing the card early does
        // not give it back.
        if (kind == Kind::Interstitial)
            interstitialLoaded = false;
        showing = kind;
        card.Open();
        if (events.opened)
            events.opened(kind);
        if (events.impression)
            events.impression({.network = "test",
                               .unit = kind == Kind::Rewarded ? "rewarded_video" : "interstitial",
                               .instance = std::string(testLabel),
                               .precision = "exact",
                               .revenue = 0.0});
    }

    std::optional<Kind> Showing() const override { return showing; }
    void CloseEarly() override { End(false); }
    void Click() override {
        if (showing && events.clicked)
            events.clicked(*showing);
    }
    // The only way to a reward: the card has to run its full time and `Update` has to notice it.
    // `CloseEarly` ends the same card as not watched.
    void Update() override {
        if (showing && card.IsDue())
            End(true);
    }
    void OnApplicationPause(bool paused) override {
        Value record = Stamped("adverts", "pause");
        record["value"] = paused;
        log->Write(record);
    }
    void SetPauseGame(bool pause) override {
        Value record = Stamped("adverts", "pauseGame");
        record["value"] = pause;
        log->Write(record);
    }

private:
    // Reports the end in a fixed order: the reward if one was earned, then `closed`, then `ready`
    // for a rewarded advert, which needs no new load. An interstitial stays unavailable until
    // `LoadInterstitial` is called again.
    void End(bool watched) {
        if (!showing)
            return;
        // Cleared before the handlers run, so that `closed` can show the next advert at once, and
        // so that a second `End` finds nothing to close.
        const Kind kind = *std::exchange(showing, std::nullopt);
        if (watched && kind == Kind::Rewarded && events.rewarded)
            events.rewarded();
        if (events.closed)
            events.closed(kind);
        if (kind == Kind::Rewarded && events.ready)
            events.ready(kind);
    }

    std::shared_ptr<EventLog> log;
    Events events;
    bool started = false;
    bool interstitialLoaded = false;
    std::optional<Kind> showing;
    TestCard card;
};

// Works like the adverts with a single kind: available from `Init` on, one card at a time. It
// writes no log and grants nothing when it closes.
class DesktopOfferwall final : public OfferwallService {
public:
    void Init(std::string_view, Events handlers) override {
        events = std::move(handlers);
        started = true;
        if (events.availabilityChanged)
            events.availabilityChanged(true);
    }
    void Shutdown() override { events = {}; }
    bool IsAvailable() const override { return started; }

    void Show() override {
        if (showing || !started) {
            if (events.showFailed)
                events.showFailed(showing ? "The offerwall is showing" : "The offerwall has not started");
            return;
        }
        showing = true;
        card.Open();
        if (events.opened)
            events.opened();
    }

    bool IsShowing() const override { return showing; }
    void CloseEarly() override { Close(); }
    void Update() override {
        if (showing && card.IsDue())
            Close();
    }

private:
    void Close() {
        // The flag falls before `closed` is called, so the handler may open the offerwall again,
        // and closing twice reports once.
        if (!std::exchange(showing, false))
            return;
        if (events.closed)
            events.closed();
    }

    Events events;
    bool started = false;
    bool showing = false;
    TestCard card;
};

/// The optional services.json of the data folder; an empty map when there is none or it is damaged.
Value ReadServicesFile(const std::filesystem::path& file) {
    // Stays null when the file is missing or cannot be parsed, which keeps the check below from
    // warning a second time. A file that holds `[1]` parses, gets the warning about the map and
    // counts as empty.
    Value content;
    try {
        if (const std::optional<std::string> text = Files::ReadRecord(file))
            content = ParseJson(*text);
    } catch (const std::exception& failure) {
        Log::Warning("{0} is ignored: {1}", file.filename().string(), failure.what());
    }
    if (!content.IsNull() && !content.IsMap())
        Log::Warning("{0} is ignored: it holds no map of services", file.filename().string());
    return content.IsMap() ? content : Value(Value::Map());
}

// Answers from the content of services.json as it was read at the start. Database writes change
// only this copy in memory and never reach the file.
class DesktopBackEnd final : public ProviderBackEnd {
public:
    explicit DesktopBackEnd(Value file) : content(std::move(file)) {
        // `ReadDatabase` relies on this entry: with an empty path it dereferences the node that it
        // finds here without a check.
        if (!content.Find("database"))
            content["database"] = Value(Value::Map());
    }

    // Walks down one name at a time and returns the node as JSON, so a text comes with its quotes.
    // With {"a":{"b":1}}, the path a, b gives 1, while a, b, c gives nothing because 1 is not a
    // map. An empty path gives the whole database.
    std::optional<std::string> ReadDatabase(const std::vector<std::string>& path) const override {
        const Value* node = content.Find("database");
        for (const std::string& name : path) {
            node = node && node->IsMap() ? node->Find(name) : nullptr;
            if (!node)
                return std::nullopt;
        }
        return WriteJson(*node);
    }

    // Makes the path as it goes, and a value in the way that is not a map is replaced by one.
    // Writing 2 to a, b, c over {"a":{"b":1}} leaves {"a":{"b":{"c":2}}}: the 1 is lost. An empty
    // path replaces the whole database.
    void WriteDatabase(const std::vector<std::string>& path, const Value& value) override {
        Value* node = &content["database"];
        for (const std::string& name : path) {
            if (!node->IsMap())
                *node = Value(Value::Map());
            node = &(*node)[name];
        }
        *node = value;
    }

    void SetRemoteDefaults(std::vector<std::pair<std::string, std::string>> values) override {
        defaults = std::move(values);
    }

    // Fills `fetched` only; `RemoteValue` does not see the values before `ActivateRemoteConfig`.
    // `done` is called before this returns, whether the cache was used or not.
    void FetchRemoteConfig(Duration cacheExpiration, std::function<void(FetchStatus)> done) override {
        const UtcTime now = Clock::UtcNow();
        // Values fetched at 10:00 with an expiration of one hour are kept at 10:30 and read again
        // at 11:00 exactly. An expiration of zero reads them every time.
        if (!hasFetched || now - fetchTime >= cacheExpiration) {
            fetched.clear();
            if (const Value* remote = content.Find("remoteConfig"); remote && remote->IsMap())
                for (const Value::Member& member : remote->AsMap())
                    fetched.emplace_back(member.key,
                                         member.value.IsText() ? member.value.AsText() : WriteJson(member.value));
            fetchTime = now;
            hasFetched = true;
        }
        if (done)
            done(FetchStatus::Success);
    }

    // Returns whether the active values differ from before, so a second call without a fetch in
    // between returns false. Before the first fetch it changes nothing.
    bool ActivateRemoteConfig() override {
        const bool changed = active != fetched;
        active = fetched;
        return changed;
    }

    // Default keys come first, then the active ones that are not listed yet, so a key that has
    // both a default and a remote value appears once.
    std::vector<std::string> RemoteKeys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : defaults)
            keys.push_back(key);
        for (const auto& [key, value] : active)
            if (std::ranges::find(keys, key) == keys.end())
                keys.push_back(key);
        return keys;
    }

    // An active value wins over the default for the same key. An unknown key gives empty text,
    // which the caller cannot tell from a value that is empty.
    std::string RemoteValue(std::string_view key) const override {
        for (const auto& [name, value] : active)
            if (name == key)
                return value;
        for (const auto& [name, value] : defaults)
            if (name == key)
                return value;
        return {};
    }

    UtcTime RemoteFetchTime() const override { return fetchTime; }
    /// The file is read when the services are made; a fetch cannot fail.
    std::string RemoteFailureReason() const override { return "none"; }

    // A country that is missing, empty or not a text counts as unknown.
    std::optional<std::string> Country() const override {
        const Value* country = content.Find("country");
        return country && country->IsText() && !country->AsText().empty() ? std::optional(country->AsText())
                                                                          : std::nullopt;
    }

private:
    Value content;
    std::vector<std::pair<std::string, std::string>> defaults;
    // Waits here until activation copies it to `active`; `defaults` stays separate and is only the
    // fallback.
    std::vector<std::pair<std::string, std::string>> fetched;
    std::vector<std::pair<std::string, std::string>> active;
    /// The fetched values are the cache, as old as `fetchTime`.
    bool hasFetched = false;
    UtcTime fetchTime{};
};

/// A sign-in of test accounts, through the sheet. The names that this data folder signed in with are kept in its
/// preferences, the latest first.
class DesktopSignIn final : public SignInService, public TestSignInSheetSource {
public:
    static constexpr size_t namesKept = 3;

    DesktopSignIn(std::string service, std::string deviceId)
        : service(std::move(service)), deviceId(std::move(deviceId)) {}

    // `done` must be callable, since it is called without a check. A second login while the sheet
    // is up gets its empty answer at once and leaves the first caller waiting for the sheet.
    void Login(std::function<void(std::optional<Account>)> done) override {
        if (account || pending) {
            // Signed in already, or the sheet is up for an attempt that is still to answer.
            if (account)
                done(account);
            else
                done(std::nullopt);
            return;
        }
        // Holding the callback is what puts the sheet up: `Sheet`, `ConfirmSheet` and
        // `CancelSheet` all go by it.
        pending = std::move(done);
    }
    // Forgets the account but not its name, so the next sheet still offers it.
    void Logout() override { account.reset(); }
    std::optional<Account> Current() const override { return account; }

    // Empty while no login waits. The offered name is built from eight characters of the device
    // id: "player-" and those make 15, within the 16 that `IsTestAccountName` allows.
    std::optional<std::vector<std::string>> Sheet() const override {
        if (!pending)
            return std::nullopt;
        std::vector<std::string> names = KnownNames();
        // A device that has signed in as nobody yet is offered a name of its own.
        if (names.empty())
            names.push_back(fmt::format("player-{}", deviceId.substr(0, 8)));
        return names;
    }

    // A name that breaks the rules is ignored and the sheet stays up, so the login is still
    // waiting for an answer.
    void ConfirmSheet(std::string_view accountName) override {
        if (!pending || !IsTestAccountName(accountName))
            return;
        const std::string userId = TestAccountUserId(service, accountName);
        const std::string secret = Secret();
        const std::string token =
            service == "gp" ? TestGamesToken(secret, userId) : TestAccountToken(secret, service, userId);
        // Set before the callback runs, so that `Current` already gives the account to whoever is
        // told of the login.
        account = Account{userId, std::string(accountName), token};
        Remember(accountName);
        Answer(account);
    }

    void CancelSheet() override {
        if (pending)
            Answer(std::nullopt);
    }

private:
    void Answer(std::optional<Account> answer) {
        // Moved out and cleared before the call, so that `done` can start another login without
        // its callback being wiped afterwards. The explicit null is needed because a moved-from
        // `std::function` may still hold something.
        const std::function<void(std::optional<Account>)> done = std::move(pending);
        pending = nullptr;
        done(std::move(answer));
    }

    // Each sign-in service has its own list, such as platform.testAccounts.gp, so their names do
    // not mix.
    std::string Key() const { return fmt::format("platform.testAccounts.{}", service); }

    // Splits the stored text at its commas and keeps only valid names: "ann,,bob" gives ann and
    // bob, the empty piece being dropped. The separator is unambiguous because `IsTestAccountName`
    // allows no comma.
    std::vector<std::string> KnownNames() const {
        std::vector<std::string> names;
        const std::string kept = DataFolder::Current().GetPreferences().GetString(Key());
        for (size_t start = 0; start < kept.size();) {
            // Without a further comma `find` returns `npos`, which the minimum turns into the end
            // of the text; `start` then lands past the end and the loop stops.
            const size_t end = std::min(kept.find(',', start), kept.size());
            if (const std::string_view name(kept.data() + start, end - start); IsTestAccountName(name))
                names.emplace_back(name);
            start = end + 1;
        }
        return names;
    }

    // Puts the name first and drops its earlier place, so no name is listed twice. From "a,b,c",
    // signing in as b gives "b,a,c" and signing in as d gives "d,a,b", where c falls off the end.
    void Remember(std::string_view accountName) const {
        std::vector<std::string> names = KnownNames();
        std::erase(names, accountName);
        names.insert(names.begin(), std::string(accountName));
        names.resize(std::min(names.size(), namesKept));
        std::string kept;
        for (const std::string& name : names)
            kept += (kept.empty() ? "" : ",") + name;
        Preferences& preferences = DataFolder::Current().GetPreferences();
        preferences.SetString(Key(), kept);
        preferences.Save();
    }

    // Reads cipher.json anew for each sign-in and takes the text under `r4`. A file that is
    // missing or lacks such a text gives an empty result silently, a damaged one with a warning;
    // neither throws into `ConfirmSheet`.
    static std::string Secret() {
        try {
            const std::optional<std::string> text = Files::ReadRecord(DataFolder::Current().Path() / "cipher.json");
            const Value settings = text ? ParseJson(*text) : Value();
            if (const Value* r4 = settings.IsMap() ? settings.Find("r4") : nullptr; r4 && r4->IsText())
                return r4->AsText();
        } catch (const std::exception& failure) {
            Log::Warning("The test account cannot be signed: {0}", failure.what());
        }
        return {};
    }

    std::string service;
    std::string deviceId;
    std::optional<Account> account;
    // Set exactly while the sheet is up.
    std::function<void(std::optional<Account>)> pending;
};

/// Made once per data folder and kept in its preferences, as a phone keeps its id across starts.
std::string DeviceIdOf(Preferences& preferences) {
    constexpr std::string_view key = "platform.deviceId";
    std::string id = preferences.GetString(key);
    if (id.empty()) {
        id = fmt::format("{}", Guid::New());
        preferences.SetString(key, id);
    }
    return id;
}

// Takes the first preferred locale and falls back to "en". The country is kept for Brazilian
// Portuguese alone: pt with BR gives "pt-br", pt with PT gives "pt" and en with GB gives "en".
std::string SystemLanguage() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so this also covers an empty
        // list. The texts belong to the list and are copied before it is freed.
        if (locales[0].language) {
            language = locales[0].language;
            if (language == "pt" && locales[0].country && std::string_view(locales[0].country) == "BR")
                language = "pt-br";
        }
        SDL_free(locales);
    }
    return language;
}

DeviceInfo DesktopDevice() {
    DeviceInfo device;
    device.deviceId = DeviceIdOf(DataFolder::Current().GetPreferences());
    device.systemLanguage = SystemLanguage();
    // `sysconf` returns -1 for a value that it cannot tell; the memory size then keeps its
    // default.
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Multiplied in 64 bits, as the byte count exceeds 32: 4194304 pages of 4096 bytes are 16 GiB
    // and give 16384.
    if (pages > 0 && pageSize > 0)
        device.memoryMegabytes = static_cast<int>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));
    utsname name{};
    if (uname(&name) == 0)
        device.operatingSystem = fmt::format("{} {}", name.sysname, name.release);
    return device;
}

// Passes the address on as it is; `OpenUrl` is where its scheme and characters are checked.
class DesktopBrowser : public Browser {
public:
    bool Open(std::string_view address) override {
        // The copy supplies the terminating null that SDL needs and a `string_view` does not
        // promise.
        if (SDL_OpenURL(std::string(address).c_str()) == 0)
            return true;
        Log::Warning("The browser could not be opened: {0}", SDL_GetError());
        return false;
    }
};

// The order matters in two places: the device comes first because both sign-ins copy its id, and
// `file` is read for the opening notification before the back end takes it over.
Services MakeDesktop() {
    Services services;
    services.device = DesktopDevice();
    // One log object for both analytics services, so their records share a file.
    auto analytics = std::make_shared<EventLog>("analytics.jsonl");
    services.appAnalytics = std::make_shared<DesktopAnalytics>("app", analytics);
    services.engineAnalytics = std::make_shared<DesktopAnalytics>("engine", analytics);
    services.attribution = std::make_shared<DesktopAttribution>(std::make_shared<EventLog>("attribution.jsonl"));
    services.crashReporter = std::make_shared<DesktopCrashReporter>(std::make_shared<EventLog>("crashes.jsonl"));
    services.notifications = std::make_shared<DesktopNotifications>();
    services.adverts = std::make_shared<DesktopAdverts>(std::make_shared<EventLog>("adverts.jsonl"));
    services.offerwall = std::make_shared<DesktopOfferwall>();
    Value file = ReadServicesFile(DataFolder::Current().Path() / "services.json");
    // `opened` points into `file`, so it has to be used up before the move below. A value that is
    // not an integer is ignored.
    if (const Value* const opened = file.Find("openedByNotification");
        opened && opened->GetKind() == Value::Kind::Integer)
        services.openedByNotification = static_cast<int>(opened->AsInteger());
    services.backEnd = std::make_shared<DesktopBackEnd>(std::move(file));
    services.gamesSignIn = std::make_shared<DesktopSignIn>("gp", services.device.deviceId);
    services.socialSignIn = std::make_shared<DesktopSignIn>("fb", services.device.deviceId);
    services.purchasing = MakeDesktopPurchasing();
    services.browser = std::make_shared<DesktopBrowser>();
    return services;
}

}  // namespace

namespace {

/// The desktop's services and the data folder that they keep their files in.
struct DesktopServices {
    // Remembered so that `Services::Current` can notice when another folder has become current.
    std::filesystem::path folder = DataFolder::Current().Path();
    Services services = MakeDesktop();
};

// Made on the first call and not at program start, over the folder that is current by then.
// `MakeDesktop` must therefore not ask for `Services::Current`: entering this initialisation again
// from within itself is undefined.
DesktopServices& Made() {
    static DesktopServices made;
    return made;
}

}  // namespace

Services& Services::Current() {
    // Files, the device id and the receipts' secret all belong to one data folder: when another has become current
    // since the services were made (each test has its own), they are made again over that one.
    DesktopServices& made = Made();
    if (made.folder != DataFolder::Current().Path())
        ResetToDesktop();
    // The reference stays valid for good, because a reset assigns into the same object. A service
    // pointer copied out earlier keeps the old service alive, though, so it is better fetched
    // again than stored across a change of folder.
    return made.services;
}

// Replaces every service, also when the folder is the same. Handlers must be registered again
// afterwards, and an account or a scheduled notification is gone.
void Services::ResetToDesktop() {
    DesktopServices& made = Made();
    made.folder = DataFolder::Current().Path();
    made.services = MakeDesktop();
}

bool IsBrowsable(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos || scheme + 3 >= address.size())
        return false;
    std::string name(address.substr(0, scheme));
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name != "http" && name != "https")
        return false;
    return std::ranges::none_of(address, [](char c) {
        // As a signed `char`, a byte from 0x80 up would be negative and count as a control
        // character; unsigned, the bytes of UTF-8 letters pass.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;  // no space and no control character
    });
}

// One to 16 lower-case letters, digits or hyphens: "ann-2" passes, "Ann" does not. The stored list
// of names depends on the comma staying out of this set.
bool IsTestAccountName(std::string_view name) {
    return !name.empty() && name.size() <= 16 && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Checks the address before any browser service sees it. False means either refused or failed to
// open; the log tells which.
bool OpenUrl(std::string_view address) {
    if (!IsBrowsable(address)) {
        Log::Warning("Only http and https addresses are opened");
        return false;
    }
    return Services::Current().browser->Open(address);
}

void SetScreenAlwaysOn(bool alwaysOn) {
    // SDL's screen saver switch works the other way round: keeping the screen on means disabling
    // it.
    alwaysOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SetClipboardText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning("The clipboard could not be set: {0}", SDL_GetError());
}

}  // namespace Platform
