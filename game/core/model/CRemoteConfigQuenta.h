/// The game's remote configuration: the 27 keys with their local defaults, local overrides from the build, the
/// analytics user property of the values that differ from their defaults, and the five values that the connect
/// request carries.
#pragma once

#include "game/services/model/CFirebase.h"
#include "game/services/model/CFirebaseRemoteConfigBase.h"
#include "platform/scene/Component.h"
#include "serverdata/protocol/dto/Connection.h"

namespace Brinmoor {

using ServerData::ERemoteConfigKey;

/// Local values that win over the service's, for testing a build.
struct CConfigRemoteConfig {
    struct CRemoteConfigOverride {
        std::string firebaseKey;
        ERemoteConfigKey key = ERemoteConfigKey::None;
        std::string value;
    };

    /// Empty when overrides are off; an error when they are on and the key has none.
    std::optional<CRemoteConfigValue> GetValue(ERemoteConfigKey key) const;

    bool isEnabled = false;
    std::vector<CRemoteConfigOverride> overrides;
};

class CRemoteConfigQuenta final : public CFirebaseRemoteConfigBase<ERemoteConfigKey> {
public:
    static const std::vector<CDefaultRemoteConfigKey>& DefaultKeys();
    static const std::vector<ERemoteConfigKey>& KeysToSendToServer();
    static const std::vector<ERemoteConfigKey>& RemoteConfigKeys();

    explicit CRemoteConfigQuenta(CConfigRemoteConfig config = {}) : config(std::move(config)) {}
    ~CRemoteConfigQuenta() override;

    /// Registers the defaults the first time, and gives analytics its sampling chance.
    void Init() override;
    std::optional<CRemoteConfigValue> GetValue(ERemoteConfigKey key) const override;
    /// The value as text, empty when there is none.
    std::string GetString(ERemoteConfigKey key) const;
    void ActivateFetchedData() override;
    void CallOnFetchComplete() override;
    ServerData::CRemoteConfigDto GetRemoteConfigDto() const;
    /// The values that the server gives this player in place of the service's, each winning over the service's and
    /// the defaults until the next connect replaces them; a build's local overrides still win over them.
    void SetServerValues(const ServerData::CRemoteConfigDto& values);

private:
    void ProcessRemoteConfig();

    CConfigRemoteConfig config;
    std::vector<ServerData::CRemoteConfigValueDto> serverValues;
    bool isInited = false;
};

/// Keeps its node active exactly while a remote value is the one that content names; a key without a value differs.
class CRemoteConfigValueBasedDisabler final : public Platform::Component {
public:
    void Construct(CRemoteConfigQuenta& remote) { remoteConfig = &remote; }

private:
    void OnStart() override;

    CRemoteConfigQuenta* remoteConfig = nullptr;
    ERemoteConfigKey key = ERemoteConfigKey::None;
    std::string value;
    COMPONENT(CRemoteConfigValueBasedDisabler, Component, key, value)
};

/// The game's service-provider object, over its remote configuration.
class CFirebaseQuenta final : public CFirebase<CRemoteConfigQuenta> {
public:
    using CFirebase::CFirebase;
};

}  // namespace Brinmoor
