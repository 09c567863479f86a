/// The build's settings of the server connection: which server, whether requests are enciphered, how long an exchange
/// may take, and the debug settings that every connect request carries.
#pragma once

#include "engine/core/CBuildSettings.h"
#include "engine/core/CScriptableSingleton.h"
#include "serverdata/protocol/dto/Connection.h"

namespace Brinmoor {

class CRemoteConfigQuenta;

/// The debug settings of the connect request.
struct CConnectionData {
    /// A new record from these settings, with the remote values that go to the server and the device's data.
    ServerData::CConnectionDataDto GetTransportData(const CRemoteConfigQuenta& remoteConfig) const;
    static ServerData::CDeviceDataDto GetDeviceData();
    /// The preset typed by hand while no named one is chosen.
    std::string GetPresset() const;

    std::string DeviceId;
    std::string OverrideUid;
    bool LikeABoss = false;
    int64_t ClientTimeZoneOffset = 0;
    bool LikeABossAllVehicles = false;
    /// -1: none.
    int FakeDelayTimeMs = -1;
    ServerData::ELikeABossPreset PlayerPreset = ServerData::ELikeABossPreset::None;
    std::string ManualPlayerPreset;
    ServerData::ESkipTutorial SkipTutorial = ServerData::ESkipTutorial::None;
    FIELDS(DeviceId, OverrideUid, LikeABoss, ClientTimeZoneOffset, LikeABossAllVehicles, FakeDelayTimeMs, PlayerPreset,
           ManualPlayerPreset, SkipTutorial)
};

class CConfigServer : public OrvelEngine::CScriptableSingleton<CConfigServer> {
public:
    static constexpr OrvelEngine::CAssetPathAttribute assetPath{"Configs"};

    OrvelEngine::EServerType serverType = OrvelEngine::EServerType::Master;
    bool localServer = false;
    /// Wipes the local player at the first start of the process.
    bool deletePlayer = false;
    bool doCrypt = true;
    /// Seconds; only a develop server honours it.
    int overrideTimeoutTimeInSecs = 0;
    CConnectionData ConnectionData;
    DATA_ASSET(CConfigServer, DataAsset, serverType, localServer, deletePlayer, doCrypt, overrideTimeoutTimeInSecs,
               ConnectionData)
};

}  // namespace Brinmoor
