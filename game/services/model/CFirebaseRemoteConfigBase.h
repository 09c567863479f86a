/// The remote configuration: every key is registered with its name on the service and a local default; fetched
/// values, once activated, win over the defaults. A value reads one text four ways: as text, as an integer, as a flag
/// (the integer is 1) and as a float (the integer in hundredths).
#pragma once

#include "engine/base/CDebug.h"
#include "engine/base/CEvent.h"
#include "platform/base/Callback.h"
#include "platform/base/Clock.h"
#include "platform/base/OrderedMap.h"
#include "platform/services/Services.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Brinmoor {

struct CRemoteConfigValue {
    CRemoteConfigValue& Init(std::string pKey, std::optional<std::string> pStringVal);

    float FloatValue = 0;
    int32_t IntValue = 0;
    bool BoolValue = false;
    std::optional<std::string> StringValue;
    std::string StringKey;
};

struct CRemoteConfigValueShort {
    std::string Key;
    std::string Value;
};

struct CRemoteConfigValuesCollection {
    std::vector<CRemoteConfigValueShort> Records;
};

using EFetchStatus = Platform::ProviderBackEnd::FetchStatus;

/// The end of a `TryFetch`, which a routine can wait on: the fetch has answered, and its values are active when it
/// succeeded, or the wait's time is up and the load goes on with the values active before.
class CRemoteConfigFetchWait {
public:
    explicit CRemoteConfigFetchWait(Platform::Duration deadline) : deadline(deadline) {}

    bool IsDone() const { return answered || Platform::Clock::Monotonic() >= deadline; }
    /// Whether the fetch answered in time.
    bool Answered() const { return answered; }
    void SetAnswered() { answered = true; }

private:
    Platform::Duration deadline;
    bool answered = false;
};

template <class TRemoteConfigKey>
class CFirebaseRemoteConfigBase : public Platform::Tracked {
public:
    /// How long the start-up waits for a fetch.
    static constexpr auto fetchWaitLimit = std::chrono::milliseconds(1000);
    /// The service answers from its cache while the cached values are younger.
    static constexpr auto cacheExpiration = std::chrono::hours(12);

    struct CDefaultRemoteConfigKey {
        TRemoteConfigKey Id;
        std::string Key;
        std::string DefaultValue;
    };

    virtual ~CFirebaseRemoteConfigBase() = default;

    void AddKey(const CDefaultRemoteConfigKey& key) {
        if (!defaultKeysDb.Contains(key.Id))
            defaultKeysDb.Add(key.Id, CRemoteConfigValue().Init(key.Key, key.DefaultValue));
    }

    /// Hands the defaults to the service.
    virtual void Init() { InitDefaultConfig(); }

    /// The fetched value, else the default, else empty.
    virtual std::optional<CRemoteConfigValue> GetValue(TRemoteConfigKey key) const {
        if (const CRemoteConfigValue* fetched = fetchedKeysDb.Find(key))
            return *fetched;
        if (const CRemoteConfigValue* fallback = defaultKeysDb.Find(key))
            return *fallback;
        return std::nullopt;
    }

    /// Fetches and, when the fetch succeeds within `fetchWaitLimit`, activates. A later answer is still recorded and
    /// still raises `OnFetchComplete`, but its values wait for a later activation. The desktop's service answers at
    /// once.
    std::shared_ptr<CRemoteConfigFetchWait> TryFetch() {
        auto wait = std::make_shared<CRemoteConfigFetchWait>(Platform::Clock::Monotonic() + fetchWaitLimit);
        Fetch({this, [this, wait](EFetchStatus status) {
                   if (wait->IsDone())
                       return;  // the load has gone on without it
                   if (status == EFetchStatus::Success)
                       ActivateFetchedData();
                   wait->SetAnswered();
               }});
        return wait;
    }

    /// Asks the service with `cacheExpiration` and hands `done` the status once it answers. A service that throws
    /// counts as a failed fetch. An answer that comes after this object is gone reaches nothing.
    void Fetch(Platform::Callback<EFetchStatus> done = nullptr) {
        Platform::ProviderBackEnd* service = Service();
        if (!service) {
            Fetched(EFetchStatus::Failure, done);
            return;
        }
        // The answer may come inside the call; what its own steps throw is not the service's failure.
        const auto answered = std::make_shared<bool>(false);
        try {
            service->FetchRemoteConfig(cacheExpiration,
                                       [answer = Platform::Callback<EFetchStatus>(
                                            this, [this, done](EFetchStatus status) { Fetched(status, done); }),
                                        answered](EFetchStatus status) {
                                           *answered = true;
                                           answer(status);
                                       });
        } catch (const std::exception& failure) {
            if (*answered)
                throw;
            LogFetchException(*service, failure);
            LastFetchStatusDone = EFetchStatus::Failure;
            done(EFetchStatus::Failure);
        }
    }

    virtual void ActivateFetchedData() {
        Platform::ProviderBackEnd* service = Service();
        if (!service)
            return;
        try {
            const bool newData = service->ActivateRemoteConfig();
            LastDataActivationTime = service->RemoteFetchTime();
            const std::vector<std::string> names = service->RemoteKeys();
            for (auto name = names.rbegin(); name != names.rend(); ++name)
                for (const auto& [id, fallback] : defaultKeysDb)
                    if (fallback.StringKey == *name) {
                        fetchedKeysDb[id].Init(*name, service->RemoteValue(*name));
                        break;
                    }
            OnDataActivated.Invoke();
            if (newData)
                OnNewDataActivated.Invoke();
        } catch (const std::exception& failure) {
            OrvelEngine::CDebug::LogError(failure.what());
        }
    }

    virtual void CallOnFetchComplete() { OnFetchComplete.Invoke(); }

    CRemoteConfigValuesCollection GetKeysThatDiffersDefaults(const std::vector<TRemoteConfigKey>& keysToProcess) const {
        CRemoteConfigValuesCollection collection;
        for (const TRemoteConfigKey key : keysToProcess) {
            const CRemoteConfigValue* fetched = fetchedKeysDb.Find(key);
            const CRemoteConfigValue* fallback = defaultKeysDb.Find(key);
            if (fetched && fallback && fetched->StringValue != fallback->StringValue)
                collection.Records.push_back({fetched->StringKey, fetched->StringValue.value_or("")});
        }
        return collection;
    }

    std::optional<EFetchStatus> LastFetchStatusDone;
    std::optional<Platform::UtcTime> LastDataActivationTime;
    OrvelEngine::CEvent<> OnFetchComplete;
    OrvelEngine::CEvent<> OnNewDataActivated;
    OrvelEngine::CEvent<> OnDataActivated;

protected:
    void Fetched(EFetchStatus status, const Platform::Callback<EFetchStatus>& done) {
        LastFetchStatusDone = status;
        if (status == EFetchStatus::Success)
            CallOnFetchComplete();
        else if (status == EFetchStatus::Failure)
            OrvelEngine::CDebug::LogConsole(fmt::format("Firebase remote config fail: {0}",
                                                        Service() ? Service()->RemoteFailureReason() : "no service"));
        done(status);
    }

    void InitDefaultConfig() {
        std::vector<std::pair<std::string, std::string>> defaults;
        for (const auto& [id, value] : defaultKeysDb)
            defaults.emplace_back(value.StringKey, value.StringValue.value_or(""));
        if (Platform::ProviderBackEnd* service = Service())
            service->SetRemoteDefaults(std::move(defaults));
    }

    static Platform::ProviderBackEnd* Service() { return Platform::Services::Current().backEnd.get(); }

    static void LogFetchException(const Platform::ProviderBackEnd& service, const std::exception& failure) {
        try {
            OrvelEngine::CDebug::LogError(fmt::format("Custom handled exception - {0} - {1} | {2}",
                                                      service.RemoteFailureReason(), failure.what(),
                                                      typeid(failure).name()));
        } catch (const std::exception& inner) {
            OrvelEngine::CDebug::LogError(
                fmt::format("Custom inner exception {0} | {1}", typeid(inner).name(), inner.what()));
        }
    }

    Platform::OrderedMap<TRemoteConfigKey, CRemoteConfigValue> defaultKeysDb;
    Platform::OrderedMap<TRemoteConfigKey, CRemoteConfigValue> fetchedKeysDb;
};

}  // namespace Brinmoor
