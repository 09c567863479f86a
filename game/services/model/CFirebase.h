/// The one object through which the game reaches its service provider's analytics, crash reports, sign-in and remote
/// configuration. `Init` brings the provider up once per process and then pushes the remote defaults.
#pragma once

#include "engine/core/IRealtimeDatabase.h"
#include "game/services/model/CAnalyticsBridge.h"
#include "game/services/model/CFirebaseRemoteConfigBase.h"

#include <memory>

namespace Brinmoor {

/// Gives the app's crash reporter the player's id; `CCloudDiagnostics` gives the engine's its metadata.
class CFirebaseCrashlytics {
public:
    void SetUserId(std::string_view userId) const;
};

ENUM(EUserCloudMetadata, None = 0, PlayerUid = 1);

/// The engine's own crash reporter.
class CCloudDiagnostics {
public:
    static void SetUserMetadata(EUserCloudMetadata type, std::string_view value);
};

template <class TRemoteConfig>
class CFirebase {
public:
    explicit CFirebase(TRemoteConfig& remoteConfig) : RemoteConfig(&remoteConfig) {}

    bool IsInited() const { return inited; }

    /// False, with an error, when the provider's runtime is not there.
    bool Init() {
        if (inited)
            return true;
        if (!Platform::Services::Current().backEnd) {
            OrvelEngine::CDebug::LogError("Could not resolve all Firebase dependencies: Unavailable");
            return false;
        }
        inited = true;
        RemoteConfig->Init();
        return true;
    }

    std::shared_ptr<CAnalyticsProviderFirebase> Analytics = std::make_shared<CAnalyticsProviderFirebase>();
    TRemoteConfig* RemoteConfig;
    CFirebaseCrashlytics Crashlytics;

private:
    bool inited = false;
};

/// Reads one value of the realtime database by its path, for server discovery.
class CFirebaseRealtimeDatabase final : public OrvelEngine::IRealtimeDatabase {
public:
    std::shared_ptr<OrvelEngine::CRealtimeDatabaseFetch> Fetch(std::vector<std::string> path) override;
};

/// The player's country, looked up once per installation and kept in the preferences under "geo_key".
class CGeoLocationHandler {
public:
    static constexpr std::string_view GeoPrefsKey = "geo_key";

    static std::optional<std::string> GeoLocation();
    /// Stores the lookup's answer unless a country is known already or the answer is empty.
    static void TryRefresh();
};

}  // namespace Brinmoor
